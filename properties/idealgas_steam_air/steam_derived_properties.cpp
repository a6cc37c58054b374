// The steam properties that the state operations do not give directly: cp,
// cv and the speed of sound from the equation's derivatives at the caller's
// own temperature and density (of ice, by differences of the state
// operations at neighbouring states), the volume expansivity by differences,
// the compressibility factor and the fugacity.  Each operation that solves
// neighbouring states puts the state cache back, all but Fugacity, which
// leaves its low-pressure state.
#include <cmath>
#include <optional>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_equation.h"
#include "properties/idealgas_steam_air/steam_nbs_fluid.h"
#include "properties/idealgas_steam_air/steam_pair_solvers.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr Extended FailedSpecHeat = -99;
constexpr Extended FailedDerived = -999;

constexpr Extended SpecHeatStep = 0.001L;  // degrees of the user's unit
constexpr Extended CvStep = 0.1L;
constexpr Extended ExpansivityStep = 0.001L;
// Two enthalpies of one phase this far apart lie on two sides of the line.
constexpr Extended PhaseJump = 100;
// The single-phase qualities carry these markers.
constexpr Extended LiquidSide = -100;
constexpr Extended SingleSide = 0.001L;

// The quality of a neighbouring state, with the small ones counted liquid.
Extended SideOf(Extended x, Extended below) { return x < below ? LiquidSide : x; }

Extended Cached(std::int32_t code) { return SteamStateCache[code]; }

Extended InKelvin(Extended T) {
  PropArgToSI(IndicatorT, T);
  return T;
}

// The cached state as the equation's temperature (K) and density (g/cm3):
// a saturated state (quality 0 to 0.001 or 0.999 to 1) is its liquid or its
// vapour.  None for the solid, which the equation does not describe.
struct FluidPoint {
  Extended T = 0;
  Extended rho = 0;
};

std::optional<FluidPoint> CachedFluidPoint() {
  const Extended T = InKelvin(Cached(IndicatorT));
  const Extended x = Cached(IndicatorX);
  const bool liquidSide = x <= SingleSide;
  if (liquidSide && T < KelvinAtZeroCelsius) return std::nullopt;
  Extended v = Cached(IndicatorV);
  if (x >= 0 && x <= 1) {
    const SteamSaturation sat = SteamSaturationForMixing(T);
    v = liquidSide ? sat.liquid.v : sat.vapour.v;
  } else {
    PropArgToSI(IndicatorV, v);
    if (UnitSettings.Specific == Molar) v /= SteamMolarMass;
  }
  return FluidPoint{T, 0.001L / v};
}

// cp or cv (kJ/(kg K)) in the user's units and basis.
Extended HeatCapacityToUser(Extended c) {
  PropResultFromSI(IndicatorS, c);
  if (UnitSettings.Specific == Molar) c *= SteamMolarMass;
  return c;
}

// The pressure step of the sound speed: 0.1 kPa in the user's unit (0.1
// psia or 0.001 atm in English units).
Extended SoundSpeedPressureStep() {
  switch (UnitSettings.PUnits) {
    case baratm: return 0.001L;
    case Pa: return 100;
    case MPa: return 0.0001L;
    default: return 0.1L;
  }
}

// The speed (m/s or ft/s) from v^2 (dP/dv) cp/cv in the user's units.
Extended SpeedFromDerivatives(Extended vs, Extended dPdv, Extended cp, Extended cv) {
  const Extended product = -vs * vs * dPdv * cp / cv;
  Extended c = 0;
  if (UnitSettings.Units == SI) {
    c = SafeSqrt(product * 1000);
    switch (UnitSettings.PUnits) {
      case baratm: c *= 10; break;
      case Pa: c /= std::sqrt(1000.0L); break;
      case MPa: c *= std::sqrt(1000.0L); break;
      default: break;
    }
  } else {
    // psi ft3/lb to ft2/s2: 144 in2/ft2 and 32.17 lb ft/(lbf s2).
    const Extended atm = UnitSettings.PUnits == baratm ? 14.697L : 1;
    c = SafeSqrt(product * 144 * 32.17L * atm);
    PropArgToSI(18, c);
  }
  if (UnitSettings.Specific == Molar) c /= std::sqrt(SteamMolarMass);
  PropResultFromSI(18, c);
  return c;
}

}  // namespace

