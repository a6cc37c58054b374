/*
 * Answers property calls for water by solving a complete state and picking one entry from it.
 * StateFromPair fills the shared SteamStateCache from the object's indicator codes, input count
 * and flags, so those must describe the inputs before an operation runs, and the value must be
 * read before another solve replaces it. Saturation calls supply a second input of their own, and
 * ordinary state calls also check the result against the formulation's range. Critical,
 * triple-point and molecular constants bypass the solver.
 */
#include "properties/idealgas_steam_air/steam_nbs_fluid.h"

#include <memory>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/property_units.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "core/variable_services.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr Extended CriticalV = 0.0031059L;  // m3/kg
constexpr Extended TriplePointT = 273.16L;  // K
constexpr Extended DipoleMoment = 1.8L;     // debye
constexpr Extended Acentric = 0.34429L;
constexpr Extended FusionEnthalpy = 6010;                             // kJ/kmol
constexpr Extended LennardJonesEnergy = 809.1L;                       // epsilon/k, K
// The kelvin value times 1.8: 809.1 x 1.8 = 1456.38.
constexpr Extended LennardJonesEnergyEnglish = 1456.38L;              // R
constexpr Extended LennardJonesSize = 2.641E-10L;                     // m
constexpr Extended LennardJonesSizeEnglish = 8.664698162729658E-10L;  // ft
constexpr Extended SaturationQuality = 0.5L;
constexpr Extended FailedEnthalpy = 999;
// Qualities within these are two-phase for the derived operations.
constexpr Extended LowestTwoPhaseQuality = 0.001L;
constexpr Extended HighestTwoPhaseQuality = 0.999L;
constexpr std::int32_t QualityDigits = 4;

// The range of the formulation as its publication states it (Kestin,
// Sengers, Kamgar-Parsi and Levelt Sengers, J. Phys. Chem. Ref. Data 13, 175
// (1984), and the NBS/NRC Steam Tables): 0 C to 1000 C, to 1500 MPa.  Below
// the triple point the family answers the solid from its own ice fit.
constexpr Extended FormulationLowestT = 273.15L;    // K
constexpr Extended FormulationHighestT = 1273.15L;  // K
constexpr Extended FormulationHighestP = 1.5E6L;    // kPa
// A limit reached through unit conversions is inside.
constexpr Extended RangeRoundOff = 1E-9L;

std::string RangeText(Extended value) { return ValueToText(DecForm{Auto, 4}, value); }

void AddRangeWarning(int message, const std::string& range, const std::string& given,
                     const std::string& substance) {
  // Building the text overwrites ErrorArgs, which may still belong to a pending error, so they are
  // put back afterwards.
  const auto pendingArgs = ErrorArgs;
  SetErrorArg(1, range);
  SetErrorArg(2, given);
  SetErrorArg(3, " for " + substance);
  const std::string text = GetMessageText(message);
  ErrorArgs = pendingArgs;
  AddPropertyWarning(text);
}

enum Kind : std::int32_t { TemperatureKind = 1, PressureKind = 2, EnergyKind = 3, VolumeKind = 6 };

Extended InUserUnits(std::int32_t kind, Extended value) {
  PropUnitConversion = true;
  PropResultFromSI(kind, value);
  return value;
}

bool English() { return UnitSettings.Units == Eng; }

// Remembers the object InitSteamNbs built last, until a global reset clears it.
NewestObjectSlot newestSteamObject;
void ClearNewestSteamObject() { newestSteamObject.Clear(); }
ZOL_RESET_HOOK(ClearNewestSteamObject)

}  // namespace

PropertyObjectPtr InitSteamNbs() {
  auto obj = std::make_unique<SteamNbsFluid>();
  newestSteamObject.Set(obj.get());
  return obj;
}

void SetSteamIceFlag(PropertyObject& obj) {
  if (auto* steam = dynamic_cast<SteamNbsFluid*>(&obj)) steam->IsIce = true;
}

