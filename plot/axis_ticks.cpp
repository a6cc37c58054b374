#include "plot/axis_ticks.h"

#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_list.h"

namespace zol {

std::array<int, 3> NDecades{};

namespace {

void ResetAxisTicks() { NDecades = {}; }
ZOL_RESET_HOOK(ResetAxisTicks)

constexpr std::size_t MaxTickText = 255;

bool NumbersShown(const PlotInfoRec& curve, int c) {
  return curve.Style[c] != NoShow && curve.Style[c] != StrVar;
}

// The decade d and mantissa m (1 <= m < 10) of x > 0; false when x is not
// a finite positive number.
bool DecadeAndMantissa(Extended x, int& d, Extended& m) {
  const Extended logValue = std::trunc(PlotLog10(x));
  if (!std::isfinite(logValue) || std::fabs(logValue) > 5000) return false;
  d = static_cast<int>(logValue);
  m = x / PlotPower(10, d);
  if (!(m >= 1)) {
    d -= 1;
    m *= 10;
  }
  if (!(m < 9.9999999L)) {
    d += 1;
    m /= 10;
  }
  return std::isfinite(m);
}

AxisTick LogTick(const PlotInfoRec& curve, int c, int i, Extended x) {
  AxisTick tick;
  tick.Exists = true;
  if (i == 1) {
    tick.Value = curve.MinV[c];
    tick.doScale = true;
  } else {
    int d = 0;
    Extended m = 0;
    if (!DecadeAndMantissa(x, d, m)) {
      tick.Value = x;
      tick.Last = true;
      return tick;
    }
    // The next integer mantissa, or with ticks at decades only the next
    // decade; n is the last mantissa counted.  A mantissa too close to 10
    // for any to follow stays, and the tick is the same mantissa a decade
    // on (10^d times it would give x again, give or take the rounding).
    int n = 1;
    while (n < 10 && !(curve.Ticksat239[c] && n > 1.001L * m)) ++n;
    tick.Value = n > 1.001L * m ? PlotPower(10, d) * n : x * 10;
    if (!(tick.Value < curve.MaxV[c])) {
      tick.Value = curve.MaxV[c];
      tick.Last = true;
    }
    tick.doScale = n == 1 || n == 10 || (NDecades[c] == 1 && (n == 2 || n == 5)) || tick.Last;
  }
  return tick;
}

AxisTick LinearTick(PlotInfoRec& curve, int c, int i) {
  AxisTick tick;
  Extended& interval = curve.Interval[c];
  if (interval == 0) interval = (curve.MaxV[c] - curve.MinV[c]) / 5;
  if (i == 1 && interval == 0) {
    Beep();
    tick.Last = true;
    return tick;
  }
  const Extended q = std::fabs((curve.MaxV[c] - curve.MinV[c]) / interval);
  const Extended first = std::fabs(q - std::nearbyint(q)) < 1E-4L
                             ? curve.MinV[c]
                             : std::nearbyint(curve.MinV[c] / interval) * interval;
  // Each tick from the first, not from the one before, so that rounding
  // does not build up; what is left of it at zero is zero.
  tick.Value = first + (i - 1) * interval;
  if (std::fabs(tick.Value) < 1E-9L * std::fabs(interval)) tick.Value = 0;
  tick.Exists = true;
  // A value that is not a number ends the axis too.
  const bool beyond = !(tick.Value - curve.MaxV[c] <= 0.001L * interval);
  tick.doScale = !beyond;
  tick.Last = beyond;
  return tick;
}

}  // namespace

void CountDecades(const PlotInfoRec& curve) {
  for (int c = 1; c <= 2; ++c)
    if (curve.LogLinear[c] == 1)
      NDecades[c] = BoundedRound(PlotLog10(curve.MaxV[c]) - PlotLog10(curve.MinV[c]));
}

std::string TickText(const PlotInfoRec& curve, int c, Extended v) {
  DecForm form{FloatDecimal, curve.PlotDigits[c]};
  if (curve.Style[c] == FixedDecimal) form.Style = FixedDecimal;
  if (curve.Style[c] == Auto) form.Style = Auto;
  if (form.Style == Auto && std::fabs(v) < 1E-15L) {
    if (std::fabs(curve.Interval[c]) <= 1E-6L) {
      form.Style = FloatDecimal;
    } else {
      v = 0;
    }
  }
  const int scaleBy = WorkingPlot.PlotWInfo.ScaleAxisBy[AxisOf(curve, c)];
  if (scaleBy != 0) v /= PowerOfTen(scaleBy);
  // A conversion's error is no error of the drawing.
  const int pending = ErrorState;
  std::string text = ValueToText(form, v);
  ErrorState = pending;
  if (text.size() > MaxTickText) text.resize(MaxTickText);
  if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
    text.erase(0, 1);
  return text;
}

AxisTick NextTick(PlotInfoRec& curve, int c, int i, Extended x) {
  AxisTick tick = curve.LogLinear[c] == 1 ? LogTick(curve, c, i, x) : LinearTick(curve, c, i);
  if (!tick.Exists) return tick;
  if (!NumbersShown(curve, c)) tick.doScale = false;
  tick.Pixel = ValueToPixel(curve, c, tick.Value);
  if (tick.doScale) tick.Text = TickText(curve, c, tick.Value);
  return tick;
}

}  // namespace zol
