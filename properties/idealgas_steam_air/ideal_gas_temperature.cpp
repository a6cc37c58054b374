// The temperature of an ideal-gas state known by its enthalpy, its internal
// energy, or its entropy with the pressure or the volume: a bracketed secant
// search from a first guess on the reference heat capacity.
#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/root_step.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"

namespace zol {

namespace {

constexpr int MaxPasses = 26;
constexpr Extended SmallestTemperatureChange = 1E-7L;
constexpr Extended SmallestEnergyResidual = 1E-10L;
constexpr Extended SmallestEntropyResidual = 1E-10L;

// Stops a search when its last step moved T less than this, or when its
// residual came closer to 0 than that.
struct StopRule {
  Extended stepBelow = 0;
  Extended residualBelow = 0;
};

// Solves residual(T) = 0 by SafeSecantStep from the points T0 and 1.01 T0;
// keep(T) may move an iterate back into a sensible range.  Ends after
// MaxPasses passes, or at once on an error (a user interrupt among them),
// and answers the last iterate.
template <class Residual, class Keep>
Extended SolveForTemperature(Extended T0, StopRule stop, Residual residual, Keep keep) {
  bool bisecting = false;
  Extended fNeg = 0, xNeg = 0, fPos = 0, xPos = 0;
  Extended xPrev = T0;
  Extended fPrev = residual(T0);
  Extended T = 1.01L * T0;
  for (int pass = 1; pass <= MaxPasses && ErrorState <= 0; ++pass) {
    Extended f = residual(T);
    if (ErrorState > 0 || std::fabs(f) < stop.residualBelow) break;
    const Extended before = T;
    SafeSecantStep(pass == 1, T, f, bisecting, fNeg, xNeg, fPos, xPos, fPrev, xPrev);
    T = keep(T);
    if (std::fabs(T - before) < stop.stepBelow) break;
  }
  return T;
}

Extended AsItIs(Extended T) { return T; }

// The entropy searches keep their iterates between 10 K and 5000 K.
Extended WithinEntropyRange(Extended T) {
  if (T < 10) return 100;
  if (T > 5000) return 10000;
  return T;
}

// Warnings off for the length of a search (its iterates may stray).
class WarningsOff {
 public:
  WarningsOff() : saved_(FormatInfo.ShowWarnings) { FormatInfo.ShowWarnings = false; }
  ~WarningsOff() { FormatInfo.ShowWarnings = saved_; }
  WarningsOff(const WarningsOff&) = delete;
  WarningsOff& operator=(const WarningsOff&) = delete;

 private:
  bool saved_;
};

}  // namespace

Extended IdealGasFluid::TemperatureFromEnthalpy(Extended h) {
  const Extended T0 = (h - href) / cpref + Tref;
  return SolveForTemperature(
      T0, {.stepBelow = SmallestTemperatureChange},
      [&](Extended T) { return h - IdealGasEnthalpyOfT(T); }, AsItIs);
}

Extended IdealGasFluid::TemperatureFromIntEnergy(Extended u) {
  const Extended T0 = (u - (href - Rgas * Tref)) / (cpref - Rgas) + Tref;
  WarningsOff off;
  return SolveForTemperature(
      T0, {.residualBelow = SmallestEnergyResidual},
      [&](Extended T) { return u - (IdealGasEnthalpyOfT(T) - Rgas * T); }, AsItIs);
}

Extended IdealGasFluid::TemperatureFromEntropyAndPressure(Extended s, Extended P) {
  if (P < 0) {
    SetErrorIfNone(ErrLogOfNonPositive);
    return Tref;
  }
  const Extended logP = SafeLn(P / Pref);
  const Extended T0 = Tref * std::exp((Rgas * logP + s - sref) / cpref);
  Extended T = 0;
  {
    WarningsOff off;
    T = SolveForTemperature(
        T0, {.residualBelow = SmallestEntropyResidual},
        [&](Extended t) { return s - EntropyAt(t, P); }, WithinEntropyRange);
  }
  // Once more with warnings on, for those of the state found.
  if (ErrorState <= 0) EntropyAt(T, P);
  return T;
}

Extended IdealGasFluid::TemperatureFromEntropyAndVolume(Extended s, Extended v) {
  const Extended T0 =
      Tref * std::exp((s - sref - Rgas * SafeLn(v / (Rgas * Tref / Pref))) / (cpref - Rgas));
  Extended T = 0;
  {
    WarningsOff off;
    T = SolveForTemperature(
        T0, {.residualBelow = SmallestEntropyResidual},
        [&](Extended t) { return s - EntropyAt(t, Rgas * t / v); }, AsItIs);
  }
  if (ErrorState <= 0) EntropyAt(T, Rgas * T / v);
  return T;
}

}  // namespace zol