Extended SteamNbsFluid::StateValue(const PropertyInputs& in, std::int32_t output) {
  StateFromPair({Quiet, IsIce, NInputs, output, {Indicator[0], Indicator[1]}, {in[0], in[1]}});
  // The range check reads the cache just filled, so it is skipped when the solve failed or the
  // call is quiet.
  if (!Quiet && ErrorState <= 0) WarnOutsideFormulationRange();
  return SteamStateCache[output];
}

void SteamNbsFluid::WarnOutsideFormulationRange() const {
  // A range warning needs a negative validity entry in the cache, and is withheld while InJacobian
  // is set.
  if (InJacobian || SteamStateCache[SteamCacheValid] >= 0) return;
  // Copies, because the cache is in the user's units and the conversion below changes its argument
  // in place.
  Extended T = SteamStateCache[IndicatorT];
  Extended P = SteamStateCache[IndicatorP];
  PropUnitConversion = true;
  PropArgToSI(IndicatorT, T);
  PropArgToSI(IndicatorP, P);
  const bool known =
      SubstanceNo >= 0 && SubstanceNo < static_cast<std::int32_t>(SubstanceTable.size());
  const std::string name = known ? SubstanceTable[SubstanceNo].Name : "Steam";
  if (T - FormulationHighestT > RangeRoundOff) {
    AddRangeWarning(ErrTemperatureOutOfRange,
                    RangeText(FormulationLowestT) + " < T [K] < " + RangeText(FormulationHighestT),
                    RangeText(T) + " K", name);
  }
  // The margin is relative here, 1E-9 x 1.5E6 = 0.0015 kPa, but an absolute 1E-9 K for
  // temperature.
  if (P - FormulationHighestP > RangeRoundOff * FormulationHighestP) {
    AddRangeWarning(ErrPressureOutOfRange, "0 < P [kPa] < " + RangeText(FormulationHighestP), "",
                    name);
  }
}

// Temperature and pressure do not vary with quality between the saturation lines, so a quality of
// 0.5 completes the single input: T_sat at P solves the pair P, x = 0.5. A wrong count or code
// returns before the solve.
Extended SteamNbsFluid::SaturationValue(const PropertyInputs& in, std::int32_t given,
                                        std::int32_t output, const char* operation,
                                        const char* givenName) {
  if (NInputs != 1 || Indicator[0] != given) {
    SetError(ErrFunctionAcceptsOnly, operation, givenName);
    return UnavailableProperty;
  }
  StateFromPair({Quiet, IsIce, 2, output, {given, IndicatorX}, {in[0], SaturationQuality}});
  return SteamStateCache[output];
}

// NInputs and Indicator stay changed on return, so a caller that needs its own call back must hold
// a SavedCall around this. The third code and input are set to 0.
Extended SteamNbsFluid::At(StateOperation op, std::int32_t a, Extended inputA, std::int32_t b,
                           Extended inputB) {
  NInputs = 2;
  Indicator = {a, b, 0};
  return (this->*op)(PropertyInputs{inputA, inputB, 0});
}

void SteamNbsFluid::SolveCallerState(const PropertyInputs& in) {
  // Asks for u unless u is an input, then for h: a T-P call requests u, a u-v call h.
  const bool energyGiven = Indicator[0] == IndicatorU || Indicator[1] == IndicatorU;
  StateFromPair({false,
                 IsIce,
                 NInputs,
                 energyGiven ? IndicatorH : IndicatorU,
                 {Indicator[0], Indicator[1]},
                 {in[0], in[1]}});
}

