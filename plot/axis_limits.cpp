#include "plot/axis_limits.h"

#include <cmath>

namespace zol {

namespace {

// The trimming ends after this many passes even when a pass changed something.
constexpr int MaxTrimPasses = 1001;

// 10^e by repeated multiplication or division, as the steps are counted.
Extended StepPowerOfTen(long long e) {
  Extended p = 1;
  for (long long i = 0; i < e; ++i) p *= 10;
  for (long long i = 0; i > e; --i) p /= 10;
  return p;
}

// The common logarithm of a value, 1E-9 standing in for one not positive.
Extended AxisLog10(Extended x) { return std::log10(x > 0 ? x : 1E-9L); }

// The sign of a logarithm as the decade rounding uses it.
long long LogSign(Extended l) { return l >= 0 ? 1 : -1; }

// The largest of 9 .. 3 intervals that divides the range in whole steps,
// else 5; equal limits are widened first.
int WholeTickCount(Extended& min, Extended& max, Extended step) {
  Extended q = (max - min) / step;
  if (q == 0) {
    if (std::fabs(min) <= 1E-15L) {
      min -= 1;
      max += 1;
    } else {
      // A tenth of the value outward on either side, whatever its sign.
      min -= std::fabs(min) * 0.1L;
      max += std::fabs(max) * 0.1L;
    }
    q = 2 / step;
  }
  if (!(q > 0) || !std::isfinite(q)) return 5;
  while (q < 10) q *= 10;
  for (int n = 9; n >= 3; --n)
    if (std::fabs(std::nearbyint(q / n) * n - q) < 1E-6L) return n;
  return 5;
}

int DigitsFor(Extended min, Extended max, int ticks, long long stepExponent) {
  if (std::llabs(stepExponent) >= 5) return 3;
  const Extended d = std::nearbyint(std::log10((max - min) / ticks));
  if (!std::isfinite(d)) return 0;
  return d <= 0 ? static_cast<int>(1 - d) : 0;
}

// Whether a lies beyond b by more than the rounding noise of b.
bool ClearlyAbove(Extended a, Extended b) { return a > b + std::fabs(b) * 1E-12L; }
bool ClearlyBelow(Extended a, Extended b) { return a < b - std::fabs(b) * 1E-12L; }

// One less interval, doubled when fewer than 5 remain.
int OneIntervalLess(int n) {
  --n;
  return n < 5 ? 2 * n : n;
}

// Cuts whole intervals off either end while they lie beyond the data.
void Trim(RoundedAxis& axis, Extended dataMin, Extended dataMax) {
  int n = axis.MajorTicks;
  for (int pass = 0; pass < MaxTrimPasses; ++pass) {
    bool changed = false;
    if (n == 5) n = 10;
    const Extended top = axis.Min + (n - 1) * (axis.Max - axis.Min) / n;
    if (!ClearlyAbove(dataMax, top)) {
      axis.Max = top;
      n = OneIntervalLess(n);
      changed = true;
    }
    const Extended bottom = axis.Min + (axis.Max - axis.Min) / n;
    if (!ClearlyBelow(dataMin, bottom)) {
      axis.Min = bottom;
      n = OneIntervalLess(n);
      axis.TrimDigits = DigitsFor(axis.Min, axis.Max, n, axis.StepExponent);
      changed = true;
    }
    if (!changed) break;
  }
  axis.MajorTicks = n;
}

RoundedAxis LogarithmicLimits(Extended dataMin, Extended dataMax) {
  RoundedAxis axis;
  if (!(dataMax > 0)) {
    axis.Usable = false;
    return axis;
  }
  Extended min = dataMin > 0 ? dataMin : 1E-6L;
  Extended l = AxisLog10(min);
  min = StepPowerOfTen(LogSign(l) * static_cast<long long>(std::fabs(l) + 0.99L) - 1);
  l = AxisLog10(dataMax) + 1;
  Extended max = StepPowerOfTen(LogSign(l) * static_cast<long long>(std::fabs(l) + 0.99L));
  // Data on a power of ten compare as equal to it, whatever the last bits
  // of the powers formed here.
  while (ClearlyBelow(dataMin, min) && min > 1E-99L) min /= 10;
  while (ClearlyAbove(dataMin / 10, min)) min *= 10;
  while (ClearlyBelow(dataMax * 10, max)) max /= 10;
  while (ClearlyBelow(max, dataMax)) max *= 10;
  axis.Min = min;
  axis.Max = max;
  return axis;
}

bool RangeUsable(Extended range) {
  return range != UnsetValue && range != InfinityValue && range > 0 && std::isfinite(range);
}

// The step of a positive range: 1, 2 or 5 times the power of ten below it.
Extended StepOf(Extended range, long long& e) {
  e = static_cast<long long>(std::log10(range));
  Extended step = StepPowerOfTen(e);
  if (range < step / 5)
    step /= 5;
  else if (range < step / 2)
    step /= 2;
  return step;
}

}  // namespace

RoundedAxis ExactAxisLimits(Extended min, Extended max) {
  RoundedAxis axis{min, max};
  long long e = 0;
  const Extended step = RangeUsable(max - min) ? StepOf(max - min, e) : 1;
  axis.StepExponent = static_cast<int>(e);
  axis.MajorTicks = WholeTickCount(axis.Min, axis.Max, step);
  axis.Digits = axis.TrimDigits = DigitsFor(axis.Min, axis.Max, axis.MajorTicks, e);
  return axis;
}

RoundedAxis RoundAxisLimits(Extended dataMin, Extended dataMax, bool logarithmic) {
  if (logarithmic) return LogarithmicLimits(dataMin, dataMax);
  RoundedAxis axis{dataMin, dataMax};
  const Extended range = dataMax - dataMin;
  if (!RangeUsable(range)) {
    axis.MajorTicks = WholeTickCount(axis.Min, axis.Max, 1);
    axis.Digits = axis.TrimDigits = DigitsFor(axis.Min, axis.Max, axis.MajorTicks, 0);
    return axis;
  }
  long long e = 0;
  const Extended step = StepOf(range, e);
  axis.StepExponent = static_cast<int>(e);
  axis.Min = std::trunc(dataMin / step) * step;
  while (axis.Min > dataMin) axis.Min -= step;
  axis.Max = std::trunc((dataMax + 0.99L * step) / step) * step;
  while (axis.Max < dataMax) axis.Max += step;
  axis.MajorTicks = WholeTickCount(axis.Min, axis.Max, step);
  axis.Digits = axis.TrimDigits = DigitsFor(axis.Min, axis.Max, axis.MajorTicks, e);
  Trim(axis, dataMin, dataMax);
  axis.MajorTicks = WholeTickCount(axis.Min, axis.Max, step);
  return axis;
}

}  // namespace zol
