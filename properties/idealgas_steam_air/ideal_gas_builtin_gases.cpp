// The 22 built-in gas species.  A species differs from Air only in its
// constants, its coefficient record and its enthalpy and entropy functions of
// temperature; the heat capacity behind these comes in three forms: a
// polynomial (18 species), a constant (helium and argon) and the hyperbolic
// form of GERG-2004 (n-octane and n-hexane, which compute cp itself too).
#include <cmath>
#include <memory>

#include "core/error_state.h"
#include "core/guarded_math.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/ideal_gas_fluid.h"

namespace zol {

namespace {

// H = integral of cp dT and S = integral of cp/T dT of the polynomial, per kmol.
Extended PolynomialEnthalpy(const CpPolynomial& p, Extended T) {
  return T * (p.c0 + T * (p.c1 / 2 + T * (p.c2 / 3 + T * (p.c3 / 4 + T * p.c4 / 5)))) +
         p.d1 * std::log(T) - p.d2 / T;
}

Extended PolynomialEntropy(const CpPolynomial& p, Extended T) {
  return p.c0 * SafeLn(T) + T * (p.c1 + T * (p.c2 / 2 + T * (p.c3 / 3 + T * p.c4 / 4))) - p.d1 / T -
         p.d2 / (2 * T * T);
}

class PolynomialSpecies : public IdealGasFluid {
 public:
  Extended IdealGasEnthalpyOfT(Extended T) override {
    WarnOutsideRange(T, Gas->EnthalpyRange);
    return PerBasis(PolynomialEnthalpy(Gas->EnthalpyCp, T)) + hOffset;
  }
  Extended IdealGasEntropyOfT(Extended T) override {
    WarnOutsideRange(T, Gas->EntropyRange);
    return PerBasis(PolynomialEntropy(Gas->EntropyCp, T)) + sOffset;
  }

 private:
  Extended PerBasis(Extended molar) const { return MolarBasis ? molar : molar / MolarMassValue; }
};

class ConstantCpSpecies : public IdealGasFluid {
 public:
  Extended IdealGasEnthalpyOfT(Extended T) override {
    WarnOutsideRange(T, Gas->EnthalpyRange);
    return PerBasis(Gas->ConstantCp * (T - Tref)) + hOffset;
  }
  Extended IdealGasEntropyOfT(Extended T) override {
    WarnOutsideRange(T, Gas->EntropyRange);
    return PerBasis(Gas->ConstantCp * SafeLn(T / Tref)) + sOffset;
  }

 private:
  Extended PerBasis(Extended molar) const { return MolarBasis ? molar : molar / MolarMassValue; }
};

// f(u) = u coth u - ln sinh u and g(u) = u tanh u - ln cosh u, whose
// derivatives give the entropy of the sinh and cosh terms.
Extended SinhEntropyTerm(Extended u) { return u / std::tanh(u) - std::log(std::sinh(u)); }
Extended CoshEntropyTerm(Extended u) { return u * std::tanh(u) - std::log(std::cosh(u)); }

class HyperbolicSpecies : public IdealGasFluid {
 public:
  Extended IdealGasEnthalpyOfT(Extended T) override {
    WarnOutsideRange(T, Gas->EnthalpyRange);
    const CpHyperbolic& k = Gas->Hyperbolic;
    auto coth = [](Extended u) { return 1 / std::tanh(u); };
    return Rgas * (k.A * (T - Tref) + k.B * k.C * (coth(k.C / T) - coth(k.C / Tref)) -
                   k.D * k.E * (std::tanh(k.E / T) - std::tanh(k.E / Tref)) +
                   k.F * k.G * (coth(k.G / T) - coth(k.G / Tref))) +
           hOffset;
  }
  Extended IdealGasEntropyOfT(Extended T) override {
    WarnOutsideRange(T, Gas->EntropyRange);
    const CpHyperbolic& k = Gas->Hyperbolic;
    return Rgas * (k.A * std::log(T / Tref) +
                   k.B * (SinhEntropyTerm(k.C / T) - SinhEntropyTerm(k.C / Tref)) -
                   k.D * (CoshEntropyTerm(k.E / T) - CoshEntropyTerm(k.E / Tref)) +
                   k.F * (SinhEntropyTerm(k.G / T) - SinhEntropyTerm(k.G / Tref))) +
           sOffset;
  }