bool SteamNbsFluid::RefusedTwoPhase(const char* operation, int helpTopic) {
  const Extended x = SteamStateCache[IndicatorX];
  // The bounds are exclusive: 0.001 and 0.999 pass as single-phase, 0.5 is refused. The state must
  // already be in the cache.
  if (!(x > LowestTwoPhaseQuality && x < HighestTwoPhaseQuality)) return false;
  // Four digits apply just while the message is built, then the previous setting returns.
  const std::int32_t saved = AutoDigits;
  AutoDigits = QualityDigits;
  SetError(ErrTwoPhaseUndetermined, operation, ValueToText(DecForm{Auto, QualityDigits}, x));
  AutoDigits = saved;
  ErrorHelpContext = helpTopic;
  return true;
}

Extended SteamNbsFluid::IsIdealGas() { return 0; }
Extended SteamNbsFluid::MolarMass() { return SteamMolarMass; }
Extended SteamNbsFluid::T_crit() { return InUserUnits(TemperatureKind, SteamCriticalT); }
Extended SteamNbsFluid::P_crit() { return InUserUnits(PressureKind, SteamCriticalP); }
Extended SteamNbsFluid::v_crit() {
  const Extended v = InUserUnits(VolumeKind, CriticalV);
  // CriticalV is per kilogram, so the molar basis multiplies by kg/kmol.
  return OnMolarBasis() ? v * SteamMolarMass : v;
}
Extended SteamNbsFluid::Dipole() { return DipoleMoment; }

Extended SteamNbsFluid::Temperature(const PropertyInputs& in) { return StateValue(in, IndicatorT); }
Extended SteamNbsFluid::Pressure(const PropertyInputs& in) { return StateValue(in, IndicatorP); }
Extended SteamNbsFluid::Enthalpy(const PropertyInputs& in) {
  const Extended h = StateValue(in, IndicatorH);
  // A failed solve gives 999 in place of whatever the cache holds; the other state values return
  // the cache entry even then.
  return ErrorState > 0 ? FailedEnthalpy : h;
}
Extended SteamNbsFluid::IntEnergy(const PropertyInputs& in) { return StateValue(in, IndicatorU); }
Extended SteamNbsFluid::Entropy(const PropertyInputs& in) { return StateValue(in, IndicatorS); }
Extended SteamNbsFluid::Volume(const PropertyInputs& in) { return StateValue(in, IndicatorV); }
Extended SteamNbsFluid::Quality(const PropertyInputs& in) { return StateValue(in, IndicatorX); }

Extended SteamNbsFluid::AcentricFactor() { return Acentric; }
Extended SteamNbsFluid::T_triple() { return InUserUnits(TemperatureKind, TriplePointT); }

Extended SteamNbsFluid::T_sat(const PropertyInputs& in) {
  return SaturationValue(in, IndicatorP, IndicatorT, "T_sat", "pressure");
}
Extended SteamNbsFluid::P_sat(const PropertyInputs& in) {
  return SaturationValue(in, IndicatorT, IndicatorP, "P_sat", "temperature");
}

Extended SteamNbsFluid::Enthalpy_fusion() {
  // The constant is per kmol, so the mass basis divides: 6010 over about 18.015 kg/kmol gives
  // roughly 333.6 kJ/kg.
  const Extended perAmount = OnMolarBasis() ? FusionEnthalpy : FusionEnthalpy / SteamMolarMass;
  return InUserUnits(EnergyKind, perAmount);
}
Extended SteamNbsFluid::Phase(const PropertyInputs& in) {
  const Extended undefined = InternString("undefined");
  // A quiet call returns before solving, since SolveCallerState clears the quiet flag for its
  // solve and could then report errors.
  if (Quiet) return undefined;
  SolveCallerState(in);
  if (ErrorState > 0) return 0;
  return SteamStateCache[SteamCachePhase];
}

Extended SteamNbsFluid::ek_LJ() {
  return English() ? LennardJonesEnergyEnglish : LennardJonesEnergy;
}
Extended SteamNbsFluid::sigma_LJ() {
  return English() ? LennardJonesSizeEnglish : LennardJonesSize;
}

}  // namespace zol
