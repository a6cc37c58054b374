// One state of water from two given properties, the single road of every
// state operation of the steam object, and the cache of the last state
// solved: a model that asks several properties of one state solves it once.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zol {

// Entries 1 to 7 hold T, P, h, u, s, v and the quality of the last state,
// by indicator code, in the user's units and basis (entry 0 is unused).
inline constexpr std::int32_t SteamCacheValid = 10;  // -1: a state is held
inline constexpr std::int32_t SteamCacheIce = 11;    // the ice flag of that state, 0 or 1
inline constexpr std::int32_t SteamCachePhase = 12;  // string id of its phase text
inline constexpr Extended SteamCacheFailed = 999;    // entries 1 to 11 after a failure
extern std::array<Extended, 13> SteamStateCache;

// One call of a state operation: the object's quiet and ice flags, input
// count and first two indicator codes and inputs (user units, as written),
// and the indicator code of the property asked for.
struct SteamStateRequest {
  bool quiet = false;
  bool isIce = false;
  std::int32_t inputCount = 0;
  std::int32_t output = 0;
  std::array<std::int32_t, 2> codes{};
  std::array<Extended, 2> inputs{};
};

// Checks the pair (errors 201 or 28, 202, 203; a quiet request stops after
// the checks), answers from the cache when the same inputs were just solved
// (within 1E-9, with the same ice flag; a saturated state never answers a T
// and P pair), and otherwise solves the state and stores it.  A fresh
// solution leaves ErrorState 0; a cached answer leaves the pending one.
// Errors: those of the pair solvers, 210 of a pair without x and h-u
// reported as 217 with the two inputs; after an error entries 1 to 11 hold
// 999.
void StateFromPair(const SteamStateRequest& request);

// Leaves no valid state in the cache.
void InvalidateSteamStateCache();

}  // namespace zol
