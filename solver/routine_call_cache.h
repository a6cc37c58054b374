// The result cache of a user routine: the values of all its parameters and
// locals after each of its last ten executions, so that a call with inputs
// (and main-program values read) equal to an earlier one takes that
// execution's results without running the statements again.  Values are
// compared exactly.  A new table run empties the cache.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// True when slot k (1..10) holds the routine's current inputs and the
// main-program values it read then are unchanged.  Never for a routine that
// must not be cached, that issued a warning when it last ran, or that has not
// run since the set-up.
bool CacheSlotMatches(std::int32_t routineNo, std::int32_t k);

// Looks the routine's current inputs up: on a hit the cached values are put
// back into its records and the answer is true; otherwise the slot to fill
// next is chosen (the first empty one, else slot 1).
bool FindCachedResult(std::int32_t routineNo);

// Keeps the values of the routine's records in the slot chosen.
void StoreCachedResult(std::int32_t routineNo);

// Frees a slot's records.
void FreeCacheSlot(OwnedChain<ParRec>& slot);

}  // namespace zol
