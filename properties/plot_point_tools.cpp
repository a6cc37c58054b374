/*
 * Numeric and control helpers for computing the points of property plots: unit conversion,
 * logarithmic spacing, rounded default isentropes and the stop request. RoundIsentropes reduces a
 * raw range to a first value and a step, and FillIsentropes then writes the series from them. The
 * helpers hold no state of their own. PlotInterrupted works through the global ErrorState, so it
 * belongs before a point's calculation, since running it afterwards would wipe that point's error.
 */
#include "properties/plot_point_tools.h"

#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "core/property_units.h"
#include "core/user_interrupt.h"

namespace zol {

namespace {

// Nearest integer, halves to even (the default rounding mode).
Extended RoundHalfEven(Extended value) { return std::nearbyint(value); }

// With scale 10, 0.25 becomes 2.5, then 2 by the even rule, and returns as 0.2.
Extended RoundAt(Extended value, Extended scale) { return RoundHalfEven(scale * value) / scale; }

}  // namespace

Extended SIToUser(std::int32_t kind, Extended si) {
  PropResultFromSI(kind, si);
  return si;
}

Extended UserToSI(std::int32_t kind, Extended user) {
  PropArgToSI(kind, user);
  return user;
}

PlotAxes AxesOf(PropertyPlotType type) {
  switch (type) {
    case PropertyPlotType::TV: return {IndicatorV, IndicatorT};
    case PropertyPlotType::PV: return {IndicatorV, IndicatorP};
    case PropertyPlotType::PH: return {IndicatorH, IndicatorP};
    case PropertyPlotType::HS: return {IndicatorS, IndicatorH};
    case PropertyPlotType::TH: return {IndicatorH, IndicatorT};
    default: return {IndicatorS, IndicatorT};
  }
}

bool OnTheFivePlots(PropertyPlotMode mode) {
  using enum PropertyPlotType;
  // Tested before the plot type, so basic values are answered even for the T-h and psychrometric
  // types refused below.
  if (mode.item == PlotItem::BasicValues) return true;
  if (mode.item == PlotItem::None || mode.item == PlotItem::IsentropeByTemperature) return false;
  if (mode.type == TH || mode.type == Psy) return false;
  return mode.type != HS ||
         (mode.item != PlotItem::SecondFamilyValues && mode.item != PlotItem::SecondFamilyLine);
}

std::int32_t OutputOtherThan(std::int32_t code1, std::int32_t code2,
                             const std::array<std::int32_t, 3>& preferred) {
  for (std::int32_t code : preferred) {
    if (code != code1 && code != code2) return code;
  }
  // With three distinct codes two inputs can exclude only two, so this fallback matters only when
  // the list repeats a code.
  return preferred[0];
}

Extended SaturationSpacing::PLog(Extended k) const {
  // Both pressures must be above zero. Plo = 1, Pc = 100 and count = 2 give 10 at k = 1.
  return std::exp(std::log(Plo) + k / count * (std::log(Pc) - std::log(Plo)));
}

Extended LogStep(Extended a, Extended b, Extended f) {
  return std::exp(std::log(a) + f * (std::log(b) - std::log(a)));
}

IsentropeSteps RoundIsentropes(const PlotValues& values, std::int32_t m, IsentropeRounding rule) {
  const Extended raw1 = values[0];
  const Extended rawM = values[m - 1];
  IsentropeSteps steps;
  if (rule == IsentropeRounding::FirstAtOneDecimal) {
    steps.first = RoundAt(raw1, 10);
    // The step is measured from the rounded first value. Raw values 1.04 to 1.24 with m = 5 give
    // first 1.0 and 0.24 / 5 = 0.048, which is 0 at one decimal and 0.05 at two.
    steps.step = RoundAt((rawM - steps.first) / m, 10);
    if (steps.step == 0) steps.step = RoundAt((rawM - steps.first) / m, 100);
    return steps;
  }
  // A span of 0.2 with m = 5 gives 0.04, so the loop stops at two decimals with scale 100, and the
  // first value is rounded to two as well. If four decimals still give 0, the step stays 0 and the
  // filled values are all equal.
  Extended scale = 1;
  for (int decimals = 1; decimals <= 4; ++decimals) {
    scale *= 10;
    steps.step = RoundAt((rawM - raw1) / m, scale);
    if (steps.step != 0) break;
  }
  steps.first = RoundAt(raw1, scale);
  return steps;
}

void FillIsentropes(PlotValues& values, std::int32_t m, const IsentropeSteps& steps) {
  values[0] = steps.first;
  for (std::int32_t k = 1; k < m; ++k) values[k] = values[k - 1] + steps.step;
}

bool PlotInterrupted() {
  ErrorState = 0;
  PollUserInterrupt();
  // A request the poll has not looked at yet counts as well.
  CheckStopRequest();
  return ErrorState == ErrUserCancelled;
}

}  // namespace zol
