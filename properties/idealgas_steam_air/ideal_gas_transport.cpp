// Viscosity, thermal conductivity and Prandtl number of an ideal gas, from
// the correlations of its coefficient record.  A temperature outside a
// correlation's range gives its value with a warning.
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
#include "properties/property_common.h"

namespace zol {

namespace {

constexpr int PrandtlHelp = 326;
constexpr Extended IdealGasTransportFailed = 1;

// The coefficients of viscosity form 4 (the record's are not used).
constexpr Extended Form4[] = {0.235156L, -0.491266L, 0.05211155L, 0.05347906L, -0.01537102L};

template <size_t N>
Extended Polynomial(const std::array<Extended, N>& a, size_t terms, Extended x) {
  Extended sum = 0;
  for (size_t i = terms; i-- > 0;) sum = sum * x + a[i];
  return sum;
}

bool HasViscosityForm(std::int32_t form) { return form >= 0 && form <= 5; }
bool HasConductivityForm(std::int32_t form) { return form == 0 || form == 1 || form == 3; }

// mu (kg/m-s) at T (K) by a form that HasViscosityForm; Tr = T / Tcrit.
Extended ViscosityByForm(const IdealGasCoefficientRec& r, Extended T) {
  const auto& a = r.ViscCoef;
  switch (r.ViscForm) {
    case 0: return Polynomial(a, 6, T);
    case 1: return a[0] * Power(a[1], T) / (1 + a[2] / T + a[3] / (T * T));
    case 2:
      return 1E-6L * SafeSqrt(T) /
             (a[0] + a[1] * IntPower(-1, T) + a[2] * IntPower(-2, T) + a[3] * IntPower(-3, T) +
              a[4] * IntPower(-4, T));
    case 3: {
      const Extended Tr = T / r.Tcrit;
      return a[0] * Power(-1.5L, Tr) + a[1] / Tr + a[2] * Power(-0.5L, Tr) + a[3] +
             a[4] * Power(0.5L, Tr) + a[5] * Tr;
    }
    case 4: {
      const Extended L = SafeLn(T / 251.196L);
      const Extended exponent =
          Form4[0] + L * (Form4[1] + L * (Form4[2] + L * (Form4[3] + L * Form4[4])));
      return 1.00697L * SafeSqrt(T) / std::exp(exponent);
    }
    default: return Polynomial(a, 6, SafeSqrt(T));
  }
}

// k (W/m-K) at T (K) by a form that HasConductivityForm.
Extended ConductivityByForm(const IdealGasCoefficientRec& r, Extended T) {
  const auto& a = r.CondCoef;
  switch (r.CondForm) {
    case 0: return Polynomial(a, 7, T);
    case 1: return a[0] * Power(a[1], T) / (1 + a[2] / T + a[3] / (T * T));
    default: {
      const Extended Tr = T / r.Tcrit;
      return a[0] / Tr + a[1] * Power(-0.5L, Tr) + a[2] + a[3] * Power(0.5L, Tr) + a[4] * Tr +
             a[5] * Power(1.5L, Tr) + a[6] * Tr * Tr;
    }
  }
}

// A number of the range warning: the Auto style with 3 digits.
std::string RangeNumber(Extended value) {
  const std::int32_t saved = AutoDigits;
  AutoDigits = 3;
  std::string text = ValueToText(DecForm{Auto, 3}, value);
  AutoDigits = saved;
  return text;
}

// Message 137 for the range [low, high] (K) of a correlation, the
// temperature T (K) and the text naming the property and the gas.  The
// message parameters of a pending error stay as they were.
void WarnTransportRange(Extended low, Extended high, Extended T, const std::string& what) {
  const auto saved = ErrorArgs;
  SetErrorArg(1, RangeNumber(low) + " < T [K] < " + RangeNumber(high));
  SetErrorArg(2, RangeNumber(T) + " K");
  SetErrorArg(3, what);
  const std::string text = GetMessageText(ErrTemperatureOutOfRange);
  ErrorArgs = saved;
  AddPropertyWarning(text);
}

}  // namespace

Extended IdealGasFluid::TransportProperty(const PropertyInputs& in, bool viscosity) {
  if (!TemperatureIsTheOnlyInput(viscosity ? "ideal gas viscosity" : "ideal gas Conductivity",
                                 viscosity ? ViscosityHelp : ConductivityHelp)) {
    return IdealGasTransportFailed;
  }
  const char* missing = viscosity ? "Viscosity" : "Thermal conductivity";
  // A form no correlation has (from a user's file) counts as no data.
  if (!Coefficients || !(viscosity ? HasViscosityForm(Coefficients->ViscForm)
                                   : HasConductivityForm(Coefficients->CondForm))) {
    if (SetErrorIfNone(ErrSubstanceDataUnavailable)) SetErrorArg(1, missing);
    return IdealGasTransportFailed;
  }
  if (Quiet || ErrorState > 0) return IdealGasTransportFailed;
  Extended T = in[0];
  PropArgToSI(IndicatorT, T);
  const IdealGasCoefficientRec& r = *Coefficients;
  Extended value = viscosity ? ViscosityByForm(r, T) : ConductivityByForm(r, T);
  if (ErrorState > 0) return IdealGasTransportFailed;
  const Extended low = viscosity ? r.ViscTmin : r.CondTmin;
  const Extended high = viscosity ? r.ViscTmax : r.CondTmax;
  if (T < low || T > high) {
    WarnTransportRange(
        low, high, T,
        std::string(viscosity ? " for Viscosity of " : " for Conductivity of ") + r.SpeciesName);
  }
  PropResultFromSI(viscosity ? 9 : 10, value);
  return value;
}

Extended IdealGasFluid::Viscosity(const PropertyInputs& in) { return TransportProperty(in, true); }

Extended IdealGasFluid::Conductivity(const PropertyInputs& in) {
  return TransportProperty(in, false);
}

Extended IdealGasFluid::Prandtl(const PropertyInputs& in) {
  if (!TemperatureIsTheOnlyInput("ideal gas Prandtl", PrandtlHelp)) return UnavailableProperty;
  if (!Coefficients) {
    if (SetErrorIfNone(ErrSubstanceDataUnavailable)) SetErrorArg(1, "Prandtl number");
    return UnavailableProperty;
  }
  if (Quiet || ErrorState > 0) return UnavailableProperty;
  const Extended mu = Viscosity(in);
  Extended k = ErrorState > 0 ? 1 : Conductivity(in);
  Extended cp = ErrorState > 0 ? 1 : SpecHeat(in);
  if (ErrorState > 0) return UnavailableProperty;
  if (UnitSettings.Units == SI && UnitSettings.EUnits == kJoule) k /= 1000;
  if (MolarBasis) cp /= MolarMassValue;
  return cp * mu / k;
}

}  // namespace zol
