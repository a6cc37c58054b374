// The values that fill a run of table rows from a first value and a second
// one (a last value, an increment or a multiplier), with linear or
// logarithmic spacing and an optional pattern over every N rows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "tables/table_store.h"

namespace zol {

// "Repeat pattern every" N rows starts over from the first value; "Apply
// pattern every" N rows keeps each value for N rows.
enum class FillPattern { None, Repeat, Apply };

struct ColumnFill {
  Extended First = 0;
  Extended Second = 0;  // the last value, the increment or the factor
  IncType Kind = LastValue;
  FillPattern Pattern = FillPattern::None;
  std::int32_t Every = 10;  // N, at least 2
  std::int32_t FirstRow = 1;
  std::int32_t LastRow = 1;
};

// What one step does: add it, or multiply by it.
struct FillStep {
  Extended Value = 0;
  bool Multiplies = false;
  Extended Next(Extended v) const { return Multiplies ? v * Value : v + Value; }
  Extended Back(Extended v) const { return Multiplies ? v / Value : v - Value; }
};

FillStep ColumnFillStep(const ColumnFill& fill);

// The values of rows FirstRow..LastRow in order (none when LastRow is below
// FirstRow).  A logarithmic fill needs First and Second non-zero and of one
// sign; the caller checks that.
std::vector<Extended> ColumnFillValues(const ColumnFill& fill);

}  // namespace zol
