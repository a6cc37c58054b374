#include "properties/idealgas_steam_air/air_fluid.h"

#include <cmath>
#include <memory>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "properties/idealgas_steam_air/family_constructors.h"

namespace zol {

namespace {

const AirHeatCapacity& A = AirCp;

// The two correlations meet here: the enthalpy at 2000 K, the entropy at
// 300 K.  Below 10 K both are a token |T| x 0.001.
constexpr Extended EnthalpyJoin = 2000;
constexpr Extended EntropyJoin = 300;
constexpr Extended LowestTemperature = 10;
constexpr Extended TokenPerKelvin = 0.001L;
// From here up the heat capacity is the enthalpy's difference quotient.
constexpr Extended HighSpecHeatFrom = 2002;
constexpr Extended HighSpecHeatStep = 0.1L;

// The high-temperature fit integrated: h(T) = integral of cp dT (kJ/kg) and
// s(T) = integral of cp/T dT (kJ/kg-K).
Extended HighEnthalpy(Extended T) {
  const Extended rootT = SafeSqrt(T);
  return -A.a1 / (2 * T * T) - A.a2 / T - 2 * A.a3 / rootT + A.a4 * std::log(T) + 2 * A.a5 * rootT +
         A.a6 * T + A.a7 * T * T / 2;
}

Extended HighEntropy(Extended T) {
  const Extended rootT = std::sqrt(T);
  return -A.a1 / (3 * T * T * T) - A.a2 / (2 * T * T) - A.a3 / (1.5L * T * rootT) - A.a4 / T -
         2 * A.a5 / rootT + A.a6 * std::log(T) + A.a7 * T;
}

// The Lemmon heat capacity integrated, over R: H0 = integral of cp/R dT and
// S0 = integral of cp/(R T) dT.
Extended LemmonH0(Extended T) {
  const Extended u = A.theta1 / T, v = A.theta2 / T, w = A.theta3 / T;
  return A.N1 * T + A.N2 * T * T / 2 + A.N3 * T * T * T / 3 + A.N4 * T * T * T * T / 4 -
         2 * A.N5 / std::sqrt(T) + A.N6 * A.theta1 / std::expm1(u) +
         A.N7 * A.theta2 / std::expm1(v) - A.N8 * A.theta3 / (2.0L / 3 * std::exp(-w) + 1);
}

Extended LemmonS0(Extended T) {
  const Extended u = A.theta1 / T, v = A.theta2 / T, w = A.theta3 / T;
  const Extended eu = std::expm1(u), ev = std::expm1(v), ew = std::exp(-w);
  return A.N1 * std::log(T) + A.N2 * T + A.N3 * T * T / 2 + A.N4 * T * T * T / 3 -
         2.0L / 3 * A.N5 / (T * std::sqrt(T)) + A.N6 * (u * (eu + 1) / eu - std::log(eu)) +
         A.N7 * (v * (ev + 1) / ev - std::log(ev)) +
         A.N8 * (std::log(2 * ew + 3) + 2 * w * ew / (2 * ew + 3));
}

Extended LemmonCpOverR(Extended T) {
  const Extended u = A.theta1 / T, v = A.theta2 / T, w = A.theta3 / T;
  const Extended eu = std::expm1(u), ev = std::expm1(v), ew = std::exp(-w);
  const Extended third = 2.0L / 3 * ew + 1;
  return A.N1 + A.N2 * T + A.N3 * T * T + A.N4 * T * T * T + A.N5 / (T * std::sqrt(T)) +
         A.N6 * u * u * (eu + 1) / (eu * eu) + A.N7 * v * v * (ev + 1) / (ev * ev) +
         2.0L / 3 * A.N8 * w * w * ew / (third * third);
}

// The values at the joins, which every call below them needs.
const Extended HighEnthalpyAtJoin = HighEnthalpy(EnthalpyJoin);
const Extended LemmonH0AtJoin = LemmonH0(EnthalpyJoin);
const Extended HighEntropyAtJoin = HighEntropy(EntropyJoin);
const Extended LemmonS0AtJoin = LemmonS0(EntropyJoin);

}  // namespace

Extended AirHighTemperatureEnthalpy(Extended T) { return HighEnthalpy(T); }

Extended AirFluid::IdealGasEnthalpyOfT(Extended T) {
  Extended h = 0;
  if (T < LowestTemperature) {
    h = std::fabs(T) * TokenPerKelvin;
  } else if (T > EnthalpyJoin) {
    h = HighEnthalpy(T);
  } else {
    h = HighEnthalpyAtJoin + RgasPerKg() * (LemmonH0(T) - LemmonH0AtJoin);
  }
  if (MolarBasis) h *= MolarMassValue;
  WarnOutsideRange(T, Gas->EnthalpyRange);
  return h + hOffset;
}

Extended AirFluid::IdealGasEntropyOfT(Extended T) {
  Extended s = 0;
  if (T < LowestTemperature) {
    s = std::fabs(T) * TokenPerKelvin;
  } else if (T > EntropyJoin) {
    s = HighEntropy(T);
  } else {
    s = HighEntropyAtJoin + RgasPerKg() * (LemmonS0(T) - LemmonS0AtJoin);
  }
  if (MolarBasis) s *= MolarMassValue;
  WarnOutsideRange(T, Gas->EntropyRange);
  return s + sOffset;
}

Extended AirFluid::SpecHeat(const PropertyInputs& in) {
  if (!TemperatureIsTheOnlyInput("ideal gas SpecHeat", 139)) return UnavailableProperty;
  Extended T = 0;
  if (!InputTemperatureInKelvin(in[0], T) || Quiet || ErrorState > 0) return 1;
  Extended cp = 0;
  if (T >= HighSpecHeatFrom) {
    cp = (IdealGasEnthalpyOfT(T + HighSpecHeatStep) - IdealGasEnthalpyOfT(T - HighSpecHeatStep)) /
         (2 * HighSpecHeatStep);
  } else {
    cp = Rgas * LemmonCpOverR(T);
  }
  return SpecHeatToUserUnits(cp);
}

PropertyObjectPtr InitIdealGasAir() {
  auto air = std::make_unique<AirFluid>();
  air->SetUp(AirSpeciesCode);
  return air;
}

}  // namespace zol
