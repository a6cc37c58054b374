// One call of a property family's plot-point operation as the plot dialog
// makes it: the point vectors start filled with a sentinel, so a mode that
// must leave them alone can be checked.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/property_object.h"

namespace zol::test {

inline constexpr Extended PlotSentinel = -12345;

inline bool NearRelative(Extended actual, Extended expected, double relative) {
  return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

struct PlotPointsCall {
  // Runs a mode; n starts at -7 so that a mode that sets no count shows.
  void RunMode(PropertyObject& obj, std::int32_t mode) {
    x.assign(3, PlotSentinel);
    y.assign(3, PlotSentinel);
    n = -7;
    obj.PlotPoints(mode, which, values, n, x, y);
    // A curve leaves exactly its points; a refused one leaves the vectors.
    if (n >= 0 && !Untouched()) {
      EXPECT_EQ(x.size(), std::size_t(n)) << mode;
      EXPECT_EQ(y.size(), std::size_t(n)) << mode;
    }
  }
  // A line through one isoline value.
  void Line(PropertyObject& obj, std::int32_t mode, Extended value) {
    which = 1;
    values.fill(0);
    values[0] = value;
    RunMode(obj, mode);
  }
  bool Untouched() const {
    return x == std::vector<Extended>(3, PlotSentinel) &&
           y == std::vector<Extended>(3, PlotSentinel);
  }

  std::int32_t which = 0, n = 0;
  std::array<Extended, 10> values{};
  std::vector<Extended> x, y;
};

}  // namespace zol::test
