// The real fluids Ammonia to Neon: their equations against the check values
// of the data files, their constants, states, saturation, reference states,
// surface tension and the shared transport correlations.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "properties/helmholtz/family_constructors.h"
#include "properties/helmholtz/helmholtz_derivatives.h"
#include "properties/helmholtz/helmholtz_flash.h"
#include "properties/helmholtz/real_fluid.h"
#include "properties/helmholtz/real_fluids.h"
#include "properties/helmholtz/shared_transport.h"
#include "properties/property_factory.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"
#include "tests/support/csv_fixture.h"

namespace zol {
namespace {

const std::map<std::string, test::FluidInit> kRealFluids = {
    {"Ammonia", InitHelmholtzAmmonia},   {"Methane", InitHelmholtzMethane},
    {"Helium", InitHelmholtzHelium},     {"Air_ha", InitHelmholtzAir},
    {"Nitrogen", InitHelmholtzNitrogen}, {"Argon", InitHelmholtzArgon},
    {"Oxygen", InitHelmholtzOxygen},     {"CarbonDioxide", InitHelmholtzCarbonDioxide},
    {"Ethane", InitHelmholtzEthane},     {"R134a", InitHelmholtzR134a},
    {"R22", InitHelmholtzR22},           {"R32", InitHelmholtzR32},
    {"R152a", InitHelmholtzR152a},       {"Neon", InitHelmholtzNeon},
};

std::unique_ptr<RealFluid> MakeRealFluid(const std::string& name) {
  return test::MakeFluid(kRealFluids, name);
}
using test::Inputs;
using test::Near;
using RealFluids = test::RealFluidTest;

TEST_F(RealFluids, EquationsGiveTheCheckValuesOfTheDataFiles) {
  int rows = 0;
  for (const test::CsvRow& row : test::ReadCsvFixture("check_values.csv")) {
    const std::string name = row.at("fluid");
    if (!kRealFluids.contains(name)) continue;
    ++rows;
    test::CheckTolerances tolerance;
    if (name == "Ethane") tolerance.first = 2E-6;
    // The ideal-gas part: R22's and R152a's equations carry other ones.
    if (name == "R22") tolerance.cv0 = 3E-3;
    if (name == "R152a") tolerance.cv0 = 1E-2;
    test::ExpectCheckRow(*MakeRealFluid(name), row, tolerance);
  }
  EXPECT_EQ(rows, 42);
}

TEST_F(RealFluids, IdealAndResidualIdentities) {
  for (const auto& [name, init] : kRealFluids) {
    auto f = MakeRealFluid(name);
    const Extended tau = 1.3L, delta = 0.7L;
    // To the rounding of a double sum of about 10.
    EXPECT_NEAR(double(f->Alpha0(tau, 2 * delta) - f->Alpha0(tau, delta)), std::log(2.0), 1E-13)
        << name;
    const Extended h = 1E-4L;
    const Extended central = (f->Alpha0(tau + h, delta) - f->Alpha0(tau - h, delta)) / (2 * h);
    EXPECT_TRUE(Near(f->Alpha0_tau(tau, delta), central, 1E-7, 1E-7)) << name;
    // The flashes' Newton steps take the analytic second derivative.
    const Extended centralTau =
        (f->Alpha0_tau(tau + h, delta) - f->Alpha0_tau(tau - h, delta)) / (2 * h);
    EXPECT_TRUE(Near(f->IdealInDouble(1.3, 0.7, WantTauTau).tauTau, centralTau, 1E-7, 1E-7))
        << name;
    // Exactly 0 but for Methane's Gaussian terms without a delta power
    // (about 1E-22) and R152a's terms without one, which cancel.
    EXPECT_NEAR(double(f->AlphaR(tau, 0)), 0, 1E-18) << name;
    // A state's terms, in double where both parts are analytic, are the
    // slots' to the rounding of double sums.
    const Extended dense = 2.1L;
    const FlashTerms state = f->StateCaloricTerms(tau, dense);
    EXPECT_TRUE(Near(state.alpha0, f->Alpha0(tau, dense), 1E-13, 1E-13)) << name;
    EXPECT_TRUE(Near(state.alpha0Tau, f->Alpha0_tau(tau, dense), 1E-13, 1E-13)) << name;
    EXPECT_TRUE(Near(state.residual.value, f->AlphaR(tau, dense), 1E-13, 1E-13)) << name;
    EXPECT_TRUE(Near(state.residual.tau, f->AlphaR_tau(tau, dense), 1E-13, 1E-13)) << name;
    EXPECT_TRUE(Near(f->StateResidualDelta(tau, dense), f->AlphaR_delta(tau, dense), 1E-13, 1E-13))
        << name;
  }
  const std::map<std::string, Extended> monatomic = {
      {"Helium", -143.4710219L}, {"Argon", -4.946511643L}, {"Neon", -16.75308709L}};
  for (const auto& [name, a2] : monatomic) {
    EXPECT_NEAR(double(MakeRealFluid(name)->Alpha0_tau(1.7L, 0.3L)), double(1.5L / 1.7L + a2),
                1E-12)
        << name;
  }
  auto r152a = MakeRealFluid("R152a");
  const Extended tau = 1.2L;
  const Extended further = r152a->Alpha0_tau(tau, 1) - (7.421932L + 0.0434935L / tau);
  EXPECT_NEAR(double(further),
              double(5.56713L / (tau * tau) - 0.872202L / (tau * tau * tau) +
                     0.0588843L / (tau * tau * tau * tau)),
              1E-15);
  // Neon's logarithm takes 1E-6 for a delta of 0.
  EXPECT_EQ(MakeRealFluid("Neon")->Alpha0(1, 0), MakeRealFluid("Neon")->Alpha0(1, 1E-6L));
}

TEST_F(RealFluids, CarbonDioxideResidualByKind) {
  auto object = InitHelmholtzCarbonDioxide();
  auto& co2 = static_cast<CarbonDioxideFluid&>(*object);
  const Extended tau = 1.05L;
  EXPECT_EQ(co2.ResidualPartByKind(3, tau, 1), 0);
  EXPECT_EQ(co2.ResidualPartByKind(0, tau, 1.1L), co2.AlphaR(tau, 1.1L));
  // At delta = 1 the non-analytic terms are finite and their derivatives
  // need no division by delta - 1.
  const Extended h = 1E-6L;
  const Extended byDelta = (co2.AlphaR(tau, 1 + h) - co2.AlphaR(tau, 1 - h)) / (2 * h);
  const Extended byTau = (co2.AlphaR(tau + h, 1) - co2.AlphaR(tau - h, 1)) / (2 * h);
  EXPECT_TRUE(Near(co2.AlphaR_delta(tau, 1), byDelta, 1E-6, 1E-6));
  EXPECT_TRUE(Near(co2.AlphaR_tau(tau, 1), byTau, 1E-6, 1E-6));
  // At the critical point itself every value stays finite.
  for (Extended v : {co2.AlphaR(1, 1), co2.AlphaR_delta(1, 1), co2.AlphaR_tau(1, 1)}) {
    EXPECT_TRUE(std::isfinite(v));
  }
}

// Two names of one fluid share its type and its primary entry's reference
// choice.
TEST_F(RealFluids, AliasesShareTheirFluid) {
  const std::int32_t pairs[][3] = {{41, 50, 50}, {43, 29, 29}};
  for (const auto& [alias, primary, data] : pairs) {
    SubstanceTable[data].RefState = 2;  // ASH
    PropertyObjectPtr a = AllocatePropertyObject(alias);
    const Extended offset = SubstanceTable[data].RefOffsetH;
    PropertyObjectPtr b = AllocatePropertyObject(primary);
    EXPECT_EQ(SubstanceTable[data].RefOffsetH, offset);
    EXPECT_NE(offset, 0);
    for (PropertyObject* f : {a.get(), b.get()}) {
      EXPECT_EQ(static_cast<RealFluid*>(f)->DataSubstanceNo, data);
      Inputs(*f, IndicatorT, IndicatorX);
    }
    EXPECT_EQ(a->Enthalpy({-20, 0, 0}), b->Enthalpy({-20, 0, 0}));
    EXPECT_NEAR(double(a->Enthalpy({-40, 0, 0})), 0, 1E-9);
    SubstanceTable[data].RefState = 0;
  }
}

struct ConstantOverrideCase {
  const char* fluid;
  Extended (PropertyObject::*op)();
  Extended expected;
  double tolerance;  // relative
  SpecificType specific = Mass;
};

TEST_F(RealFluids, ConstantsAndOverrides) {
  const ConstantOverrideCase cases[] = {
      {"Nitrogen", &PropertyObject::v_crit, 0.0031918384511L, 1E-11},
      {"Neon", &PropertyObject::v_crit, 0.0020752290451L, 1E-11},
      {"Air_ha", &PropertyObject::T_crit, -140.6194L, 1E-15},
      {"Air_ha", &PropertyObject::P_crit, 3786, 1E-15},
      {"Air_ha", &PropertyObject::v_crit, 0.0029166080599L, 1E-11},
      {"Air_ha", &PropertyObject::v_crit, 0.0029166080599L * 28.9586L, 1E-11, Molar},
      {"Nitrogen", &PropertyObject::Enthalpy_fusion, 710 / 28.0134L, 1E-15},
      {"Ammonia", &PropertyObject::MolarMass, 17.03L, 0},
  };
  for (const ConstantOverrideCase& c : cases) {
    UnitSettings.Specific = c.specific;
    auto f = MakeRealFluid(c.fluid);
    EXPECT_TRUE(Near((f.get()->*c.op)(), c.expected, c.tolerance)) << c.fluid;
    EXPECT_EQ(ErrorState, 0) << c.fluid;
  }
  UnitSettings.Specific = Mass;
  auto air = MakeRealFluid("Air_ha");
  EXPECT_EQ(air->Tcrit, 132.6312L);
  EXPECT_NEAR(double(air->vcrit), 0.0033052304438, 1E-13);

  // Reported when quiet and over a pending error too.
  for (const char* name : {"Air_ha", "Helium"}) {
    auto f = MakeRealFluid(name);
    f->Quiet = true;
    ErrorState = ErrInvalidOperation;
    EXPECT_EQ(f->T_triple(), -999) << name;
    EXPECT_EQ(ErrorState, ErrSubstancePropertiesUnavailable);
    EXPECT_EQ(GetMessageText(ErrorState),
              "Triple point properties are not available for this substance.");
  }
  for (const char* what : {"T_sat", "P_sat"}) {
    ErrorState = 0;
    Inputs(*air, std::string(what) == "T_sat" ? IndicatorP : IndicatorT, 0);
    air->NInputs = 1;
    const PropertyInputs in{500, 0, 0};
    EXPECT_EQ(std::string(what) == "T_sat" ? air->T_sat(in) : air->P_sat(in), -999);
    EXPECT_EQ(GetMessageText(ErrorState),
              std::string(what) + " is not applicable for this substance.");
  }
  ErrorState = 0;
  auto r134a = MakeRealFluid("R134a");
  EXPECT_EQ(r134a->Enthalpy_fusion(), UnavailableProperty);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Enthalpy_Fusion data are not available for this substance or the substance does not "
            "exist in the database.");
}

// The gas rows of the check values, computed independently from the data
// files with ZOL's R, M and ideal-gas parts (R134a with its default
// reference offset, taken at the phase equilibrium of 233.15 K).
TEST_F(RealFluids, SinglePhaseStatesFromTemperatureAndVolume) {
  using Case = test::TvState;
  const Case cases[] = {
      {"Ammonia", 334.95L, 0.0222222222222L, 12227.01255L, 2183.457134L, 5.813932145L, 3.193910608L,
       579.0507117L},
      {"Methane", 12.696L, 0.0307389642055L, 4402.824455L, -75.31020689L, -2.17071324L,
       2.544641236L, 426.905859L},
      {"Helium", -265.35705L, 0.0718596963588L, 199.5011152L, -1512.586377L, -20.71203297L,
       6.126684203L, 157.1719786L},
      {"Air_ha", -74.2032L, 0.016526152219L, 3198.927793L, 182.8013714L, 5.403555109L, 1.171908254L,
       278.2985226L},
      {"Nitrogen", -83.862L, 0.0159591445898L, 3229.10397L, 178.3166134L, 5.266093058L,
       1.237455571L, 275.7126345L},
      {"Argon", -47.1195L, 0.00933532486931L, 4603.309408L, -52.5835175L, -0.9867541103L,
       0.6558837786L, 278.9365643L},
      {"Oxygen", -41.2785L, 0.0114641129563L, 4807.565329L, -80.08766805L, -1.294313107L,
       1.084093975L, 284.6724898L},
      {"CarbonDioxide", 183.0423L, 0.0106928998852L, 7442.550408L, 115.7596767L, -0.4727310043L,
       1.133081248L, 318.2988231L},
      {"Ethane", 184.833L, 0.0242506547669L, 4793.703992L, 290.2859729L, -0.2527855689L,
       2.623842474L, 359.1394414L},
      {"R134a", 181.85L, 0.00984251968494L, 3229.436761L, 408.2882533L, 1.196085545L, 1.229065502L,
       178.1893508L},
      {"R22", 276.85L, 0.00954485972181L, 5111.402907L, 607.7208855L, 2.050666596L, 0.968525261L,
       232.7716685L},
      {"R32", 161.85L, 0.011792452796L, 4966.167407L, 646.8010694L, 2.286114618L, 1.323288047L,
       260.2464635L},
      {"R152a", 226.85L, 0.0135869622833L, 4030.313889L, 762.1311706L, 2.485861063L, 1.630033728L,
       238.1438447L},
      {"Neon", -206.4123L, 0.0103752762744L, 2427.427541L, -246.8047491L, -2.941807755L,
       1.271095404L, 213.9737343L},
  };
  for (const Case& c : cases) {
    const bool ethane = std::string(c.fluid) == "Ethane";
    auto f = MakeRealFluid(c.fluid);
    test::ExpectTvState(*f, c,
                        ethane ? test::StateTolerances{2E-6, 1E-4, 2E-5} : test::StateTolerances{});
    // The same state from T and P.
    Inputs(*f, IndicatorT, IndicatorP);
    EXPECT_TRUE(Near(f->Volume({c.T, c.P, 0}), c.v, 1E-8)) << c.fluid;
    EXPECT_EQ(ErrorState, 0) << c.fluid;
  }
}

// At 0.8 Tcrit: the ancillary pressure (evaluated independently in Python,
// mpmath, to 16 digits) and the saturated volumes, refined against the
// equation where the fluid's ancillary says so.
// The ancillaries, which start the phase equilibrium (the pseudo-pure air
// keeps them for its saturated states).
TEST_F(RealFluids, AncillariesAtFourFifthsOfTheCriticalTemperature) {
  struct Case {
    const char* fluid;
    Extended T, P, vLiquid, vVapor;
    bool liquidRefined, vaporRefined;
  };
  const Case cases[] = {
      {"Ammonia", 51.17L, 2095.872614081911L, 0.00178297865L, 0.061439887L, true, true},
      {"Methane", -120.6988L, 1159.955201031976L, 0.00283372354L, 0.0548367426L, false, true},
      {"Helium", -268.99376L, 95.17922905118286L, 0.00793779546L, 0.0630685724L, true, true},
      {"Air_ha", -167.04504L, 992.946607849441L, 0.00136770599L, 0.0285468531L, false, false},
      {"Nitrogen", -172.1964L, 830.9611278549596L, 0.00146297866L, 0.0292793153L, true, true},
      {"Argon", -152.6004L, 1250.222899404183L, 0.000863505562L, 0.0161238313L, true, true},
      {"Oxygen", -149.4852L, 1256.665419520303L, 0.00105362563L, 0.0206653121L, true, true},
      {"CarbonDioxide", -29.8476L, 1435.106179684364L, 0.000930156253L, 0.0268151234L, true, true},
      {"Ethane", -28.89232L, 1100.247740106447L, 0.00218275905L, 0.0503392575L, true, true},
      {"R134a", 26.19392L, 689.7791197281634L, 0.000831823842L, 0.0298023475L, true, true},
      {"R22", 22.274L, 969.5616881223967L, 0.000832479705L, 0.0243730846L, true, true},
      {"R32", 7.854L, 1038.084716895367L, 0.000973241108L, 0.0353341434L, true, true},
      {"R152a", 35.978L, 816.4926279277895L, 0.00114847366L, 0.0393810758L, true, false},
      {"Neon", -237.558L, 715.6065557751076L, 0.000971905717L, 0.0163841082L, false, false},
  };
  for (const Case& c : cases) {
    const bool air = std::string(c.fluid) == "Air_ha";
    auto f = MakeRealFluid(c.fluid);
    Inputs(*f, IndicatorT, IndicatorX);
    if (air) {
      EXPECT_TRUE(Near(f->Pressure({c.T, 0, 0}), c.P, 1E-12));
      EXPECT_TRUE(Near(f->Pressure({c.T, 1, 0}), 876.71066498L, 1E-9));
      EXPECT_TRUE(Near(f->Pressure({c.T, 0.5L, 0}), 934.82863641L, 1E-9));
      EXPECT_TRUE(Near(f->Volume({c.T, 0, 0}), c.vLiquid, 1E-7)) << c.fluid;
      EXPECT_TRUE(Near(f->Volume({c.T, 1, 0}), c.vVapor, 1E-7)) << c.fluid;
    }
    const Extended T = c.T + 273.15L;
    EXPECT_TRUE(Near(f->SatPressureAnc(T, 0), c.P, 1E-12)) << c.fluid;
    EXPECT_TRUE(Near(1 / f->SatLiquidDensityAnc(T), c.vLiquid, 1E-7)) << c.fluid;
    EXPECT_TRUE(Near(1 / f->SatVaporDensityAnc(T), c.vVapor, 1E-7)) << c.fluid;
    EXPECT_EQ(ErrorState, 0) << c.fluid;
    // Refined densities give the ancillary pressure back through the
    // equation; direct ones do not.
    const Extended tau = f->Tcrit / T;
    for (const int side : {0, 1}) {
      const Extended rho = side == 0 ? f->SatLiquidDensityAnc(T) : f->SatVaporDensityAnc(T);
      const Extended delta = rho * f->vcrit;
      const Extended P = rho * f->GasConstant() * T * (1 + delta * f->AlphaR_delta(tau, delta));
      const bool refined = side == 0 ? c.liquidRefined : c.vaporRefined;
      const Extended anc = f->SatPressureAnc(T, side);
      EXPECT_EQ(Near(P, anc, 1E-6), refined) << c.fluid << " side " << side;
    }
  }
}

// The start values of the refined saturated densities at 0.8 Tcrit, with
// the refinement switched off, against an independent evaluation of the
// ancillaries (Python, mpmath): the refinement would hide a wrong form.
TEST_F(RealFluids, SaturatedDensityStartValues) {
  struct Case {
    const char* fluid;
    int side;  // 0 liquid, 1 vapour
    Extended rho;
  };
  const Case cases[] = {
      {"Ammonia", 0, 560.8061849995078L},       {"Methane", 1, 18.23584770716246L},
      {"Nitrogen", 0, 683.5541514611883L},      {"Nitrogen", 1, 34.15313943689087L},
      {"Argon", 0, 1158.098705529302L},         {"Argon", 1, 62.01866457466813L},
      {"Oxygen", 0, 949.3481515678658L},        {"Oxygen", 1, 48.38433205630592L},
      {"CarbonDioxide", 0, 1075.140571788639L}, {"CarbonDioxide", 1, 37.29309459099487L},
      {"Ethane", 0, 458.1349662939869L},        {"Ethane", 1, 19.86431113375933L},
      {"R134a", 0, 1202.301902661642L},         {"R22", 0, 1192.733522899361L},
      {"R22", 1, 40.74067253308472L},           {"R32", 0, 1027.601625407607L},
      {"R152a", 0, 870.0972670189072L},
  };
  for (const Case& c : cases) {
    auto f = MakeRealFluid(c.fluid);
    f->RefineLiquid = false;
    f->RefineVapor = false;
    const Extended T = 0.8L * f->Tcrit;
    const Extended rho = c.side == 0 ? f->SatLiquidDensityAnc(T) : f->SatVaporDensityAnc(T);
    EXPECT_TRUE(Near(rho, c.rho, 1E-12)) << c.fluid << " side " << c.side;
  }
}

TEST_F(RealFluids, AncillaryEdges) {
  auto air = MakeRealFluid("Air_ha");
  EXPECT_TRUE(Near(air->BubblePressureAnc(100), 663.12858944L, 1E-9));
  EXPECT_TRUE(Near(air->DewPressureAnc(100), 567.42413389L, 1E-9));
  EXPECT_TRUE(Near(air->BubblePressureAnc(132.6312L), 3785.02L, 1E-15));
  EXPECT_EQ(air->DewPressureAnc(132.6312L), 3785.02L);
  EXPECT_EQ(air->BubblePressureAnc(140), air->Pcrit);
  EXPECT_EQ(air->SatPressureAnc(100, 0.5L),
            (air->BubblePressureAnc(100) + air->DewPressureAnc(100)) / 2);
  auto methane = MakeRealFluid("Methane");
  EXPECT_EQ(methane->SatLiquidDensityAnc(190.564L), 162.66L);
  EXPECT_EQ(methane->SatLiquidDensityAnc(200), 162.66L);
  // R32's vapour start changes form at 220 K; R134a's takes |1 - T/374.18|.
  auto r32 = MakeRealFluid("R32");
  const Extended ideal220 = r32->SatPressureAnc(220, 0) * r32->Mmolar / (8.314471L * 220);
  EXPECT_TRUE(Near(r32->SatVaporDensityAnc(220), ideal220, 5E-2));
  EXPECT_TRUE(Near(r32->SatVaporDensityAnc(220.001L), r32->SatVaporDensityAnc(220), 1E-4));
  auto r134a = MakeRealFluid("R134a");
  EXPECT_TRUE(std::isfinite(r134a->SatVaporDensityAnc(380)));
  EXPECT_GT(r134a->SatVaporDensityAnc(380), 0);
}

// The saturated states are the phase equilibria of the equation; the
// values were computed independently (Python, mpmath, 30 digits) from
// ../shared/data/helmholtz/R134a.json with ZOL's R, M, Tcrit, rho_crit and
// ideal-gas row.
TEST_F(RealFluids, R134aReferenceStates) {
  auto f = MakeRealFluid("R134a");
  Inputs(*f, IndicatorT, IndicatorX);
  EXPECT_NEAR(double(f->Enthalpy({-40, 0, 0})), 0, 1E-9);
  EXPECT_NEAR(double(f->Entropy({-40, 0, 0})), 0, 1E-9);
  EXPECT_NEAR(double(SubstanceTable[f->DataSubstanceNo].RefOffsetH), 148.142724635, 1E-9);
  EXPECT_NEAR(double(SubstanceTable[f->DataSubstanceNo].RefOffsetS), 0.795603869083, 1E-11);
  const Extended T = 26.19392L;
  EXPECT_NEAR(double(f->Enthalpy({T, 0, 0})), 88.1053727308, 1E-9);
  EXPECT_NEAR(double(f->Enthalpy({T, 1, 0})), 264.790579738, 1E-9);
  EXPECT_NEAR(double(f->Entropy({T, 0, 0})), 0.329946356161, 1E-11);
  EXPECT_NEAR(double(f->Entropy({T, 1, 0})), 0.920187865015, 1E-11);
  // Any other fluid keeps its equation's own reference.
  auto n2 = MakeRealFluid("Nitrogen");
  EXPECT_EQ(SubstanceTable[n2->DataSubstanceNo].RefOffsetH, 0);
  // The IIR choice: 200 kJ/kg at 0 C.
  SubstanceTable[f->DataSubstanceNo].RefState = 3;
  auto iir = MakeRealFluid("R134a");
  Inputs(*iir, IndicatorT, IndicatorX);
  EXPECT_NEAR(double(iir->Enthalpy({0, 0, 0})), 200, 1E-9);
  SubstanceTable[f->DataSubstanceNo].RefState = 0;
}

TEST_F(RealFluids, SurfaceTension) {
  struct Case {
    const char* fluid;
    Extended T, sigma;
  };
  const Case cases[] = {{"Oxygen", -183.15L, 0.0131758559L}, {"R134a", 26.85L, 0.00783422505L}};
  for (const Case& c : cases) {
    auto f = MakeRealFluid(c.fluid);
    f->NInputs = 1;
    f->Indicator = {IndicatorT, 0, 0};
    EXPECT_TRUE(Near(f->SurfaceTension({c.T, 0, 0}), c.sigma, 1E-8)) << c.fluid;
  }
  EXPECT_TRUE(warnings.lines.empty());
  // At and above Tcrit: 0 (with the range warning).
  auto o2 = MakeRealFluid("Oxygen");
  o2->NInputs = 1;
  o2->Indicator = {IndicatorT, 0, 0};
  for (const Extended dT : {0.0L, 5.0L}) {
    EXPECT_EQ(o2->SurfaceTension({o2->Tcrit - 273.15L + dT, 0, 0}), 0);
  }
  warnings.lines.clear();
  auto r22 = MakeRealFluid("R22");
  r22->NInputs = 1;
  r22->Indicator = {IndicatorT, 0, 0};
  EXPECT_GT(r22->SurfaceTension({-173.15L, 0, 0}), 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "Temperature is out of range.  The allowable range is 116 K < T < 369.3 K. The "
            "temperature provided to this function is 100 K.");
}

// The saturated states of the saturation table, inside every correlation's
// range.
TEST_F(RealFluids, SharedTransportAtSaturation) {
  const test::SaturatedTransport cases[] = {
      {"Neon", -237.558L, 6.26360005E-5L, 6.67671239E-6L, 0.0936854712L, 0.0115677502L},
      {"Methane", -120.6988L, 5.32328057E-5L, 6.4882294E-6L, 0.126812839L, 0.0195102721L},
      {"Ethane", -28.89232L, 8.28287255E-5L, 7.77446315E-6L, 0.112847737L, 0.0163540628L},
      {"R22", 22.274L, 1.68110872E-4L, 1.32603631E-5L, 0.0861757537L, 0.01168011L},
      {"R32", 7.854L, 1.42847119E-4L, 1.18534042E-5L, 0.138281647L, 0.0149756888L},
      {"R152a", 35.978L, 1.45461049E-4L, 1.09722626E-5L, 0.0954891416L, 0.0163869043L},
      {"R134a", 26.19392L, 0, 0, 0.0826527771L, 0.014681937L},
  };
  for (const auto& c : cases) test::ExpectSaturatedTransport(*MakeRealFluid(c.fluid), c);
  EXPECT_TRUE(warnings.lines.empty());
}

TEST(SharedTransport, FormCodesRoundHalvesToEven) {
  struct Case {
    bool viscosity;
    Extended code;
    std::int32_t gas, liquid;
  };
  const Case cases[] = {
      {true, 25, 2, 5},    {true, 15, 2, -5},  {true, 21, 2, 1},
      {false, 2.1L, 2, 1}, {false, 25, 25, 0},
  };
  for (const Case& c : cases) {
    const TransportForms f = c.viscosity ? ViscosityForms(c.code) : ConductivityForms(c.code);
    EXPECT_EQ(f.gas, c.gas) << double(c.code);
    EXPECT_EQ(f.liquid, c.liquid) << double(c.code);
  }
}

TEST_F(RealFluids, SharedTransportErrorsAndWarnings) {
  auto neon = MakeRealFluid("Neon");
  Inputs(*neon, IndicatorT, IndicatorX);
  // Two-phase states are refused; next to the saturation line they compute.
  EXPECT_EQ(neon->Viscosity({-237.558L, 0.5L, 0}), -999);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Viscosity can not be determined for a two-phase state with a quality of 0.5.");
  EXPECT_EQ(ErrorHelpContext, 144);
  ErrorState = 0;
  EXPECT_EQ(neon->Conductivity({-237.558L, 0.5L, 0}), -999);
  EXPECT_EQ(ErrorHelpContext, 130);
  for (const Extended x : {0.001L, 0.999L}) {
    ErrorState = 0;
    EXPECT_GT(neon->Viscosity({-237.558L, x, 0}), 0);
    EXPECT_GT(neon->Conductivity({-237.558L, x, 0}), 0);
    EXPECT_EQ(ErrorState, 0);
  }
  // A temperature outside a correlation's range warns and computes: Neon's
  // liquid viscosity holds from 25 K.
  ErrorState = 0;
  EXPECT_GT(neon->Viscosity({-248.35L, 0, 0}), 0);
  EXPECT_EQ(ErrorState, 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_EQ(warnings.lines[0],
            "Temperature is out of range.  The allowable range is 25 < T [K] < 44. The "
            "temperature provided to this function is 24.8 K.");
  // A missing correlation (negative lower bound): 215 and the value 1.
  warnings.lines.clear();
  neon->TransportBlock[14] = -1;
  Inputs(*neon, IndicatorT, IndicatorP);
  EXPECT_EQ(neon->Viscosity({100, 100, 0}), 1);  // dilute: no dense-gas term
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  ErrorState = 0;
  neon->TransportBlock[1] = -1;
  neon->Conductivity({100, 100, 0});
  EXPECT_EQ(ErrorState, ErrDataUnavailableForConditions);
  // Set C treats x = 0.999 as vapour.
  ErrorState = 0;
  auto r22 = MakeRealFluid("R22");
  Inputs(*r22, IndicatorT, IndicatorX);
  EXPECT_EQ(r22->Conductivity({22.274L, 0.999L, 0}), r22->Conductivity({22.274L, 1, 0}));
  EXPECT_EQ(ErrorState, 0);
}

// Dense gas beyond the correlations: compressed liquid of a polar set A
// fluid above the critical temperature (rr about 3).
TEST_F(RealFluids, DenseGasLimits) {
  auto r22 = MakeRealFluid("R22");
  Inputs(*r22, IndicatorT, IndicatorV);
  const Extended T = 100;  // C, above Tcrit: the gas branch
  // Set C: the value at rr = 2.6 with the warning only.
  const Extended atLimit = r22->Viscosity({T, r22->vcrit / 2.6L, 0});
  warnings.lines.clear();
  const Extended beyond = r22->Viscosity({T, r22->vcrit / 3, 0});
  EXPECT_EQ(ErrorState, 0);
  // (after the range check's own warning of a pressure above Pmax)
  ASSERT_FALSE(warnings.lines.empty());
  EXPECT_EQ(warnings.lines.back(),
            "Pressure is out of range.  The allowable range is reduced density < 2.6.");
  EXPECT_GT(beyond, atLimit * 0.5L);
  // Set A: the same limit is an error as well.
  r22->ViscosityKind = TransportKind::SetA;
  r22->TransportBlock[13] = 21;
  r22->Viscosity({T, r22->vcrit / 3, 0});
  EXPECT_EQ(ErrorState, ErrPressureOutOfRange);
  // Above rr = 2.8 the dense-gas conductivity fails with -1 in any units.
  ErrorState = 0;
  EXPECT_EQ(r22->Conductivity({T, r22->vcrit / 2.9L, 0}), -1);
  EXPECT_EQ(ErrorState, ErrConductivityPressureRange);
}

// The dense-gas terms in each branch, against an independent evaluation of
// the correlations (Python, mpmath) for R22 at 100 C: set C's viscosity
// subtracts the term in (rr^3 - 10.65)^2, set A's (the same block, its gas
// code 21 taken as form 2) adds it; the dense-gas conductivity's three tiers.
TEST_F(RealFluids, DenseGasTermsInEachBranch) {
  struct Case {
    Extended rr, setC, setA;
  };
  const Case viscosity[] = {
      {0.5L, 2.09491980562692e-5L, 4.94096176613426e-6L},
      {1.5L, 5.22920242874943e-5L, 3.62837879973594e-5L},
      {2.4L, 1.64827465908422e-4L, 1.30905461409285e-4L},
      {3, 2.57346010272471e-4L, 1.34674060042138e-4L},  // the value at 2.6
  };
  const Extended T = 100;
  for (const Case& c : viscosity) {
    auto r22 = MakeRealFluid("R22");
    Inputs(*r22, IndicatorT, IndicatorV);
    const PropertyInputs in{T, r22->vcrit / c.rr, 0};
    EXPECT_TRUE(Near(r22->Viscosity(in), c.setC, 1E-12)) << double(c.rr);
    EXPECT_EQ(ErrorState, 0);
    r22->ViscosityKind = TransportKind::SetA;
    r22->TransportBlock[13] = 21;
    EXPECT_TRUE(Near(r22->Viscosity(in), c.setA, 1E-12)) << double(c.rr);
    ErrorState = 0;
  }
  const std::pair<Extended, Extended> conductivity[] = {
      {0.3L, 0.0192438545937548L}, {1, 0.0337297782407876L}, {2.5L, 0.109356042507846L}};
  for (const auto& [rr, lambda] : conductivity) {
    auto r22 = MakeRealFluid("R22");
    Inputs(*r22, IndicatorT, IndicatorV);
    EXPECT_TRUE(Near(r22->Conductivity({T, r22->vcrit / rr, 0}), lambda, 1E-12)) << double(rr);
    EXPECT_EQ(ErrorState, 0);
  }
  // Above rr = 2.8: -1 unconverted, in English units too (212 F, ft3/lbm).
  UnitSettings.Units = Eng;
  auto r22 = MakeRealFluid("R22");
  Inputs(*r22, IndicatorT, IndicatorV);
  EXPECT_EQ(r22->Conductivity({212, r22->vcrit / 2.9L * 16.01846337L, 0}), -1);
  EXPECT_EQ(ErrorState, ErrConductivityPressureRange);
  UnitSettings.Units = SI;
  ErrorState = 0;
}

// Set C's missing correlations: the gas conductivity reports 215 (set A's
// 142), the liquid conductivity without its factor 142, each with the value
// 1; a gas viscosity form other than 1 or 2 counts as 1.
TEST_F(RealFluids, SetCMissingCorrelations) {
  const Extended T = 22.274L;
  auto r22 = MakeRealFluid("R22");
  Inputs(*r22, IndicatorT, IndicatorX);
  r22->TransportBlock[1] = -1;
  r22->Conductivity({T, 1, 0});
  EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Conductivity data are not available for this substance or the substance does not "
            "exist in the database.");
  ErrorState = 0;
  r22->HardSphereBlock[3] = -999;
  EXPECT_EQ(r22->Conductivity({T, 0, 0}), 1);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Conductivity data are not available for these conditions.");
  ErrorState = 0;
  auto gas = MakeRealFluid("R22");
  Inputs(*gas, IndicatorT, IndicatorX);
  // Its own gas form 1: sqrt(T) 1E-12 / (c0 + c1/T + c2/T^2).
  const Extended TK = T + 273.15L;
  const auto& b = gas->TransportBlock;
  const Extended dilute = std::sqrt(TK) * 1E-12L / (b[16] + b[17] / TK + b[18] / (TK * TK));
  const Extended dense = gas->Viscosity({T, 1, 0}) - dilute;
  gas->TransportBlock[13] = 51;  // gas form 5
  EXPECT_TRUE(Near(gas->Viscosity({T, 1, 0}), 1 + dense, 1E-15));
  EXPECT_EQ(ErrorState, 0);
}

}  // namespace
}  // namespace zol
