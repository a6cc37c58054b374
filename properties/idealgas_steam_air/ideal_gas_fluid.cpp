/*
 * Answers property calls for an ideal gas from two functions of temperature, enthalpy and entropy,
 * together with P v = R T. A call checks its inputs against a rule table, converts them to SI,
 * reduces them to a temperature or a pair of known quantities, evaluates, and converts the result
 * to the user's units. Errors go into a shared pending state that keeps the first one, so the
 * steps test ErrorState and fall back to a fixed value. SetUp has to run before any property call,
 * because it loads the constants and fixes the zero points of enthalpy and entropy.
 */
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"

#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "properties/property_common.h"

namespace zol {

namespace {

// Help topics of the input errors.
constexpr int PropertyInputsHelp = 129;
constexpr int CvHelp = 365;
constexpr int SoundSpeedHelp = 367;

// The gas constant of Cv and SoundSpeed, kJ/kmol-K.
constexpr Extended CvGasConstant = 8.31434L;
constexpr Extended MetresPerAngstrom = 1E-10L;

// What a two-input operation takes each indicator as: a known quantity, a
// temperature found from the energy, or an error.  The rule tables are
// indexed by the indicator code: 1 T, 2 P, 3 h, 4 u, 5 s, 6 v, 7 x.
constexpr int Known = 0;
// Negative, so that a rule above zero can be read as an error number.
constexpr int AsTemperature = -1;
constexpr int T101 = ErrWrongIndependentVariable;
constexpr int T102 = ErrIdealGasTooManyInputs;
constexpr int T103 = ErrIdealGasQuality;
// Entry 0 is not looked up, since codes outside T to x are turned into T101 first. An h or u
// counts as one input too many, because either alone already fixes the temperature.
constexpr int TemperatureRules[8] = {0, T101, Known, T102, T102, Known, Known, T103};
// An h or u stands for its temperature here: h with v becomes T with v, and then P = R T / v.
constexpr int PressureRules[8] = {0, Known, T101, AsTemperature, AsTemperature, Known, Known, T103};
constexpr int VolumeRules[8] = {0, Known, Known, AsTemperature, AsTemperature, Known, T101, T103};
// Enthalpy depends on temperature alone, so T beside a second input is too many; only pairs of P,
// s and v remain.
constexpr int EnthalpyRules[8] = {0, T102, Known, T101, T102, Known, Known, T103};
constexpr int IntEnergyRules[8] = {0, T102, Known, T102, T101, Known, Known, T103};
constexpr int EntropyRules[8] = {0, Known, Known, AsTemperature, AsTemperature, T101, Known, T103};
// VolExpCoef (beta) with a temperature and one more input.
constexpr int BetaRules[8] = {0, Known, Known, AsTemperature, AsTemperature, Known, Known, T103};

// The one-input rules of Temperature, Enthalpy and IntEnergy: a T input is
// the temperature, an h or u input gives it, the others are errors.
constexpr IdealGasFluid::OneInputRule Usable{};
constexpr IdealGasFluid::OneInputRule TemperatureOneInput[8] = {
    {},
    {T101},
    {ErrIdealGasTemperatureUndetermined, "pressure"},
    Usable,
    Usable,
    {ErrIdealGasTemperatureUndetermined, "entropy"},
    {ErrIdealGasTemperatureUndetermined, "volume"},
    {T103}};
constexpr IdealGasFluid::OneInputRule EnthalpyOneInput[8] = {{},
                                                             Usable,
                                                             {ErrIdealGasEnthalpyFromPressure},
                                                             {T101},
                                                             Usable,
                                                             {ErrEnthalpyFromEntropyOnly},
                                                             {ErrEnthalpyFromVolumeOnly},
                                                             {T103}};
constexpr IdealGasFluid::OneInputRule IntEnergyOneInput[8] = {
    {},
    Usable,
    {ErrInternalEnergyUndetermined, "pressure"},
    Usable,
    {T101},
    {ErrInternalEnergyUndetermined, "entropy"},
    {ErrInternalEnergyUndetermined, "volume"},
    {T103}};

// Sets the error unless one is pending; the text and help topic go with it.
void Fail(int number, const char* what = nullptr, int helpContext = 0) {
  if (!SetErrorIfNone(number)) return;
  if (what) SetErrorArg(1, what);
  if (helpContext) ErrorHelpContext = helpContext;
}

// A result in the user's units, or the failed value when an error was set on
// the way.
Extended ResultInUserUnits(std::int32_t kind, Extended value, Extended failed) {
  if (ErrorState > 0) return failed;
  PropResultFromSI(kind, value);
  return value;
}

}  // namespace

void AddPropertyWarning(const std::string& text) {
  if (FormatInfo.ShowWarnings) WindowOf<WarningsWindow>().AddWarning(text);
}

// The code must lie in 201 to 223, as the constants are indexed without a check. Gas, the molar
// mass, Rgas and the reference values must be in place before SetReferenceState, which calls the
// virtual enthalpy and entropy functions that read them.
void IdealGasFluid::SetUp(std::int32_t speciesCode) {
  const IdealGasConstants& c = IdealGasConstantsOf(speciesCode);
  Gas = &c;
  SpeciesCode = speciesCode;
  Coefficients = GetSpeciesRecord(speciesCode);
  Tref = c.Tref;
  Pref = c.Pref;
  href = c.href;
  sref = c.sref;
  MolarMassValue = c.MolarMass;
  Rgas = c.Rgas;
  cpref = c.cpref;
  SetReferenceState();
  TPlotMin = c.TPlotMin;
  TPlotMax = c.TPlotMax;
  DipoleMoment = c.DipoleMoment;
  MolarHFusion = c.MolarHFusion;
  epsk = c.epsk;
  sigmaLJ = c.sigmaLJ;
}

// Fixes the molar or mass basis for this object and shifts both functions so that they give href
// and sref at Tref. The divisions work in place on per-kmol values, so it may run only once for
// each loading of the constants.
void IdealGasFluid::SetReferenceState() {
  MolarBasis = UnitSettings.Specific == Molar;
  if (!MolarBasis) {
    href /= MolarMassValue;
    sref /= MolarMassValue;
    cpref /= MolarMassValue;
    Rgas /= MolarMassValue;
  }
  // IdealGasEnthalpyOfT adds hOffset itself, so the offset must be zero while it is measured. If
  // the bare function gives 300 at Tref and href is 100, hOffset becomes -200. The entropy offset
  // follows the same pattern.
  hOffset = 0;
  hOffset = href - IdealGasEnthalpyOfT(Tref);
  sOffset = 0;
  sOffset = sref - IdealGasEntropyOfT(Tref);
}

void IdealGasFluid::WarnOutsideRange(Extended T, const TemperatureRange& range) const {
  // Both limits belong to the range. A NaN fails both comparisons and is handled as lying above
  // it.
  const bool below = T < range.Low;
  if (!below && T <= range.High) return;
  const bool callWarns = !Quiet && ErrorState <= 0;
  if (!callWarns && !(below && Gas->AlwaysWarnsBelowRange)) return;
  AddPropertyWarning(Gas->Name + MessageTableText(WarnCorrelationRange) + range.Text);
}

bool IdealGasFluid::TemperatureIsTheOnlyInput(const char* what, int helpContext) {
  if (NInputs == 1 && Indicator[0] == IndicatorT) return true;
  Fail(ErrTemperatureOnlyArgument, what, helpContext);
  return false;
}

// Writes kelvin even when it returns false. A quiet call lets a negative temperature through, so
// callers that go on to compute test Quiet themselves.
bool IdealGasFluid::InputTemperatureInKelvin(Extended T, Extended& kelvin) {
  PropArgToSI(IndicatorT, T);
  kelvin = T;
  if (Quiet || T >= 0) return true;
  Fail(ErrNegativeAbsoluteTemperature);
  return false;
}

// The joule factor comes on top of the unit conversion and only while conversion is on: a
// converted cp of 1.005 becomes 1005.
Extended IdealGasFluid::SpecHeatToUserUnits(Extended cp) {
  PropResultFromSI(8, cp);
  if (PropUnitConversion && InJoules()) cp *= 1000;
  return cp;
}

// ---------------------------------------------------------------------------
// Inputs

Extended IdealGasFluid::TemperatureFromEnergy(std::int32_t indicator, Extended value) {
  // A quiet call skips the search and takes Tref as a placeholder.
  if (Quiet) return Tref;
  const Extended T =
      indicator == IndicatorH ? TemperatureFromEnthalpy(value) : TemperatureFromIntEnergy(value);
  // Air's token enthalpy below 10 K lets the search end below 0 K.
  if (T < 0) Fail(ErrEnergyBelowAbsoluteZero);
  // A negative result is still returned; callers learn of the failure from ErrorState.
  return T;
}

// Succeeds only if the two inputs fill two different slots of the state. It reads in[0] and in[1]
// without looking at NInputs, so the caller must have checked that there are two.
bool IdealGasFluid::ReadTwoInputs(const PropertyInputs& in, const int (&rules)[8], int helpContext,
                                  KnownState& state) {
  int known = 0;
  for (int k = 0; k < 2; ++k) {
    std::int32_t indicator = Indicator[k];
    const int rule = indicator >= IndicatorT && indicator <= IndicatorX ? rules[indicator] : T101;
    if (rule > 0) {
      Fail(rule, nullptr, rule == T103 ? 0 : helpContext);
      return false;
    }
    Extended value = in[k];
    if (indicator == IndicatorT) {
      // The first parameter is passed by value, so value can serve as input and output at once.
      if (!InputTemperatureInKelvin(value, value)) return false;
    } else {
      PropArgToSI(indicator, value);
    }
    if (rule == AsTemperature) {
      value = TemperatureFromEnergy(indicator, value);
      if (ErrorState > 0) return false;
      // Relabelled so that the temperature found from h or u lands in the T slot.
      indicator = IndicatorT;
    }
    bool* has = nullptr;
    Extended* slot = nullptr;
    // Only v reaches the default: the rule tables turn h and u into a temperature or an error, and
    // x into an error.
    switch (indicator) {
      case IndicatorT: has = &state.hasT, slot = &state.T; break;
      case IndicatorP: has = &state.hasP, slot = &state.P; break;
      case IndicatorS: has = &state.hasS, slot = &state.s; break;
      default: has = &state.hasV, slot = &state.v; break;
    }
    // A slot filled twice counts once. Two pressures, or T together with h, leave known at 1 and
    // end in the insufficient-inputs error.
    if (!*has) ++known;
    *has = true;
    *slot = value;
  }
  if (known == 2) return true;
  Fail(ErrInsufficientPropertyInputs);
  return false;
}

Extended IdealGasFluid::TemperatureOf(const KnownState& state) {
  if (state.hasT) return state.T;
  if (Quiet) return Tref;
  if (state.hasP && state.hasV) return state.P * state.v / Rgas;
  if (state.hasP) return TemperatureFromEntropyAndPressure(state.s, state.P);
  return TemperatureFromEntropyAndVolume(state.s, state.v);
}

// Without P the state holds v with T or s, or else T and s. The last case inverts EntropyAt: an s
// that is R ln 2 below the entropy at T and Pref gives twice Pref.
Extended IdealGasFluid::PressureOf(const KnownState& state) {
  if (state.hasP) return state.P;
  const Extended T = TemperatureOf(state);
  if (state.hasV) return Rgas * T / state.v;
  return Pref * std::exp((IdealGasEntropyOfT(T) - state.s) / Rgas);
}

// IdealGasEntropyOfT holds at Pref, and the logarithm carries it to P. At Tref and Pref the result
// is sref, which is what sOffset was set for.
Extended IdealGasFluid::EntropyAt(Extended T, Extended P) {
  const Extended s0 = IdealGasEntropyOfT(T);
  return s0 - Rgas * SafeLn(P / Pref);
}

// ---------------------------------------------------------------------------
// State operations

bool IdealGasFluid::ReadStateTemperature(const PropertyInputs& in, const OneInputRule (&one)[8],
                                         const int (&two)[8], int helpContext, Extended& T) {
  if (NInputs == 1) {
    const std::int32_t indicator = Indicator[0];
    const OneInputRule rule =
        indicator >= IndicatorT && indicator <= IndicatorX ? one[indicator] : OneInputRule{T101};
    if (rule.error) {
      Fail(rule.error, rule.what);
    } else if (indicator == IndicatorT) {
      // The returned flag can be ignored, since a failure also sets the error tested at the end.
      InputTemperatureInKelvin(in[0], T);
    } else {
      Extended value = in[0];
      PropArgToSI(indicator, value);
      T = TemperatureFromEnergy(indicator, value);
    }
  } else if (NInputs == 2) {
    KnownState state;
    if (ReadTwoInputs(in, two, helpContext, state)) T = TemperatureOf(state);
  } else {
    Fail(ErrIdealGasTooManyInputs);
  }
  // One test covers every branch, because failures show in ErrorState. Quiet calls also get false,
  // but only after their inputs have been checked, so the callers return their fallback values.
  return !Quiet && ErrorState <= 0;
}

bool IdealGasFluid::ReadTwoInputState(const PropertyInputs& in, const int (&rules)[8],
                                      KnownState& state) {
  if (NInputs != 2) {
    Fail(ErrTwoIndependentVariables, nullptr, PropertyInputsHelp);
    return false;
  }
  return ReadTwoInputs(in, rules, 0, state) && !Quiet;
}

Extended IdealGasFluid::Temperature(const PropertyInputs& in) {
  Extended T = Tref;
  if (!ReadStateTemperature(in, TemperatureOneInput, TemperatureRules, PropertyInputsHelp, T)) {
    return Tref;
  }
  return ResultInUserUnits(1, T, Tref);
}

Extended IdealGasFluid::Pressure(const PropertyInputs& in) {
  constexpr Extended failed = 100;
  KnownState state;
  if (!ReadTwoInputState(in, PressureRules, state)) return failed;
  return ResultInUserUnits(2, PressureOf(state), failed);
}

Extended IdealGasFluid::Volume(const PropertyInputs& in) {
  constexpr Extended failed = 1;
  KnownState state;
  if (!ReadTwoInputState(in, VolumeRules, state)) return failed;
  // The rules refuse v, so the state is a pair from T, P and s. PressureOf then either returns P
  // or starts from a known T, and no search is repeated.
  const Extended T = TemperatureOf(state);
  const Extended P = PressureOf(state);
  return ResultInUserUnits(6, Rgas * T / P, failed);
}

Extended IdealGasFluid::Enthalpy(const PropertyInputs& in) {
  Extended T = Tref;
  if (!ReadStateTemperature(in, EnthalpyOneInput, EnthalpyRules, 0, T)) return href;
  return ResultInUserUnits(3, IdealGasEnthalpyOfT(T), href);
}

Extended IdealGasFluid::IntEnergy(const PropertyInputs& in) {
  constexpr Extended failed = 100;
  Extended T = Tref;
  if (!ReadStateTemperature(in, IntEnergyOneInput, IntEnergyRules, 0, T)) return failed;
  // u = h - P v = h - R T, with Rgas already on the same molar or mass basis as h.
  return ResultInUserUnits(4, IdealGasEnthalpyOfT(T) - Rgas * T, failed);
}

Extended IdealGasFluid::Entropy(const PropertyInputs& in) {
  KnownState state;
  if (NInputs != 2) {
    Fail(NInputs == 3 ? ErrIdealGasTooManyInputs : ErrInsufficientPropertyInputs);
    return sref;
  }
  // The rules refuse s, so the pair comes from T, P and v, and the missing one follows from P v =
  // R T without an entropy search.
  if (!ReadTwoInputs(in, EntropyRules, 0, state) || Quiet) return sref;
  const Extended T = TemperatureOf(state);
  const Extended P = PressureOf(state);
  if (ErrorState > 0) return sref;
  return ResultInUserUnits(5, EntropyAt(T, P), sref);
}

Extended IdealGasFluid::Quality(const PropertyInputs&) {
  Fail(ErrIdealGasQuality);
  return 1;
}

// Takes cp as the central difference of the enthalpy over 2 K to each side: at 300 K it is (h(302)
// - h(298)) / 4. hOffset cancels out. Within 2 K of a range limit one of the two points lies
// outside and can raise the range warning.
Extended IdealGasFluid::SpecHeat(const PropertyInputs& in) {
  if (!TemperatureIsTheOnlyInput("ideal gas SpecHeat", SpecHeatHelp)) return UnavailableProperty;
  Extended T = 0;
  if (!InputTemperatureInKelvin(in[0], T) || Quiet || ErrorState > 0) return 1;
  constexpr Extended step = 2;
  const Extended cp = (IdealGasEnthalpyOfT(T + step) - IdealGasEnthalpyOfT(T - step)) / (2 * step);
  return SpecHeatToUserUnits(cp);
}

Extended IdealGasFluid::Cv(const PropertyInputs& in) {
  if (!TemperatureIsTheOnlyInput("Cv (ideal gas)", CvHelp)) return UnavailableProperty;
  // SpecHeat answers 1 to a quiet call, so Quiet is tested first to keep that number out of the
  // subtraction.
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  const Extended cp = SpecHeat(in);
  if (ErrorState > 0) return UnavailableProperty;
  // SpecHeat returns cp in the user's units, so R has to be converted before it is subtracted.
  Extended R = MolarBasis ? CvGasConstant : CvGasConstant / MolarMassValue;
  PropResultFromSI(5, R);
  return cp - R;
}

Extended IdealGasFluid::SoundSpeed(const PropertyInputs& in) {
  if (!TemperatureIsTheOnlyInput("ideal gas SoundSpeed", SoundSpeedHelp)) {
    return UnavailableProperty;
  }
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  Extended T = 0;
  if (!InputTemperatureInKelvin(in[0], T)) return UnavailableProperty;
  const Extended cp = SpecHeat(in);
  if (ErrorState > 0) return UnavailableProperty;
  // c = sqrt(k R T) with k = cp / (cp - R). This R is in the user's units like cp, so k has no
  // unit, while the root uses its own R in J/kg-K. For air at 300 K, 287 x 300 x 1.4 gives about
  // 347 m/s.
  Extended R = MolarBasis ? CvGasConstant : CvGasConstant / MolarMassValue;
  PropResultFromSI(5, R);
  // m/s with R in J/kg-K.
  Extended c = std::sqrt(1000 * CvGasConstant / MolarMassValue * T * cp / (cp - R));
  PropResultFromSI(18, c);
  return c;
}

Extended IdealGasFluid::VolExpCoef(const PropertyInputs& in) {
  if (ErrorState > 0) return UnavailableProperty;
  // The temperature input itself, wherever it stands, else the temperature
  // of the state; in the user's units either way.  The inputs are checked
  // also while quiet, so that the compiler's priming call reports them.
  int at = -1;
  for (int k = 0; k < NInputs && at < 0; ++k) {
    if (Indicator[k] == IndicatorT) at = k;
  }
  Extended T = 0;
  if (at < 0) {
    T = Temperature(in);
  } else if (NInputs > 2) {
    Fail(ErrIdealGasTooManyInputs);
  } else if (NInputs == 2) {
    // A second input beside the temperature must not contradict it: a
    // quality is no input of an ideal gas, and an energy is a second
    // temperature.
    KnownState state;
    // Only the error it may set matters; the state is dropped. T with h fills one slot twice and
    // is reported that way.
    ReadTwoInputs(in, BetaRules, 0, state);
  } else {
    Extended kelvin = 0;
    // Called for its check against negative absolute temperatures; the result itself uses the
    // input in the user's units.
    InputTemperatureInKelvin(in[0], kelvin);
  }
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  if (at >= 0) T = in[at];
  // Beta of an ideal gas is 1/T on an absolute scale, so C and F inputs are shifted first: 26.85 C
  // gives 1/300 per K.
  if (UnitSettings.TUnits == KR) return 1 / T;
  return 1 / (T + (UnitSettings.Units == SI ? KelvinAtZeroCelsius : RankineAtZeroFahrenheit));
}

// The fugacity of an ideal gas equals its pressure. A pressure among the first two inputs is
// returned as given, with no conversion; otherwise Pressure computes it from the state.
Extended IdealGasFluid::Fugacity(const PropertyInputs& in) {
  if (NInputs >= 1 && Indicator[0] == IndicatorP) return in[0];
  if (NInputs < 2) {
    Fail(ErrInsufficientPropertyInputs);
    return UnavailableProperty;
  }
  if (Indicator[1] == IndicatorP) return in[1];
  return Pressure(in);
}

Extended IdealGasFluid::SurfaceTension(const PropertyInputs&) {
  Fail(ErrIdealGasDataNotApplicable, "Surface tension", InfoNo);
  return UnavailableProperty;
}

Extended IdealGasFluid::Phase(const PropertyInputs&) { return InternString("ideal gas"); }

// ---------------------------------------------------------------------------
// Constants

Extended IdealGasFluid::MolarMass() { return MolarMassValue; }

// Reads one field of the coefficient record. A value below least means the record has none, and a
// kind of 0 means the constant has no unit to convert.
Extended IdealGasFluid::RecordConstant(Extended IdealGasCoefficientRec::*field, Extended least,
                                       std::int32_t kind, const char* what) {
  if (!Coefficients || Coefficients->*field < least) {
    Fail(ErrSubstancePropertiesUnavailable, what);
    return UnavailableProperty;
  }
  Extended value = Coefficients->*field;
  if (kind > 0) {
    // Turned on so that the constant is converted whatever an earlier call left in the flag; it is
    // not restored here.
    PropUnitConversion = true;
    PropResultFromSI(kind, value);
  }
  return value;
}

Extended IdealGasFluid::T_crit() {
  return RecordConstant(&IdealGasCoefficientRec::Tcrit, 0.001L, 1, "Critical");
}

Extended IdealGasFluid::P_crit() {
  return RecordConstant(&IdealGasCoefficientRec::Pcrit, 0.001L, 2, "Critical");
}

Extended IdealGasFluid::v_crit() {
  // The record holds m^3/kg, so the molar basis multiplies by kg/kmol. Only a positive value is
  // scaled.
  const Extended v = RecordConstant(&IdealGasCoefficientRec::vcrit, 1E-9L, 6, "Critical");
  return MolarBasis && v > 0 ? v * MolarMassValue : v;
}

Extended IdealGasFluid::T_triple() {
  return RecordConstant(&IdealGasCoefficientRec::Ttriple, 0.001L, 1, "Triple point");
}

Extended IdealGasFluid::AcentricFactor() {
  // The limit lies below zero because acentric factors can be slightly negative; -0.2 is a valid
  // value.
  return RecordConstant(&IdealGasCoefficientRec::AcentricFactorValue, -0.5L, 0, "Acentric factor");
}

Extended IdealGasFluid::Dipole() {
  // Zero is a real value, that of a nonpolar molecule; only a negative number means unknown.
  if (DipoleMoment >= 0) return DipoleMoment;
  Fail(ErrSubstanceDataUnavailable, "Dipole");
  return 0;
}

Extended IdealGasFluid::Enthalpy_fusion() {
  if (MolarHFusion > 0) {
    PropUnitConversion = true;
    Extended h = MolarHFusion;
    PropResultFromSI(3, h);
    return MolarBasis ? h : h / MolarMassValue;
  }
  if (!Quiet) Fail(ErrSubstanceDataUnavailable, "Enthalpy_Fusion");
  return UnavailableProperty;
}

Extended IdealGasFluid::ek_LJ() {
  // An energy over Boltzmann's constant is a temperature difference in scale, so it takes the
  // factor alone, with no shift: 100 K becomes 180 R.
  if (epsk >= 0) return UnitSettings.Units == SI ? epsk : epsk * RankinePerKelvin;
  if (!Quiet) Fail(ErrSubstanceDataUnavailable, "Lennard Jones potentials");
  return UnavailableProperty;
}

Extended IdealGasFluid::sigma_LJ() {
  if (sigmaLJ >= 0) {
    const Extended metres = sigmaLJ * MetresPerAngstrom;
    return UnitSettings.Units == SI ? metres : metres / MetresPerFoot;
  }
  if (!Quiet) Fail(ErrSubstanceDataUnavailable, "Lennard Jones potentials");
  return UnavailableProperty;
}

}  // namespace zol
