/*
 * Builds the moist-air object, reads the three inputs of its operations and lets one operation
 * call another on the same object. ReadInputs checks each indicator against the operation's rule
 * and hands back a copy of PsychState, because a nested operation that reads its inputs fills
 * PsychState anew. CallOwn lends the shared Indicator and NInputs to such a nested call and puts
 * them back afterwards. The helpers for mixture enthalpy and vapour pressure hold the formulas the
 * operations share. Properties that moist air lacks set an error and return a fixed number.
 */
#include "properties/idealgas_steam_air/moist_air_fluid.h"

#include <memory>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/moist_air_correlations.h"
#include "properties/idealgas_steam_air/moist_air_rules.h"

namespace zol {

namespace {

// The calculations use this mass; MolarMass() answers with the rounded 28.967 below, so the two
// are not interchangeable.
constexpr Extended DryAirMolarMass = 28.9669L;
constexpr Extended MolarMassAnswer = 28.967L;
constexpr Extended NotKnown = -999;
// The largest relative humidity an input may have, for rounding.
constexpr Extended HighestRelativeHumidity = 1.0000001L;

NewestObjectSlot newestMoistAirObject;
void ClearNewestMoistAirObject() { newestMoistAirObject.Clear(); }
ZOL_RESET_HOOK(ClearNewestMoistAirObject)

}  // namespace

// The argument is set only when this call's error was accepted, so a pending error keeps its own
// text.
void FailPsych(int number, const char* what) {
  if (SetErrorIfNone(number) && what) SetErrorArg(1, what);
}

PropertyObjectPtr InitMoistAir() {
  auto air = std::make_unique<MoistAirFluid>();
  newestMoistAirObject.Set(air.get());
  // The operations of Air that moist air keeps read its constants.
  air->Gas = &IdealGasConstantsOf(AirSpeciesCode);
  air->MolarMassValue = DryAirMolarMass;
  // The basis and the molar mass must be known before Rgas is scaled. On a mass basis in SI units
  // Rgas becomes 8.31441/28.9669 = 0.28703 kJ/kg-K.
  air->MolarBasis = UnitSettings.Specific == Molar;
  air->Rgas = UnitSettings.Units == Eng ? MoistAirGasConstantEng : MoistAirGasConstant;
  if (!air->MolarBasis) air->Rgas /= air->MolarMassValue;
  air->DipoleMoment = NotKnown;
  air->epsk = NotKnown;
  air->sigmaLJ = NotKnown;
  air->MolarHFusion = NotKnown;
  return air;
}

bool MoistAirFluid::ReadInputs(const PropertyInputs& in, const InputRule& rule,
                               PsychRecord& state) {
  // Cleared before the first check, so a failed reading leaves nothing of an earlier call behind.
  PsychState = PsychRecord{};
  if (NInputs != 3) {
    FailPsych(rule.argumentError, rule.name);
    return false;
  }
  for (int k = 0; k < NInputs; ++k) {
    const std::int32_t code = Indicator[k];
    // An ignored input is not recorded, so the operation finds it absent and must itself notice if
    // too little is left.
    if (IndicatorIn(rule.ignores, code)) continue;
    // Tested before the accepted set, so that a refused indicator gets its own message instead of
    // the general one.
    if (rule.refused != 0 && code == rule.refused) {
      FailPsych(rule.refusedError, nullptr);
      return false;
    }
    if (!IndicatorIn(rule.accepts, code)) {
      FailPsych(rule.argumentError, rule.name);
      return false;
    }
    const Extended value = in[k];
    // A value just above 1, such as 1.00000005, passes and is stored as it is, not cut to 1.
    if (code == IndicatorR && (value < 0 || value > HighestRelativeHumidity)) {
      FailPsych(ErrRelativeHumidityRange, nullptr);
      return false;
    }
    if (code == IndicatorW && value < 0) {
      FailPsych(ErrNegativeHumidity, nullptr);
      return false;
    }
    PsychState.Set(code, value);
    PsychState.Position[code] = k;
  }
  state = PsychState;
  return !Quiet && ErrorState <= 0;
}

// Operations find their indicators and their count in the object, not in the arguments. Both are
// therefore replaced before the call and restored after it, which lets the caller go on using its
// own inputs.
Extended MoistAirFluid::CallOwn(StateOperationOf op, std::initializer_list<StateInput> inputs) {
  PropertyInputs in{};
  const std::int32_t savedCount = NInputs;
  const auto savedIndicators = Indicator;
  int k = 0;
  for (const StateInput& input : inputs) {
    Indicator[k] = input.indicator;
    in[k++] = input.value;
  }
  NInputs = k;
  const Extended value = (this->*op)(in);
  NInputs = savedCount;
  Indicator = savedIndicators;
  return value;
}

Extended MoistAirFluid::CallOwn(StateOperationOf op, const PropertyInputs& in) {
  return CallOwn(op, {{Indicator[0], in[0]}, {Indicator[1], in[1]}, {Indicator[2], in[2]}});
}

Extended MoistAirFluid::CallReplacing(StateOperationOf op, const PropertyInputs& in, int position,
                                      std::int32_t indicator, Extended value) {
  StateInput inputs[3] = {{Indicator[0], in[0]}, {Indicator[1], in[1]}, {Indicator[2], in[2]}};
  inputs[position] = {indicator, value};
  return CallOwn(op, {inputs[0], inputs[1], inputs[2]});
}

// On a molar basis hg is per kmol of vapour, and w times 1.60777 is the kmol of vapour per kmol of
// dry air: w = 0.01 gives 0.01608.
Extended MoistAirFluid::EnthalpyOfMixture(Extended T, Extended w, Extended hg) {
  const Extended dryAir = DryAirEnthalpy(T);
  if (OnMolarBasis()) return dryAir * MolarMassValue + w * hg * VapourMolarFactor;
  return dryAir + w * hg;
}

// Solves EnthalpyOfMixture for w. With an error pending hg is 1, so the division still works, but
// the result means nothing and the caller has to check the error.
Extended MoistAirFluid::HumRatOfEnthalpy(Extended h, Extended T) {
  const Extended hg = VapourSatProps(T).hg;
  if (OnMolarBasis()) return (h - DryAirEnthalpy(T) * MolarMassValue) / (hg * VapourMolarFactor);
  return (h - DryAirEnthalpy(T)) / hg;
}

Extended MoistAirFluid::HumidityOf(const PsychRecord& state, const PropertyInputs& in) {
  if (state.Has(IndicatorW)) return state.Get(IndicatorW);
  return CallOwn(&PropertyObject::HumRat, in);
}

// Solves w = 0.62198 pw/(P - pw) for pw, in the unit of P. For w = 0.01 and P = 100 it gives
// 1.582; for w of 0 or more and a positive P the result stays below P.
Extended MoistAirFluid::VapourPressure(Extended w, Extended P) const {
  return w * P / (w + WaterAirMassRatio);
}

// ---------------------------------------------------------------------------
// What moist air does not have

Extended MoistAirFluid::MolarMass() {
  SetErrorIfNone(MsgMolarMassOfMoistAir);
  return MolarMassAnswer;
}

Extended MoistAirFluid::Pressure(const PropertyInputs&) {
  FailPsych(ErrPsychrometricNotImplemented, "Pressure");
  return -1;
}

Extended MoistAirFluid::Prandtl(const PropertyInputs&) {
  FailPsych(ErrPsychrometricNotImplemented, "Prandtl");
  return UnavailableProperty;
}

Extended MoistAirFluid::SoundSpeed(const PropertyInputs&) {
  FailPsych(ErrPsychrometricNotImplemented, "SoundSpeed");
  return UnavailableProperty;
}

Extended MoistAirFluid::VolExpCoef(const PropertyInputs&) {
  FailPsych(ErrPsychrometricNotImplemented, "VolExpCoef");
  return UnavailableProperty;
}

}  // namespace zol
