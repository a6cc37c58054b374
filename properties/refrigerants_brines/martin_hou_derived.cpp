// The operations of the Martin-Hou fluids beyond the state itself:
// viscosity, conductivity, Prandtl number, speed of sound, surface tension,
// volumetric expansion, fugacity and compressibility factor.
#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/windows/warnings_window.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_fluid.h"
#include "properties/refrigerants_brines/martin_hou_state.h"
#include "properties/refrigerants_brines/martin_hou_transport.h"

namespace zol {

namespace {

constexpr int HelpOnViscosity = 144;
constexpr int HelpOnVolExpCoef = 347;
constexpr int HelpOnCompressibility = 619;
constexpr int NoHelp = 0;
// BlendTransport passes the same two numbers, 9 and 10, as literals to PropResultFromSI.
constexpr std::int32_t ViscosityOutput = 9;
constexpr std::int32_t ConductivityOutput = 10;
// The step off the saturation line, in the user's pressure unit.
constexpr Extended SaturationStep = 0.001L;
// ft/s squared from psia ft3/lbm: 144 in2/ft2 times g_c.
constexpr Extended SoundSpeedFactor = 144 * 32.17L;

// Both bounds are exclusive: 0.001 and 0.999 count as saturated, 0.5 as two-phase. A quality below
// 0 or above 1 also counts as not two-phase.
bool TwoPhase(Extended x) { return x > 0.001L && x < 0.999L; }

// Element k of the state in English units.
Extended English(std::int32_t kind, std::int32_t element, Extended molarMass) {
  // Reads the shared result array, so it must be called before another solution overwrites the
  // state.
  Extended value = MHStateResults[element];
  PropArgToEnglish(kind, value, molarMass);
  return value;
}

}  // namespace

// Solves the state and refuses a two-phase one. On true the caller finds the state in
// MHStateResults; on false an error may carry the property's name and quality. A helpTopic of 0
// leaves ErrorHelpContext as it was.
bool MartinHouFluid::TransportStateOf(const PropertyInputs& in, const char* property,
                                      int helpTopic) {
  if (!SolveForProperty(in)) return false;
  const Extended x = MHStateResults[MHResultX];
  if (!TwoPhase(x)) return true;
  SetError(ErrTwoPhaseUndetermined, property, ValueToText(DecForm{Auto, 4}, x));
  if (helpTopic > 0) ErrorHelpContext = helpTopic;
  return false;
}

Extended MartinHouFluid::PureTransport(const PropertyInputs& in, bool viscosity) {
  MakeCurrent();
  if (Quiet) return UnavailableProperty;
  const char* property = viscosity ? "Viscosity" : "Conductivity";
  if (!TransportStateOf(in, property, viscosity ? HelpOnViscosity : NoHelp))
    return UnavailableProperty;
  const Extended x = MHStateResults[MHResultX];
  Extended T = MHStateResults[MHResultT];
  Extended P = MHStateResults[MHResultP];
  // A saturated state moves just into the liquid or the vapour.
  if (x <= 0.001L) P += SaturationStep;
  // The step is taken before the conversion to English units, so saturated vapour at 500 kPa
  // becomes 499.999 kPa. The volume read next is still that of the unshifted state.
  if (x >= 0.999L) P -= SaturationStep;
  Extended v = MHStateResults[MHResultV];
  PropArgToEnglish(IndicatorT, T, Mmolar);
  PropArgToEnglish(IndicatorP, P, Mmolar);
  PropArgToEnglish(IndicatorV, v, Mmolar);
  {
    // The transport path: the next state solution starts afresh.
    MHSavedCall saved(*this);
    MHSolveState(SubstanceNo, false, IsZeotropic, Mmolar, PlotPMax, 2,
                 viscosity ? ViscosityOutput : ConductivityOutput, IndicatorT, IndicatorP, T, P);
  }
  // The guard's destructor has already run here, so this value is the one that remains.
  MHLastStateType = -99;
  // Above the critical temperature -1 stands for no saturation pressure, which makes the test P <
  // Psat below fail for any positive pressure.
  const Extended Psat = T < MHCurrent[TCrit] ? MHSatPressure(T) : -1;
  // A zeotropic blend is two-phase between its dew and saturation pressures: with 90 and 100 psia,
  // a pressure of 95 is refused. The test precedes the general error check, so its error replaces
  // one the solver may have set.
  if (IsZeotropic && P < Psat && P > MHDewPressure(T)) {
    ErrorHelpContext = InfoNo;
    ErrorState = ErrTwoPhaseTransport;
    return UnavailableProperty;
  }
  if (ErrorState > 0) return UnavailableProperty;
  return viscosity ? MHViscosityAtTP(*this, T, P, v, Psat)
                   : MHConductivityAtTP(*this, T, P, v, Psat);
}

Extended MartinHouFluid::Viscosity(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::Viscosity(in);
  return PureTransport(in, true);
}

Extended MartinHouFluid::Conductivity(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::Conductivity(in);
  return PureTransport(in, false);
}

// Unlike PureTransport this works from temperature and density alone, so it needs neither a
// pressure step off the saturation line nor a second state solution.
Extended MartinHouBlendFluid::BlendTransport(const PropertyInputs& in, bool viscosity) {
  MakeCurrent();
  if (Quiet) return UnavailableProperty;
  const char* property = viscosity ? "Viscosity" : "Conductivity";
  if (!TransportStateOf(in, property, HelpOnViscosity)) return UnavailableProperty;
  Extended T = MHStateResults[MHResultT];
  Extended rho = 1 / MHStateResults[MHResultV];
  PropArgToSI(IndicatorT, T);
  PropArgToSI(15, rho);
  // In molar units 1/v counts kmol, and the conversion above gets no molar mass. For R410A 1
  // kmol/m3 becomes 72.584 kg/m3.
  if (UnitSettings.Specific == Molar) rho *= Mmolar;
  Extended result =
      viscosity ? MHBlendViscosity(*this, T, rho) : MHBlendConductivity(*this, T, rho);
  PropResultFromSI(viscosity ? 9 : 10, result);
  return result;
}

Extended MartinHouBlendFluid::Viscosity(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::Viscosity(in);
  return BlendTransport(in, true);
}

Extended MartinHouBlendFluid::Conductivity(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::Conductivity(in);
  return BlendTransport(in, false);
}

Extended MartinHouFluid::Prandtl(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::Prandtl(in);
  SetErrorArg(1, "Prandtl");
  if (Quiet) return UnavailableProperty;
  if (NInputs != 2) {
    ErrorState = ErrTwoIndependentVariables;
    return UnavailableProperty;
  }
  const Extended mu = Viscosity(in);
  if (ErrorState > 0) {
    SetErrorArg(1, "Prandtl number");
    return UnavailableProperty;
  }
  Extended cp = SpecHeat(in);
  if (ErrorState > 0) return UnavailableProperty;
  Extended k = Conductivity(in);
  if (ErrorState > 0) return UnavailableProperty;
  // Brings k from W to kW to match cp in kJ: with mu = 0.0002, cp = 1.4 and k = 0.08, k becomes
  // 0.00008 and the result is 3.5. A molar cp is put on a mass basis next.
  if (UnitSettings.Units == SI && UnitSettings.EUnits == kJoule) k /= 1000;
  if (UnitSettings.Specific == Molar) cp /= Mmolar;
  return mu * cp / k;
}

Extended MartinHouFluid::SoundSpeed(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::SoundSpeed(in);
  const Extended cp = SpecHeat(in);
  SetErrorArg(1, "SoundSpeed");
  if (ErrorState > 0) return UnavailableProperty;
  MHSavedCall saved(*this);
  const Extended cv = CvAtState(in);
  if (ErrorState > 0) return UnavailableProperty;
  const Extended T = English(IndicatorT, MHResultT, Mmolar);
  const Extended v = English(IndicatorV, MHResultV, Mmolar);
  // MHdPdv receives only v and T; the fluid itself comes from the shared working copy, which must
  // therefore be this one.
  MakeCurrent();
  // Uses c^2 = -v^2 (dP/dv at constant T) cp/cv. With v = 0.5, a slope of -200 and cp/cv = 1.2
  // this is 60 x 4632.48, or about 527 ft/s. A slope that is not negative gives no real speed and
  // ends in the error below.
  const Extended c2 = -v * v * MHdPdv(v, T) * (cp / cv) * SoundSpeedFactor;
  if (c2 > 0 && MHStateResults[MHResultX] >= 0) {
    Extended c = std::sqrt(c2);
    PropResultFromEnglish(18, c, Mmolar);
    return c;
  }
  ErrorState = ErrSubcooledSoundSpeed;
  return UnavailableProperty;
}

Extended MartinHouFluid::SurfaceTension(const PropertyInputs& in) {
  // Set whatever the quiet flag and over a pending error.
  if (SurfTensTMin < 0 || !Coefficients) {
    SetError(ErrSubstanceDataUnavailable, "Surface tension");
    ErrorHelpContext = InfoNo;
    return UnavailableProperty;
  }
  if (NInputs != 1 || Indicator[0] != IndicatorT) {
    SetError(ErrTemperatureOnlyArgument, "SurfaceTension");
    ErrorHelpContext = InfoNo;
    return UnavailableProperty;
  }
  Extended T = in[0];
  PropArgToSI(IndicatorT, T);
  if (T < SurfTensTMin || T > SurfTensTMax) {
    // The message arguments are borrowed to build the warning and then put back, so a pending
    // error keeps its own. Being out of range only warns; the value is still computed.
    const auto pendingArgs = ErrorArgs;
    const DecForm form{Auto, 3};
    SetErrorArg(
        1, ValueToText(form, SurfTensTMin) + " K < T < " + ValueToText(form, SurfTensTMax) + " K");
    SetErrorArg(2, ValueToText(form, T) + " K");
    SetErrorArg(3, "");
    ErrorHelpContext = InfoNo;
    const std::string text = GetMessageText(ErrTemperatureOutOfRange);
    ErrorArgs = pendingArgs;
    WindowOf<WarningsWindow>().AddWarning(text);
  }
  // The record holds the critical temperature in Rankine, while T is in kelvin by now; the ratio
  // needs one unit.
  const Extended Tc = Coefficients->Field[TCrit] / RankinePerKelvin;
  Extended sigma = SurfTensCoef * Power(SurfTensExp, 1 - T / Tc);
  PropResultFromSI(16, sigma);
  return sigma;
}

Extended MartinHouFluid::VolExpCoef(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::VolExpCoef(in);
  MakeCurrent();
  if (!SolveForProperty(in)) return UnavailableProperty;
  MHSavedCall saved(*this);
  const Extended x = MHStateResults[MHResultX];
  if (TwoPhase(x)) {
    SetError(ErrTwoPhaseUndetermined, "VolExpCoef", ValueToText(DecForm{Auto, 4}, x));
    ErrorHelpContext = HelpOnVolExpCoef;
    return UnavailableProperty;
  }
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  const Extended T0 = MHStateResults[MHResultT];
  Extended P = MHStateResults[MHResultP];
  // A saturated state is moved 1% into its own phase so that the temperature steps are less likely
  // to cross the line: 500 becomes 505 for liquid and 495 for vapour. Qualities from 0.99 up to
  // 0.999 were already refused as two-phase.
  if (x >= 0 && x <= 0.001L) P *= 1.01L;
  if (x >= 0.99L && x <= 1) P *= 0.99L;
  Extended rho = 0;
  const Extended slope = SlopeInTemperature(&MartinHouFluid::DensityOf, T0, P, rho);
  // The slope is taken at constant pressure, and rho is filled by the same call. A density of 1200
  // with a slope of -3.6 gives 0.003 per degree.
  return -slope / rho;
}

Extended MartinHouFluid::Fugacity(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::Fugacity(in);
  MHSavedCall saved(*this);
  MakeCurrent();
  SolveForProperty(in);
  if (Quiet) return 1;
  // T, h and s are copied out because the second solution overwrites MHStateResults.
  const Extended T = MHStateResults[MHResultT];
  const Extended h = MHStateResults[MHResultH];
  const Extended s = MHStateResults[MHResultS];
  // The reference state is the same temperature at 1 psia, where the gas is taken as ideal and its
  // fugacity equals its pressure. P0 is converted to the user's unit, which is then the unit of
  // the result.
  Extended P0 = 1;  // psia
  PropResultFromEnglish(IndicatorP, P0, Mmolar);
  MHSolveState(SubstanceNo, false, IsZeotropic, Mmolar, PlotPMax, 2, IndicatorU, IndicatorT,
               IndicatorP, T, P0);
  if (ErrorState > 0) return UnavailableProperty;
  const Extended h0 = MHStateResults[MHResultH];
  const Extended s0 = MHStateResults[MHResultS];
  Extended R = 1.9858L / Mmolar;
  PropResultFromEnglish(IndicatorS, R, Mmolar);
  Extended Tabs = T;
  PropArgToEnglish(IndicatorT, Tabs, Mmolar);
  // Going through Rankine yields an absolute temperature even from Celsius input: 20 C becomes
  // 527.67 R and then 293.15 K. In English units it stays in Rankine.
  if (UnitSettings.Units == SI) Tabs /= RankinePerKelvin;
  return P0 * std::exp(((h - h0) / Tabs - (s - s0)) / R);
}

Extended MartinHouFluid::CompressibilityFactor(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::CompressibilityFactor(in);
  MakeCurrent();
  if (!SolveForProperty(in)) return UnavailableProperty;
  const Extended x = MHStateResults[MHResultX];
  if (TwoPhase(x)) {
    SetError(ErrTwoPhaseUndetermined, "CompressibilityFactor", ValueToText(DecForm{Auto, 4}, x));
    ErrorHelpContext = HelpOnCompressibility;
    return UnavailableProperty;
  }
  const Extended T = English(IndicatorT, MHResultT, Mmolar);
  const Extended P = English(IndicatorP, MHResultP, Mmolar);
  const Extended v = English(IndicatorV, MHResultV, Mmolar);
  // Z = P v / (R T), all in English units. For ammonia R is 10.72881 / 17.031 = 0.630, so 100
  // psia, 3 ft3/lbm and 540 R give about 0.88.
  return P * v / ((10.72881L / Mmolar) * T);
}

}  // namespace zol