  Extended SpecHeat(const PropertyInputs& in) override {
    if (!TemperatureIsTheOnlyInput("ideal gas SpecHeat", 139)) return UnavailableProperty;
    Extended T = 0;
    if (!InputTemperatureInKelvin(in[0], T) || Quiet || ErrorState > 0) return 1;
    // The enthalpy's range, both sides, only for a call that may warn.
    WarnOutsideRange(T, Gas->EnthalpyRange);
    const CpHyperbolic& k = Gas->Hyperbolic;
    const Extended x = k.C / T, y = k.E / T, z = k.G / T;
    const Extended sx = x / std::sinh(x), cy = y / std::cosh(y), sz = z / std::sinh(z);
    return SpecHeatToUserUnits(Rgas * (k.A + k.B * sx * sx + k.D * cy * cy + k.F * sz * sz));
  }
};

template <class Species>
PropertyObjectPtr MakeSpecies(std::int32_t speciesCode) {
  auto species = std::make_unique<Species>();
  species->SetUp(speciesCode);
  return species;
}

PropertyObjectPtr MakeSpeciesOfCode(std::int32_t speciesCode) {
  switch (IdealGasConstantsOf(speciesCode).Form) {
    case HeatCapacityForm::Constant: return MakeSpecies<ConstantCpSpecies>(speciesCode);
    case HeatCapacityForm::Hyperbolic: return MakeSpecies<HyperbolicSpecies>(speciesCode);
    default: return MakeSpecies<PolynomialSpecies>(speciesCode);
  }
}

}  // namespace

PropertyObjectPtr InitIdealGasCH4() { return MakeSpeciesOfCode(202); }
PropertyObjectPtr InitIdealGasC2H6() { return MakeSpeciesOfCode(203); }
PropertyObjectPtr InitIdealGasC3H8() { return MakeSpeciesOfCode(204); }
PropertyObjectPtr InitIdealGasC4H10() { return MakeSpeciesOfCode(205); }
PropertyObjectPtr InitIdealGasN2() { return MakeSpeciesOfCode(206); }
PropertyObjectPtr InitIdealGasO2() { return MakeSpeciesOfCode(207); }
PropertyObjectPtr InitIdealGasCO2() { return MakeSpeciesOfCode(208); }
PropertyObjectPtr InitIdealGasCO() { return MakeSpeciesOfCode(209); }
PropertyObjectPtr InitIdealGasH2() { return MakeSpeciesOfCode(210); }
PropertyObjectPtr InitIdealGasH2O() { return MakeSpeciesOfCode(211); }
PropertyObjectPtr InitIdealGasNO2() { return MakeSpeciesOfCode(212); }
PropertyObjectPtr InitIdealGasSO2() { return MakeSpeciesOfCode(213); }
PropertyObjectPtr InitIdealGasNO() { return MakeSpeciesOfCode(214); }
PropertyObjectPtr InitIdealGasC2H4() { return MakeSpeciesOfCode(215); }
PropertyObjectPtr InitIdealGasC2H2() { return MakeSpeciesOfCode(216); }
PropertyObjectPtr InitIdealGasC8H18() { return MakeSpeciesOfCode(217); }
PropertyObjectPtr InitIdealGasC6H14() { return MakeSpeciesOfCode(218); }
PropertyObjectPtr InitIdealGasC2H5OH() { return MakeSpeciesOfCode(219); }
PropertyObjectPtr InitIdealGasC5H12() { return MakeSpeciesOfCode(220); }
PropertyObjectPtr InitIdealGasHe() { return MakeSpeciesOfCode(221); }
PropertyObjectPtr InitIdealGasAr() { return MakeSpeciesOfCode(222); }
PropertyObjectPtr InitIdealGasCH3OH() { return MakeSpeciesOfCode(223); }

}  // namespace zol
