// The flash routines at a given temperature or pressure: the density of a
// temperature and pressure, the density of a temperature and a caloric
// property, the temperature of a pressure and a caloric property, and the
// temperature of a pressure and a volume.  Saturated states come from the
// ancillaries.  The density of a temperature and pressure, and the state of
// a pressure and a caloric property, are Newton iterations
// (helmholtz_newton.h) with the secant searches (helmholtz_secant.h) behind
// them; the other solvers are secant searches.
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/root_step.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/helmholtz_newton.h"
#include "properties/helmholtz/helmholtz_range.h"
#include "properties/helmholtz/helmholtz_secant.h"

namespace zol {

namespace {

constexpr Extended PropertyTolerance = 1E-7L;

// The density of a temperature and pressure.
constexpr Extended OnSaturationLine = 1E-7L;  // |P - Ps| / Ps
constexpr Extended NearCriticalTau = 0.999999L;
constexpr Extended SecondDelta = 0.98L;
constexpr Extended FlashPressureTolerance = 1E-7L;  // kPa
constexpr Extended StalledPressureTolerance = 1E-5L;
constexpr int StalledAcceptedAfter = 3;  // steps
constexpr int NegativeStepHalvings = 20;
constexpr int WorseStepHalvings = 12;
constexpr Extended RestartVolume = 0.7L;  // times R T / P
constexpr Extended DefaultZ = 0.91L;
constexpr Extended DenseReducedPressure = 10;  // P / Pcrit above which Z grows
constexpr Extended LiquidBranchZ = 0.2L;
constexpr Extended VapourRestartZ[] = {0.7L, 0.5L};
constexpr Extended LiquidStart = 0.99L;  // times the saturated-liquid volume
constexpr Extended LiquidSide = 0.99999L;
constexpr Extended RetryZ[] = {0.9L, 0.8L, 0.7L, 0.6L, 0.5L, 0.4L};
constexpr int SolvedWithin = 49;  // steps

// The temperature of a pressure and a caloric property.
constexpr Extended LiquidStartT = 0.95L;  // times the boiling temperature
constexpr Extended VapourStartT = 1.1L;
constexpr Extended SaturationOffset = 0.001L;  // K, second start of P-h
constexpr Extended LowEntropyAccepted = 1E-3L;
constexpr Extended AlwaysHotEnough = 300;  // K, second start of a failed P-s
constexpr int FloatingFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The temperature of a pressure and a volume.
constexpr Extended VolumeStartT = 0.9L;              // times Tcrit
constexpr Extended VolumePressureTolerance = 1E-5L;  // kPa
constexpr Extended SaturatedVolumeMatch = 1E-3L;     // relative

Extended CaloricValue(const FlashState& state, Caloric kind) {
  switch (kind) {
    case Caloric::H: return state.h;
    case Caloric::U: return state.u;
    default: return state.s;
  }
}

void TakeProperties(const FlashState& from, FlashState& to) {
  to.T = from.T;
  to.P = from.P;
  to.v = from.v;
  to.u = from.u;
  to.h = from.h;
  to.s = from.s;
  to.x = from.x;
}

// tau of T, just off the critical point at Tcrit, where the density
// searches would divide by 0.
Extended TauAt(const HelmholtzFluid& fluid, Extended T) {
  const Extended tau = fluid.Tcrit / T;
  return tau == 1 ? NearCriticalTau : tau;
}

// The reduced density delta at which the equation gives P at T, from the
// volume v0; returns the steps taken and delta.  Equal residuals end it
// with 204 unless the pressure is already close.
int SolveDensityAtTP(HelmholtzFluid& fluid, Extended T, Extended P, Extended v0, Extended& delta) {
  const Extended tau = TauAt(fluid, T);
  const Extended RT = fluid.GasConstant() * T;
  auto residual = [&](Extended delta) {
    return (1 + delta * fluid.AlphaR_delta(tau, delta)) * RT * delta / fluid.vcrit - P;
  };
  Extended d0 = fluid.vcrit / v0, r0 = residual(d0);
  Extended d1 = SecondDelta * d0, r1 = residual(d1);
  bool bisecting = false;
  Extended fNeg = 0, xNeg = 0, fPos = 0, xPos = 0;
  int steps = 1;
  bool stalled = false;
  while (ErrorState <= 0) {
    ++steps;
    if (r1 == r0) {
      stalled = true;
      break;
    }
    Extended next = d1, rNext = r1;
    // Leaves the point stepped from in d0, r0.
    SafeSecantStep(steps == 2, next, rNext, bisecting, fNeg, xNeg, fPos, xPos, r0, d0);
    if (ErrorState > 0) break;
    Extended step = d0 - next;
    for (int k = 0; k < NegativeStepHalvings && next < 0; ++k) {
      step /= 2;
      next = d0 - step;
    }
    if (next < 0) {
      next = fluid.vcrit / (RestartVolume * RT / P);
      step = d0 - next;
    }
    if (next > 0) {
      rNext = residual(next);
    } else {
      PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
      rNext = r0;
    }
    if (!(std::fabs(rNext) <= std::fabs(r0)) || next < 0) {
      for (int L = 1; L <= WorseStepHalvings; ++L) {
        next = d0 - std::ldexp(step, -L);
        rNext = residual(next);
        if (std::fabs(rNext) < std::fabs(r0) && next > 0) break;
      }
    }
    d1 = next;
    r1 = rNext;
    if (std::fabs(r1) < FlashPressureTolerance || steps > FlashMaxSteps) break;
  }
  if (stalled) {
    if (steps > StalledAcceptedAfter && std::fabs(r1) < StalledPressureTolerance) {
      ErrorState = 0;
    } else {
      SaturationPressureGiven(T, P);
    }
  }
  delta = d1;
  return steps;
}

bool Solved(int steps) { return steps <= SolvedWithin && ErrorState <= 0; }

// The same by Newton's method from v0, the secant search where it does not
// converge.
int SolveDensity(HelmholtzFluid& fluid, Extended T, Extended P, Extended v0, Extended& delta) {
  if (ErrorState <= 0) {
    const int steps = DensityByNewton(fluid, TauAt(fluid, T), P, fluid.vcrit / v0, delta);
    if (steps > 0) return steps;
  }
  return SolveDensityAtTP(fluid, T, P, v0, delta);
}

}  // namespace

namespace {

// The saturation pressure at T as far as the two-phase tests of (T, P) need
// it.  A state far from the line on either side (farFromLine) needs no
// equilibrium: the ancillary pressure, which misses by far less than the
// fluid's margin, puts it on the same side of every test, and its state
// lies far from both saturated ones.
Extended SidePressure(HelmholtzFluid& fluid, Extended T, Extended P, bool& farFromLine) {
  farFromLine = false;
  if (!fluid.IsPseudoPure && ErrorState <= 0) {
    const std::int32_t pending = ErrorState;
    const Extended PsAnc = fluid.SatPressureAnc(T, 1);
    farFromLine = ErrorState == pending && fluid.FarFromTheLine > 0 &&
                  (P < fluid.FarFromTheLine * PsAnc || P > PsAnc / fluid.FarFromTheLine);
    ErrorState = pending;
    if (farFromLine) return PsAnc;
  }
  return fluid.SaturationPressure(T, 1);
}

// A liquid far above the line, from the ancillary liquid density: false,
// with the error as it was, where that start leads to no liquid root.
bool FarLiquid(HelmholtzFluid& fluid, Extended T, Extended P, Extended& delta, int& steps) {
  const std::int32_t pending = ErrorState;
  const Extended vAnc = 1 / fluid.SatDensitiesAnc(T, false).liquid;
  if (ErrorState <= 0) steps = SolveDensity(fluid, T, P, LiquidStart * vAnc, delta);
  if (ErrorState == ErrUserCancelled) return false;
  if (Solved(steps) && delta > 1) return true;
  ErrorState = pending;
  return false;
}

}  // namespace

void FlashTP(HelmholtzFluid& fluid, FlashState& state) {
  const Extended T = state.inputSI[0];
  const Extended P = state.inputSI[1];
  if (Refuse(T <= 0, ErrNegativeAbsoluteTemperature) ||
      Refuse(P <= 0, ErrNegativeAbsolutePressure)) {
    return;
  }
  const Extended RT = fluid.GasConstant() * T;
  const Extended reduced = P / fluid.Pcrit;
  const Extended Z =
      reduced > DenseReducedPressure
          ? 1 + 0.1L * std::exp(-0.36L * T / fluid.Tcrit) * (reduced - DenseReducedPressure)
          : DefaultZ;
  const bool belowCritical = T < fluid.Tcrit;
  Extended delta = 0;
  int steps = 0;
  bool farFromLine = false;
  if (belowCritical) {
    const Extended Ps = SidePressure(fluid, T, P, farFromLine);
    if (std::fabs(P - Ps) / Ps < OnSaturationLine) {
      SaturationPressureGiven(T, P);
      return;
    }
    if (P <= Ps) {
      steps = SolveDensity(fluid, T, P, Z * RT / P, delta);
      // A solution on the liquid branch: start further out.
      auto onLiquidBranch = [&] {
        return P < Ps && P * fluid.vcrit / (delta * RT) < LiquidBranchZ;
      };
      for (Extended restart : VapourRestartZ) {
        if (!onLiquidBranch() || ErrorState == ErrUserCancelled) break;
        ErrorState = 0;
        steps = SolveDensity(fluid, T, P, restart * RT / P, delta);
      }
      if (ErrorState != ErrUserCancelled && onLiquidBranch()) {
        SaturationPressureGiven(T, P);
        return;
      }
    } else {
      farFromLine = farFromLine && FarLiquid(fluid, T, P, delta, steps);
      if (ErrorState == ErrUserCancelled) return;
      if (!farFromLine) {
        const Extended vL = 1 / fluid.SaturatedLiquidDensity(T);
        steps = SolveDensity(fluid, T, P, LiquidStart * vL, delta);
        if (fluid.vcrit / delta > vL && P < fluid.Pcrit) {
          // Drifted to the vapour side: the liquid next to saturation.
          delta = fluid.vcrit / (LiquidSide * vL);
          steps = 0;
          if (ErrorState != ErrUserCancelled) ErrorState = 0;
        }
      }
    }
  } else {
    steps = SolveDensity(fluid, T, P, Z * RT / P, delta);
  }
  const bool retried = !Solved(steps);
  if (retried) {
    if (ErrorState == ErrUserCancelled) return;
    bool solved = false;
    for (Extended z : RetryZ) {
      ErrorState = 0;
      steps = SolveDensity(fluid, T, P, z * RT / P, delta);
      if (ErrorState == ErrUserCancelled) return;
      solved = Solved(steps);
      if (solved) break;
    }
    if (!solved) {
      ErrorState = ErrPropertyNotConvergedWith;
      return;
    }
  }
  if (farFromLine && !retried) {
    SinglePhaseFromTauDelta(fluid, fluid.Tcrit / T, delta, state);
  } else {
    PropertiesFromTauDelta(fluid, fluid.Tcrit / T, delta, state);
  }
  state.P = P;
  state.x = delta > 1 && (belowCritical || retried) ? LiquidPhaseFlag : VaporPhaseFlag;
}

namespace {

// The density at T at which the caloric property has the value Y, from rho0;
// the last evaluation fills the state.
void SolveDensityForCaloric(HelmholtzFluid& fluid, Caloric kind, Extended T, Extended Y,
                            Extended rho0, FlashState& state) {
  const Extended tau = fluid.Tcrit / T;
  auto residual = [&](Extended rho) {
    if (rho <= 0) return NoResidual;
    PropertiesFromTauDelta(fluid, tau, rho * fluid.vcrit, state);
    return CaloricValue(state, kind) - Y;
  };
  SecantRule rule{.tolerance = PropertyTolerance, .maxSteps = FlashMaxSteps};
  if (kind == Caloric::U && std::fabs(Y) <= 100) rule.tolerance = 1E-6L;
  if (kind == Caloric::U && std::fabs(Y) > 100) rule.tolerance = 1E-7L * std::fabs(Y);
  SecantPoints p = StartPoints(rho0, SecondStart * rho0, residual);
  if (ErrorState > 0) return;
  const SecantOutcome out = kind == Caloric::H
                                ? SecantSearch(p, rule, residual, HalvePreviousIfNegative)
                                : SecantSearch(p, rule, residual, KeepPoint);
  if (ErrorState <= 0 && !out.converged) ErrorState = ErrPropertyNotConvergedWith;
}

void FlashAtTemperature(HelmholtzFluid& fluid, FlashState& state, Caloric kind) {
  const Extended T = state.inputSI[0];
  const Extended Y = PerMass(fluid, state.inputSI[1]);
  if (Refuse(T <= 0, ErrNegativeAbsoluteTemperature)) return;
  Extended rho0 = 0;
  Extended flag = VaporPhaseFlag;
  if (T <= fluid.Tcrit) {
    const SaturatedPair pair = SaturatedStates(fluid, T);
    if (ErrorState > 0) return;
    const Extended YL = CaloricValue(pair.liquid, kind);
    const Extended YV = CaloricValue(pair.vapour, kind);
    if (YL <= Y && Y <= YV) {
      const Extended x = YV == YL ? 0 : (Y - YL) / (YV - YL);
      if (kind == Caloric::H) {
        LeverRule(pair, T, pair.vapour.P, x, state);
      } else {
        LeverRuleOnEnergy(pair, T, pair.vapour.P, x, state);
      }
      return;
    }
    if (Y < YL) {
      rho0 = 1 / pair.liquid.v;
      flag = LiquidPhaseFlag;
    } else {
      const Extended rhoV = 1 / pair.vapour.v;
      rho0 = kind == Caloric::H ? rhoV / 0.9L : 0.9L * rhoV;
    }
  } else {
    rho0 = fluid.Pcrit / (fluid.GasConstant() * T);
  }
  SolveDensityForCaloric(fluid, kind, T, Y, rho0, state);
  state.x = flag;
}

// The temperature at P at which the caloric property has the value Y, from
// T0; each trial temperature fixes the whole state by FlashTP.  Returns
// whether it converged; an error of a trial (204 on the saturation line)
// ends it with that error.
bool SolveTemperatureForCaloric(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y,
                                Extended T0, FlashState& state) {
  auto residual = [&](Extended T) {
    if (T <= 0) return NoResidual;
    FlashState trial;
    trial.inputSI = {T, P};
    FlashTP(fluid, trial);
    TakeProperties(trial, state);
    return Y - CaloricValue(trial, kind);
  };
  SecantRule rule{.tolerance = PropertyTolerance, .maxSteps = FlashMaxSteps};
  if (kind == Caloric::H) rule.smallestStep = PropertyTolerance;
  if (kind == Caloric::S) rule.undoWorseHalving = true;
  SecantPoints p = StartPoints(T0, SecondStart * T0, residual);
  if (ErrorState > 0) return false;
  const SecantOutcome out = SecantSearch(p, rule, residual, KeepPoint);
  if (ErrorState > 0) return false;
  if (out.converged) return true;
  if (kind == Caloric::S) {
    const Extended r = p.f1;
    if (std::fabs(Y) > 1 && std::fabs(r / Y) < LowEntropyAccepted) return true;
    if (std::fabs(r) < LowEntropyAccepted) {
      // A near miss: accepted, with the message as a warning.
      if (state.x >= 0) WarnNotConverged(fluid, state);
      return true;
    }
  }
  ErrorState = ErrPropertyNotConvergedWith;
  return false;
}

// The saturated liquid at Tb and vapour at Td of a pressure.
struct BoilingPair {
  Extended Tb = 0, Td = 0;
  SaturatedPair pair;
};

BoilingPair BoilingStates(HelmholtzFluid& fluid, Extended P) {
  BoilingPair b;
  b.Tb = fluid.SaturationTemperature(P, 0);
  if (ErrorState > 0) return b;
  b.Td = fluid.IsPseudoPure ? fluid.SaturationTemperature(P, 1) : b.Tb;
  if (ErrorState > 0) return b;
  PropertiesFromTauDelta(fluid, fluid.Tcrit / b.Tb,
                         fluid.SaturatedLiquidDensity(b.Tb) * fluid.vcrit, b.pair.liquid);
  if (ErrorState > 0) return b;
  PropertiesFromTauDelta(fluid, fluid.Tcrit / b.Td, fluid.SaturatedVaporDensity(b.Td) * fluid.vcrit,
                         b.pair.vapour);
  return b;
}

// The mixture of quality x at P between the boiling states.
void TwoPhaseAtPressure(const BoilingPair& b, Extended P, Extended x, Caloric kind,
                        FlashState& state) {
  const Extended T = (1 - x) * b.Tb + x * b.Td;
  if (kind == Caloric::H) {
    LeverRule(b.pair, T, P, x, state);
  } else {
    LeverRuleOnEnergy(b.pair, T, P, x, state);
  }
}

// The single-phase state at (tau, delta) and the input pressure, with the
// phase flag x; false, the state untouched, on an error.
bool TakeNewtonPoint(HelmholtzFluid& fluid, Extended P, Extended tau, Extended delta, Extended x,
                     FlashState& state) {
  FlashState solved = state;
  SinglePhaseFromTauDelta(fluid, tau, delta, solved);
  if (ErrorState > 0) return false;
  TakeProperties(solved, state);
  state.P = P;
  state.x = x;
  return true;
}

// The state at P whose caloric property is Y, by Newton's method from the
// saturated state on the branch's side (or the call site's last point);
// false, the state untouched, where it does not converge on the branch.  The
// branch keeps it clear of the saturation line, so it is single-phase.
bool SubcriticalByNewton(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y,
                         const PressureBranch& branch, const FlashState& saturated,
                         FlashState& state) {
  if (ErrorState > 0) return false;
  Extended tau = 0, delta = 0;
  if (!WarmStart(fluid, kind, P, branch.liquid, tau, delta) ||
      !CaloricByNewton(fluid, kind, P, Y, branch, tau, delta)) {
    tau = fluid.Tcrit / saturated.T;
    delta = fluid.vcrit / saturated.v;
    if (!CaloricByNewton(fluid, kind, P, Y, branch, tau, delta)) return false;
  }
  return TakeNewtonPoint(fluid, P, tau, delta, branch.liquid ? LiquidPhaseFlag : VaporPhaseFlag,
                         state);
}

// Above the critical pressure: Newton's method from the density at T0 (or
// the call site's last point).
constexpr Extended HotterStart = 1.2L;
bool SupercriticalByNewton(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y, Extended T0,
                           FlashState& state) {
  if (ErrorState > 0) return false;
  Extended tau = 0, delta = 0;
  if (!WarmStart(fluid, kind, P, false, tau, delta) ||
      !CaloricByNewton(fluid, kind, P, Y, PressureBranch{}, tau, delta)) {
    // Just below the critical temperature of its equation a fluid's
    // isotherm may turn back near the critical density: a hotter start
    // where that one finds no density.
    bool converged = false;
    for (Extended T : {T0, HotterStart * T0}) {
      tau = TauAt(fluid, T);
      const Extended v0 = DefaultZ * fluid.GasConstant() * T / P;
      converged = DensityByNewton(fluid, tau, P, fluid.vcrit / v0, delta) > 0 &&
                  CaloricByNewton(fluid, kind, P, Y, PressureBranch{}, tau, delta);
      if (converged || ErrorState == ErrUserCancelled) break;
    }
    if (!converged) return false;
  }
  // The flag of the state's own T-P flash.
  const bool liquid = delta > 1 && tau > 1;
  return TakeNewtonPoint(fluid, P, tau, delta, liquid ? LiquidPhaseFlag : VaporPhaseFlag, state);
}

// Next to the critical point the ancillaries miss the saturated values by
// more than any margin: there the phase equilibrium decides.
constexpr Extended NearCritical = 0.98L;  // of Tcrit

// Below the critical pressure, a target far from both saturated values of
// the ancillaries: the state by Newton's method from the ancillary's
// saturated state on its side, with no phase equilibrium; false, the state
// untouched, where the target is nearer or the iteration does not converge.
bool ClearOfTheLineByNewton(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y,
                            FlashState& state) {
  if (ErrorState > 0 || fluid.IsPseudoPure || std::isinf(fluid.ClearOfTheLineMargin)) return false;
  const std::int32_t pending = ErrorState;
  const Extended T = fluid.KeptSatTemperatureAnc(P, 0);
  const bool failed = ErrorState > 0 || !(T > 0 && T < NearCritical * fluid.Tcrit);
  ErrorState = pending;
  if (failed) return false;
  const Extended tau = fluid.Tcrit / T;
  const HelmholtzFluid::AncillaryDensities unrefined = fluid.SatDensitiesAnc(T, false);
  const Extended deltaL = unrefined.liquid * fluid.vcrit;
  const Extended deltaV = unrefined.vapor * fluid.vcrit;
  if (ErrorState > 0 || !(deltaL > deltaV && deltaV > 0)) {
    ErrorState = pending;
    return false;
  }
  const Extended YL = CaloricAt(fluid, kind, tau, deltaL);
  const Extended YV = CaloricAt(fluid, kind, tau, deltaV);
  const Extended margin = fluid.ClearOfTheLineMargin * (YV - YL);
  if (!(margin > 0)) return false;  // not a number among them too
  const bool liquid = Y < YL - margin;
  if (!liquid && !(Y > YV + margin)) return false;
  FlashState saturated;
  saturated.T = T;
  saturated.v = fluid.vcrit / (liquid ? deltaL : deltaV);
  return SubcriticalByNewton(fluid, kind, P, Y, {true, liquid, T, T}, saturated, state);
}

// The caloric value (SI, per kg) of the liquid at P at the equation's lowest
// temperature, the lowest of the fluid's range at P; not a number where
// that liquid is not found.
Extended LowestLiquidValue(HelmholtzFluid& fluid, Caloric kind, Extended P) {
  const std::int32_t pending = ErrorState;
  ErrorState = 0;
  const Extended tau = fluid.Tcrit / fluid.Tmin;
  const Extended start = fluid.SatDensitiesAnc(fluid.Tmin, false).liquid * fluid.vcrit;
  Extended delta = 0;
  const bool found = ErrorState <= 0 && DensityByNewton(fluid, tau, P, start, delta) > 0;
  const Extended lowest = found ? CaloricAt(fluid, kind, tau, delta) : NAN;
  ErrorState = pending;
  return lowest;
}

// 115 for a target below the lowest value of the fluid's range at P, with
// that value and the pressure, in the user's units.
void RefuseBelowRange(const HelmholtzFluid& fluid, Caloric kind, Extended P, Extended lowest,
                      const FlashState& state) {
  const std::int32_t code = state.code[1];
  const Extended perUnit = UnitSettings.Specific == Molar ? lowest * fluid.Mmolar : lowest;
  const char* name = kind == Caloric::H   ? "enthalpy"
                     : kind == Caloric::U ? "internal energy"
                                          : "entropy";
  if (fluid.InfoNo > 0) ErrorHelpContext = fluid.InfoNo;
  SetError(ErrPropertyInputOutOfRange, name,
           ValueToText(MessageDecForm, state.input[1]) + " " + PropertyUnitsText(code) +
               " (below " + FlashValueText(code, perUnit) + ", the lowest at " +
               FlashValueText(IndicatorP, P) + ")");
}

void SolveLiquidOrVapour(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y, bool liquid,
                         Extended YL, Extended YV, BoilingPair& b, FlashState& state);

void FlashAtPressure(HelmholtzFluid& fluid, FlashState& state, Caloric kind) {
  const Extended P = state.inputSI[0];
  const Extended Y = PerMass(fluid, state.inputSI[1]);
  if (Refuse(P <= 0, ErrNegativeAbsolutePressure)) return;
  if (P >= fluid.Pcrit) {
    if (SupercriticalByNewton(fluid, kind, P, Y, fluid.Tcrit, state)) return;
    if (!SolveTemperatureForCaloric(fluid, kind, P, Y, fluid.Tcrit, state) && kind == Caloric::S &&
        ErrorState != ErrUserCancelled) {
      ErrorState = 0;
      const Extended T0 = fluid.Tcrit >= AlwaysHotEnough ? 2 * fluid.Tcrit : AlwaysHotEnough;
      SolveTemperatureForCaloric(fluid, kind, P, Y, T0, state);
    }
    // Above the critical pressure a cold state is still a liquid: the
    // solve's last FlashTP left its flag.
    state.P = P;
    return;
  }
  if (kind == Caloric::H) ErrorState = 0;
  if (ClearOfTheLineByNewton(fluid, kind, P, Y, state)) return;
  if (ErrorState == ErrUserCancelled) return;
  BoilingPair b = BoilingStates(fluid, P);
  if (ErrorState > 0) return;
  const Extended YL = CaloricValue(b.pair.liquid, kind);
  const Extended YV = CaloricValue(b.pair.vapour, kind);
  if (YL <= Y && Y <= YV) {
    TwoPhaseAtPressure(b, P, YV == YL ? 0 : (Y - YL) / (YV - YL), kind, state);
    return;
  }
  const bool liquid = Y < YL;
  if (SubcriticalByNewton(fluid, kind, P, Y, {true, liquid, b.Tb, b.Td},
                          liquid ? b.pair.liquid : b.pair.vapour, state)) {
    return;
  }
  // A liquid target the searches below cannot reach may lie below the
  // fluid's range, where their trial temperatures overflow: the flags they
  // raise are then dropped for the range message.
  std::fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  const int pendingFaults = std::fetestexcept(FloatingFaults);
  SolveLiquidOrVapour(fluid, kind, P, Y, liquid, YL, YV, b, state);
  const bool failed = ErrorState > 0 || (std::fetestexcept(FloatingFaults) & ~pendingFaults) != 0;
  if (liquid && failed && ErrorState != ErrUserCancelled) {
    const Extended lowest = LowestLiquidValue(fluid, kind, P);
    if (lowest > Y) {
      std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
      RefuseBelowRange(fluid, kind, P, lowest, state);
    }
  }
}

void SolveLiquidOrVapour(HelmholtzFluid& fluid, Caloric kind, Extended P, Extended Y, bool liquid,
                         Extended YL, Extended YV, BoilingPair& b, FlashState& state) {
  const Extended T0 =
      liquid ? LiquidStartT * b.Tb : VapourStartT * (kind == Caloric::S ? b.Td : b.Tb);
  SolveTemperatureForCaloric(fluid, kind, P, Y, T0, state);
  if (kind == Caloric::H && ErrorState == ErrPropertyNotConvergedWith) {
    ErrorState = 0;
    const Extended T1 = liquid ? fluid.SaturationTemperature(P, 0) - SaturationOffset
                               : fluid.SaturationTemperature(P, 1) + SaturationOffset;
    if (ErrorState <= 0) SolveTemperatureForCaloric(fluid, kind, P, Y, T1, state);
  }
  if (ErrorState == ErrSaturationPressureGiven) {
    // A trial temperature met the saturation line: the state is two-phase
    // (the target lies next to a saturated value).
    ErrorState = 0;
    if (liquid) b.Tb = fluid.SaturationTemperature(P, 0);
    if (ErrorState > 0) return;
    const Extended x = std::clamp((Y - YL) / (YV - YL), Extended{0}, Extended{1});
    TwoPhaseAtPressure(b, P, x, kind, state);
    if (kind == Caloric::H) {
      state.h = Y;
      state.u = Y - P * state.v;
    }
    return;
  }
  state.x = liquid ? LiquidPhaseFlag : VaporPhaseFlag;
}

}  // namespace

void FlashTH(HelmholtzFluid& fluid, FlashState& state) {
  FlashAtTemperature(fluid, state, Caloric::H);
}
void FlashTU(HelmholtzFluid& fluid, FlashState& state) {
  FlashAtTemperature(fluid, state, Caloric::U);
}
void FlashTS(HelmholtzFluid& fluid, FlashState& state) {
  FlashAtTemperature(fluid, state, Caloric::S);
}
void FlashPH(HelmholtzFluid& fluid, FlashState& state) {
  FlashAtPressure(fluid, state, Caloric::H);
}
void FlashPU(HelmholtzFluid& fluid, FlashState& state) {
  FlashAtPressure(fluid, state, Caloric::U);
}
void FlashPS(HelmholtzFluid& fluid, FlashState& state) {
  FlashAtPressure(fluid, state, Caloric::S);
}

void FlashPV(HelmholtzFluid& fluid, FlashState& state) {
  const Extended P = state.inputSI[0];
  const Extended v = PerMass(fluid, state.inputSI[1]);
  if (Refuse(P <= 0, ErrNegativeAbsolutePressure) || RefusedVolume(state, v)) return;
  const Extended delta = fluid.vcrit / v;
  auto residual = [&](Extended tau) {
    if (tau <= 0) return NoResidual;
    PropertiesFromTauDelta(fluid, tau, delta, state);
    return P - state.P;
  };
  // A negative tau is pulled back towards the previous one before it is
  // evaluated.
  auto bound = [](Extended tau, Extended previous, int) {
    for (int k = 0; k < StepHalvings && tau < 0; ++k) tau = previous + (tau - previous) / 2;
    return tau;
  };
  const Extended tau0 = fluid.Tcrit / (VolumeStartT * fluid.Tcrit);
  SecantPoints p = StartPoints(tau0, SecondStart * tau0, residual);
  SecantOutcome out;
  if (ErrorState <= 0) {
    out = SecantSearch(p, {.tolerance = VolumePressureTolerance, .maxSteps = FlashMaxSteps},
                       residual, bound);
  }
  if (ErrorState == ErrUserCancelled) return;
  if (ErrorState > 0 || !out.converged) {
    ErrorState = 0;
    const Extended T = fluid.Tcrit / p.x1;
    bool taken = false;
    if (T <= fluid.Tcrit && P <= fluid.Pcrit) {
      // Next to the saturation line: the saturated vapour, then the liquid.
      for (Extended x : {Extended{1}, Extended{0}}) {
        FlashState saturated;
        saturated.inputSI = {P, x};
        FlashPX(fluid, saturated);
        if (ErrorState > 0) break;
        if (std::fabs(saturated.v - v) <= SaturatedVolumeMatch * v) {
          if (x == 1 && v > saturated.v) {
            PropertiesFromTauDelta(fluid, fluid.Tcrit / (saturated.T * v / saturated.v), delta,
                                   state);
            state.P = P;
          } else {
            TakeProperties(saturated, state);
          }
          taken = true;
          break;
        }
      }
    }
    if (!taken) {
      ErrorState = ErrPropertyNotConvergedWith;
      return;
    }
  }
  state.x = QualityOfVolume(fluid, state.T, v);
}

}  // namespace zol
