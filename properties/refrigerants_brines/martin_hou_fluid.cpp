/*
 * Presents one fluid as a property object on top of MHSolveState. Solve makes the fluid's
 * coefficients current and runs the solver, and the property methods then pick their value out of
 * the shared MHStateResults, which the next solve overwrites. Without an equation, state
 * properties such as Enthalpy fall back on PropertyObject. Specific heats are differences between
 * neighbouring solves, so they rewrite NInputs and Indicator, the members that tell the solver
 * what its inputs mean.
 */
#include "properties/refrigerants_brines/martin_hou_fluid.h"

#include <cmath>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"
#include "properties/refrigerants_brines/martin_hou_state.h"

namespace zol {

namespace {

constexpr Extended MetresPerAngstrom = 1E-10L;
constexpr Extended AcentricReducedTemperature = 0.7L;
constexpr int HelpOnTwoPhase = 139;

bool English() { return UnitSettings.Units == Eng; }

// Decides which output the loud solves ask for: h when u is already an input, otherwise u.
bool EnergyGiven(const PropertyObject& obj) {
  return obj.Indicator[0] == IndicatorU || obj.Indicator[1] == IndicatorU;
}

}  // namespace

// Dereferences Coefficients untested, and Solve adds no test of its own, so the pointer must not
// be null.
void MartinHouFluid::MakeCurrent() const { MakeMHCurrent(*Coefficients, MHTypeNumber); }

Extended MartinHouFluid::T_crit() {
  if (!Coefficients) return UnavailableProperty;
  Extended T = Coefficients->Field[TCrit];
  PropResultFromEnglish(IndicatorT, T, Mmolar);
  return T;
}

Extended MartinHouFluid::P_crit() {
  if (!Coefficients) return UnavailableProperty;
  Extended P = Coefficients->Field[PCrit];
  PropResultFromEnglish(IndicatorP, P, Mmolar);
  return P;
}

Extended MartinHouFluid::v_crit() {
  if (!Coefficients) return UnavailableProperty;
  Extended v = Coefficients->Field[VCrit];
  PropResultFromEnglish(IndicatorV, v, Mmolar);
  return v;
}

Extended MartinHouFluid::T_triple() {
  if (!Coefficients) return UnavailableProperty;
  Extended T = Coefficients->Field[TTriple];
  // -999 in the record: no triple point is known.
  if (T < 0) return NotAvailable("Triple point temperature");
  PropResultFromEnglish(IndicatorT, T, Mmolar);
  return T;
}

Extended MartinHouFluid::Dipole() {
  // Zero is a valid moment; a negative value marks an unknown one.
  if (DipoleMoment >= 0) return DipoleMoment;
  // Reported also when quiet or over a pending error.
  SetError(ErrSubstanceDataUnavailable, "Dipole");
  return UnavailableProperty;
}

Extended MartinHouFluid::AcentricFactor() {
  if (!Coefficients || Coefficients->Field[VapPresA] == 0) return PropertyObject::AcentricFactor();
  MakeCurrent();
  const Extended tc = MHCurrent[TCrit];
  // The factor is defined at 0.7 Tc: a vapour pressure of 0.05 Pc there gives -1 + 1.301 = 0.301.
  return -1 - Log10(MHSatPressure(AcentricReducedTemperature * tc) / MHCurrent[PCrit]);
}

Extended MartinHouFluid::Enthalpy_fusion() {
  if (MolarHFusion <= 0) return NotAvailable("Enthalpy_Fusion");
  Extended h = MolarHFusion;
  PropResultFromSI(IndicatorH, h);
  return UnitSettings.Specific == Molar ? h : h / Mmolar;
}

Extended MartinHouFluid::ek_LJ() {
  if (EpsilonLJ < 0) return NotAvailable("Lennard Jones potentials");
  return English() ? EpsilonLJ * RankinePerKelvin : EpsilonLJ;
}

Extended MartinHouFluid::sigma_LJ() {
  if (SigmaLJ < 0) return NotAvailable("Lennard Jones potentials");
  const Extended metres = SigmaLJ * MetresPerAngstrom;
  // A SigmaLJ of 3.5 gives 3.5E-10 m, or about 1.148E-9 ft.
  return English() ? metres / MetresPerFoot : metres;
}

void MartinHouFluid::Solve(bool quiet, std::int32_t output, const PropertyInputs& in) {
  // Another fluid may have been made current since the last call, so this comes before each solve.
  MakeCurrent();
  MHSolveState(SubstanceNo, quiet, IsZeotropic, Mmolar, PlotPMax, NInputs, output, Indicator[0],
               Indicator[1], in[0], in[1]);
}

bool MartinHouFluid::SolveForProperty(const PropertyInputs& in) {
  Solve(false, EnergyGiven(*this) ? IndicatorH : IndicatorU, in);
  return ErrorState <= 0;
}

Extended MartinHouFluid::StateValue(std::int32_t output, const PropertyInputs& in) {
  Solve(Quiet, output, in);
  // Indicators count from 1, the result slots from 0. The slot is returned even when the solve
  // failed, so ErrorState has to be checked.
  return MHStateResults[output - 1];
}

Extended MartinHouFluid::Temperature(const PropertyInputs& in) {
  return HasEquation() ? StateValue(IndicatorT, in) : PropertyObject::Temperature(in);
}
Extended MartinHouFluid::Pressure(const PropertyInputs& in) {
  return HasEquation() ? StateValue(IndicatorP, in) : PropertyObject::Pressure(in);
}
Extended MartinHouFluid::Enthalpy(const PropertyInputs& in) {
  return HasEquation() ? StateValue(IndicatorH, in) : PropertyObject::Enthalpy(in);
}
Extended MartinHouFluid::IntEnergy(const PropertyInputs& in) {
  return HasEquation() ? StateValue(IndicatorU, in) : PropertyObject::IntEnergy(in);
}
Extended MartinHouFluid::Entropy(const PropertyInputs& in) {
  return HasEquation() ? StateValue(IndicatorS, in) : PropertyObject::Entropy(in);
}
Extended MartinHouFluid::Volume(const PropertyInputs& in) {
  return HasEquation() ? StateValue(IndicatorV, in) : PropertyObject::Volume(in);
}
Extended MartinHouFluid::Quality(const PropertyInputs& in) {
  return HasEquation() ? StateValue(IndicatorX, in) : PropertyObject::Quality(in);
}

// T_sat and P_sat: the one input allowed, the saturated state at quality
// 0.5 (a blend has none); the argument and blend errors are set whatever
// the quiet flag and over any earlier error.
Extended MartinHouFluid::Saturation(const PropertyInputs& in, std::int32_t required,
                                    const char* name, const char* parameter, int blendMessage) {
  if (NInputs != 1 || Indicator[0] != required) {
    SetError(ErrFunctionAcceptsOnly, name, parameter);
    return UnavailableProperty;
  }
  PropertyInputs inputs = in;
  // Inside the dome a pure fluid's temperature fixes its pressure and the reverse, so quality 0.5
  // merely selects a two-phase state; another value between 0 and 1 would describe the same
  // saturation point.
  inputs[1] = 0.5L;
  Indicator[1] = IndicatorX;
  Extended result = UnavailableProperty;
  if (IsZeotropic) {
    ErrorState = blendMessage;
  } else if (!HasEquation()) {
    result = NotAvailable(required == IndicatorP ? "Temperature" : "Pressure");
  } else {
    const std::int32_t output = required == IndicatorP ? IndicatorT : IndicatorP;
    NInputs = 2;
    Solve(Quiet, output, inputs);
    result = MHStateResults[output - 1];
  }
  // The three branches meet here, so the object again counts one input after the solve with two.
  NInputs = 1;
  return result;
}

Extended MartinHouFluid::T_sat(const PropertyInputs& in) {
  return Saturation(in, IndicatorP, "T_sat", "pressure", ErrBlendSaturationTemperature);
}

Extended MartinHouFluid::P_sat(const PropertyInputs& in) {
  return Saturation(in, IndicatorT, "P_sat", "temperature", ErrBlendVaporPressure);
}

Extended MartinHouFluid::SpecHeat(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::SpecHeat(in);
  // Solves loudly even for a quiet object, because the quality decides what follows.
  Solve(false, EnergyGiven(*this) ? IndicatorH : IndicatorU, in);
  if (ErrorState > 0) return UnavailableProperty;
  const Extended x = MHStateResults[MHResultX];
  if (x > 0.001L && x < 0.999L) {
    SetError(ErrTwoPhaseUndetermined, "SpecHeat", ValueToText(DecForm{Auto, 4}, x));
    ErrorHelpContext = HelpOnTwoPhase;
    return UnavailableProperty;
  }
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  MHSavedCall saved(*this);
  const Extended T0 = MHStateResults[MHResultT];
  Extended P = MHStateResults[MHResultP];
  // A saturated state moves just into the liquid or the vapour.
  if (x >= 0 && x <= 0.01L) P *= 1.0001L;
  // At a pressure of 100, a saturated vapour is differentiated at 99.99 and a saturated liquid at
  // 100.01, since T and P on the curve itself do not say which phase is meant.
  if (x >= 0.999L && x <= 1) P *= 0.9999L;
  Extended h = 0;
  return SlopeInTemperature(&MartinHouFluid::Enthalpy, T0, P, h);
}

Extended MartinHouFluid::SlopeInTemperature(StateOperation op, Extended T0, Extended P,
                                            Extended& atT0) {
  // The operation and Quality read these members through Solve, so they have to describe T and P
  // as inputs before the first call.
  NInputs = 2;
  Indicator = {IndicatorT, IndicatorP, 0};
  PropertyInputs state{T0, P, 0};
  atT0 = (this->*op)(state);
  const Extended x1 = Quality(state);
  state[0] = T0 - TemperatureStep;
  Extended other = (this->*op)(state);
  const Extended x2 = Quality(state);
  // Equal qualities are taken to mean that both points lie in the same phase, and the backward
  // difference holds.
  if (x1 == x2) return (atT0 - other) / TemperatureStep;
  // The step crossed a phase boundary: step the other way.
  state[0] = T0 + TemperatureStep;
  other = (this->*op)(state);
  return (other - atT0) / TemperatureStep;
}

Extended MartinHouFluid::Cv(const PropertyInputs& in) {
  if (!HasEquation()) return PropertyObject::Cv(in);
  // Called for its solve and its two-phase check; the value is dropped.
  SpecHeat(in);
  // The two-phase message names Cv; other messages keep their parameters.
  if (ErrorState == ErrTwoPhaseUndetermined) SetErrorArg(1, "Cv");
  if (ErrorState > 0) return UnavailableProperty;
  return CvAtState(in);
}

// Starts from the state left in MHStateResults, not from its parameter, so a solve must come
// first.
Extended MartinHouFluid::CvAtState(const PropertyInputs&) {
  MHSavedCall saved(*this);
  const Extended T0 = MHStateResults[MHResultT];
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  // Gives qualities below 1E-6 one common mark, so that rounding near 0 does not look like a phase
  // change when x0 and x1 are compared.
  auto quality = [](Extended x) { return x < 1E-6L ? MHAboveDome : x; };
  // u0, x0 and v0 are copied out first, because IntEnergy below overwrites MHStateResults.
  const Extended u0 = MHStateResults[MHResultU];
  const Extended x0 = quality(MHStateResults[MHResultX]);
  const Extended v0 = MHStateResults[MHResultV];
  NInputs = 2;
  PropertyInputs state{T0 - 0.01L, v0, 0};
  Indicator = {IndicatorT, IndicatorV, 0};
  if (std::fabs(x0) < 0.001L) {
    // Next to saturated liquid the step follows quality 0 instead of constant volume.
    Indicator[1] = IndicatorX;
    state[1] = 0;
  }
  const Extended u1 = IntEnergy(state);
  const Extended x1 = quality(MHStateResults[MHResultX]);
  if (x0 == x1) return (u0 - u1) / 0.01L;
  // The lower point fell in another phase, so the difference is taken upwards from T0 instead.
  state[0] = T0 + 0.01L;
  const Extended u2 = IntEnergy(state);
  return (u2 - u0) / 0.01L;
}

Extended MartinHouFluid::Phase(const PropertyInputs& in) {
  if (Quiet) return InternString("undefined");
  if (!HasEquation()) return NotAvailable("Phase");
  const auto indicator = Indicator;
  Solve(false, EnergyGiven(*this) ? IndicatorH : IndicatorU, in);
  // Puts back the indicators copied before the solve, so the caller finds its inputs described as
  // it left them.
  Indicator = indicator;
  return MHStateResults[MHResultPhase];
}

}  // namespace zol
