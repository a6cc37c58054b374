// Viscosity and thermal conductivity of water and steam on the IAPS 1985
// formulation (the dilute-gas term times the residual term, without the
// critical enhancement), at the temperature and density of the solved
// state, in English base units; the conductivity of ice from its own line;
// the Prandtl number; and the surface tension of one temperature.
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_nbs_fluid.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "properties/idealgas_steam_air/steam_transport.h"
#include "properties/property_common.h"
#include "properties/water_transport_coefficients.h"

namespace zol {

namespace {

constexpr Extended FailedTransport = -999;

// The temperatures of the 1985 papers are IPTS-68, reduced by 647.27 K.
constexpr Extended ReducingT = 647.27L;  // K
constexpr Extended KgPerCubicMetrePerLbPerCubicFoot =
    0.45359237L / (MetresPerFoot * MetresPerFoot * MetresPerFoot);
constexpr Extended ReducingDensity =
    WaterTransportReducingDensity / KgPerCubicMetrePerLbPerCubicFoot;  // lb/ft3
constexpr Extended ViscosityReference = 0.13322721249L;                // lbm/ft-h
constexpr Extended ConductivityReference = 0.285717155L;               // Btu/h-ft-F

// The conductivity line of ice (Btu/h-ft-F) at t (C).
Extended IceConductivity(Extended celsius) { return (1 - 0.0017L * celsius) * 2.09L * 0.57779L; }

// The surface-tension range and the text of its warning.
constexpr Extended LowestSurfaceT = 273.15L;
constexpr Extended HighestSurfaceT = 647.1L;
constexpr std::int32_t WarningDigits = 3;

void WarnSurfaceTensionRange(Extended T) {
  const auto savedArgs = ErrorArgs;
  const std::int32_t savedDigits = AutoDigits;
  AutoDigits = WarningDigits;
  SetErrorArg(1, "273.15 K < T < 647.09 K");
  SetErrorArg(2, ValueToText(DecForm{Auto, WarningDigits}, T) + " K");
  SetErrorArg(3, "");
  AutoDigits = savedDigits;
  const std::string text = GetMessageText(ErrTemperatureOutOfRange);
  ErrorArgs = savedArgs;
  AddPropertyWarning(text);
}

}  // namespace

Extended SteamViscosityEnglish(Extended reducedT, Extended reducedRho) {
  return WaterDiluteGasTerm(reducedT, WaterViscosityDiluteGas) *
         WaterTransportResidualFactor(WaterViscosityResidual, reducedT, reducedRho) *
         ViscosityReference;
}

Extended SteamConductivityEnglish(Extended reducedT, Extended reducedRho) {
  return WaterDiluteGasTerm(reducedT, WaterConductivityDiluteGas) *
         WaterTransportResidualFactor(WaterConductivityResidual, reducedT, reducedRho) *
         ConductivityReference;
}

Extended SteamNbsFluid::TransportProperty(const PropertyInputs& in, bool viscosity) {
  if (Quiet) return FailedTransport;
  SolveCallerState(in);
  if (ErrorState > 0) return FailedTransport;
  if (RefusedTwoPhase(viscosity ? "Viscosity" : "Conductivity", viscosity ? ViscosityHelp : 0)) {
    return FailedTransport;
  }
  Extended t = SteamStateCache[IndicatorT];
  Extended v = SteamStateCache[IndicatorV];
  PropArgToEnglish(-IndicatorT, t, SteamMolarMass);  // F
  PropArgToEnglish(IndicatorV, v, SteamMolarMass);   // ft3/lb
  if (ErrorState > 0) return FailedTransport;
  const Extended reducedT = ((t - 32) / RankinePerKelvin + KelvinAtZeroCelsius) / ReducingT;
  const Extended reducedRho = 1 / v / ReducingDensity;
  const bool ice = SteamStateCache[IndicatorH] < 0;
  Extended value = 0;
  if (viscosity) {
    value = SteamViscosityEnglish(reducedT, reducedRho);
  } else if (ice) {
    value = IceConductivity((t - 32) / RankinePerKelvin);
  } else {
    value = SteamConductivityEnglish(reducedT, reducedRho);
  }
  PropResultFromEnglish(viscosity ? -9 : -10, value, SteamMolarMass);
  // The value stands, but the formulation knows no solid.
  if (viscosity && ice) SetError(ErrDataUnavailableForConditions, "Viscosity");
  return value;
}

Extended SteamNbsFluid::Viscosity(const PropertyInputs& in) { return TransportProperty(in, true); }

Extended SteamNbsFluid::Conductivity(const PropertyInputs& in) {
  return TransportProperty(in, false);
}

Extended SteamNbsFluid::Prandtl(const PropertyInputs& in) {
  if (NInputs != 2) {
    SetError(ErrTwoIndependentVariables);
    return FailedTransport;
  }
  const Extended mu = Viscosity(in);
  if (ErrorState > 0) {
    // A refusal of the state's phase names the Prandtl number.
    if (ErrorState == ErrTwoPhaseUndetermined || ErrorState == ErrDataUnavailableForConditions) {
      SetErrorArg(1, "Prandtl number");
    }
    return FailedTransport;
  }
  Extended cp = SpecHeat(in);
  Extended k = ErrorState > 0 ? 1 : Conductivity(in);
  if (ErrorState > 0) return FailedTransport;
  if (UnitSettings.Units == SI && UnitSettings.EUnits == kJoule) k /= 1000;
  if (UnitSettings.Specific == Molar) cp /= SteamMolarMass;
  return mu * cp / k;
}

Extended SteamNbsFluid::SurfaceTension(const PropertyInputs& in) {
  if (NInputs != 1 || Indicator[0] != IndicatorT) {
    SetError(ErrTemperatureOnlyArgument, "SurfaceTension");
    return FailedTransport;
  }
  Extended T = in[0];
  PropArgToSI(IndicatorT, T);
  if (T < LowestSurfaceT || T > HighestSurfaceT) WarnSurfaceTensionRange(T);
  Extended sigma = WaterSurfaceTension(T);
  PropResultFromSI(16, sigma);
  return sigma;
}

}  // namespace zol
