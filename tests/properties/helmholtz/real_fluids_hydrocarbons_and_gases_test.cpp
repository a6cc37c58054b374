// The real fluids Ethylene to Benzene: their equations against the check
// values of the data files, their ideal-gas forms, constants, states,
// saturation ancillaries, surface tension and set A transport.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/form_fluid.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/residual_evaluator.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"
#include "tests/support/csv_fixture.h"

namespace zol {
namespace {

const std::map<std::string, test::FluidInit> kHydrocarbonsAndGases = {
    {"Ethylene", InitHelmholtzEthylene},
    {"n-Pentane", InitHelmholtzNPentane},
    {"Isopentane", InitHelmholtzIsopentane},
    {"Propylene", InitHelmholtzPropylene},
    {"RC318", InitHelmholtzRC318},
    {"Methanol", InitHelmholtzMethanol},
    {"Hydrogen", InitHelmholtzHydrogen},
    {"CarbonMonoxide", InitHelmholtzCarbonMonoxide},
    {"n-Hexane", InitHelmholtzNHexane},
    {"Xenon", InitHelmholtzXenon},
    {"n-Octane", InitHelmholtzNOctane},
    {"SulfurHexafluoride", InitHelmholtzSulfurHexafluoride},
    {"n-Heptane", InitHelmholtzNHeptane},
    {"Krypton", InitHelmholtzKrypton},
    {"n-Dodecane", InitHelmholtzNDodecane},
    {"Fluorine", InitHelmholtzFluorine},
    {"Toluene", InitHelmholtzToluene},
    {"R227ea", InitHelmholtzR227ea},
    {"n-Nonane", InitHelmholtzNNonane},
    {"n-Decane", InitHelmholtzNDecane},
    {"ParaHydrogen", InitHelmholtzParaHydrogen},
    {"Acetone", InitHelmholtzAcetone},
    {"SulfurDioxide", InitHelmholtzSulfurDioxide},
    {"Benzene", InitHelmholtzBenzene},
};

// Slots 39 and 42 of their own; every other fluid here takes the numerical
// derivatives.
bool AnalyticFirstDerivatives(const std::string& name) {
  return name == "Xenon" || name == "Isopentane" || name == "Ethylene" || name == "Methanol";
}

std::unique_ptr<FormFluid> MakeHydrocarbonOrGas(const std::string& name) {
  return test::MakeFluid<FormFluid>(kHydrocarbonsAndGases, name);
}

using test::Inputs;
using test::Near;
using RealFluidsXenonToHexane = test::RealFluidTest;

// The equations at the file's states, at ZOL's reduced variables; the second
// derivatives through numerical first ones carry the truncation of both
// differences.  The ideal-gas heat capacity against the equation's own,
// within twice the largest relative difference found where the fluid
// carries another ideal-gas part.
TEST_F(RealFluidsXenonToHexane, EquationsGiveTheCheckValuesOfTheDataFiles) {
  const std::map<std::string, double> otherIdealPart = {
      {"Ethylene", 8E-5},       {"RC318", 1E-4},     {"n-Pentane", 3E-4},
      {"CarbonMonoxide", 1E-3}, {"Propylene", 5E-3}, {"SulfurHexafluoride", 8E-4},
      {"Isopentane", 1.5E-3},   {"Methanol", 2E-3},  {"n-Hexane", 1.6E-2},
      {"R227ea", 3E-2}};
  int rows = 0;
  for (const test::CsvRow& row : test::ReadCsvFixture("check_values.csv")) {
    const std::string name = row.at("fluid");
    if (!kHydrocarbonsAndGases.contains(name)) continue;
    ++rows;
    test::CheckTolerances tolerance;
    if (!AnalyticFirstDerivatives(name)) {
      tolerance.first = 2E-6;
      tolerance.tautau = 2E-5;
    }
    const auto other = otherIdealPart.find(name);
    tolerance.cv0 = other == otherIdealPart.end() ? 5E-6 : other->second;
    test::ExpectCheckRow(*MakeHydrocarbonOrGas(name), row, tolerance);
  }
  EXPECT_EQ(rows, 72);
}

// Where the numerical first tau derivative (steps of 1E-3) is differenced
// again (steps of 1E-4), the second derivative carries their truncation: up
// to 1.6E-5 at the dense supercritical rows of these fluids, whose terms in
// tau^14.5 and tau^12 bend hard.  The values are that nested difference of
// the published sum, evaluated in 40-digit arithmetic (a python3 one-off),
// with the exact second derivative beside them for scale.
TEST_F(RealFluidsXenonToHexane, SecondTauDerivativeIsTheNestedDifference) {
  struct Case {
    const char* fluid;
    Extended nested, exact;  // tau^2 d2AlphaR/dtau2
  };
  const Case cases[] = {
      {"CarbonMonoxide", -0.91579953834644878L, -0.9157864819571091L},
      {"SulfurHexafluoride", -1.3777929070409379L, -1.3777780634182075L},
      {"Krypton", -0.84104675493068729L, -0.84103758115936743L},
      {"Fluorine", -1.0118898070604882L, -1.0118734994511309L},
  };
  int checked = 0;
  for (const test::CsvRow& row : test::ReadCsvFixture("check_values.csv")) {
    if (row.at("point") != "dense supercritical") continue;
    for (const Case& c : cases) {
      if (row.at("fluid") != c.fluid) continue;
      auto f = MakeHydrocarbonOrGas(c.fluid);
      const Extended te = test::ToExtended(row.at("tau"));
      const Extended tau = te * f->Tcrit / f->Equation->T_red;
      const Extended delta = test::ToExtended(row.at("delta")) * f->vcrit * f->Equation->rho_red;
      const Extended got = tau * tau * f->AlphaR_tautau(tau, delta);
      EXPECT_TRUE(Near(got, c.nested, 1E-10)) << c.fluid;
      EXPECT_FALSE(Near(got, c.exact, 1E-5)) << c.fluid;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 4);
}

TEST_F(RealFluidsXenonToHexane, IdealAndResidualIdentities) {
  for (const auto& [name, init] : kHydrocarbonsAndGases) {
    auto f = MakeHydrocarbonOrGas(name);
    const Extended tau = 1.3L, delta = 0.7L;
    // To the rounding of a double sum of about 10.
    EXPECT_NEAR(double(f->Alpha0(tau, 2 * delta) - f->Alpha0(tau, delta)), std::log(2.0), 1E-13)
        << name;
    // The d = 0 terms of RC318 cancel in pairs, to the rounding of the sum.
    EXPECT_NEAR(double(f->AlphaR(tau, 0)), 0, 1E-18) << name;
  }
  // Form C at its reference point: T0 and delta0 = vcrit P0 M/(R T0).
  auto isopentane = MakeHydrocarbonOrGas("Isopentane");
  auto atReference = [](FormFluid& f, Extended T0, Extended P0) {
    const Extended delta0 = f.vcrit * P0 * f.Mmolar / (f.Rmolar * T0);
    return f.Alpha0(f.Tcrit / T0, delta0);
  };
  EXPECT_NEAR(double(atReference(*isopentane, 298.15L, 1)), -1, 1E-15);
  auto rc318 = MakeHydrocarbonOrGas("RC318");
  const Extended R = rc318->Rmolar;
  EXPECT_NEAR(double(atReference(*rc318, 273.15L, 1)),
              double(63304.96671L / (R * 273.15L) - 325.3113813L / R - 1), 1E-13);
  EXPECT_EQ(FluidCoefficients("ideal_kelvin", "n-Dodecane")[0], 22.085L);
  // The analytic slot 41 against the central difference.
  for (const char* name : {"Ethylene", "Methanol", "Xenon", "Krypton"}) {
    auto f = MakeHydrocarbonOrGas(name);
    const Extended tau = 1.2L, delta = 0.5L, h = 1E-4L;
    const Extended central = (f->Alpha0(tau + h, delta) - f->Alpha0(tau - h, delta)) / (2 * h);
    EXPECT_TRUE(Near(f->Alpha0_tau(tau, delta), central, 1E-7)) << name;
  }
  // Xenon's ideal part is one expression on both sides of delta_s.
  auto xenon = MakeHydrocarbonOrGas("Xenon");
  const Extended deltaS = 1.011086L, eps = 1E-9L;
  EXPECT_NEAR(double(xenon->Alpha0(1.05L, deltaS + eps) - xenon->Alpha0(1.05L, deltaS - eps)),
              double(std::log((deltaS + eps) / (deltaS - eps))), 1E-15);
  EXPECT_EQ(xenon->Alpha0(1, 0), xenon->Alpha0(1, 1E-6L));
}

// The evaluator's own first derivatives of every term kind, also where the
// fluid's slots take the numerical ones, at the file's tau and delta.
TEST(ResidualEvaluator, FirstDerivativesOfEveryKind) {
  int rows = 0;
  for (const test::CsvRow& row : test::ReadCsvFixture("check_values.csv")) {
    const std::string name = row.at("fluid");
    if (!kHydrocarbonsAndGases.contains(name)) continue;
    ++rows;
    auto col = [&](const char* c) { return test::ToExtended(row.at(c)); };
    const HelmholtzTerms t = SumResidualTerms(FindResidualEquation(name)->terms, col("tau"),
                                              col("delta"), WantValue | WantDelta | WantTau);
    EXPECT_TRUE(Near(t.delta, col("alphar_delta"), 1E-12)) << name;
    EXPECT_TRUE(Near(t.tau, col("alphar_tau"), 1E-12)) << name;
  }
  EXPECT_EQ(rows, 72);
}

// A W term's derivative by tau is the term times a 0.998480657603.
TEST(ResidualEvaluator, DoubleExponentialTauDerivative) {
  const ResidualEquation* methanol = FindResidualEquation("Methanol");
  ASSERT_NE(methanol, nullptr);
  int checked = 0;
  for (const ResidualTerm& term : methanol->terms) {
    if (term.kind != ResidualKind::DoubleExponential) continue;
    ++checked;
    const HelmholtzTerms t = SumResidualTerms({&term, 1}, 1.1L, 0.9L, WantValue | WantTau);
    EXPECT_TRUE(Near(t.tau, t.value * term.a * 0.998480657603L, 1E-15));
  }
  EXPECT_EQ(checked, 8);
}

TEST_F(RealFluidsXenonToHexane, Constants) {
  struct Case {
    const char* fluid;
    Extended (PropertyObject::*op)();
    Extended expected;
    double tolerance;
  };
  const Case cases[] = {
      {"Krypton", &PropertyObject::v_crit, 1 / (10.834L * 83.80423L), 1E-15},
      {"n-Octane", &PropertyObject::v_crit, 0.004261275L, 1E-15},
      {"Benzene", &PropertyObject::Enthalpy_fusion, 126.306141L, 1E-8},
      {"Toluene", &PropertyObject::sigma_LJ, 5.932E-10L, 1E-15},
      {"Toluene", &PropertyObject::ek_LJ, 377, 1E-15},
  };
  for (const Case& c : cases) {
    auto f = MakeHydrocarbonOrGas(c.fluid);
    EXPECT_TRUE(Near((f.get()->*c.op)(), c.expected, c.tolerance)) << c.fluid;
    EXPECT_EQ(ErrorState, 0) << c.fluid;
  }
  for (const char* name : {"R227ea", "Krypton"}) {
    ErrorState = 0;
    EXPECT_EQ(MakeHydrocarbonOrGas(name)->Enthalpy_fusion(), -999) << name;
    EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable) << name;
  }
  // Between the triple point and Tmin: the state computes with the range
  // warning.
  ErrorState = 0;
  auto ethylene = MakeHydrocarbonOrGas("Ethylene");
  Inputs(*ethylene, IndicatorT, IndicatorP);
  EXPECT_GT(ethylene->Volume({103.995L - 273.15L, 1000, 0}), 0);
  EXPECT_EQ(ErrorState, 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("104 < T [K] < 450"), std::string::npos) << warnings.lines[0];
}

// The gas rows of the check values (every T above Tcrit), computed
// independently with ZOL's R, M and ideal-gas parts.
TEST_F(RealFluidsXenonToHexane, SinglePhaseStatesFromTemperatureAndVolume) {
  using Case = test::TvState;
  const Case cases[] = {
      {"Ethylene", 150.375L, 0.0233383121733L, 4930.796642L, 177.4364182L, -0.6157150479L,
       2.183072286L, 367.6846173L},
      {"n-Pentane", 326.85L, 0.0215517241379L, 2807.12953L, 1031.284561L, 2.326060425L,
       3.040949177L, 239.2693522L},
      {"Isopentane", 226.85L, 0.0211865610302L, 2200.72105L, 386.9735358L, 0.1267722939L,
       2.77892198L, 202.8786005L},
      {"Propylene", 273.1665L, 0.0217742398648L, 4552.360166L, 455.0557961L, 0.3712297992L,
       2.552705107L, 323.718834L},
      {"RC318", 309.42L, 0.008064871235L, 2820.780908L, 601.2726152L, 1.984461972L, 1.137877484L,
       151.3960082L},
      {"Methanol", 346.85L, 0.0177622529203L, 7588.225093L, 522.7336014L, 0.1680911936L,
       3.019321577L, 371.4781848L},
      {"Hydrogen", -223.4325L, 0.1599372174L, 1159.269746L, 709.303306L, 20.91664342L, 12.53870115L,
       573.1313253L},
      // With the ideal part fitted to NASA Glenn: the earlier values moved by
      // the integrals of the change of cp0 (30-digit Python).
      {"CarbonMonoxide", -73.86L, 0.0164522616159L, 3298.549219L, 168.942895705L, 5.52411187472L,
       1.23285522695L, 283.410587086L},
      {"n-Hexane", 326.85L, 0.0214416945886L, 2285.617738L, 1022.689484L, 2.275012624L,
       3.039231349L, 210.5993914L},
      {"Xenon", 161.4495L, 0.00453366207824L, 5540.791621L, 34.26784829L, -0.193740096L,
       0.1996669093L, 213.2344993L},
      {"n-Octane", 326.85L, 0.0212856999193L, 1615.172959L, 1018.237017L, 2.233119182L,
       3.098436645L, 167.7772902L},
      {"SulfurHexafluoride", 204.9348L, 0.00673582109659L, 3755.921739L, 147.668288L, 0.2012190651L,
       0.9094296395L, 162.3442506L},
      {"n-Heptane", 326.85L, 0.0215517241379L, 1888.106076L, 1022.176583L, 2.258546379L,
       3.069892497L, 187.4024251L},
      {"Krypton", 41.07L, 0.0054992898767L, 5177.586511L, 27.50558592L, -0.3778629385L,
       0.3120940916L, 227.1820571L},
      {"n-Dodecane", 426.85L, 0.0220706374353L, 1195.002993L, 1316.557489L, 2.639805733L,
       3.297086781L, 145.0063096L},
      {"Fluorine", -56.529L, 0.00843363417305L, 5142.143813L, -60.40677847L, -1.095945724L,
       0.9435355163L, 250.6130936L},
      {"Toluene", 426.85L, 0.0171240703949L, 3089.589968L, 945.6000971L, 1.748171942L, 2.513116753L,
       219.186587L},
      {"R227ea", 201.85L, 0.00841395492813L, 2430.456778L, 318.2509671L, 0.8901920896L,
       1.082800059L, 140.7376178L},
      {"n-Nonane", 326.85L, 0.0215385660237L, 1362.560939L, 704.7685357L, 1.351326448L,
       3.122384021L, 150.4930221L},
      {"n-Decane", 401.85L, 0.0214277796537L, 1480.022935L, 867.2857998L, 1.53897768L, 3.260318265L,
       162.6695435L},
      {"ParaHydrogen", -223.743L, 0.159628418551L, 1152.029175L, 703.9345642L, 20.88856327L,
       12.56802139L, 569.9225163L},
      {"Acetone", 276.85L, 0.0183168997894L, 3311.253508L, 1140.052557L, 3.217740195L, 2.449717506L,
       236.726565L},
      {"SulfurDioxide", 251.85L, 0.00952375798667L, 6156.35441L, 532.7646668L, 1.365562945L,
       0.9323779368L, 266.8426939L},
      {"Benzene", 451.85L, 0.0164046169317L, 4142.293025L, 1052.546945L, 1.982569844L, 2.434062504L,
       255.7332667L},
  };
  for (const Case& c : cases) {
    auto f = MakeHydrocarbonOrGas(c.fluid);
    const std::string name = c.fluid;
    const bool analytic = AnalyticFirstDerivatives(name);
    // h and s through analytic slots 41 and 42 only.
    const bool caloricAnalytic = name == "Xenon" || name == "Ethylene" || name == "Methanol";
    test::ExpectTvState(*f, c, {analytic ? 1E-9 : 2E-6, caloricAnalytic ? 1E-6 : 1E-4, 2E-5});
  }
}

// At 0.8 Tcrit: the ancillary pressure and the saturated volumes, refined
// against the equation where the fluid's ancillary says so, direct where it
// gives the value itself (evaluated independently in Python; the direct ones
// and the pressures to full precision).
TEST_F(RealFluidsXenonToHexane, AncillariesAtFourFifthsOfTheCriticalTemperature) {
  struct Case {
    const char* fluid;
    Extended T, P, vLiquid, vVapor;
    bool liquidDirect = false, vaporDirect = false;
  };
  const Case cases[] = {
      {"Ethylene", -47.27384L, 1160.1551827604912L, 0.00210287812L, 0.0471804429L},
      {"n-Pentane", 102.602L, 625.828816L, 0.00187254825L, 0.0583157902L},
      {"Isopentane", 95.162L, 648.908316L, 0.00187103387L, 0.0549092397L},
      {"Propylene", 19.30592L, 1000.92467L, 0.00193822407L, 0.0474689502L},
      {"RC318", 37.554L, 458.195742L, 0.00069165464L, 0.0244284081L},
      {"Methanol", 137.554L, 1008.79982L, 0.0015055505L, 0.0879781731L},
      {"Hydrogen", -246.634L, 435.824491L, 0.016081823189335345L, 0.18934944010233368L, true, true},
      {"CarbonMonoxide", -166.91L, 840.247981L, 0.00149149975L, 0.0306609085L},
      {"n-Hexane", 133.13L, 520.280339L, 0.00184336346L, 0.0641346525L},
      {"Xenon", -41.358L, 1490.8715748805334L, 0.000412431784L, 0.0079000401L},
      {"n-Octane", 182.306L, 392.37783043866943L, 0.00180406074L, 0.0729655186L, false, true},
      {"SulfurHexafluoride", -18.17144L, 735.679018L, 0.000596585524L, 0.0165919952L},
      {"n-Heptane", 158.954L, 452.251602L, 0.00181567182L, 0.0674253864L},
      {"Krypton", -105.6036L, 1419.4488641450812L, 0.000501891692L, 0.00936746165L},
      {"n-Dodecane", 253.33L, 226.80791153636363L, 0.00179409912L, 0.100566418L, false, true},
      {"Fluorine", -157.6188L, 1260.0460413927674L, 0.000797958051L, 0.0159074947L, false, true},
      {"Toluene", 200.25L, 750.850573L, 0.00147941867L, 0.0470800479L, false, true},
      {"R227ea", 27.61L, 490.348763L, 0.000726458602L, 0.02601714164918956L, false, true},
      {"n-Nonane", 202.49L, 335.589351L, 0.00179369116L, 0.0794837986L},
      {"n-Decane", 221.01L, 292.282113L, 0.00179348744L, 0.0856086857L},
      {"ParaHydrogen", -246.7996L, 432.592858L, 0.016073042538787604L, 0.18897756539511845L, true,
       true},
      {"Acetone", 133.33L, 814.873369L, 0.00154774393L, 0.0581695337L},
      {"SulfurDioxide", 71.362L, 1466.29973L, 0.000816658985L, 0.0253913582L},
      {"Benzene", 176.466L, 964.816637L, 0.00144245802L, 0.0412412684L, false, true},
  };
  for (const Case& c : cases) {
    // The ancillaries, which start the phase equilibrium.
    auto f = MakeHydrocarbonOrGas(c.fluid);
    const Extended T = c.T + 273.15L;
    EXPECT_TRUE(Near(f->SatPressureAnc(T, 0), c.P, 1E-9)) << c.fluid;
    EXPECT_TRUE(Near(1 / f->SatLiquidDensityAnc(T), c.vLiquid, c.liquidDirect ? 1E-9 : 1E-7))
        << c.fluid;
    EXPECT_TRUE(Near(1 / f->SatVaporDensityAnc(T), c.vVapor, c.vaporDirect ? 1E-9 : 1E-7))
        << c.fluid;
    EXPECT_EQ(ErrorState, 0) << c.fluid;
  }
  EXPECT_TRUE(warnings.lines.empty());
}

// The fitted starts of the refined densities lie on their own branch within
// 2 % of the refined density from Tmin to 0.98 Tcrit.
TEST_F(RealFluidsXenonToHexane, FittedDensityStartsStayNearTheirBranch) {
  const std::pair<const char*, int> fitted[] = {
      {"Xenon", 0},          {"Krypton", 0},    {"Isopentane", 0},    {"Propylene", 0},
      {"n-Pentane", 0},      {"n-Heptane", 0},  {"n-Octane", 0},      {"SulfurHexafluoride", 0},
      {"CarbonMonoxide", 0}, {"Toluene", 0},    {"R227ea", 0},        {"n-Nonane", 0},
      {"n-Decane", 0},       {"Acetone", 0},    {"SulfurDioxide", 0}, {"Xenon", 1},
      {"Krypton", 1},        {"Isopentane", 1}, {"Propylene", 1},     {"RC318", 1},
      {"Methanol", 1},       {"n-Pentane", 1},  {"n-Heptane", 1},     {"SulfurHexafluoride", 1},
      {"CarbonMonoxide", 1}, {"n-Nonane", 1},   {"n-Decane", 1},      {"Acetone", 1},
      {"SulfurDioxide", 1}};
  for (const auto& [name, side] : fitted) {
    auto f = MakeHydrocarbonOrGas(name);
    const std::span<const Extended> row = FluidCoefficients(side == 0 ? "liquid" : "vapour", name);
    double worst = 0;
    for (int i = 0; i <= 40; ++i) {
      const Extended T = f->Tmin + (0.98L * f->Tcrit - f->Tmin) * i / 40;
      const Extended start = f->DensityStart(row, side == 0 ? f->LiquidShape : f->VaporShape, T);
      const Extended rho = side == 0 ? f->SatLiquidDensityAnc(T) : f->SatVaporDensityAnc(T);
      worst = std::max(worst, double(std::fabs(start / rho - 1)));
      EXPECT_EQ(side == 0, rho * f->vcrit > 1) << name << " " << double(T);
    }
    EXPECT_LT(worst, 0.02) << name << " side " << side;
  }
}

TEST_F(RealFluidsXenonToHexane, AncillaryGuards) {
  auto r227ea = MakeHydrocarbonOrGas("R227ea");
  for (const Extended T : {300.0L, 370.0L, 375.95L, 380.0L}) {
    EXPECT_LE(r227ea->SatPressureAnc(T, 0), 2999) << double(T);
  }
  for (const char* name : {"n-Decane", "Acetone", "SulfurDioxide"}) {
    auto f = MakeHydrocarbonOrGas(name);
    EXPECT_EQ(f->SatPressureAnc(f->Tcrit, 0), f->Pcrit) << name;
    // Above Tcrit the formula at x = 0.999999.
    const Extended above = f->SatPressureAnc(f->Tcrit + 10, 0);
    EXPECT_EQ(above, f->SatPressureAnc(0.999999L * f->Tcrit, 0)) << name;
    EXPECT_NE(above, f->Pcrit) << name;
  }
  for (const char* name : {"Xenon", "Hydrogen", "ParaHydrogen"}) {
    auto f = MakeHydrocarbonOrGas(name);
    EXPECT_EQ(f->SatPressureAnc(f->Tcrit * 1.01L, 0), f->Pcrit) << name;
  }
  auto krypton = MakeHydrocarbonOrGas("Krypton");
  EXPECT_EQ(krypton->SatPressureAnc(220, 0), krypton->SatPressureAnc(krypton->Tcrit, 0));
  for (const char* name : {"Xenon", "Krypton", "Toluene", "R227ea"}) {
    auto f = MakeHydrocarbonOrGas(name);
    const Extended rhoC = 1 / f->vcrit;
    EXPECT_EQ(f->SatLiquidDensityAnc(f->Tcrit - 5E-6L), rhoC) << name;
    EXPECT_GT(f->SatLiquidDensityAnc(0.9L * f->Tcrit), rhoC) << name;
  }
  // At and above Tcrit every density ancillary gives the critical density.
  for (const auto& [name, init] : kHydrocarbonsAndGases) {
    auto f = MakeHydrocarbonOrGas(name);
    EXPECT_EQ(f->SatLiquidDensityAnc(f->Tcrit), 1 / f->vcrit) << name;
    EXPECT_EQ(f->SatVaporDensityAnc(f->Tcrit + 1), 1 / f->vcrit) << name;
  }
  // Hydrogen's saturated liquid is the ancillary value itself.
  auto hydrogen = MakeHydrocarbonOrGas("Hydrogen");
  EXPECT_EQ(
      hydrogen->SatLiquidDensityAnc(20),
      hydrogen->DensityStart(FluidCoefficients("liquid", "Hydrogen"), hydrogen->LiquidShape, 20));
}

// n-Hexane's vapour refinement stands when it moves less than 5 % of the
// start (0.94 % at 0.8 Tcrit); a limit below the move returns the start.
TEST_F(RealFluidsXenonToHexane, HexaneVaporRefinementLimit) {
  auto f = MakeHydrocarbonOrGas("n-Hexane");
  const Extended T = 0.8L * f->Tcrit;
  const Extended start = f->DensityStart(FluidCoefficients("vapour", "n-Hexane"), f->VaporShape, T);
  const Extended refined = f->SatVaporDensityAnc(T);
  EXPECT_NEAR(double(std::fabs(refined / start - 1)), 0.0094, 0.0005);
  f->VaporRefinementLimit = 0.005L;
  EXPECT_EQ(f->SatVaporDensityAnc(T), start);
}

TEST_F(RealFluidsXenonToHexane, XenonSurfaceTension) {
  auto xenon = MakeHydrocarbonOrGas("Xenon");
  xenon->NInputs = 1;
  xenon->Indicator = {IndicatorT, 0, 0};
  EXPECT_TRUE(Near(xenon->SurfaceTension({-73.15L, 0, 0}), 0.0120840400L, 1E-8));
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_GT(xenon->SurfaceTension({-123.15L, 0, 0}), 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("161.4 K < T < 289.7 K"), std::string::npos)
      << warnings.lines[0];
}

// Set A at the saturated states of the saturation table.
TEST_F(RealFluidsXenonToHexane, SetATransportAtSaturation) {
  const test::SaturatedTransport cases[] = {
      {"Ethylene", -47.27384L, 9.26589811E-5L, 7.77882515E-6L, 0.127487042L, 0.0145591416L},
      {"n-Pentane", 102.602L, 1.24833513E-4L, 8.61310699E-6L, 0.0897277179L, 0.0229912829L},
      {"Xenon", -41.358L, 2.06339963E-4L, 2.01226541E-5L, 0.0454905154L, 0.00538728695L},
      {"SulfurHexafluoride", -18.17144L, 2.47231481E-4L, 1.37019886E-5L, 0.0578075262L,
       0.0101077523L},
      {"Hydrogen", -246.634L, 8.24628973E-6L, 1.81507652E-6L, 0.0960592837L, 0.0269365812L},
      {"CarbonMonoxide", -166.91L, 1.00296565E-4L, 7.68255811E-6L, 0.0960929247L, 0.012291906L},
      {"Acetone", 133.33L, 1.31620864E-4L, 1.06047432E-5L, 0.125019015L, 0.0219924938L},
      {"SulfurDioxide", 71.362L, 1.37342383E-4L, 1.54014114E-5L, 0.166742195L, 0.0131922143L},
      {"n-Nonane", 202.49L, 1.33172616E-4L, 8.21646243E-6L, 0.0815780771L, 0.0268193257L},
  };
  for (const auto& c : cases) test::ExpectSaturatedTransport(*MakeHydrocarbonOrGas(c.fluid), c);
  EXPECT_TRUE(warnings.lines.empty());
}

// The correlations a fluid does not have, at its saturated states of the
// saturation table: 215 for a missing viscosity or liquid correlation and
// for Fluorine's conductivity, 142 for a missing gas conductivity.
TEST_F(RealFluidsXenonToHexane, TransportNotAvailable) {
  struct Case {
    const char* fluid;
    Extended T, x;
    bool viscosity;
    int error;
  };
  const Case cases[] = {
      {"R227ea", 27.61L, 0, true, ErrSubstanceDataUnavailable},
      {"R227ea", 27.61L, 1, true, ErrSubstanceDataUnavailable},
      {"R227ea", 27.61L, 0, false, ErrSubstanceDataUnavailable},
      {"R227ea", 27.61L, 1, false, ErrDataUnavailableForConditions},
      {"Methanol", 137.554L, 1, false, ErrDataUnavailableForConditions},
      {"ParaHydrogen", -246.7996L, 0, false, ErrSubstanceDataUnavailable},
      {"ParaHydrogen", -246.7996L, 1, false, ErrDataUnavailableForConditions},
      {"Fluorine", -157.6188L, 1, false, ErrSubstanceDataUnavailable},
  };
  for (const Case& c : cases) {
    ErrorState = 0;
    auto f = MakeHydrocarbonOrGas(c.fluid);
    Inputs(*f, IndicatorT, IndicatorX);
    const PropertyInputs in{c.T, c.x, 0};
    if (c.viscosity) {
      f->Viscosity(in);
    } else {
      f->Conductivity(in);
    }
    EXPECT_EQ(ErrorState, c.error) << c.fluid << " x " << double(c.x) << " " << c.viscosity;
  }
  ErrorState = 0;
  auto methanol = MakeHydrocarbonOrGas("Methanol");
  Inputs(*methanol, IndicatorT, IndicatorX);
  methanol->Conductivity({137.554L, 1, 0});
  EXPECT_EQ(GetMessageText(ErrorState),
            "Conductivity data are not available for these conditions.");
  // Acetone's conductivity code 2.1: the liquid as 10^(c0 + c1 (1 - T/c2)^(2/7)).
  ErrorState = 0;
  auto acetone = MakeHydrocarbonOrGas("Acetone");
  Inputs(*acetone, IndicatorT, IndicatorX);
  const Extended T = 133.33L + 273.15L;
  EXPECT_TRUE(Near(acetone->Conductivity({133.33L, 0, 0}),
                   std::pow(10.0L, -1.3857L + 0.7643L * std::pow(1 - T / 508.2L, 2 / 7.0L)),
                   1E-15));
}

}  // namespace
}  // namespace zol