Extended SteamNbsFluid::SpecHeat(const PropertyInputs& in) {
  for (std::int32_t i = 1; i <= SteamCacheValid; ++i) SteamStateCache[i] = FailedDerived;
  const bool enthalpyGiven = Indicator[0] == IndicatorH || Indicator[1] == IndicatorH;
  if (enthalpyGiven) {
    IntEnergy(in);
  } else {
    Enthalpy(in);
  }
  if (ErrorState > 0) return FailedSpecHeat;
  if (RefusedTwoPhase("SpecHeat", SpecHeatHelp)) return FailedSpecHeat;
  if (Quiet || ErrorState > 0) return FailedSpecHeat;
  if (const auto point = CachedFluidPoint()) {
    const Extended cp = SteamCaloricAt(point->rho, point->T).cp;
    return ErrorState > 0 ? FailedSpecHeat : HeatCapacityToUser(cp);
  }
  // Ice: by differences of h at the state's pressure.
  const std::array<Extended, 13> saved = SteamStateCache;
  const Extended x = Cached(IndicatorX);
  Extended T = Cached(IndicatorT);
  Extended P = Cached(IndicatorP);
  if (x <= 0.01L) P *= 1.0001L;
  SavedCall call(*this);
  // Off the triple point, to the object's side of it.
  if (std::fabs(InKelvin(T) - KelvinAtZeroCelsius) < 0.001L) T += IsIce ? -0.001L : 0.0015L;
  auto enthalpyAt = [&](Extended t) {
    return At(&SteamNbsFluid::Enthalpy, IndicatorT, t, IndicatorP, P);
  };
  const Extended h1 = enthalpyAt(T);
  const Extended x1 = SideOf(Cached(IndicatorX), SingleSide);
  const Extended h2 = enthalpyAt(T - SpecHeatStep);
  const Extended x2 = SideOf(Cached(IndicatorX), SingleSide);
  Extended cp = (h1 - h2) / SpecHeatStep;
  if (x1 != x2 || std::fabs(h2 - h1) > PhaseJump) {
    cp = (enthalpyAt(T + SpecHeatStep) - h1) / SpecHeatStep;
  }
  SteamStateCache = saved;
  return ErrorState > 0 ? FailedSpecHeat : cp;
}

Extended SteamNbsFluid::Cv(const PropertyInputs& in) {
  SpecHeat(in);
  if (ErrorState == ErrTwoPhaseUndetermined) SetErrorArg(1, "Cv");
  return ErrorState > 0 ? FailedDerived : CvAtState(in);
}

Extended SteamNbsFluid::CvAtState(const PropertyInputs&) {
  if (Quiet || ErrorState > 0) return FailedDerived;
  if (const auto point = CachedFluidPoint()) {
    const Extended cv = SteamCaloricAt(point->rho, point->T).cv;
    return ErrorState > 0 ? FailedDerived : HeatCapacityToUser(cv);
  }
  // Ice: by differences of u at the state's volume.
  const std::array<Extended, 13> saved = SteamStateCache;
  SavedCall call(*this);
  const Extended T0 = Cached(IndicatorT);
  const Extended u0 = Cached(IndicatorU);
  const Extended x0 = SideOf(Cached(IndicatorX), 1E-6L);
  // The neighbours keep the volume, or stay saturated liquid.
  const bool saturatedLiquid = std::fabs(x0) < SingleSide;
  const std::int32_t second = saturatedLiquid ? IndicatorX : IndicatorV;
  const Extended secondValue = saturatedLiquid ? 0 : Cached(IndicatorV);
  auto energyAt = [&](Extended t) {
    return At(&SteamNbsFluid::IntEnergy, IndicatorT, t, second, secondValue);
  };
  const Extended u1 = energyAt(T0 - CvStep);
  const Extended x1 = SideOf(Cached(IndicatorX), SingleSide);
  Extended cv = (u0 - u1) / CvStep;
  if (x0 != x1) cv = (energyAt(T0 + CvStep) - u0) / CvStep;
  SteamStateCache = saved;
  return ErrorState > 0 ? FailedDerived : cv;
}

Extended SteamNbsFluid::SoundSpeed(const PropertyInputs& in) {
  SavedCall call(*this);
  const Extended cp = SpecHeat(in);
  const Extended T0 = Cached(IndicatorT);
  const Extended vs = Cached(IndicatorV);
  const Extended P0 = Cached(IndicatorP);
  if (ErrorState > 0) {
    if (ErrorState == ErrTwoPhaseUndetermined) SetErrorArg(1, "SoundSpeed");
    return FailedSpecHeat;
  }
  if (Quiet) return 0;
  if (const auto point = CachedFluidPoint()) {
    Extended w = SteamCaloricAt(point->rho, point->T).w;
    if (ErrorState > 0) return FailedSpecHeat;
    PropResultFromSI(18, w);
    return w;
  }
  // Ice: v^2 (dP/dv)_T cp/cv, (dP/dv)_T by differences of v.
  const Extended cv = CvAtState(in);
  Extended dPdv = 0;
  if (ErrorState <= 0) {
    const std::array<Extended, 13> saved = SteamStateCache;
    Extended dP = SoundSpeedPressureStep();
    if (dP / P0 > 0.1L) dP = 0.01L * P0;
    auto volumeAt = [&](Extended P) {
      return At(&SteamNbsFluid::Volume, IndicatorT, T0, IndicatorP, P);
    };
    const Extended vA = volumeAt(P0 + dP / 2);
    const Extended xA = SideOf(Cached(IndicatorX), 1E-6L);
    const Extended vB = volumeAt(P0 - dP / 2);
    const Extended xB = SideOf(Cached(IndicatorX), 1E-6L);
    if (xA == xB) {
      dPdv = std::fabs(vB - vA) < 1E-12L ? -P0 / vs : dP / (vA - vB);
    } else {
      // The lower point crossed the line: a one-sided step above.
      const Extended vC = volumeAt(P0 + dP);
      dPdv = std::fabs(vC - vA) < 1E-12L ? -P0 / vs : (dP / 2) / (vC - vA);
    }
    SteamStateCache = saved;
  }
  if (ErrorState > 0) return FailedSpecHeat;
  return SpeedFromDerivatives(vs, dPdv, cp, cv);
}

