#include "properties/idealgas_steam_air/ideal_gas_fluid.h"

#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/window_table.h"

namespace zol {

namespace {

// Help topics of the input errors.
constexpr int PropertyInputsHelp = 129;
constexpr int SpecHeatHelp = 139;
constexpr int CvHelp = 365;
constexpr int SoundSpeedHelp = 367;

// The gas constant of Cv and SoundSpeed, kJ/kmol-K.
constexpr Extended CvGasConstant = 8.31434L;
constexpr Extended KelvinAtZeroCelsius = 273.15L;
constexpr Extended RankineAtZeroFahrenheit = 459.67L;
constexpr Extended RankinePerKelvin = 1.8L;
constexpr Extended MetresPerFoot = 0.3048L;
constexpr Extended MetresPerAngstrom = 1E-10L;

// What a two-input operation takes each indicator T, P, h, u, s, v, x as:
// a known quantity, a temperature found from the energy, or an error.
constexpr int Known = 0;
constexpr int AsTemperature = -1;
constexpr int T101 = ErrWrongIndependentVariable;
constexpr int T102 = ErrIdealGasTooManyInputs;
constexpr int T103 = ErrIdealGasQuality;
//                                         -  T     P      h              u              s      v x
constexpr int TemperatureRules[8] = {0, T101, Known, T102, T102, Known, Known, T103};
constexpr int PressureRules[8] = {0, Known, T101, AsTemperature, AsTemperature, Known, Known, T103};
constexpr int VolumeRules[8] = {0, Known, Known, AsTemperature, AsTemperature, Known, T101, T103};
constexpr int EnthalpyRules[8] = {0, T102, Known, T101, T102, Known, Known, T103};
constexpr int IntEnergyRules[8] = {0, T102, Known, T102, T101, Known, Known, T103};
constexpr int EntropyRules[8] = {0, Known, Known, AsTemperature, AsTemperature, T101, Known, T103};

// Sets the error unless one is pending; the text and help topic go with it.
void Fail(int number, const char* what = nullptr, int helpContext = 0) {
  if (!SetErrorIfNone(number)) return;
  if (what) SetErrorArg(1, what);
  if (helpContext) ErrorHelpContext = helpContext;
}

bool InJoules() { return UnitSettings.Units == SI && UnitSettings.EUnits == Joule; }

}  // namespace

void AddPropertyWarning(const std::string& text) {
  if (FormatInfo.ShowWarnings) WindowOf<WarningsWindow>().AddWarning(text);
}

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

void IdealGasFluid::SetReferenceState() {
  MolarBasis = UnitSettings.Specific == Molar;
  if (!MolarBasis) {
    href /= MolarMassValue;
    sref /= MolarMassValue;
    cpref /= MolarMassValue;
    Rgas /= MolarMassValue;
  }
  hOffset = 0;
  hOffset = href - IdealGasEnthalpyOfT(Tref);
  sOffset = 0;
  sOffset = sref - IdealGasEntropyOfT(Tref);
}

void IdealGasFluid::WarnOutsideRange(Extended T, const TemperatureRange& range) const {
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

bool IdealGasFluid::InputTemperatureInKelvin(Extended T, Extended& kelvin) {
  PropArgToSI(IndicatorT, T);
  kelvin = T;
  if (Quiet || T >= 0) return true;
  Fail(ErrNegativeAbsoluteTemperature);
  return false;
}

Extended IdealGasFluid::SpecHeatToUserUnits(Extended cp) {
  PropResultFromSI(8, cp);
  if (PropUnitConversion && InJoules()) cp *= 1000;
  return cp;
}

// ---------------------------------------------------------------------------
// Inputs

Extended IdealGasFluid::TemperatureFromEnergy(std::int32_t indicator, Extended value) {
  if (Quiet) return Tref;
  return indicator == IndicatorH ? TemperatureFromEnthalpy(value) : TemperatureFromIntEnergy(value);
}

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
      if (!InputTemperatureInKelvin(value, value)) return false;
    } else {
      PropArgToSI(indicator, value);
    }
    if (rule == AsTemperature) {
      value = TemperatureFromEnergy(indicator, value);
      if (ErrorState > 0) return false;
      indicator = IndicatorT;
    }
    bool* has = nullptr;
    Extended* slot = nullptr;
    switch (indicator) {
      case IndicatorT: has = &state.hasT, slot = &state.T; break;
      case IndicatorP: has = &state.hasP, slot = &state.P; break;
      case IndicatorS: has = &state.hasS, slot = &state.s; break;
      default: has = &state.hasV, slot = &state.v; break;
    }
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

Extended IdealGasFluid::PressureOf(const KnownState& state) {
  if (state.hasP) return state.P;
  const Extended T = TemperatureOf(state);
  if (state.hasV) return Rgas * T / state.v;
  return Pref * std::exp((IdealGasEntropyOfT(T) - state.s) / Rgas);
}

Extended IdealGasFluid::EntropyAt(Extended T, Extended P) {
  const Extended s0 = IdealGasEntropyOfT(T);
  return s0 - Rgas * SafeLn(P / Pref);
}

// ---------------------------------------------------------------------------
// State operations

Extended IdealGasFluid::Temperature(const PropertyInputs& in) {
  Extended T = Tref;
  if (NInputs == 1) {
    const std::int32_t indicator = Indicator[0];
    Extended value = in[0];
    switch (indicator) {
      case IndicatorH:
      case IndicatorU:
        PropArgToSI(indicator, value);
        T = TemperatureFromEnergy(indicator, value);
        break;
      case IndicatorP: Fail(ErrIdealGasTemperatureUndetermined, "pressure"); break;
      case IndicatorS: Fail(ErrIdealGasTemperatureUndetermined, "entropy"); break;
      case IndicatorV: Fail(ErrIdealGasTemperatureUndetermined, "volume"); break;
      case IndicatorX: Fail(ErrIdealGasQuality); break;
      default: Fail(ErrWrongIndependentVariable); break;
    }
  } else if (NInputs == 2) {
    KnownState state;
    if (ReadTwoInputs(in, TemperatureRules, PropertyInputsHelp, state)) T = TemperatureOf(state);
  } else {
    Fail(ErrIdealGasTooManyInputs);
  }
  if (Quiet || ErrorState > 0) return Tref;
  PropResultFromSI(1, T);
  return T;
}

Extended IdealGasFluid::Pressure(const PropertyInputs& in) {
  constexpr Extended quietResult = 100;
  KnownState state;
  if (NInputs != 2) {
    Fail(ErrTwoIndependentVariables, nullptr, PropertyInputsHelp);
    return quietResult;
  }
  if (!ReadTwoInputs(in, PressureRules, 0, state) || Quiet) return quietResult;
  Extended P = PressureOf(state);
  if (ErrorState > 0) return quietResult;
  PropResultFromSI(2, P);
  return P;
}

Extended IdealGasFluid::Volume(const PropertyInputs& in) {
  constexpr Extended quietResult = 1;
  KnownState state;
  if (NInputs != 2) {
    Fail(ErrTwoIndependentVariables, nullptr, PropertyInputsHelp);
    return quietResult;
  }
  if (!ReadTwoInputs(in, VolumeRules, 0, state) || Quiet) return quietResult;
  const Extended T = TemperatureOf(state);
  const Extended P = PressureOf(state);
  if (ErrorState > 0) return quietResult;
  Extended v = Rgas * T / P;
  PropResultFromSI(6, v);
  return v;
}

Extended IdealGasFluid::Enthalpy(const PropertyInputs& in) {
  Extended T = Tref;
  if (NInputs == 1) {
    const std::int32_t indicator = Indicator[0];
    Extended value = in[0];
    switch (indicator) {
      case IndicatorT: InputTemperatureInKelvin(value, T); break;
      case IndicatorU:
        PropArgToSI(indicator, value);
        T = TemperatureFromEnergy(indicator, value);
        break;
      case IndicatorP: Fail(ErrIdealGasEnthalpyFromPressure); break;
      case IndicatorS: Fail(ErrEnthalpyFromEntropyOnly); break;
      case IndicatorV: Fail(ErrEnthalpyFromVolumeOnly); break;
      case IndicatorX: Fail(ErrIdealGasQuality); break;
      default: Fail(ErrWrongIndependentVariable); break;
    }
  } else if (NInputs == 2) {
    KnownState state;
    if (ReadTwoInputs(in, EnthalpyRules, 0, state)) T = TemperatureOf(state);
  } else {
    Fail(ErrIdealGasTooManyInputs);
  }
  if (Quiet || ErrorState > 0) return href;
  Extended h = IdealGasEnthalpyOfT(T);
  if (ErrorState > 0) return href;
  PropResultFromSI(3, h);
  return h;
}

Extended IdealGasFluid::IntEnergy(const PropertyInputs& in) {
  constexpr Extended quietResult = 100;
  Extended T = Tref;
  if (NInputs == 1) {
    const std::int32_t indicator = Indicator[0];
    Extended value = in[0];
    switch (indicator) {
      case IndicatorT: InputTemperatureInKelvin(value, T); break;
      case IndicatorH:
        PropArgToSI(indicator, value);
        T = TemperatureFromEnergy(indicator, value);
        break;
      case IndicatorP: Fail(ErrInternalEnergyUndetermined, "pressure"); break;
      case IndicatorS: Fail(ErrInternalEnergyUndetermined, "entropy"); break;
      case IndicatorV: Fail(ErrInternalEnergyUndetermined, "volume"); break;
      case IndicatorX: Fail(ErrIdealGasQuality); break;
      default: Fail(ErrWrongIndependentVariable); break;
    }
  } else if (NInputs == 2) {
    KnownState state;
    if (ReadTwoInputs(in, IntEnergyRules, 0, state)) T = TemperatureOf(state);
  } else {
    Fail(ErrIdealGasTooManyInputs);
  }
  if (Quiet || ErrorState > 0) return quietResult;
  Extended u = IdealGasEnthalpyOfT(T) - Rgas * T;
  if (ErrorState > 0) return quietResult;
  PropResultFromSI(4, u);
  return u;
}

Extended IdealGasFluid::Entropy(const PropertyInputs& in) {
  if (NInputs == 3) {
    Fail(ErrIdealGasTooManyInputs);
    return sref;
  }
  KnownState state;
  if (NInputs < 2) {
    Fail(ErrInsufficientPropertyInputs);
    return sref;
  }
  if (!ReadTwoInputs(in, EntropyRules, 0, state) || Quiet) return sref;
  const Extended T = TemperatureOf(state);
  const Extended P = PressureOf(state);
  if (ErrorState > 0) return sref;
  Extended s = EntropyAt(T, P);
  if (ErrorState > 0) return sref;
  PropResultFromSI(5, s);
  return s;
}

Extended IdealGasFluid::Quality(const PropertyInputs&) {
  Fail(ErrIdealGasQuality);
  return 1;
}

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
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  const Extended cp = SpecHeat(in);
  if (ErrorState > 0) return UnavailableProperty;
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
  Extended R = MolarBasis ? CvGasConstant : CvGasConstant / MolarMassValue;
  PropResultFromSI(5, R);
  // m/s with R in J/kg-K.
  Extended c = std::sqrt(1000 * CvGasConstant / MolarMassValue * T * cp / (cp - R));
  PropResultFromSI(18, c);
  return c;
}

