#include "properties/helmholtz/helmholtz_saturation.h"

#include <cfenv>
#include <cmath>
#include <random>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "properties/helmholtz/helmholtz_secant.h"
#include "properties/helmholtz/helmholtz_state.h"

namespace zol {

namespace {

// RefineSaturatedDensity: the second point, the accepted relative residual
// and the step counts.
constexpr Extended VaporSecondPoint = 0.999L;
constexpr Extended LiquidSecondPoint = 1.001L;
constexpr Extended RefinedResidual = 1E-3L;
constexpr int RefineSteps = 35;
constexpr int RefineStepsBeforeEarlyStop = 8;
// A density below this stands in for a negative secant result.
constexpr Extended TinyDensity = 1E-6L;

// SatTemperatureBySecant: start, tolerances, the residual of a point above
// the critical temperature, step limits.
constexpr Extended StartReducedTemperature = 0.7L;
constexpr Extended SaturationPressureTolerance = 1E-6L;  // kPa
constexpr Extended StepTolerance = 0.001L;               // K
constexpr Extended AboveCritical = 9.99E9L;
constexpr int Halvings = 10;
constexpr int SecantSteps = 100;

// A small positive density for a secant step that went below zero.
Extended SmallRandomDensity() {
  static std::minstd_rand generator;
  return std::uniform_real_distribution<double>(0, 1)(generator) * TinyDensity;
}

// The secant search of RefineSaturatedDensity towards the ancillary
// pressure Ps; drewRandom tells whether a step fell below zero.
Extended RefineBySecant(HelmholtzFluid& fluid, Extended T, Extended rhoGuess, Extended x,
                        Extended Ps, bool& drewRandom) {
  const Extended R = fluid.GasConstant();
  const Extended tau = fluid.Tcrit / T;
  const Extended rhoC = 1 / fluid.vcrit;
  auto residual = [&](Extended rho) {
    const Extended delta = rho * fluid.vcrit;
    return rho * R * T * (1 + delta * fluid.AlphaR_delta(tau, delta)) - Ps;
  };
  Extended rho0 = rhoGuess;
  Extended f0 = residual(rho0);
  Extended rho1 = (x >= 1 ? VaporSecondPoint : LiquidSecondPoint) * rhoGuess;
  Extended rhoNew = rho1;
  Extended f1 = f0;
  for (int step = 1; step <= RefineSteps; ++step) {
    f1 = residual(rho1);
    // Equal residuals end the search: once converged, rounding alone makes
    // them so, and the point found stands; otherwise the guess does.
    if (f1 == f0) return std::fabs(f1 / Ps) < RefinedResidual && rho1 > 0 ? rho1 : rhoGuess;
    rhoNew = rho1 - f1 / (f1 - f0) * (rho1 - rho0);
    if (rhoNew < 0) {
      rhoNew = SmallRandomDensity();
      drewRandom = true;
    }
    // Each branch stays on its own side of the critical density.
    if (x >= 1 && rhoNew > rhoC) rhoNew = rhoC;
    if (x <= 0 && rhoNew < rhoC) rhoNew = rhoC;
    rho0 = rho1;
    f0 = f1;
    rho1 = rhoNew;
    if (step > RefineStepsBeforeEarlyStop && std::fabs(f1 / Ps) < RefinedResidual) break;
  }
  return std::fabs(f1 / Ps) < RefinedResidual && rhoNew > 0 ? rhoNew : rhoGuess;
}

}  // namespace

Extended RefineSaturatedDensity(HelmholtzFluid& fluid, Extended T, Extended rhoGuess, Extended x) {
  if (!fluid.RefineAncillaryDensities) return rhoGuess;
  const Extended Ps = fluid.SatPressureAnc(T, x);
  HelmholtzFluid::RefinedDensities& kept = fluid.Memory().RefinedDensitiesOf[x >= 1 ? 1 : 0];
  for (const HelmholtzFluid::RefinedDensity& entry : kept.entries) {
    if (entry.T == T && entry.guess == rhoGuess && entry.x == x && entry.Ps == Ps) return entry.rho;
  }
  // Only a search that is a pure function of its inputs is kept: one that
  // drew a random density, set an error or raised a floating-point fault
  // runs again whenever it is asked for.
  // The faults counted are the search's own: those raised before it are
  // cleared for it and stand again after it.
  constexpr int Faults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  const int raisedBefore = std::fetestexcept(Faults);
  std::fexcept_t flagsBefore;
  std::fegetexceptflag(&flagsBefore, raisedBefore);
  std::feclearexcept(Faults);
  const std::int32_t pendingError = ErrorState;
  bool drewRandom = false;
  const Extended rho = RefineBySecant(fluid, T, rhoGuess, x, Ps, drewRandom);
  if (!drewRandom && pendingError == 0 && ErrorState == 0 && std::fetestexcept(Faults) == 0) {
    kept.entries[kept.next] = {T, rhoGuess, x, Ps, rho};
    kept.next = 1 - kept.next;
  }
  std::fesetexceptflag(&flagsBefore, raisedBefore);
  return rho;
}

Extended SatTemperatureBySecant(HelmholtzFluid& fluid, Extended P, Extended x) {
  ErrorState = 0;
  auto residual = [&](Extended T) {
    return T <= fluid.Tcrit ? P - fluid.SatPressureAnc(T, x) : AboveCritical;
  };
  Extended T0 = StartReducedTemperature * fluid.Tcrit;
  Extended T1 = SecondStart * T0;
  Extended r0 = P - fluid.SatPressureAnc(T0, x);
  Extended r1 = P - fluid.SatPressureAnc(T1, x);
  for (int step = 1;; ++step) {
    Extended d = r1 * (T1 - T0) / (r1 - r0);
    Extended T = T1 - d;
    Extended r = residual(T);
    for (int k = 0; k < Halvings && (std::fabs(r) > std::fabs(r1) || T > fluid.Tcrit); ++k) {
      d /= 2;
      T = T1 - d;
      r = residual(T);
    }
    if (std::fabs(r) < SaturationPressureTolerance || std::fabs(T1 - T) < StepTolerance) return T;
    if (step > SecantSteps) {
      ErrorState = ErrPropertyNotConverged;
      return T;
    }
    r0 = r1;
    r1 = r;
    T0 = T1;
    T1 = T;
  }
}

namespace {

// T_sat and P_sat: the state at quality 0.5 from the one input, which must
// be of the given kind.
Extended SaturationValue(HelmholtzFluid& fluid, const PropertyInputs& in, std::int32_t given,
                         std::int32_t wanted, const char* function, const char* parameter) {
  fluid.PlotMode = false;
  if (fluid.NInputs != 1 || fluid.Indicator[0] != given) {
    // Reported also when quiet, so the compiler catches it.
    SetError(ErrFunctionAcceptsOnly, function, parameter);
    return UnavailableProperty;
  }
  constexpr Extended AnyQuality = 0.5L;
  fluid.NInputs = 2;
  fluid.Indicator[1] = IndicatorX;
  HelmholtzStateFromPair(fluid, 2, wanted, given, IndicatorX, in[0], AnyQuality);
  fluid.NInputs = 1;
  return HelmholtzState[wanted];
}

}  // namespace

Extended HelmholtzFluid::T_sat(const PropertyInputs& in) {
  return SaturationValue(*this, in, IndicatorP, IndicatorT, "T_sat", "pressure");
}

Extended HelmholtzFluid::P_sat(const PropertyInputs& in) {
  return SaturationValue(*this, in, IndicatorT, IndicatorP, "P_sat", "temperature");
}

}  // namespace zol