Extended SteamNbsFluid::VolExpCoef(const PropertyInputs& in) {
  SolveCallerState(in);
  const std::array<Extended, 13> saved = SteamStateCache;
  if (ErrorState > 0) return FailedDerived;
  if (RefusedTwoPhase("VolExpCoef", 0)) return FailedDerived;
  const Extended x = Cached(IndicatorX);
  const Extended T = Cached(IndicatorT);
  Extended P = Cached(IndicatorP);
  // Saturated liquid is taken above its pressure, saturated vapour below.
  if (x >= 0 && x <= 0.001L) P *= 1.01L;
  if (x >= 0.99L && x <= 1) P *= 0.99L;
  Extended beta = FailedDerived;
  if (!Quiet && ErrorState <= 0) {
    SavedCall call(*this);
    auto densityAt = [&](Extended t) {
      return 1 / At(&SteamNbsFluid::Volume, IndicatorT, t, IndicatorP, P);
    };
    const Extended rho1 = densityAt(T);
    const Extended x1 = Cached(IndicatorX);
    const Extended rho2 = densityAt(T - ExpansivityStep);
    if (Cached(IndicatorX) == x1) {
      beta = -(rho1 - rho2) / (rho1 * ExpansivityStep);
    } else {
      beta = (rho1 - densityAt(T + ExpansivityStep)) / (rho1 * ExpansivityStep);
    }
  }
  SteamStateCache = saved;
  return ErrorState > 0 ? FailedDerived : beta;
}

Extended SteamNbsFluid::CompressibilityFactor(const PropertyInputs& in) {
  SolveCallerState(in);
  if (ErrorState > 0) return FailedDerived;
  if (RefusedTwoPhase("CompressibilityFactor", 0)) return FailedDerived;
  Extended T = Cached(IndicatorT);
  Extended P = Cached(IndicatorP);
  Extended v = Cached(IndicatorV);
  PropArgToSI(IndicatorT, T);
  PropArgToSI(IndicatorP, P);
  PropArgToSI(IndicatorV, v);
  if (UnitSettings.Specific != Molar) v *= SteamMolarMass;
  constexpr Extended GasConstant = 8.3141L;  // kJ/(kmol K)
  return P * v / (GasConstant * T);
}

Extended SteamNbsFluid::Fugacity(const PropertyInputs& in) {
  {
    SavedCall call(*this);
    Quiet = false;
    SolveCallerState(in);
  }
  if (ErrorState > 0) return FailedDerived;
  if (Quiet) return 1;
  const Extended T = Cached(IndicatorT);
  const Extended h = Cached(IndicatorH);
  const Extended s = Cached(IndicatorS);
  // The reference state: the same temperature at 0.001 kPa, nearly ideal.
  Extended P0 = 0.001L;
  PropResultFromSI(IndicatorP, P0);
  const bool energyGiven = Indicator[0] == IndicatorU || Indicator[1] == IndicatorU;
  StateFromPair(
      {false, IsIce, 2, energyGiven ? IndicatorH : IndicatorU, {IndicatorT, IndicatorP}, {T, P0}});
  if (ErrorState > 0) return FailedDerived;
  constexpr Extended GasConstant = 8.3144L;  // kJ/(kmol K)
  Extended R = GasConstant;
  PropResultFromSI(IndicatorS, R);
  if (UnitSettings.Specific != Molar) R /= SteamMolarMass;
  Extended absoluteT = InKelvin(T);
  if (UnitSettings.Units == Eng) absoluteT *= RankinePerKelvin;
  return P0 * std::exp(((h - Cached(IndicatorH)) / absoluteT - (s - Cached(IndicatorS))) / R);
}

}  // namespace zol
