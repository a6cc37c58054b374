// The IAPWS-95 equation of water against the release's verification tables
// (Tables 6, 7 and 8, read from tests/fixtures/iapws95) and against values
// computed independently in 40-digit arithmetic, with the formulation's gas
// constant 0.46151805.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/iapws95_coefficients.h"
#include "properties/helmholtz/iapws95_terms.h"
#include "properties/helmholtz/iapws95_water.h"
#include "tests/properties/helmholtz/iapws95_formulas.h"
#include "tests/support/csv_fixture.h"

namespace zol {
namespace {

using test::CsvRow;
using test::HalfUnitInLastDigit;
using test::ReadCsvFixture;
using test::ToExtended;

Extended TauOf(const CsvRow& row) { return Iapws95.Tc / ToExtended(row.at("T_K")); }
Extended DeltaOf(const CsvRow& row) { return ToExtended(row.at("rho_kg_m3")) / Iapws95.rhoc; }

Extended Member(const HelmholtzTerms& t, const std::string& derivative) {
  if (derivative == "phi") return t.value;
  if (derivative == "phi_delta") return t.delta;
  if (derivative == "phi_deltadelta") return t.deltaDelta;
  if (derivative == "phi_tau") return t.tau;
  if (derivative == "phi_tautau") return t.tauTau;
  if (derivative == "phi_deltatau") return t.deltaTau;
  ADD_FAILURE() << "unknown derivative " << derivative;
  return 0;
}

TEST(Iapws95Equation, ReleaseTable6BothPartsWithAllDerivatives) {
  const auto rows = ReadCsvFixture("iapws95/check_table6_helmholtz.csv");
  ASSERT_EQ(rows.size(), 12u);
  for (const CsvRow& row : rows) {
    const HelmholtzTerms ideal = Iapws95IdealGas(TauOf(row), DeltaOf(row), WantAllTerms);
    const HelmholtzTerms residual = Iapws95Residual(TauOf(row), DeltaOf(row), WantAllTerms);
    const std::string& name = row.at("derivative");
    // The 500 K point is printed to 14 digits, the near-critical one to 9.
    const bool release = row.at("T_K") == "500";
    for (const auto& [column, terms] :
         {std::pair{"ideal_gas_part", ideal}, std::pair{"residual_part", residual}}) {
      const std::string& printed = row.at(column);
      const Extended expected = ToExtended(printed);
      const Extended got = Member(terms, name);
      const Extended tolerance = expected == 0 ? 0
                                 : release     ? 1E-13L * std::fabs(expected)
                                               : HalfUnitInLastDigit(printed);
      EXPECT_LE(std::fabs(got - expected), tolerance)
          << row.at("T_K") << " K " << name << " " << column << ": " << double(got);
    }
  }
}

TEST(Iapws95Equation, ReleaseTable7SinglePhaseStates) {
  const auto rows = ReadCsvFixture("iapws95/check_table7_single_phase.csv");
  ASSERT_EQ(rows.size(), 11u);
  for (const CsvRow& row : rows) {
    const test::EquationProperties e =
        test::Iapws95Properties(ToExtended(row.at("T_K")), ToExtended(row.at("rho_kg_m3")));
    const std::string at = row.at("T_K") + " K, " + row.at("rho_kg_m3");
    for (const auto& [column, got] : {std::pair{"p_MPa", e.p / 1000}, std::pair{"cv_kJ_kgK", e.cv},
                                      std::pair{"w_m_s", e.w}, std::pair{"s_kJ_kgK", e.s}}) {
      const std::string& printed = row.at(column);
      EXPECT_LE(std::fabs(got - ToExtended(printed)), HalfUnitInLastDigit(printed))
          << at << " " << column << ": " << double(got);
    }
  }
}

TEST(Iapws95Equation, AgreesWithTheFortyDigitEvaluation) {
  const auto rows = ReadCsvFixture("iapws95/computed_reference.csv");
  ASSERT_EQ(rows.size(), 16u);
  for (const CsvRow& row : rows) {
    const Extended T = ToExtended(row.at("T_K"));
    const Extended rho = ToExtended(row.at("rho_kg_m3"));
    const HelmholtzTerms ideal =
        Iapws95IdealGas(TauOf(row), DeltaOf(row), WantValue | WantTau | WantTauTau);
    const HelmholtzTerms residual = Iapws95Residual(TauOf(row), DeltaOf(row), WantAllTerms);
    const test::EquationProperties e =
        test::PropertiesFromTerms(T, rho, Iapws95.R, ideal, residual);
    const bool nearCritical = row.at("T_K") == "647";
    const bool triplePoint = row.at("T_K") == "273.16";
    const std::pair<const char*, Extended> values[] = {{"p_MPa", e.p / 1000},
                                                       {"u_kJ_kg", e.u},
                                                       {"h_kJ_kg", e.h},
                                                       {"s_kJ_kgK", e.s},
                                                       {"cv_kJ_kgK", e.cv},
                                                       {"cp_kJ_kgK", e.cp},
                                                       {"w_m_s", e.w},
                                                       {"phir", residual.value},
                                                       {"phir_delta", residual.delta},
                                                       {"phir_deltadelta", residual.deltaDelta},
                                                       {"phir_tau", residual.tau},
                                                       {"phir_tautau", residual.tauTau},
                                                       {"phir_deltatau", residual.deltaTau}};
    for (const auto& [column, got] : values) {
      const Extended expected = ToExtended(row.at(column));
      const std::string name = column;
      Extended tolerance = (nearCritical ? 1E-10L : 1E-12L) * std::fabs(expected);
      // u and s are about 0 at the triple point, where they set their zero,
      // and so are h and p next to their terms: 1 + delta alphar_delta is
      // 5E-6 there, so p takes the error of 80-bit sums (1E-17 in
      // alphar_delta) 2E5 times over, about 2E-11 of itself.  They are held
      // to 1E-12 kJ/kg, and p to 1E-15 of rho R T.
      if (triplePoint) {
        if (name == "u_kJ_kg" || name == "s_kJ_kgK" || name == "h_kJ_kg") tolerance = 1E-12L;
        if (name == "p_MPa") tolerance = 1E-15L * rho * Iapws95.R * T / 1000;
      }
      EXPECT_LE(std::fabs(got - expected), tolerance)
          << row.at("T_K") << " K, " << row.at("rho_kg_m3") << " " << name << ": " << double(got);
    }
  }
}

// The water type keeps the numerical second derivatives in its slots; the
// other derivatives of step 1E-4 follow as closely.  (NumDerivTau, of step
// 1E-3, misses by up to 6E-6 in the dilute vapour.)
TEST(Iapws95Equation, NumericalDerivativeSlotsFollowTheAnalyticOnes) {
  SteamIapws95 water;
  for (const CsvRow& row : ReadCsvFixture("iapws95/computed_reference.csv")) {
    if (row.at("T_K") == "647") continue;  // too near the critical point
    const Extended tau = TauOf(row);
    const Extended delta = DeltaOf(row);
    const HelmholtzTerms r = Iapws95Residual(tau, delta, WantAllTerms);
    const HelmholtzTerms i = Iapws95IdealGas(tau, delta, WantAllTerms);
    const std::pair<Extended, Extended> pairs[] = {
        {water.AlphaR_deltadelta(tau, delta), r.deltaDelta},
        {water.AlphaR_tautau(tau, delta), r.tauTau},
        {NumDerivDelta(water, tau, delta), r.delta},
        {NumDerivDeltaTau(water, tau, delta), r.deltaTau},
        {NumDeriv0Tau(water, tau, delta), i.tau},
        {NumDeriv0TauTau(water, tau, delta), i.tauTau}};
    for (size_t k = 0; k < std::size(pairs); ++k) {
      const auto [numerical, analytic] = pairs[k];
      EXPECT_LE(std::fabs(numerical - analytic), 1E-6L * std::fabs(analytic))
          << row.at("T_K") << " K, " << row.at("rho_kg_m3") << ", derivative " << k;
    }
  }
}

// The Gibbs energy g = h - T s per R T, and the pressure, of a density at T.
struct PhaseValues {
  Extended p, g, dp, dg;  // with their derivatives by rho
};

PhaseValues PhaseAt(Extended T, Extended rho) {
  const Extended tau = Iapws95.Tc / T;
  const Extended delta = rho / Iapws95.rhoc;
  const HelmholtzTerms i = Iapws95IdealGas(tau, delta, WantValue | WantDelta);
  const HelmholtzTerms r = Iapws95Residual(tau, delta, WantValue | WantDelta | WantDeltaDelta);
  const Extended RT = Iapws95.R * T;
  return {rho * RT * (1 + delta * r.delta), 1 + i.value + r.value + delta * r.delta,
          RT * (1 + 2 * delta * r.delta + delta * delta * r.deltaDelta),
          (i.delta + 2 * r.delta + delta * r.deltaDelta) / Iapws95.rhoc};
}

// Evaluating at the printed densities is not enough: at 275 K the liquid is
// so stiff that the 9-digit density is 3.4E-4 off in pressure.  Newton on
// both densities for equal pressure and equal Gibbs energy, from the printed
// ones.
TEST(Iapws95Equation, ReleaseTable8PhaseEquilibrium) {
  const auto rows = ReadCsvFixture("iapws95/check_table8_saturation.csv");
  ASSERT_EQ(rows.size(), 3u);
  for (const CsvRow& row : rows) {
    const Extended T = ToExtended(row.at("T_K"));
    Extended rhoL = ToExtended(row.at("rho_liq_kg_m3"));
    Extended rhoV = ToExtended(row.at("rho_vap_kg_m3"));
    for (int it = 0; it < 50; ++it) {
      const PhaseValues l = PhaseAt(T, rhoL);
      const PhaseValues v = PhaseAt(T, rhoV);
      // (l.dp, -v.dp; l.dg, -v.dg) (dL, dV) = -(l.p - v.p, l.g - v.g)
      const Extended f1 = l.p - v.p, f2 = l.g - v.g;
      const Extended det = -l.dp * v.dg + v.dp * l.dg;
      const Extended dL = (-f1 * -v.dg + v.dp * -f2) / det;
      const Extended dV = (l.dp * -f2 - l.dg * -f1) / det;
      rhoL += dL;
      rhoV += dV;
      if (std::fabs(dL / rhoL) < 1E-17L && std::fabs(dV / rhoV) < 1E-17L) break;
    }
    const test::EquationProperties liquid = test::Iapws95Properties(T, rhoL);
    const test::EquationProperties vapour = test::Iapws95Properties(T, rhoV);
    const std::pair<const char*, Extended> values[] = {
        {"p_sat_MPa", liquid.p / 1000}, {"rho_liq_kg_m3", rhoL},   {"rho_vap_kg_m3", rhoV},
        {"h_liq_kJ_kg", liquid.h},      {"h_vap_kJ_kg", vapour.h}, {"s_liq_kJ_kgK", liquid.s},
        {"s_vap_kJ_kgK", vapour.s}};
    for (const auto& [column, got] : values) {
      const std::string& printed = row.at(column);
      EXPECT_LE(std::fabs(got - ToExtended(printed)), HalfUnitInLastDigit(printed))
          << row.at("T_K") << " K " << column << ": " << double(got);
    }
    EXPECT_NEAR(double(liquid.p / vapour.p), 1.0, 1E-9);
  }
}

}  // namespace
}  // namespace zol
