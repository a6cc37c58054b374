// The Linear Regression command's plot: the predicted against the actual
// values of the dependent variable, with the line of perfect correlation,
// on a new plot tab whose two axes share one range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

// A scaled axis: its ends, its number of intervals and the grid step.
struct RegressionAxis {
  Extended Min = 0;
  Extended Max = 0;
  std::int32_t Intervals = 5;
  Extended Step = 0;
  bool operator==(const RegressionAxis&) const = default;
};

// Round axis ends and an interval count for the data range [min, max].
RegressionAxis ScaleRegressionAxis(Extended min, Extended max);

// What the plot shows: the points first..last, and the dependent variable's
// name and units ("[m]" for a Lookup column, as the variable has them
// otherwise).
struct RegressionPlotData {
  std::vector<Extended> Actual, Predicted;
  std::int32_t FirstPt = 1, LastPt = 0;
  std::string Name, Units;
};

inline constexpr SmallInt RegressionCurveTable = -477;
inline constexpr SmallInt CorrelationLineTable = -478;

// Appends the plot tab, shows it in front and answers its number; 0 when
// the curve's arrays could not be had (413 shown as a warning).
std::int32_t MakeRegressionPlot(const RegressionPlotData& data);

}  // namespace zol
