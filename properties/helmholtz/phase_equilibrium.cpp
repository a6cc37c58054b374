#include "properties/helmholtz/phase_equilibrium.h"

#include <cfenv>
#include <cmath>

#include "core/error_state.h"

namespace zol {

namespace {

// Newton's method on both densities: its step limit, the relative step
// after which it has converged (the error left is about its square, or its
// 1E-8 part where the second derivative is numerical), the relative step
// below which a step that no longer shrinks is rounding noise (a fluid with
// numerical derivatives), and the residues it must reach.
constexpr int NewtonSteps = 60;
constexpr Extended ConvergedStep = 1E-9L;
constexpr Extended NoiseStep = 1E-10L;
constexpr Extended AcceptedResidue = 1E-10L;
// Steps larger than this part of the densities take the equation in double.
constexpr Extended DoubleStepsUntil = 1E-6L;
// Distinct phases: the densities differ by more than this part of the
// liquid's.
constexpr Extended DistinctPhases = 1E-4L;
// How far one step may move each density: the liquid by half of itself,
// the vapour to a fifth or five times.
constexpr Extended LiquidStepLimit = 0.5L;
constexpr Extended VaporShrinkLimit = 0.8L;
constexpr Extended VaporGrowthLimit = 4;
constexpr int Halvings = 40;
// Below this part of the equation's lowest temperature no equilibrium is
// sought.
constexpr Extended FarBelowRange = 0.9L;

// The saturation temperature's Newton: its step limit and tolerances.
constexpr int TemperatureSteps = 30;
constexpr Extended PressureResidue = 1E-14L;  // in ln P
constexpr Extended TemperatureStep = 1E-12L;  // relative

// At one density: J = delta (1 + delta ar_d), the reduced pressure
// p/(rho_c R T), K = delta ar_d + ar + ln delta, the Gibbs energy per R T
// less its part common to both phases, and their derivatives by delta.
struct Branch {
  Extended J = 0, K = 0, dJ = 0, dK = 0;
};

Branch BranchAt(HelmholtzFluid& fluid, Extended tau, Extended delta, bool inDouble = false) {
  const HelmholtzTerms r = inDouble ? fluid.ResidualAlongDeltaInDouble(tau, delta)
                                    : fluid.ResidualAlongDelta(tau, delta);
  Branch b;
  b.J = delta * (1 + delta * r.delta);
  b.K = delta * r.delta + r.value + std::log(delta);
  b.dJ = 1 + 2 * delta * r.delta + delta * delta * r.deltaDelta;
  b.dK = 2 * r.delta + delta * r.deltaDelta + 1 / delta;
  return b;
}

bool Finite(Extended a, Extended b) { return std::isfinite(a) && std::isfinite(b); }

// Newton's method for J and K equal on both sides (Akasaka's form), from
// the reduced densities dL > dV, which it updates, with J of the vapour
// there.  True when it ends on two distinct phases that meet both residues.
bool SolveReducedDensities(HelmholtzFluid& fluid, Extended tau, Extended& dL, Extended& dV,
                           Extended& vaporJ) {
  if (!(Finite(dL, dV) && dV > 0 && dL > dV)) return false;
  Extended lastStep = 1;
  // The steps that only approach the root take the equation in double; the
  // last ones, and every test, the 80-bit sums.
  bool inDouble = true;
  for (int step = 0; step < NewtonSteps; ++step) {
    const Branch l = BranchAt(fluid, tau, dL, inDouble);
    const Branch v = BranchAt(fluid, tau, dV, inDouble);
    const Extended det = v.dJ * l.dK - l.dJ * v.dK;
    const Extended diffJ = v.J - l.J, diffK = v.K - l.K;
    Extended stepL = (diffK * v.dJ - diffJ * v.dK) / det;
    Extended stepV = (diffK * l.dJ - diffJ * l.dK) / det;
    if (!Finite(stepL, stepV)) return false;
    auto outOfBounds = [&] {
      return std::fabs(stepL) > LiquidStepLimit * dL || stepV < -VaporShrinkLimit * dV ||
             stepV > VaporGrowthLimit * dV || dL + stepL <= dV + stepV;
    };
    for (int k = 0; k < Halvings && outOfBounds(); ++k) {
      stepL /= 2;
      stepV /= 2;
    }
    if (outOfBounds()) return false;
    dL += stepL;
    dV += stepV;
    const Extended relative = std::fmax(std::fabs(stepL / dL), std::fabs(stepV / dV));
    if (inDouble) {
      inDouble = relative > DoubleStepsUntil;
      continue;
    }
    if (relative < ConvergedStep) break;
    if (relative < NoiseStep && relative > lastStep / 4) break;
    lastStep = relative;
  }
  const Branch l = BranchAt(fluid, tau, dL);
  const Branch v = BranchAt(fluid, tau, dV);
  vaporJ = v.J;
  // Next to the critical point the iteration may settle on two nearly equal
  // densities inside the isotherm's loop, where the residues vanish too: a
  // pair counts only when the pressure rises with density in both phases.
  return std::fabs(v.K - l.K) < AcceptedResidue && std::fabs(v.J / l.J - 1) < AcceptedResidue &&
         dL - dV > DistinctPhases * dL && l.dJ > 0 && v.dJ > 0;
}

// The loop of the isotherm at tau, where the reduced pressure J falls with
// density between the vapour's spinodal (its highest J) and the liquid's
// (its lowest).  Reduced densities.
struct IsothermLoop {
  bool found = false;
  Extended inside = 0;      // a density inside the loop; without one, the inflection
  Extended leastSlope = 0;  // dJ there
  Extended vaporSpinodal = 0, liquidSpinodal = 0;
};

// Where the loop is sought: reduced densities scanned (in ratios) from the
// lowest to the highest, then narrowed to the least slope dJ by golden
// sections down to a relative width.
constexpr Extended ScanLowest = 0.25L;
constexpr Extended ScanHighest = 4;
constexpr int ScanPoints = 48;
constexpr int GoldenSections = 200;
constexpr Extended NarrowestInflection = 1E-13L;
// The spinodals by bisection down to this relative width, at most so many.
constexpr Extended SpinodalWidth = 1E-15L;
constexpr int Bisections = 200;
// The stable branches are checked at so many densities, the vapour's from
// this part of its spinodal, the liquid's up to this multiple of its own.
constexpr int StableChecks = 16;
constexpr Extended StableChecksFrom = 1E-3L;
constexpr Extended StableChecksTo = 1.5L;
// The loop is sought only above this part of Tcrit: further down the
// ancillaries start Newton's method close enough.
constexpr Extended LoopSearchFrom = 0.9L;
// The one-dimensional searches: their steps and the relative step at which
// they stop.
constexpr int BracketedSteps = 200;
constexpr Extended BracketedStep = 1E-15L;

Extended SlopeAt(HelmholtzFluid& fluid, Extended tau, Extended delta) {
  return BranchAt(fluid, tau, delta).dJ;
}

// The density of least dJ near the best of the scan by golden sections; it
// stops at the first one inside the loop.
IsothermLoop FindLoop(HelmholtzFluid& fluid, Extended tau) {
  IsothermLoop loop;
  const Extended ratio = std::pow(ScanHighest / ScanLowest, Extended{1} / ScanPoints);
  Extended best = ScanLowest, bestSlope = SlopeAt(fluid, tau, best);
  for (int i = 1; i <= ScanPoints; ++i) {
    const Extended d = ScanLowest * std::pow(ratio, Extended(i));
    const Extended slope = SlopeAt(fluid, tau, d);
    if (slope < bestSlope) {
      best = d;
      bestSlope = slope;
    }
  }
  const Extended golden = (std::sqrt(Extended{5}) - 1) / 2;
  Extended a = best / ratio, b = best * ratio;
  Extended c = b - golden * (b - a), e = a + golden * (b - a);
  Extended fc = SlopeAt(fluid, tau, c), fe = SlopeAt(fluid, tau, e);
  for (int k = 0; k < GoldenSections && bestSlope >= 0 && b - a > NarrowestInflection * best; ++k) {
    if (fc < fe) {
      b = e, e = c, fe = fc;
      c = b - golden * (b - a);
      fc = SlopeAt(fluid, tau, c);
    } else {
      a = c, c = e, fc = fe;
      e = a + golden * (b - a);
      fe = SlopeAt(fluid, tau, e);
    }
    const bool atC = fc < fe;
    if ((atC ? fc : fe) < bestSlope) {
      best = atC ? c : e;
      bestSlope = atC ? fc : fe;
    }
  }
  loop.inside = best;
  loop.leastSlope = bestSlope;
  if (!(bestSlope < 0)) return loop;
  // A stable density on each side, then each spinodal by bisection.
  Extended low = best, high = best;
  for (int k = 0; k < Bisections && SlopeAt(fluid, tau, low) <= 0; ++k) low /= 2;
  for (int k = 0; k < Bisections && SlopeAt(fluid, tau, high) <= 0; ++k) high *= 1.25L;
  auto spinodal = [&](Extended stable, Extended unstable) {
    for (int k = 0; k < Bisections && std::fabs(stable - unstable) > SpinodalWidth * stable; ++k) {
      const Extended mid = (stable + unstable) / 2;
      (SlopeAt(fluid, tau, mid) > 0 ? stable : unstable) = mid;
    }
    return stable;
  };
  loop.vaporSpinodal = spinodal(low, best);
  loop.liquidSpinodal = spinodal(high, best);
  // Only a single loop brackets the phases: far below the critical point
  // some equations wave more than once inside the dome.
  auto rising = [&](Extended from, Extended to) {
    for (int i = 1; i < StableChecks; ++i) {
      if (!(SlopeAt(fluid, tau, from * std::pow(to / from, Extended(i) / StableChecks)) > 0)) {
        return false;
      }
    }
    return true;
  };
  loop.found = loop.vaporSpinodal > 0 && loop.liquidSpinodal > loop.vaporSpinodal &&
               rising(StableChecksFrom * loop.vaporSpinodal, loop.vaporSpinodal) &&
               rising(loop.liquidSpinodal, StableChecksTo * loop.liquidSpinodal);
  return loop;
}

// The density between low and high, where J rises with density, at which J
// equals target; from delta, by Newton's method kept inside the bracket.
Extended DensityOfPressure(HelmholtzFluid& fluid, Extended tau, Extended target, Extended low,
                           Extended high, Extended delta) {
  for (int k = 0; k < BracketedSteps; ++k) {
    const Branch b = BranchAt(fluid, tau, delta);
    const Extended miss = b.J - target;
    if (miss == 0) return delta;
    (miss > 0 ? high : low) = delta;
    Extended next = delta - miss / b.dJ;
    if (!(next > low && next < high)) next = (low + high) / 2;
    const bool done = std::fabs(next - delta) < BracketedStep * delta;
    delta = next;
    if (done) break;
  }
  return delta;
}

// The equilibrium inside a loop of the isotherm: for a reduced pressure J
// between the spinodals' each phase has one density on its stable branch,
// and the difference of their K rises with J (its slope 1/dV - 1/dL), so
// the J at which it vanishes is bracketed.  The phases can neither meet nor
// cross.  True when both residues are met.
bool SolveInsideLoop(HelmholtzFluid& fluid, Extended tau, const IsothermLoop& loop, Extended& dL,
                     Extended& dV, Extended& vaporJ) {
  Extended lowJ = std::max(BranchAt(fluid, tau, loop.liquidSpinodal).J, Extended{0});
  Extended highJ = BranchAt(fluid, tau, loop.vaporSpinodal).J;
  // The liquid's densities reach past any J of the bracket above this.
  Extended top = loop.liquidSpinodal;
  for (int k = 0; k < Bisections && BranchAt(fluid, tau, top).J <= highJ; ++k) top *= 1.25L;
  Extended J = (lowJ + highJ) / 2;
  dV = loop.vaporSpinodal / 2;
  dL = (loop.liquidSpinodal + top) / 2;
  for (int k = 0; k < BracketedSteps; ++k) {
    dV = DensityOfPressure(fluid, tau, J, 0, loop.vaporSpinodal, dV);
    dL = DensityOfPressure(fluid, tau, J, loop.liquidSpinodal, top, dL);
    const Extended miss = BranchAt(fluid, tau, dV).K - BranchAt(fluid, tau, dL).K;
    if (miss == 0) break;
    (miss > 0 ? highJ : lowJ) = J;
    Extended next = J - miss / (1 / dV - 1 / dL);
    if (!(next > lowJ && next < highJ)) next = (lowJ + highJ) / 2;
    const bool done = std::fabs(next - J) < BracketedStep * J;
    J = next;
    if (done) break;
  }
  const Branch l = BranchAt(fluid, tau, dL);
  const Branch v = BranchAt(fluid, tau, dV);
  vaporJ = v.J;
  return std::fabs(v.K - l.K) < AcceptedResidue && std::fabs(v.J / l.J - 1) < AcceptedResidue &&
         dL > dV;
}

// The ancillaries' saturated states at T, not solved.
PhaseEquilibrium AncillaryEquilibrium(HelmholtzFluid& fluid, Extended T) {
  PhaseEquilibrium e;
  e.T = T;
  e.rhoL = fluid.SatLiquidDensityAnc(T);
  e.rhoV = fluid.SatVaporDensityAnc(T);
  e.P = fluid.SatPressureAnc(T, 0);
  return e;
}

// The equilibrium at T from the starting densities (kg/m^3); the ancillary
// values when Newton's method fails.  Floating-point flags raised by trial
// points are not the caller's: they are put back as they were.
PhaseEquilibrium SolveEquilibrium(HelmholtzFluid& fluid, Extended T, Extended rhoL, Extended rhoV) {
  std::fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  PhaseEquilibrium e;
  e.T = T;
  const Extended tau = fluid.Tcrit / T;
  Extended dL = rhoL * fluid.vcrit, dV = rhoV * fluid.vcrit, vaporJ = 0;
  e.solved = SolveReducedDensities(fluid, tau, dL, dV, vaporJ);
  if (e.solved) {
    e.rhoL = dL / fluid.vcrit;
    e.rhoV = dV / fluid.vcrit;
    // The vapour's pressure: the liquid's loses digits to cancellation.
    e.P = vaporJ / fluid.vcrit * fluid.GasConstant() * T;
    std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
    return e;
  }
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
  return AncillaryEquilibrium(fluid, T);
}

// The equilibrium at T inside the loop of the isotherm; where the isotherm
// has none, the critical point carried on: both phases at its inflection.
// Unsolved when the search fails.
PhaseEquilibrium SolveInsideIsothermLoop(HelmholtzFluid& fluid, Extended T) {
  std::fexcept_t flags;
  std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
  PhaseEquilibrium e;
  e.T = T;
  const Extended tau = fluid.Tcrit / T;
  const IsothermLoop loop = FindLoop(fluid, tau);
  const Extended RT = fluid.GasConstant() * T;
  Extended dL = 0, dV = 0, vaporJ = 0;
  if (loop.found) {
    e.solved = SolveInsideLoop(fluid, tau, loop, dL, dV, vaporJ);
  } else if (loop.leastSlope >= 0) {
    dL = dV = loop.inside;
    vaporJ = BranchAt(fluid, tau, loop.inside).J;
  }
  if (e.solved || (dL > 0 && dL == dV)) {
    e.rhoL = dL / fluid.vcrit;
    e.rhoV = dV / fluid.vcrit;
    e.P = vaporJ / fluid.vcrit * RT;
  }
  std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
  return e;
}

// Next to the critical point the ancillaries may start Newton's method too
// far off: the equilibrium is then followed up from temperatures twice,
// four times ... as far below Tcrit, each solution starting the next.
constexpr int ContinuationLevels = 8;

PhaseEquilibrium SolveByContinuation(HelmholtzFluid& fluid, Extended T) {
  PhaseEquilibrium e;
  const Extended gap = fluid.Tcrit - T;
  int level = 1;
  for (; level <= ContinuationLevels && !e.solved; ++level) {
    const Extended Tk = fluid.Tcrit - gap * std::ldexp(Extended{1}, level);
    if (Tk <= 0 || Tk < fluid.Tmin) return e;
    const HelmholtzFluid::AncillaryDensities start = fluid.SatDensitiesAnc(Tk, false);
    e = SolveEquilibrium(fluid, Tk, start.liquid, start.vapor);
  }
  if (!e.solved) return e;
  for (level -= 2; level >= 0 && e.solved; --level) {
    const Extended Tk = level == 0 ? T : fluid.Tcrit - gap * std::ldexp(Extended{1}, level);
    e = SolveEquilibrium(fluid, Tk, e.rhoL, e.rhoV);
  }
  return e;
}

// The kept equilibrium at T, if any.
const PhaseEquilibrium* KeptEquilibrium(HelmholtzFluid& fluid, Extended T) {
  for (const PhaseEquilibrium& e : fluid.Memory().Equilibria) {
    if (e.T == T) return &e;
  }
  return nullptr;
}

void Keep(HelmholtzFluid& fluid, const PhaseEquilibrium& e) {
  HelmholtzFluid::SaturationMemory& kept = fluid.Memory();
  kept.Equilibria[kept.NextEquilibrium] = e;
  kept.NextEquilibrium = (kept.NextEquilibrium + 1) % kept.Equilibria.size();
}

// The equilibrium at T, from the densities of one at a nearby temperature
// when given (the saturation temperature's steps), else from the
// ancillaries.  Only a solution found with no error pending is kept.
PhaseEquilibrium EquilibriumFrom(HelmholtzFluid& fluid, Extended T, const PhaseEquilibrium* near) {
  if (const PhaseEquilibrium* kept = KeptEquilibrium(fluid, T)) return *kept;
  const std::int32_t pending = ErrorState;
  // Well below the equation's range (a search passing through on its way)
  // the liquid's pressure is lost to cancellation and Newton's method cannot
  // meet its residues: the ancillaries answer at once.
  if (T < FarBelowRange * fluid.Tmin) {
    const PhaseEquilibrium e = AncillaryEquilibrium(fluid, T);
    if (pending == 0 && ErrorState == 0) Keep(fluid, e);
    return e;
  }
  PhaseEquilibrium e;
  if (near != nullptr && near->solved) e = SolveEquilibrium(fluid, T, near->rhoL, near->rhoV);
  // The ancillary densities unrefined first, refined if that fails.
  for (const bool refined : {false, true}) {
    if (e.solved) break;
    const HelmholtzFluid::AncillaryDensities start = fluid.SatDensitiesAnc(T, refined);
    e = SolveEquilibrium(fluid, T, start.liquid, start.vapor);
  }
  if (!e.solved && T > LoopSearchFrom * fluid.Tcrit) {
    const PhaseEquilibrium bracketed = SolveInsideIsothermLoop(fluid, T);
    if (bracketed.solved || AboveEquationCritical(bracketed)) e = bracketed;
  }
  if (!e.solved && !AboveEquationCritical(e)) {
    const PhaseEquilibrium continued = SolveByContinuation(fluid, T);
    if (continued.solved) e = continued;
  }
  if (pending == 0 && ErrorState == 0) Keep(fluid, e);
  return e;
}

}  // namespace

PhaseEquilibrium EquilibriumAt(HelmholtzFluid& fluid, Extended T) {
  return EquilibriumFrom(fluid, T, nullptr);
}

bool AboveEquationCritical(const PhaseEquilibrium& e) {
  return !e.solved && e.rhoL > 0 && e.rhoL == e.rhoV;
}

EquilibriumResidues EquilibriumResiduesAt(HelmholtzFluid& fluid, Extended T, Extended rhoL,
                                          Extended rhoV) {
  const Extended tau = fluid.Tcrit / T;
  const Branch l = BranchAt(fluid, tau, rhoL * fluid.vcrit);
  const Branch v = BranchAt(fluid, tau, rhoV * fluid.vcrit);
  return {v.K - l.K, v.J / l.J - 1};
}

Extended EquilibriumTemperature(HelmholtzFluid& fluid, Extended P, Extended x) {
  Extended T = fluid.KeptSatTemperatureAnc(P, x);
  if (ErrorState > 0 || !(T > 0 && T < fluid.Tcrit)) return T;
  const Extended lnP = std::log(P);
  PhaseEquilibrium last;
  for (int step = 0; step < TemperatureSteps; ++step) {
    const PhaseEquilibrium e = EquilibriumFrom(fluid, T, step == 0 ? nullptr : &last);
    if (!e.solved) return T;  // the ancillary's
    const Extended residue = std::log(e.P) - lnP;
    if (std::fabs(residue) < PressureResidue) return T;
    // Clapeyron: d ln P/dT = (h'' - h')/(T P (v'' - v')); alpha0 cancels.
    const Extended tau = fluid.Tcrit / T;
    const Extended dL = e.rhoL * fluid.vcrit, dV = e.rhoV * fluid.vcrit;
    const Extended RT = fluid.GasConstant() * T;
    const Extended hV = RT * (tau * fluid.AlphaR_tau(tau, dV) + dV * fluid.AlphaR_delta(tau, dV));
    const Extended hL = RT * (tau * fluid.AlphaR_tau(tau, dL) + dL * fluid.AlphaR_delta(tau, dL));
    const Extended dv = 1 / e.rhoV - 1 / e.rhoL;
    const Extended slope = (hV - hL) / (T * e.P * dv);
    Extended next = T - residue / slope;
    if (!std::isfinite(next)) return T;
    if (next >= fluid.Tcrit) next = (T + fluid.Tcrit) / 2;
    if (next <= 0) next = T / 2;
    const bool small = std::fabs(next - T) < TemperatureStep * T;
    last = e;
    T = next;
    if (small) {
      // Its phases are kept for the state that follows.
      EquilibriumFrom(fluid, T, &last);
      return T;
    }
  }
  return T;
}

Extended HelmholtzFluid::SaturationPressure(Extended T, Extended x) {
  if (IsPseudoPure) return SatPressureAnc(T, x);
  return EquilibriumAt(*this, T).P;
}

Extended HelmholtzFluid::SaturatedLiquidDensity(Extended T) {
  if (IsPseudoPure) return SatLiquidDensityAnc(T);
  return EquilibriumAt(*this, T).rhoL;
}

Extended HelmholtzFluid::SaturatedVaporDensity(Extended T) {
  if (IsPseudoPure) return SatVaporDensityAnc(T);
  return EquilibriumAt(*this, T).rhoV;
}

Extended HelmholtzFluid::SaturationTemperature(Extended P, Extended x) {
  if (IsPseudoPure) return SatTemperatureAnc(P, x);
  SaturationMemory& kept = Memory();
  for (const KeptSaturationTemperature& k : kept.SaturationTemperatures) {
    if (k.P == P && k.x == x) return k.T;
  }
  const std::int32_t pending = ErrorState;
  const Extended T = EquilibriumTemperature(*this, P, x);
  // Only one found with no error pending or raised is kept.
  if (pending == 0 && ErrorState == 0) {
    kept.SaturationTemperatures[kept.NextSaturationTemperature] = {P, x, T};
    kept.NextSaturationTemperature =
        (kept.NextSaturationTemperature + 1) % kept.SaturationTemperatures.size();
  }
  return T;
}

HelmholtzTerms HelmholtzFluid::ResidualAlongDelta(Extended tau, Extended delta) {
  HelmholtzTerms r;
  r.value = AlphaR(tau, delta);
  r.delta = AlphaR_delta(tau, delta);
  r.deltaDelta = AlphaR_deltadelta(tau, delta);
  return r;
}

}  // namespace zol
