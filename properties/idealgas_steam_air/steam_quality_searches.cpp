// The pairs of a quality with h, u, s or v: a search of the temperature
// along the saturation line, each with its own start and its own way of
// keeping the points below the critical temperature.
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_pair_solvers.h"
#include "properties/idealgas_steam_air/steam_secant_search.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"

namespace zol {

namespace {

constexpr Extended StartT = 500;               // K
constexpr Extended SecondStartT = 505;         // K
constexpr Extended OtherSecondStartT = 495;    // K, when 505 K is worse
constexpr Extended LowestHXTemperature = 100;  // K: below, half the previous point
constexpr Extended VXSecondStartT = 647.133L;  // K, when 1.01 T0 is above the critical
constexpr Extended VXCriticalStep = 0.001L;    // K, divided by the step
constexpr int VXHalvings = 9;
constexpr Extended FailedSXTemperature = 999;

// The start of the v-x search.
constexpr Extended VXWaterStart = 350;  // K
constexpr Extended VXWaterSecondStart = 355;
constexpr Extended VXIceStart = 250;
constexpr Extended VXGasConstant = 4.6151988756E-4L;  // MPa m3/(kg K)
constexpr int VXStartSteps = 16;
constexpr Extended VXStartTolerance = 1E-4L;
constexpr Extended VXStartOffset = 0.1L;  // K, times the step

// The given property of code less the one of quality w.x at T, from the
// saturation state at T.
Extended QualityResidual(const SteamWorkingState& w, std::int32_t code, Extended T) {
  const SteamSaturation sat = SteamSaturationForMixing(T);
  const Extended liquid = SteamProperty(sat.liquid, code);
  return w.input[0] - (liquid + w.x * (SteamProperty(sat.vapour, code) - liquid));
}

// Ends a search along the line: at T when it converged in fewer than 20
// steps and T is allowed, else with 210.  A point that strayed off the line
// (below 0 K, where the saturation state has no logarithm) is a search that
// did not converge too; a user interrupt stands.
void FinishOnLine(SteamWorkingState& w, std::int32_t code, std::int32_t steps, Extended T,
                  bool allowed) {
  if (ErrorState == ErrUserCancelled || ErrorState < 0) return;
  if (ErrorState > 0 || steps >= SteamSearchSteps || !allowed) {
    ErrorState = 0;
    SetError(ErrPropertyNotConverged);
    return;
  }
  const SteamSaturation sat = SteamSaturationForMixing(T);
  if (ErrorState > 0) return;
  w.T = T;
  MixAtQuality(w, sat, code);
}

// Reads the inputs of a pair with x; false after error 211.
bool TakeQualityPair(SteamWorkingState& w, std::int32_t code) {
  SteamProperty(w, code) = w.input[0];
  w.x = w.input[1];
  if (w.x < 0 || w.x > 1) {
    SetError(ErrQualityRange);
    return false;
  }
  return true;
}

SteamSearchPoints SteamStartPoints(Extended T0, Extended T1, const auto& residual) {
  SteamSearchPoints p;
  p.x0 = T0;
  p.f0 = residual(T0);
  p.x1 = T1;
  if (ErrorState == 0) p.f1 = residual(T1);
  return p;
}

}  // namespace

void StateFromHX(SteamWorkingState& w) {
  if (!TakeQualityPair(w, IndicatorH)) return;
  auto residual = [&](Extended T) { return QualityResidual(w, IndicatorH, T); };
  auto keep = [](Extended T, Extended previous, std::int32_t step) {
    if (T < LowestHXTemperature) return previous / 2;
    if (T > SteamCriticalT) return previous + (SteamCriticalT - previous) / (step + 1);
    return T;
  };
  SteamSearchPoints p = SteamStartPoints(StartT, SecondStartT, residual);
  if (ErrorState == 0) SteamSecantSearch(p, w.steps, {}, residual, keep);
  FinishOnLine(w, IndicatorH, w.steps, p.x1, p.x1 < SteamCriticalT);
}

void StateFromUX(SteamWorkingState& w) {
  if (!TakeQualityPair(w, IndicatorU)) return;
  auto residual = [&](Extended T) { return QualityResidual(w, IndicatorU, T); };
  auto keep = [](Extended T, Extended, std::int32_t) { return std::fmin(T, SteamCriticalT); };
  SteamSearchPoints p = SteamStartPoints(StartT, SecondStartT, residual);
  if (ErrorState == 0) SteamSecantSearch(p, w.steps, {}, residual, keep);
  FinishOnLine(w, IndicatorU, w.steps, p.x1, p.x1 <= SteamCriticalT);
}

void StateFromSX(SteamWorkingState& w) {
  if (!TakeQualityPair(w, IndicatorS)) return;
  bool failed = false;
  auto residual = [&](Extended T) {
    ErrorState = 0;
    const Extended r = QualityResidual(w, IndicatorS, T);
    if (ErrorState > 0) failed = true;
    return r;
  };
  auto keep = [](Extended T, Extended, std::int32_t) { return std::fmin(T, SteamCriticalT); };
  SteamSearchPoints p = SteamStartPoints(StartT, SecondStartT, residual);
  if (ErrorState == 0 && std::fabs(p.f1) > std::fabs(p.f0)) {
    p.x1 = OtherSecondStartT;
    p.f1 = residual(p.x1);
  }
  if (ErrorState == 0) SteamSecantSearch(p, w.steps, {.halveOnEqual = true}, residual, keep);
  if (failed) {
    w.T = FailedSXTemperature;
    return;
  }
  FinishOnLine(w, IndicatorS, w.steps, p.x1, p.x1 < SteamCriticalT);
}

void StateFromVX(SteamWorkingState& w) {
  if (!TakeQualityPair(w, IndicatorV)) return;
  auto residual = [&](Extended T) { return QualityResidual(w, IndicatorV, T); };
  auto keep = [](Extended T, Extended, std::int32_t step) {
    return T > SteamCriticalT ? SteamCriticalT - VXCriticalStep / step : T;
  };
  const Extended T0 = VXStartTemperature(w.v, w.x, w.isIce);
  Extended T1 = SteamSecondStartFactor * T0;
  if (T1 > SteamCriticalT) T1 = VXSecondStartT;
  SteamSearchPoints p = SteamStartPoints(T0, T1, residual);
  std::int32_t steps = 0;
  if (ErrorState == 0) SteamSecantSearch(p, steps, {.halvings = VXHalvings}, residual, keep);
  FinishOnLine(w, IndicatorV, steps, p.x1, p.x1 <= SteamCriticalT);
}

Extended VXStartTemperature(Extended v, Extended x, bool isIce) {
  if (isIce) return VXIceStart;
  if (!(x > 0)) return VXWaterStart;
  const Extended vapourV = v / x;
  auto g = [&](Extended T) { return 1 - vapourV * SteamVapourPressure(T) / (VXGasConstant * T); };
  bool bisecting = false;
  Extended fNeg = 0, xNeg = 0, fPos = 0, xPos = 0;
  Extended xPrev = VXWaterStart;
  Extended gPrev = g(xPrev);
  Extended T = VXWaterSecondStart;
  for (int step = 1; step <= VXStartSteps; ++step) {
    Extended gT = g(T);
    if (std::fabs(gT) < VXStartTolerance) break;
    SafeSecantStep(step == 1, T, gT, bisecting, fNeg, xNeg, fPos, xPos, gPrev, xPrev);
    if (ErrorState != 0) break;
    if (T < SteamTriplePointBoundary) T = SteamTriplePointBoundary + VXStartOffset * step;
    if (T > SteamCriticalT) T = SteamCriticalT - VXStartOffset * step;
  }
  return T;
}

}  // namespace zol
