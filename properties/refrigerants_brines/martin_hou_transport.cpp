/*
 * Turns the transport fields of a fluid record into viscosity and conductivity. A range check on
 * the temperature comes first, then the curve whose form the record selects, giving SI values from
 * kelvin. The functions at a given T and P work in English units: they choose liquid or gas by
 * comparing P with Psat, add a dense-gas term to the gas value, and convert the result to the
 * user's unit. They read the critical constants from MHCurrent but the curves from the fluid
 * passed in, so both must describe the same fluid. Failures travel through the shared error state,
 * not through the returned number.
 */
#include "properties/refrigerants_brines/martin_hou_transport.h"

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/property_units.h"
#include "core/windows/warnings_window.h"
#include "properties/refrigerants_brines/martin_hou_coefficients.h"
#include "properties/refrigerants_brines/martin_hou_equation.h"

namespace zol {

namespace {

// Transport fields of the record.
enum TransportField : std::int32_t {
  // One number carries two choices: rounded, it is the gas form, and its first decimal is the
  // liquid form. A field of 2.1 means gas form 2 and liquid form 1.
  ViscForm = 66,
  // The range checks read the upper limit at the minimum's position plus one, and the curves read
  // up to four coefficients in a row from the first, so these positions must stay adjacent.
  ViscGasTMin = 67,
  ViscGasTMax = 68,
  ViscGas1 = 69,
  ViscLiqTMin = 73,
  ViscLiqTMax = 74,
  ViscLiq1 = 75,
  CondForm = 82,
  CondGasTMin = 83,
  CondGasTMax = 84,
  CondGas1 = 85,
  CondLiqTMin = 89,
  CondLiqTMax = 90,
  CondLiq1 = 91,
};

// R508B's liquid correlations take degrees Celsius.
constexpr std::int32_t CelsiusLiquidType = 25;
constexpr Extended PsiaPerAtm = 14.697L;
constexpr Extended NotComputed = 1;

double Field(const MartinHouFluid& fluid, std::int32_t field) {
  return fluid.Coefficients->Field[field];
}

std::string Text3(Extended value) { return ValueToText(DecForm{Auto, 3}, value); }

// A message of the table to the Warnings window, ErrorArgs left as found.
void AddWarningMessage(int message, const std::string& arg1, const std::string& arg2) {
  const auto pendingArgs = ErrorArgs;
  SetErrorArg(1, arg1);
  SetErrorArg(2, arg2);
  SetErrorArg(3, "");
  // The text must be built while the warning's own arguments are in place; restoring first would
  // put the pending error's values into it.
  const std::string text = GetMessageText(message);
  ErrorArgs = pendingArgs;
  WindowOf<WarningsWindow>().AddWarning(text);
}

void SetHelp(const MartinHouFluid& fluid) { ErrorHelpContext = fluid.InfoNo; }

// A gas correlation: 215 when not available, warning 137 outside its range.
bool GasRangeChecked(const MartinHouFluid& fluid, Extended T, std::int32_t minField,
                     const char* property) {
  const Extended tMin = Field(fluid, minField), tMax = Field(fluid, minField + 1);
  if (tMin < 0) {
    SetError(ErrSubstanceDataUnavailable, property);
    SetHelp(fluid);
    return false;
  }
  if (T < tMin || T > tMax) {
    SetHelp(fluid);
    AddWarningMessage(ErrTemperatureOutOfRange, Text3(tMin) + " < T [K] < " + Text3(tMax),
                      Text3(T) + " K");
  }
  // A warning alone still lets the curve be evaluated, but an error already pending makes this
  // false even for a temperature in range.
  return ErrorState <= 0;
}

// A liquid correlation: 215 when not available, error 137 outside its range.
bool LiquidRangeChecked(const MartinHouFluid& fluid, Extended T, std::int32_t minField,
                        const char* property) {
  const Extended tMin = Field(fluid, minField), tMax = Field(fluid, minField + 1);
  // Both limits belong to the range. A NaN temperature fails the comparisons and so ends in an
  // error.
  if (T >= tMin && T <= tMax) return true;
  SetHelp(fluid);
  if (tMin < 0) {
    SetError(ErrSubstanceDataUnavailable, property);
  } else {
    SetError(ErrTemperatureOutOfRange, Text3(tMin) + " < T [K] < " + Text3(tMax), Text3(T) + " K");
  }
  return false;
}

// Form 1: sqrt(T) over a quadratic in 1/T; 2: a cubic in T; 3: a cubic in
// degrees Celsius; else 1.
Extended GasForm(int form, const MartinHouFluid& fluid, std::int32_t first, Extended T) {
  const double a1 = Field(fluid, first), a2 = Field(fluid, first + 1);
  const double a3 = Field(fluid, first + 2), a4 = Field(fluid, first + 3);
  switch (form) {
    case 1: return SafeSqrt(T) / (a1 + a2 / T + a3 / (T * T));
    case 2: return a1 + T * (a2 + T * (a3 + T * a4));
    case 3: {
      // At 300 K the cubic is evaluated at 26.85.
      const Extended t = T - KelvinAtZeroCelsius;
      return a1 + t * (a2 + t * (a3 + t * a4));
    }
    default: return NotComputed;
  }
}

Extended Cubic(const MartinHouFluid& fluid, std::int32_t first, Extended T) {
  return Field(fluid, first) + T * (Field(fluid, first + 1) +
                                    T * (Field(fluid, first + 2) + T * Field(fluid, first + 3)));
}

Extended LiquidTemperature(const MartinHouFluid& fluid, Extended T) {
  return fluid.MHTypeNumber == CelsiusLiquidType ? T - KelvinAtZeroCelsius : T;
}

// The polar dense-gas term of the viscosity in 1E-7 Pa s, times xi.
Extended PolarDenseTerm(Extended rhoR) {
  // Power takes the exponent first, so this is 1.656 rhoR^1.111. The branches nearly meet: about
  // 0.128 on both sides of 0.1, and about 2.65 on both sides of 0.9.
  if (rhoR <= 0.1L) return 1.656L * Power(1.111L, rhoR);
  if (rhoR <= 0.9L) return 0.0607L * Power(1.739L, 9.045L * rhoR + 0.63L);
  const Extended cube = rhoR * rhoR * rhoR - 10.65L;
  // The correction sets in smoothly at 2.2, because 2.2 cubed is 10.648 and cube is then almost
  // zero.
  const Extended delta = rhoR <= 2.2L ? 0 : -0.000475L * cube * cube;
  return std::pow(10.0L, 4 - std::pow(10.0L, 0.6439L - 0.1005L * rhoR - delta));
}

}  // namespace

Extended MHGasViscosity(const MartinHouFluid& fluid, Extended T) {
  if (!GasRangeChecked(fluid, T, ViscGasTMin, "Viscosity")) return NotComputed;
  const int form = static_cast<int>(std::lround(Field(fluid, ViscForm)));
  const Extended mu = GasForm(form, fluid, ViscGas1, T);
  // The scale to Pa s applies to the three known forms only; the placeholder 1 is returned
  // unscaled.
  return form >= 1 && form <= 3 ? 1E-12L * mu : NotComputed;
}

Extended MHLiquidViscosity(const MartinHouFluid& fluid, Extended T) {
  if (!LiquidRangeChecked(fluid, T, ViscLiqTMin, "Viscosity")) return NotComputed;
  // Converted only after the range check, whose limits are in kelvin.
  T = LiquidTemperature(fluid, T);
  const double form = Field(fluid, ViscForm);
  const int digit = static_cast<int>(std::lround((form - std::trunc(form)) * 10));
  const double b1 = Field(fluid, ViscLiq1), b2 = Field(fluid, ViscLiq1 + 1);
  const double b3 = Field(fluid, ViscLiq1 + 2), b4 = Field(fluid, ViscLiq1 + 3);
  switch (digit) {
    // Each liquid form has its own scale to Pa s: 0.001 here, none for the exponential, 1E-6 for
    // the cubic that serves all other digits.
    case 1: return 0.001L * std::pow(10.0L, b1 + b2 / T + b3 * T + b4 * T * T);
    case 2: return std::exp(b1 + b2 * SafeLn(T) + b3 / T);
    default: return 1E-6L * Cubic(fluid, ViscLiq1, T);
  }
}

Extended MHGasConductivity(const MartinHouFluid& fluid, Extended T) {
  if (!GasRangeChecked(fluid, T, CondGasTMin, "Conductivity")) return NotComputed;
  const int form = static_cast<int>(std::lround(Field(fluid, CondForm)));
  return GasForm(form, fluid, CondGas1, T);
}

Extended MHLiquidConductivity(const MartinHouFluid& fluid, Extended T) {
  if (!LiquidRangeChecked(fluid, T, CondLiqTMin, "Conductivity")) return NotComputed;
  return Cubic(fluid, CondLiq1, LiquidTemperature(fluid, T));
}

Extended MHViscosityAtTP(const MartinHouFluid& fluid, Extended T, Extended P, Extended v,
                         Extended Psat) {
  Extended mu = 0;
  // A negative Psat means there is no saturation at this temperature, so the gas branch is taken
  // whatever P is.
  if (Psat >= 0 && P >= Psat) {
    mu = MHLiquidViscosity(fluid, T / RankinePerKelvin);
  } else {
    // Brought to units of 1E-7 Pa s, in which the dense-gas terms are written; the division by 1E7
    // below undoes it.
    const Extended mu0 = 1E7L * MHGasViscosity(fluid, T / RankinePerKelvin);
    const Extended rhoR = MHCurrent[VCrit] / v;
    // Takes the critical temperature in K and the critical pressure in atm, hence the two
    // divisions.
    const Extended xi = Power(1.0L / 6, MHCurrent[TCrit] / RankinePerKelvin) /
                        (SafeSqrt(fluid.Mmolar) * Power(2.0L / 3, MHCurrent[PCrit] / PsiaPerAtm));
    if (fluid.DipoleMoment < 0.1L) {
      // For fluids with almost no dipole moment. IntPower also takes the exponent first, so the
      // term is g^4 - 1; at vanishing density g is 1.023 and about 0.095/xi remains.
      const Extended g =
          1.023L + rhoR * (0.23364L + rhoR * (0.58533L + rhoR * (-0.40758L + rhoR * 0.093324L)));
      mu = mu0 + (IntPower(4, g) - 1) / xi;
    } else if (rhoR <= 2.6L) {
      mu = mu0 + PolarDenseTerm(rhoR) / xi;
    } else {
      // Past 2.6 the term is held at its value there, and the result is still returned, with a
      // warning.
      mu = mu0 + PolarDenseTerm(2.6L) / xi;
      const auto pendingArgs = ErrorArgs;
      SetErrorArg(1, "reduced density < 2.6");
      SetErrorArg(3, "");
      if (fluid.InfoNo > 0) ErrorHelpContext = fluid.InfoNo;
      const std::string text = GetMessageText(ErrPressureOutOfRange);
      ErrorArgs = pendingArgs;
      WindowOf<WarningsWindow>().AddWarning(text);
    }
    mu /= 1E7L;
  }
  // Converts in place, including a placeholder 1 from a failed curve, so a caller must look at the
  // error state to recognise a failure.
  PropResultFromEnglish(9, mu, fluid.Mmolar);
  return mu;
}

Extended MHConductivityAtTP(const MartinHouFluid& fluid, Extended T, Extended P, Extended v,
                            Extended Psat) {
  Extended k = 0;
  // Equal pressures count as gas here, as liquid in the viscosity.
  if (Psat >= P || Psat < 0) {
    const Extended k0 = MHGasConductivity(fluid, T / RankinePerKelvin);
    const Extended rhoR = MHCurrent[VCrit] / v;
    // Critical compressibility; the English units cancel.
    const Extended zc =
        MHCurrent[PCrit] * MHCurrent[VCrit] / (MHCurrent[GasConstR] * MHCurrent[TCrit]);
    const Extended phi = SafeSqrt(fluid.Mmolar) * IntPower(5, zc) *
                         Power(1.0L / 6, MHCurrent[TCrit] / RankinePerKelvin) /
                         Power(2.0L / 3, MHCurrent[PCrit] / PsiaPerAtm);
    // The bands join closely: at 0.5 both sides give about 1.80E-5/phi, at 2.0 about 1.51E-4/phi.
    if (rhoR <= 0.5L) {
      k = k0 + 5.8576E-5L * (std::exp(0.535L * rhoR) - 1) / phi;
    } else if (rhoR <= 2.0L) {
      k = k0 + 5.48104E-5L * (std::exp(0.67L * rhoR) - 1.069L) / phi;
    } else if (rhoR <= 2.8L) {
      k = k0 + 1.2451584E-5L * (std::exp(1.155L * rhoR) + 2.016L) / phi;
    } else {
      SetHelp(fluid);
      // Unlike the viscosity, this stops with an error past the last band and returns the marker
      // without unit conversion.
      ErrorState = ErrConductivityPressureRange;
      return UnavailableProperty;
    }
  } else {
    k = MHLiquidConductivity(fluid, T / RankinePerKelvin);
  }
  PropResultFromEnglish(10, k, fluid.Mmolar);
  return k;
}

Extended MHBlendViscosity(const MartinHouBlendFluid& fluid, Extended T, Extended rho) {
  Extended mu = fluid.BlendVisc[0] + T * (fluid.BlendVisc[1] + T * fluid.BlendVisc[2]);
  // Powers start at 1 because BlendVisc[0] is the constant; the density enters in kg/m^3 here but
  // reduced in the conductivity.
  for (int i = 1; i <= 6; ++i) mu += fluid.BlendViscRho[i - 1] * IntPower(i, rho);
  return mu / 1E6L;
}

Extended MHBlendConductivity(const MartinHouBlendFluid& fluid, Extended T, Extended rho) {
  const Extended rhoR = rho / fluid.BlendRhoCrit;
  Extended k = fluid.BlendCond[0] + fluid.BlendCond[1] * T;
  for (int i = 1; i <= 4; ++i) k += fluid.BlendCondRho[i - 1] * IntPower(i, rhoR);
  return k / 1000;
}

}  // namespace zol
