#include "properties/idealgas_steam_air/steam_newton.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/property_object.h"
#include "core/user_interrupt.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "properties/idealgas_steam_air/steam_pair_solvers.h"
#include "properties/idealgas_steam_air/steam_saturation.h"
#include "properties/idealgas_steam_air/steam_single_phase.h"
#include "properties/idealgas_steam_air/steam_vapour_pressure.h"
#include "properties/property_common.h"

namespace zol {

std::int64_t SteamNewtonStepsTaken = 0;
std::int64_t SteamNewtonFailures = 0;
bool SteamNewtonEnabled = true;

namespace {

void ResetSteamNewton() {
  SteamNewtonStepsTaken = 0;
  SteamNewtonFailures = 0;
  SteamNewtonEnabled = true;
}
ZOL_RESET_HOOK(ResetSteamNewton)

constexpr int NewtonSteps = 30;
constexpr int Halvings = 8;
// A step changes T by at most this fraction and the density by at most this
// factor's logarithm.
constexpr Extended LargestTemperatureStep = 0.5L;
constexpr Extended LargestLogDensityStep = 1;
// The fluid the iterations may visit (K).
constexpr Extended LowestT = 250;
constexpr Extended HighestT = 3000;
// Converged: each equation within its tolerance (a relative pressure miss,
// absolute property misses far inside the searches' 1E-7); or a step too
// small to change anything with both misses within a thousand times it.
struct Tolerances {
  Extended first = 0;
  Extended second = 0;
};
constexpr Tolerances PressureAndProperty = {1E-13L, 1E-10L};
constexpr Tolerances EntropyAndEnergy = {1E-12L, 1E-10L};
constexpr Extended NewtonResolvedStep = 1E-13L;
constexpr Extended NearFactor = 1000;
constexpr Extended CriticalDensity = 0.322L;  // g/cm3
constexpr Extended DensePressureScale = 1;    // MPa
// The h-s start: a liquid's entropy grows about as 4.2 ln(T/273.16), a
// vapour's enthalpy about as 2500 + 1.9 (T - 273.15), and its density
// follows from the entropy as an ideal gas's.
constexpr Extended LiquidEntropyLimit = 4.4L;  // kJ/(kg K), about the critical one
constexpr Extended LiquidEnthalpyLimit = 2100;
constexpr Extended LiquidHeatCapacity = 4.2L;
constexpr Extended VapourEnthalpyAtZero = 2500;
constexpr Extended VapourHeatCapacity = 1.9L;
constexpr Extended ThinVapourDensity = 1E-6L;
constexpr Extended LowestVapourStartT = 300;
constexpr Extended HighestVapourStartT = 2000;
constexpr Extended SupercriticalRestartT = 800;
// The pressure-pair start: the liquid somewhat denser than saturated, so
// that it is stable; above the critical pressure these temperatures (K).
constexpr Extended LiquidStartExcess = 1.01L;
constexpr Extended HighVapourStartT = 700;
constexpr Extended LowestStartT = 260;  // below the triple point the guess runs wild
constexpr Extended HighLiquidStartT = 600;

// One equation f = 0 of the iteration, with its partial derivatives in T and
// in L = ln rho.
struct Equation {
  Extended f = 0;
  Extended dT = 0;
  Extended dL = 0;
};

struct Equations {
  Equation first;
  Equation second;
};

// The pressure (MPa) less P0: as ln(P/P0) in a thin fluid, which an ideal
// gas makes linear in L, and as a difference in a dense one, whose pressure
// goes through 0 and is resolved to the size of its terms (1 MPa and more).
Equation PressureEquation(const SteamDerivativeTerms& d, Extended rho, Extended P0) {
  if (rho > CriticalDensity || d.P <= 0) {
    const Extended scale = std::max(P0, DensePressureScale);
    return {(d.P - P0) / scale, d.dPdT / scale, rho * d.dPdRho / scale};
  }
  return {std::log(d.P / P0), d.dPdT / d.P, rho * d.dPdRho / d.P};
}

// The property of indicator code (h, u or s) less its target.
Equation PropertyEquation(const SteamDerivativeTerms& d, Extended rho, Extended T,
                          std::int32_t code, Extended target) {
  const Extended dPdT = d.dPdT;
  switch (code) {
    case IndicatorH: return {d.values.h - target, d.cv + dPdT / rho, d.dPdRho - T * dPdT / rho};
    case IndicatorU: return {d.values.u - target, d.cv, (d.P - T * dPdT) / rho};
    default: return {d.values.s - target, d.cv / T, -dPdT / rho};
  }
}

bool Finite(const Equations& e) {
  return std::isfinite(e.first.f) && std::isfinite(e.first.dT) && std::isfinite(e.first.dL) &&
         std::isfinite(e.second.f) && std::isfinite(e.second.dT) && std::isfinite(e.second.dL);
}

// Evaluates at p; false outside the stable fluid, ErrorState as it was.
template <class Build>
bool Evaluate(const SteamNewtonPoint& p, Build build, Equations& e) {
  if (!(p.T > LowestT && p.T < HighestT && p.rho > 0)) return false;
  const int pending = ErrorState;
  const SteamDerivativeTerms d = SteamDerivativesAt(p.rho, p.T);
  if (ErrorState > 0) {
    ErrorState = pending;
    return false;
  }
  if (!(d.dPdRho > 0)) return false;
  e = build(d, p);
  return Finite(e);
}

// Newton's method on the two equations from p.  On success the equation's
// caches hold the converged point.
template <class Build>
bool Iterate(SteamNewtonPoint& p, Tolerances tol, Build build) {
  if (ErrorState > 0) return false;
  Equations e;
  if (!Evaluate(p, build, e)) return false;
  for (int step = 1; step <= NewtonSteps; ++step) {
    if (std::fabs(e.first.f) < tol.first && std::fabs(e.second.f) < tol.second) {
      return true;
    }
    ++SteamNewtonStepsTaken;
    PollUserInterrupt();
    if (ErrorState > 0) return false;
    const Equation& a = e.first;
    const Equation& b = e.second;
    const Extended det = a.dT * b.dL - a.dL * b.dT;
    if (!(std::fabs(det) > 0)) return false;
    Extended dT = (-a.f * b.dL + b.f * a.dL) / det;
    Extended dL = (-b.f * a.dT + a.f * b.dT) / det;
    // Held to the largest steps, without dividing by a step of 0.
    Extended scale = 1;
    if (std::fabs(dT) > LargestTemperatureStep * p.T) {
      scale = LargestTemperatureStep * p.T / std::fabs(dT);
    }
    if (std::fabs(dL) * scale > LargestLogDensityStep) {
      scale = LargestLogDensityStep / std::fabs(dL);
    }
    dT *= scale;
    dL *= scale;
    SteamNewtonPoint next;
    for (int h = 0;; ++h) {
      next = {p.T + dT, p.rho * std::exp(dL)};
      if (Evaluate(next, build, e)) break;
      if (h == Halvings) return false;
      dT /= 2;
      dL /= 2;
    }
    p = next;
    if (std::fabs(dT) < NewtonResolvedStep * p.T && std::fabs(dL) < NewtonResolvedStep &&
        std::fabs(e.first.f) < NearFactor * tol.first &&
        std::fabs(e.second.f) < NearFactor * tol.second) {
      return true;
    }
  }
  return false;
}

// The side of a fluid state at P (kPa), or 0 when it lies too near the
// saturation line, or the ice, to say so with certainty.  Below the
// saturation temperature a stable vapour lies under the critical density and
// a stable liquid above it.
Extended SideOf(const SteamNewtonPoint& p, Extended P) {
  const Extended side = SteamClearSide(P, p.T);
  if (p.T >= SteamHighestSaturationT) return side;
  if (side == SteamVapourSide && p.rho < CriticalDensity) return side;
  if (side == SteamLiquidSide && p.rho > CriticalDensity) return side;
  return 0;
}

// The temperature of a liquid of entropy s, as if its heat capacity were
// constant (at most that of the critical entropy).
Extended LiquidTemperatureOfEntropy(Extended s) {
  return SteamTriplePointBoundary *
         std::exp(std::clamp(s, Extended{0}, LiquidEntropyLimit) / LiquidHeatCapacity);
}

// A vapour start at T whose density gives it the entropy s as an ideal gas
// would, at most the critical density; false when the equation fails there.
bool VapourStart(Extended T, Extended s, SteamNewtonPoint& point) {
  const int pending = ErrorState;
  const Extended thin = SteamPropertiesAt(ThinVapourDensity, T).s;
  if (ErrorState > 0) {
    ErrorState = pending;
    return false;
  }
  point = {T,
           std::min(ThinVapourDensity * std::exp((thin - s) / SteamGasConstant), CriticalDensity)};
  return true;
}

bool Failed() {
  ++SteamNewtonFailures;
  return false;
}

}  // namespace

SteamNewtonPoint SteamStartAtPressure(Extended P, std::int32_t code, Extended target) {
  const Extended P0 = P / KPaPerMPa;
  // Near the saturation temperature (its first guess), or on either side of
  // the critical one above the critical pressure.
  const bool subcritical = P0 < PsatCriticalP;
  const Extended vapourT =
      subcritical ? std::clamp(SteamSaturationTemperatureGuess(P0), LowestStartT, SteamCriticalT)
                  : HighVapourStartT;
  const SteamNewtonPoint vapour = {vapourT, P0 / (SteamGasConstant * vapourT)};
  const int pending = ErrorState;
  const Extended atVapour = SteamProperty(SteamPropertiesAt(vapour.rho, vapour.T), code);
  if (ErrorState > 0) ErrorState = pending;
  if (target >= atVapour) return vapour;
  // The liquid's temperature from its energy or entropy, as if its heat
  // capacity were constant.
  const Extended lowest = SteamTriplePointBoundary + 1;
  const Extended liquidT = code == IndicatorS
                               ? LiquidTemperatureOfEntropy(target)
                               : SteamTriplePointBoundary + target / LiquidHeatCapacity;
  const Extended T =
      std::clamp(liquidT, lowest, subcritical ? std::max(vapourT - 1, lowest) : HighLiquidStartT);
  return {T, LiquidStartExcess * SteamLiquidDensityEstimate(T)};
}

bool SteamNewtonAtPressure(Extended P, std::int32_t code, Extended target, Extended& side,
                           SteamNewtonPoint& point) {
  const Extended P0 = P / KPaPerMPa;
  auto build = [&](const SteamDerivativeTerms& d, const SteamNewtonPoint& p) {
    return Equations{PressureEquation(d, p.rho, P0), PropertyEquation(d, p.rho, p.T, code, target)};
  };
  if (!Iterate(point, PressureAndProperty, build)) return Failed();
  const Extended found = SideOf(point, P);
  if (found == 0 || (side != 0 && found != side)) return Failed();
  side = found;
  return true;
}

bool SteamNewtonFromEnergyEntropy(std::int32_t energyCode, Extended energy, Extended s,
                                  SteamNewtonPoint& point, Extended& P, Extended& side) {
  auto build = [&](const SteamDerivativeTerms& d, const SteamNewtonPoint& p) {
    return Equations{PropertyEquation(d, p.rho, p.T, IndicatorS, s),
                     PropertyEquation(d, p.rho, p.T, energyCode, energy)};
  };
  bool converged = false;
  if (s < LiquidEntropyLimit && energy < LiquidEnthalpyLimit) {
    point.T =
        std::clamp(LiquidTemperatureOfEntropy(s), SteamTriplePointBoundary + 1, HighLiquidStartT);
    point.rho = LiquidStartExcess * SteamLiquidDensityEstimate(point.T);
    converged = Iterate(point, EntropyAndEnergy, build);
  } else {
    // A dense vapour lies hotter than the enthalpy suggests: should the
    // start fall into the two-phase region, the iteration starts again
    // above the critical temperature.
    const Extended guessT =
        SteamTriplePointBoundary + (energy - VapourEnthalpyAtZero) / VapourHeatCapacity;
    for (const Extended T : {std::clamp(guessT, LowestVapourStartT, HighestVapourStartT),
                             std::max(guessT, SupercriticalRestartT)}) {
      if (!VapourStart(T, s, point)) break;
      converged = Iterate(point, EntropyAndEnergy, build);
      if (converged || ErrorState > 0) break;
    }
  }
  if (!converged) return Failed();
  P = SteamPressure(point.rho, point.T).P * KPaPerMPa;
  side = SideOf(point, P);
  return side != 0 || Failed();
}

}  // namespace zol
