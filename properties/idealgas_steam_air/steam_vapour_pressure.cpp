/*
 * Computes the pressure at which water vapour balances ice or liquid at T, and inverts the ice
 * branch. SteamVapourPressure picks one of three formulas by temperature; the slope differentiates
 * only the 8-term one, and the sublimation search calls the pressure function on each pass.
 */
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"

#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"

namespace zol {

namespace {

constexpr Extended LowFormulaLimit = 314;  // K: the 8-term form above
constexpr int SublimationPasses = 21;
constexpr Extended SublimationTolerance = 1E-6L;  // MPa

}  // namespace

Extended SteamVapourPressure(Extended T) {
  if (T < SteamTriplePointBoundary) {
    const auto& c = SublimationPressure;
    const Extended T2 = T * T;
    // The fit yields kPa; dividing by 1000 gives MPa.
    return GuardedExp(c[0] / T + c[1] + c[2] * T + c[3] * T2 + c[4] * T2 * T + c[5] * T2 * T2 +
                      c[6] * SafeLn(T)) /
           1000;
  }
  if (T <= LowFormulaLimit) {
    const auto& c = LowVapourPressure;
    return 0.1L * GuardedExp(c[0] + c[1] / T + c[2] * Power(LowVapourPressureExponent, T));
  }
  const Extended v = T / PsatCriticalT;
  // The absolute value keeps the half powers real when T is above PsatCriticalT.
  const Extended w = std::fabs(1 - v);
  Extended sum = 0;
  for (int i = 1; i <= 8; ++i) sum += SteamCoefficients.APsat[i - 1] * Power((i + 1) / 2.0L, w);
  return PsatCriticalP * GuardedExp(sum / v);
}

Extended SteamVapourPressureSlope(Extended T) {
  const Extended v = T / PsatCriticalT;
  const Extended w = 1 - v;
  Extended sum = 0;
  Extended slope = 0;
  for (int i = 1; i <= 8; ++i) {
    const Extended a = SteamCoefficients.APsat[i - 1];
    sum += a * Power((i + 1) / 2.0L, w);
    // The derivative of sum / v, times v, with w / v written as 1/v - 1; for i = 1 the factor is
    // just -1/v.
    slope += a * Power((i - 1) / 2.0L, w) * ((1 - i) / 2.0L - 1 / v);
  }
  return PsatCriticalP * GuardedExp(sum / v) * slope;
}

Extended SteamSublimationTemperature(Extended P) {
  Extended older = 268.15L;
  Extended olderMiss = SteamVapourPressure(older) - P;
  Extended newer = 266.15L;
  int pass = 0;
  while (pass < SublimationPasses) {
    ++pass;
    const Extended miss = SteamVapourPressure(newer) - P;
    if (miss == olderMiss) break;  // no secant through two equal residuals
    const Extended next = newer - miss * (newer - older) / (miss - olderMiss);
    older = newer;
    olderMiss = miss;
    newer = next;
    // Tested after the step, so the returned temperature is one secant step past the one whose
    // miss passed.
    if (std::fabs(miss) < SublimationTolerance) break;
  }
  if (pass >= SublimationPasses) SetErrorIfNone(ErrPropertyNotConverged);
  return newer;
}

}  // namespace zol