Extended IdealGasFluid::VolExpCoef(const PropertyInputs& in) {
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  // The temperature input itself, else the temperature of the state; in the
  // user's units either way.
  Extended T = 0;
  bool found = false;
  for (int k = 0; k < NInputs && !found; ++k) {
    if (Indicator[k] == IndicatorT) {
      T = in[k];
      found = true;
    }
  }
  if (found) {
    Extended kelvin = 0;
    if (!InputTemperatureInKelvin(T, kelvin)) return UnavailableProperty;
  } else {
    T = Temperature(in);
    if (ErrorState > 0) return UnavailableProperty;
  }
  if (UnitSettings.TUnits == KR) return 1 / T;
  return 1 / (T + (UnitSettings.Units == SI ? KelvinAtZeroCelsius : RankineAtZeroFahrenheit));
}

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

Extended IdealGasFluid::T_crit() {
  if (!Coefficients || Coefficients->Tcrit < 0.001L) {
    Fail(ErrSubstancePropertiesUnavailable, "Critical");
    return UnavailableProperty;
  }
  PropUnitConversion = true;
  Extended T = Coefficients->Tcrit;
  PropResultFromSI(1, T);
  return T;
}

Extended IdealGasFluid::P_crit() {
  if (!Coefficients || Coefficients->Pcrit < 0.001L) {
    Fail(ErrSubstancePropertiesUnavailable, "Critical");
    return UnavailableProperty;
  }
  PropUnitConversion = true;
  Extended P = Coefficients->Pcrit;
  PropResultFromSI(2, P);
  return P;
}

Extended IdealGasFluid::v_crit() {
  if (!Coefficients || Coefficients->vcrit < 1E-9L) {
    Fail(ErrSubstancePropertiesUnavailable, "Critical");
    return UnavailableProperty;
  }
  PropUnitConversion = true;
  Extended v = Coefficients->vcrit;
  PropResultFromSI(6, v);
  return MolarBasis ? v * MolarMassValue : v;
}

Extended IdealGasFluid::T_triple() {
  if (!Coefficients || Coefficients->Ttriple < 0.001L) {
    Fail(ErrSubstancePropertiesUnavailable, "Triple point");
    return UnavailableProperty;
  }
  PropUnitConversion = true;
  Extended T = Coefficients->Ttriple;
  PropResultFromSI(1, T);
  return T;
}

Extended IdealGasFluid::AcentricFactor() {
  if (!Coefficients || Coefficients->AcentricFactorValue < -0.5L) {
    Fail(ErrSubstancePropertiesUnavailable, "Acentric factor");
    return UnavailableProperty;
  }
  return Coefficients->AcentricFactorValue;
}

Extended IdealGasFluid::Dipole() {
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
