// What a psychrometric operation knows while it runs: the quantities read
// from its three inputs or derived from them, and the bracket of the secant
// searches.  Both are program-wide and valid only during one operation; an
// operation that calls another keeps its own copy of what it still needs.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zol {

// The quantities by indicator code (T, P, H, V, B, D, W and R), in the
// user's units.
struct PsychRecord {
  static constexpr int Codes = 15;
  std::array<bool, Codes> Known{};
  std::array<Extended, Codes> Value{};
  // Where each quantity stands among the inputs (0 to 2); -1 when derived.
  std::array<int, Codes> Position{};

  PsychRecord() { Position.fill(-1); }
  bool Has(std::int32_t code) const { return Known[code]; }
  Extended Get(std::int32_t code) const { return Value[code]; }
  void Set(std::int32_t code, Extended value) {
    Known[code] = true;
    Value[code] = value;
  }
  // Forgets a quantity (its input stays where it is).
  void Drop(std::int32_t code) { Known[code] = false; }
};

// The bracket of a secant search, as SafeSecantStep keeps it.
struct PsychBracketRecord {
  bool bisecting = false;
  Extended fNeg = 0, xNeg = 0, fPos = 0, xPos = 0, fPrev = 0, xPrev = 0;
};

extern PsychRecord PsychState;
extern PsychBracketRecord PsychBracket;

}  // namespace zol
