// The tolerance for 80-bit results that processors round differently: the
// x87 exponential, logarithm and arctangent of one maker may differ from
// another's in the last bit.
#pragma once

#include <cmath>

#include "core/types.h"

namespace zol::test {

// n units in the last place of value.
inline Extended UnitsInLastPlace(int n, Extended value) {
  const Extended magnitude = std::fabs(value);
  return n * (std::nextafter(magnitude, HUGE_VALL) - magnitude);
}

}  // namespace zol::test
