// The real fluids Cyclohexane to Dimethylether with Propane, n-Butane and
// Isobutane: their equations against the check values of the data files and
// against values computed independently (Python, mpmath) from their
// coefficients, their constants, states, saturation, surface tension and
// transport.
#include <gtest/gtest.h>

#include <cfenv>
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
#include "properties/helmholtz/form_fluid.h"
#include "properties/helmholtz/residual_evaluator.h"
#include "properties/property_factory.h"
#include "tests/support/csv_fixture.h"
#include "tests/properties/helmholtz/real_fluid_test_support.h"

namespace zol {
namespace {

// Keyed by the names used in the CSV fixture and the case tables below, so the map both builds the
// fluids and filters the fixture rows. Adding a fluid also puts it into the identities loop, and
// any rows it has in check_values.csv change the expected count of 54.
const std::map<std::string, test::FluidInit> kHalocarbonsAndOrganics = {
    {"Cyclohexane", InitHelmholtzCyclohexane},
    {"Deuterium", InitHelmholtzDeuterium},
    {"Ethanol", InitHelmholtzEthanol},
    {"R142b", InitHelmholtzR142b},
    {"R143a", InitHelmholtzR143a},
    {"R116", InitHelmholtzR116},
    {"R218", InitHelmholtzR218},
    {"R245fa", InitHelmholtzR245fa},
    {"R41", InitHelmholtzR41},
    {"HydrogenSulfide", InitHelmholtzHydrogenSulfide},
    {"R23", InitHelmholtzR23},
    {"R123", InitHelmholtzR123},
    {"R124", InitHelmholtzR124},
    {"R125", InitHelmholtzR125},
    {"n-Butane", InitHelmholtzNButane},
    {"Isobutane", InitHelmholtzIsobutane},
    {"Propane", InitHelmholtzPropane},
    {"Siloxane_1", InitHelmholtzSiloxane1},
    {"Siloxane_2", InitHelmholtzSiloxane2},
    {"Siloxane_3", InitHelmholtzSiloxane3},
    {"R1234ze", InitHelmholtzR1234ze},
    {"Dimethylether", InitHelmholtzDimethylether},
};

// Picks the fluids that keep tight bounds: their first derivatives are not loosened to 2E-6 in the
// check rows, and their pressures are held to 1E-9 in the state test. Propane and the butanes are
// not listed here; the state test adds them through its own flag.
bool Analytic(const std::string& name) {
  return name == "R23" || name == "R123" || name == "R124" || name == "R125";
}

// The caller owns the returned object. Used as a temporary, as in *MakeHalocarbonOrOrganic(name),
// it lives to the end of the full expression, which is long enough for the check it is passed to.
std::unique_ptr<RealFluid> MakeHalocarbonOrOrganic(const std::string& name) {
  return test::MakeFluid(kHalocarbonsAndOrganics, name);
}
using test::Inputs;
using test::Near;

using FurtherRealFluids = test::RealFluidTest;

TEST_F(FurtherRealFluids, EquationsGiveTheCheckValuesOfTheDataFiles) {
  // cv0/R: the fluids whose ideal-gas part is their equation's own, then
  // twice the largest difference of the others.
  const std::map<std::string, double> cv0Tolerance = {
      {"R143a", 5E-5},         {"R123", 3E-5},
      {"R125", 8E-4},          {"R116", 1.2E-2},
      {"Siloxane_3", 1.7E-3},  {"Deuterium", 5.6E-3},
      {"Cyclohexane", 4.4E-3}, {"HydrogenSulfide", 5E-3},
      {"R23", 7E-3},
  };
  // Counts the rows really compared, because rows of fluids outside the map are skipped without a
  // message.
  int rows = 0;
  for (const test::CsvRow& row : test::ReadCsvFixture("check_values.csv")) {
    const std::string name = row.at("fluid");
    if (!kHalocarbonsAndOrganics.contains(name)) continue;
    ++rows;
    test::CheckTolerances tolerance;
    // Starts from the support code's default tolerances and loosens them by fluid, so a fluid
    // named in none of these conditions is held to the defaults.
    if (!Analytic(name)) tolerance.first = 2E-6;
    // R143a's second derivative by tau is a difference of differences.
    if (name == "R143a") tolerance.tautau = 2E-5;
    if (cv0Tolerance.contains(name)) tolerance.cv0 = cv0Tolerance.at(name);
    test::ExpectCheckRow(*MakeHalocarbonOrOrganic(name), row, tolerance);
  }
  // Without this count, a renamed fluid or a shortened fixture would skip its rows and the test
  // would still pass.
  EXPECT_EQ(rows, 54);
}

// Values from the coefficients as printed, computed independently.
TEST_F(FurtherRealFluids, LightAlkaneAndShortEquationValues) {
  auto propane = MakeHalocarbonOrOrganic("Propane");
  // At tau = 1 and delta = 1 the powers of both are 1, so this value tests the coefficients rather
  // than the exponents.
  EXPECT_TRUE(Near(propane->AlphaR(1, 1), -0.9681851776L, 1E-9));
  // The indicators have to be set before the call, since they tell Pressure how to read the
  // triple: 26.85 °C (300 K) and a specific volume of 0.1.
  Inputs(*propane, IndicatorT, IndicatorV);
  EXPECT_TRUE(Near(propane->Pressure({26.85L, 0.1L, 0}), 516.8696028L, 1E-9));
  // The temperatures here are in kelvin, as SatPressureAnc takes them, unlike the °C passed to
  // Pressure above.
  const std::pair<const char*, std::pair<Extended, Extended>> pressures[] = {
      {"Propane", {300, 997.8089474L}},   {"n-Butane", {300, 258.0624627L}},
      {"Isobutane", {300, 369.7359061L}}, {"R142b", {300, 355.4043004L}},
      {"R41", {250, 1028.934508L}},
  };
  for (const auto& [name, c] : pressures) {
    EXPECT_TRUE(Near(MakeHalocarbonOrOrganic(name)->SatPressureAnc(c.first, 0), c.second, 1E-9))
        << name;
  }
  // R1234ze's shape factors at Tcrit.
  const auto [fT, fRho] = R1234zeShapeFactors(1);
  // The expected value is 1 - 0.0017160475 = 0.9982839525. The bound of 1E-17 is finer than the
  // spacing of doubles near 1, so after the conversion the two sides must be the same double.
  EXPECT_NEAR(double(fT), double(1 - 0.01825L * 0.09403L), 1E-17);
  EXPECT_NEAR(double(fRho), double(1 - 0.01825L * -0.5199L), 1E-17);
}

TEST_F(FurtherRealFluids, IdealAndResidualIdentities) {
  for (const auto& [name, init] : kHalocarbonsAndOrganics) {
    auto f = MakeHalocarbonOrOrganic(name);
    // The ideal part depends on density only through ln(delta), so doubling delta must add ln 2 =
    // 0.6931 whatever tau is.
    const Extended tau = 1.3L, delta = 0.7L;
    // To the rounding of a double sum of about 10.
    EXPECT_NEAR(double(f->Alpha0(tau, 2 * delta) - f->Alpha0(tau, delta)), std::log(2.0), 1E-13)
        << name;
    // The residual part describes the departure from the ideal gas and so has to vanish at zero
    // density.
    EXPECT_NEAR(double(f->AlphaR(tau, 0)), 0, 1E-18) << name;
  }
  // R116 at its ideal-gas reference point.
  auto r116 = MakeHalocarbonOrOrganic("R116");
  // Reduced ideal-gas density P*M/(R*T) times vcrit, at 273.15 K; the leading 1 is the pressure P.
  const Extended delta0 = 1 * r116->vcrit * r116->Mmolar / (r116->Rmolar * 273.15L);
  // alpha0 equals h/(R*T) - 1 - s/R, so with enthalpy and entropy both zero at the reference point
  // just -1 remains.
  EXPECT_NEAR(double(r116->Alpha0(r116->Tcrit / 273.15L, delta0)), -1, 1E-15);
  // Deuterium's ranges join.
  auto d2 = MakeHalocarbonOrOrganic("Deuterium");
  // The ideal part is checked on both sides of 40 K and 140 K for a jump in its value and in its
  // heat capacity.
  for (const Extended T : {40.0L, 140.0L}) {
    // The names refer to temperature: tau is Tcrit/T, so "below" holds the slightly larger tau.
    const Extended below = d2->Tcrit / (T * (1 - 1E-15L)), above = d2->Tcrit / (T * (1 + 1E-15L));
    EXPECT_TRUE(Near(d2->Alpha0(above, 1), d2->Alpha0(below, 1), 1E-12)) << double(T);
    // cv0/R is -tau^2 times the second tau derivative of alpha0. That derivative is taken
    // numerically here, which is why the heat capacities get 1E-6 where the values get 1E-12.
    const Extended cvBelow = -below * below * NumDeriv0TauTau(*d2, below, 1);
    const Extended cvAbove = -above * above * NumDeriv0TauTau(*d2, above, 1);
    EXPECT_TRUE(Near(cvAbove, cvBelow, 1E-6)) << double(T);
  }
  // Analytic slots against central differences.
  const Extended tau = 1.1L, delta = 0.9L, h = 1E-5L;
  for (const char* name : {"R123", "R124", "R125", "Propane", "n-Butane", "Isobutane"}) {
    auto f = MakeHalocarbonOrOrganic(name);
    // The truncation error of a central difference goes with h squared, here 1E-10, so the bound
    // of 1E-7 leaves room for it while still catching a wrong coefficient or sign.
    const Extended central = (f->Alpha0(tau + h, delta) - f->Alpha0(tau - h, delta)) / (2 * h);
    EXPECT_TRUE(Near(f->Alpha0_tau(tau, delta), central, 1E-7, 1E-7)) << name;
  }
  // R23 appears in this list but not in the one above: its residual slots are compared here, its
  // ideal-gas tau slot is not. The state test draws the same line, with a tight pressure bound for
  // R23 and a loose enthalpy bound.
  for (const char* name : {"R23", "R125", "R123", "R124", "Propane", "n-Butane", "Isobutane"}) {
    auto f = MakeHalocarbonOrOrganic(name);
    const Extended byDelta = (f->AlphaR(tau, delta + h) - f->AlphaR(tau, delta - h)) / (2 * h);
    const Extended byTau = (f->AlphaR(tau + h, delta) - f->AlphaR(tau - h, delta)) / (2 * h);
    EXPECT_TRUE(Near(f->AlphaR_delta(tau, delta), byDelta, 1E-7, 1E-7)) << name;
    EXPECT_TRUE(Near(f->AlphaR_tau(tau, delta), byTau, 1E-7, 1E-7)) << name;
  }
}

struct ConstantCase {
  const char* fluid;
  // A pointer to member, so that one table can drive different argument-free properties through
  // the same loop.
  Extended (PropertyObject::*op)();
  Extended expected;  // 215 and the not-available value when UnavailableProperty
  // Not used for rows that expect UnavailableProperty, where the error number is checked instead.
  double tolerance;   // relative
};

// The kept powers of tau give the sums bit for bit, also when the taus asked
// for cycle through more than the cache holds and an entry is overwritten.
TEST(TauPowerCache, SumsAreTheSameBitForBit) {
  for (const char* fluid : {"Ethanol", "Cyclohexane", "R143a", "R125"}) {
    SCOPED_TRACE(fluid);
    // A view into the equation's own term table, not a copy. The lookup result is dereferenced at
    // once, so a fluid named in this loop needs an entry there.
    const std::span<const ResidualTerm> terms = FindResidualEquation(fluid)->terms;
    // Declared inside the fluid loop, so each equation starts with an empty cache and powers of
    // one term list are never asked for with another.
    TauPowerCache cache;
    // Five distinct values in eight requests. 1.1011 and 1.0989 are 1.1 times 1.001 and 0.999, so
    // a cache that matched tau only roughly would hand back a neighbour's powers. 1.1 comes back
    // twice, after other values have had the chance to displace it.
    const Extended taus[] = {1.1L, 1.1011L, 1.0989L, 0.8L, 1.1L, 1.1011L, 1.3L, 1.1L};
    for (const Extended tau : taus) {
      // The powers of tau do not depend on delta, so the second and third passes ask for a tau
      // that has just been requested.
      for (const Extended delta : {0.3L, 1.0L, 2.2L}) {
        const unsigned all = WantValue | WantDelta | WantTau;
        const HelmholtzTerms plain = SumResidualTerms(terms, tau, delta, all);
        // The result of At goes straight into the sum, before another request can overwrite the
        // entry.
        const HelmholtzTerms kept = SumResidualTerms(terms, tau, delta, all, cache.At(terms, tau));
        // Exact equality on purpose: a change in the order or grouping of the arithmetic in just
        // one of the two paths shows up here even when the difference is mere rounding.
        EXPECT_EQ(kept.value, plain.value);
        EXPECT_EQ(kept.delta, plain.delta);
        EXPECT_EQ(kept.tau, plain.tau);
      }
    }
  }
}

TEST_F(FurtherRealFluids, Constants) {
  const ConstantCase cases[] = {
      {"Cyclohexane", &PropertyObject::v_crit, 0.0036629928882L, 1E-11},
      {"Siloxane_3", &PropertyObject::v_crit, 0.003895L, 0},
      {"HydrogenSulfide", &PropertyObject::Enthalpy_fusion, 69.7L, 1E-15},
      {"Siloxane_1", &PropertyObject::Enthalpy_fusion, 73.4091763L, 1E-9},
      {"R116", &PropertyObject::Enthalpy_fusion, UnavailableProperty, 0},
      {"R142b", &PropertyObject::Enthalpy_fusion, UnavailableProperty, 0},
      {"R1234ze", &PropertyObject::Enthalpy_fusion, UnavailableProperty, 0},
      {"Siloxane_1", &PropertyObject::sigma_LJ, UnavailableProperty, 0},
      {"Siloxane_2", &PropertyObject::sigma_LJ, UnavailableProperty, 0},
      {"Siloxane_3", &PropertyObject::sigma_LJ, UnavailableProperty, 0},
      {"R1234ze", &PropertyObject::sigma_LJ, UnavailableProperty, 0},
      {"R1234ze", &PropertyObject::Dipole, UnavailableProperty, 0},
      {"Propane", &PropertyObject::MolarMass, 44.09562L, 0},
  };
  for (const ConstantCase& c : cases) {
    // ErrorState is global and stays set, so without the reset an unavailable row would make the
    // following rows fail. It comes before the construction, so an error raised while building the
    // fluid is caught as well.
    ErrorState = 0;
    auto f = MakeHalocarbonOrOrganic(c.fluid);
    // The raw pointer is needed because std::unique_ptr has no ->* operator.
    const Extended got = (f.get()->*c.op)();
    // For unavailable properties the error number alone counts; the returned value is not
    // compared.
    if (c.expected == UnavailableProperty) {
      EXPECT_EQ(ErrorState, ErrSubstanceDataUnavailable) << c.fluid;
    } else {
      EXPECT_TRUE(Near(got, c.expected, c.tolerance)) << c.fluid;
      EXPECT_EQ(ErrorState, 0) << c.fluid;
    }
  }
  ErrorState = 0;
  EXPECT_EQ(MakeHalocarbonOrOrganic("Siloxane_2")->Tmin, 290.26L);
  // The siloxanes' liquid-viscosity c0 carries log10(1000) = 3 exactly.
  EXPECT_NEAR(double(MakeHalocarbonOrOrganic("Siloxane_1")->TransportBlock[22]), -6.3863, 1E-15);
  // Near 1.9229 doubles lie about 2.2E-16 apart, so 1E-15 allows some four steps; near -6.3863 in
  // the check above it allows one. An offset rounded to fewer digits would fail both.
  EXPECT_NEAR(double(MakeHalocarbonOrOrganic("Siloxane_2")->TransportBlock[22]), 1.9229, 1E-15);
}

// R600 and R290 are n-Butane and Propane bit for bit, following entries 54
// and 52; a Cyclohexane object touches only entry 78.
TEST_F(FurtherRealFluids, AliasesAndSubstanceEntries) {
  // Each pair is the alias first, then the entry whose data and reference state it uses.
  const std::int32_t pairs[][2] = {{40, 54}, {39, 52}};
  for (const auto& [alias, primary] : pairs) {
    // Set on the primary entry alone and before either object exists, since construction is what
    // fills in the reference offsets. The alias must pick the setting up from there.
    SubstanceTable[primary].RefState = 2;  // ASH
    PropertyObjectPtr a = AllocatePropertyObject(alias);
    PropertyObjectPtr b = AllocatePropertyObject(primary);
    for (PropertyObject* f : {a.get(), b.get()}) {
      // The static_cast is unchecked, so the entries in the table above must be ones that allocate
      // a RealFluid.
      EXPECT_EQ(static_cast<RealFluid*>(f)->DataSubstanceNo, primary);
      Inputs(*f, IndicatorT, IndicatorX);
    }
    // Saturated liquid (quality 0) and, in the next check, saturated vapour (quality 1) at -10 °C,
    // compared exactly because both objects should run the same equation on the same data.
    EXPECT_EQ(a->Enthalpy({-10, 0, 0}), b->Enthalpy({-10, 0, 0}));
    EXPECT_EQ(a->Entropy({-10, 1, 0}), b->Entropy({-10, 1, 0}));
    // The ASHRAE reference state sets the enthalpy of saturated liquid to zero at -40 °C, which
    // shows that the alias honours the primary's RefState.
    EXPECT_NEAR(double(a->Enthalpy({-40, 0, 0})), 0, 1E-9);
    // SubstanceTable is global, so the setting is put back before the next pair and later tests
    // use it.
    SubstanceTable[primary].RefState = 0;
  }
  // Snapshot of the offsets of the whole table, taken before construction so that a write to a
  // wrong entry can be seen.
  std::vector<std::pair<Extended, Extended>> before;
  for (const auto& entry : SubstanceTable) before.emplace_back(entry.RefOffsetH, entry.RefOffsetS);
  SubstanceTable[78].RefState = 2;
  // The object is discarded at once; what matters is the offsets its construction leaves in the
  // table.
  MakeHalocarbonOrOrganic("Cyclohexane");
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i == 78) continue;
    EXPECT_EQ(SubstanceTable[i].RefOffsetH, before[i].first) << i;
    EXPECT_EQ(SubstanceTable[i].RefOffsetS, before[i].second) << i;
  }
  // Shows that the construction did write its offsets; otherwise the loop above would also pass if
  // nothing had happened.
  EXPECT_NE(SubstanceTable[78].RefOffsetH, before[78].first);
  SubstanceTable[78].RefState = 0;
}

TEST_F(FurtherRealFluids, SinglePhaseStatesFromTemperatureAndVolume) {
  using Case = test::TvState;
  // Temperatures are in °C, for example -215.64 for Deuterium is 57.51 K, and each is followed by
  // the specific volume.
  const Case cases[] = {
      {"Cyclohexane", 426.85L, 0.0184277337069L, 3259.106775L, 1284.749407L, 2.635683919L,
       3.147163146L, 235.1912682L},
      {"Deuterium", -215.64L, 0.0720399996046L, 1497.064413L, 338.4101956L, 15.39654187L,
       7.79611418L, 404.7645655L},
      // With the equation's own ideal part: the earlier values moved by the
      // integrals of the change of cp0 (30-digit Python).
      {"Ethanol", 376.85L, 0.0183025585499L, 5803.993847L, 1670.99826587L, 3.88579358826L,
       2.83177899166L, 330.545963429L},
      {"R142b", 196.85L, 0.0112108391703L, 2883.920593L, 584.6031955L, 2.030433252L, 1.226970833L,
       177.0805831L},
      {"R143a", 245.6355L, 0.0116009262857L, 4061.411432L, 655.5654775L, 2.210239045L, 1.395063031L,
       222.7216962L},
      {"R116", 151.85L, 0.00815229095052L, 2908.108651L, 118.2181244L, -0.1298869197L,
       0.9852207065L, 156.944852L},
      {"R218", 166.85L, 0.00796197916472L, 2165.065765L, 431.6199673L, 1.666413039L, 1.027356175L,
       128.981432L},
      {"R245fa", 166.85L, 0.00968833462641L, 2218.635367L, 544.9132202L, 1.938342352L, 1.31714969L,
       138.3707287L},
      {"R41", 151.85L, 0.0157974810449L, 5663.864008L, 728.9882935L, 2.589787183L, 1.664568685L,
       330.5697765L},
      {"HydrogenSulfide", 286.5L, 0.0143974314761L, 8753.817839L, 232.3417351L, -0.4885615198L,
       1.301927107L, 408.1997223L},
      {"R23", 175.7895L, 0.00949660127277L, 5163.177855L, 504.037658L, 1.905556605L, 1.039180392L,
       237.3223927L},
      {"R123", 326.85L, 0.00909084879007L, 3192.645182L, 630.5127076L, 2.017804663L, 0.9993851452L,
       169.7702973L},
      {"R124", 196.85L, 0.00892857142857L, 2728.398558L, 509.563373L, 1.838985305L, 1.05122386L,
       153.5549839L},
      {"R125", 226.85L, 0.0087171453099L, 3675.165498L, 537.9511893L, 1.9201639L, 1.109987237L,
       182.5987894L},
      {"n-Butane", 364.5375L, 0.0219452247191L, 3853.396503L, 1417.987417L, 3.77705604L,
       3.148581761L, 292.0766108L},
      {"Isobutane", 338.5755L, 0.0222856124086L, 3630.570515L, 1313.180099L, 3.612341858L,
       3.081976543L, 285.475875L},
      {"Propane", 281.5875L, 0.0228832951945L, 4215.288978L, 1172.709125L, 3.455538031L,
       2.904384708L, 316.2693223L},
      {"Siloxane_1", 399.85L, 0.0164255187624L, 1897.342835L, 947.4704059L, 1.569968412L,
       2.452457072L, 171.360727L},
      {"Siloxane_2", 399.85L, 0.0162848631286L, 993.2728074L, 767.0834329L, 1.250755735L,
       2.046481241L, 119.0798433L},
      {"Siloxane_3", 399.85L, 0.0194749621258L, 1051.05072L, 642.9486577L, 1.184537258L,
       2.329184937L, 135.5384656L},
      {"R1234ze", 300.615L, 0.0102880658436L, 3786.306046L, 684.8151677L, 2.200216193L,
       1.317034806L, 200.2336529L},
      {"Dimethylether", 251.85L, 0.0182717461618L, 4541.409199L, 897.417497L, 2.377217376L,
       2.290660333L, 292.053521L},
  };
  for (const Case& c : cases) {
    const std::string name = c.fluid;
    const bool light = name == "Propane" || name == "n-Butane" || name == "Isobutane";
    const bool analyticP = Analytic(name) || light;
    // R23 is left out here although Analytic accepts it, so it is held to 1E-9 in pressure but to
    // 1E-4 in the second bound.
    const bool analyticH = name == "R123" || name == "R124" || name == "R125" || light;
    test::ExpectTvState(*MakeHalocarbonOrOrganic(c.fluid), c,
                        {analyticP ? 1E-9 : 2E-6, analyticH ? 1E-6 : 1E-4, 2E-5});
  }
}

// The ancillary pressure and the direct (unrefined) volumes evaluated
// independently (Python, mpmath) from the data; the refined volumes to the
// digits of the equation's own saturation table.
TEST_F(FurtherRealFluids, AncillariesAtFourFifthsOfTheCriticalTemperature) {
  struct Case {
    const char* fluid;
    Extended T, P, vLiquid, vVapor;
    // True where the volume comes straight from the ancillary and can be held to 1E-9. False where
    // it is refined, and the reference has just the digits of a saturation table, so 1E-7 applies.
    bool liquidDirect, vaporDirect;
  };
  // T is 0.8 Tcrit in °C: for Cyclohexane 0.8 * 553.64 K = 442.912 K, or 169.762 °C. The two flags
  // are independent; n-Butane has a direct liquid volume but a refined vapour one.
  const Case cases[] = {
      {"Cyclohexane", 169.762L, 804.76944011919533L, 0.00161486763L, 0.0455969504L, false, false},
      {"Deuterium", -242.478L, 539.55840270737286L, 0.00710003765L, 0.098495935978853491L, false,
       true},
      {"Ethanol", 137.97L, 715.87344882297455L, 0.00149901308L, 0.089666109991050076L, false, true},
      {"R142b", 55.058L, 777.81473401448593L, 0.000971229641L, 0.0291524427L, false, false},
      {"R143a", 3.5276L, 690.91734772713161L, 0.000987985143L, 0.0327947928L, false, false},
      {"R116", -38.726L, 567.01320985332329L, 0.000708631461L, 0.021172957944664472L, false, true},
      {"R218", 2.866L, 455.34464348466793L, 0.000693977616L, 0.0228501295L, false, false},
      {"R245fa", 68.578L, 586.78290213576632L, 0.000827033183L, 0.030725673L, false, false},
      {"R41", -19.326L, 1162.952306750433L, 0.00135266655L, 0.0429116931L, false, false},
      {"HydrogenSulfide", 25.546L, 2043.3232620546572L, 0.00129228007L, 0.0291283047L, false,
       false},
      {"R23", -33.72656L, 888.77491595468161L, 0.000806889606L, 0.0264526873L, false, false},
      {"R123", 92.3148L, 660.17670243665218L, 0.00078589388L, 0.025390676L, false, false},
      {"R124", 43.19L, 648.34326003530959L, 0.000775415078L, 0.0250887737L, false, false},
      {"R125", -1.818L, 633.19726465376877L, 0.000752903118L, 0.0251846845L, false, false},
      {"Siloxane_1", 141.8099776L, 298.91703633138474L, 0.0015867703L, 0.061127577879505862L, false,
       true},
      {"Siloxane_2", 196.0430175L, 166.5004451490188L, 0.00135858933L, 0.069286200520926311L, false,
       true},
      {"Siloxane_3", 178.122L, 188.87337780901273L, 0.0015631942197308374L, 0.07366893646020493L,
       true, true},
      {"R1234ze", 32.858L, 629.27727401726416L, 0.00088002065799013919L, 0.029614090025936021L,
       true, true},
      {"Dimethylether", 47.1524L, 1073.2017553868821L, 0.0016035949575893392L,
       0.044689233179731593L, true, true},
      {"Propane", 22.71L, 897.89950567534423L, 0.00201747933L, 0.0514293457L, false, false},
      {"n-Butane", 66.95L, 754.87709075969842L, 0.0019253692049994177L, 0.0537654743L, true, false},
      {"Isobutane", 53.1036L, 738.09264644637206L, 0.00195509162L, 0.0526752006L, false, false},
  };
  for (const Case& c : cases) {
    // The ancillaries, which start the phase equilibrium.
    auto f = MakeHalocarbonOrOrganic(c.fluid);
    // The table is in °C, while the ancillaries take kelvin.
    const Extended T = c.T + 273.15L;
    EXPECT_TRUE(Near(f->SatPressureAnc(T, 0), c.P, 1E-12)) << c.fluid;
    // The ancillary returns a density and the table holds volumes. Taking the reciprocal leaves a
    // small relative error practically unchanged, so the tolerance means the same for both.
    EXPECT_TRUE(Near(1 / f->SatLiquidDensityAnc(T), c.vLiquid, c.liquidDirect ? 1E-9 : 1E-7))
        << c.fluid;
    EXPECT_TRUE(Near(1 / f->SatVaporDensityAnc(T), c.vVapor, c.vaporDirect ? 1E-9 : 1E-7))
        << c.fluid;
    EXPECT_EQ(ErrorState, 0) << c.fluid;
  }
}

TEST_F(FurtherRealFluids, PressureAncillaryEdges) {
  // A capped type above Tcrit evaluates at Tr = 0.999999.
  auto cyclohexane = MakeHalocarbonOrOrganic("Cyclohexane");
  const Extended Tc = cyclohexane->Tcrit;
  // Both temperatures are replaced by the same capped one, so the results must be identical and
  // not just close.
  EXPECT_EQ(cyclohexane->SatPressureAnc(Tc * 1.01L, 0), cyclohexane->SatPressureAnc(Tc * 1.02L, 0));
  EXPECT_TRUE(Near(cyclohexane->SatPressureAnc(Tc * 1.01L, 0),
                   cyclohexane->SatPressureAnc(Tc * 0.999999L, 0), 1E-15));
  // Dimethylether: Pcrit itself within 1E-6 Tcrit below Tcrit.
  auto dme = MakeHalocarbonOrOrganic("Dimethylether");
  EXPECT_EQ(dme->SatPressureAnc(dme->Tcrit, 0), dme->Pcrit);
  // 0.9E-6 here and 2E-6 in the next check bracket the switch at 1E-6: inside it Pcrit is returned
  // exactly, outside it the curve is already lower.
  EXPECT_EQ(dme->SatPressureAnc(dme->Tcrit * (1 - 0.9E-6L), 0), dme->Pcrit);
  EXPECT_LT(dme->SatPressureAnc(dme->Tcrit * (1 - 2E-6L), 0), dme->Pcrit);
  // R23 evaluates at theta = 1E-6 from Tcrit on.
  auto r23 = MakeHalocarbonOrOrganic("R23");
  const Extended atFloor = r23->SatPressureAnc(r23->Tcrit, 0);
  // Looser than the 1E-15 used for Cyclohexane because theta is found as a small difference from
  // 1, where rounding weighs far more: an error of 1E-19 is 1E-13 of a theta of 1E-6.
  EXPECT_TRUE(Near(atFloor, r23->SatPressureAnc(r23->Tcrit * (1 - 1E-6L), 0), 1E-10));
  // At 1.1 Tcrit theta would be -0.1, and a fractional power of that is not a number; a finite
  // result shows that the floor holds.
  EXPECT_TRUE(std::isfinite(r23->SatPressureAnc(r23->Tcrit * 1.1L, 0)));
  // R124 above Tcrit: the square root of a negative theta, a floating-point
  // fault for the evaluator's guard.
  auto r124 = MakeHalocarbonOrOrganic("R124");
  // The exception flags are sticky, so they are cleared first; otherwise an earlier operation
  // could satisfy the check. They are cleared again afterwards to keep this fault out of later
  // code.
  std::feclearexcept(FE_ALL_EXCEPT);
  r124->SatPressureAnc(r124->Tcrit * 1.01L, 0);
  EXPECT_TRUE(std::fetestexcept(FE_INVALID));
  std::feclearexcept(FE_ALL_EXCEPT);
  // The light alkanes at T = 0.
  for (const char* name : {"Propane", "n-Butane", "Isobutane"}) {
    // Reset for each fluid, or the error left by the first would satisfy the check for the next
    // two.
    ErrorState = 0;
    EXPECT_EQ(MakeHalocarbonOrOrganic(name)->SatPressureAnc(0, 0), -999) << name;
    EXPECT_EQ(ErrorState, ErrDivisionByZero) << name;
  }
}

TEST_F(FurtherRealFluids, SurfaceTension) {
  auto r143a = MakeHalocarbonOrOrganic("R143a");
  // One input is declared and it is the temperature, so the remaining places of the triple are
  // just padding.
  r143a->NInputs = 1;
  r143a->Indicator = {IndicatorT, 0, 0};
  EXPECT_TRUE(Near(r143a->SurfaceTension({26.85L, 0, 0}), 0.00443030627L, 1E-8));
  EXPECT_TRUE(warnings.lines.empty());
  // 161.3 K and 345.9 K, written in °C, lie on either side of the 300 K that gave no warning; each
  // must produce exactly one.
  for (const Extended T : {161.3L - 273.15L, 345.9L - 273.15L}) {
    warnings.lines.clear();
    r143a->SurfaceTension({T, 0, 0});
    EXPECT_EQ(warnings.lines.size(), 1u) << double(T);
  }
  for (const char* name : {"Deuterium", "HydrogenSulfide", "Siloxane_3"}) {
    ErrorState = 0;
    auto f = MakeHalocarbonOrOrganic(name);
    f->NInputs = 1;
    f->Indicator = {IndicatorT, 0, 0};
    f->SurfaceTension({0, 0, 0});
    // Compares the message text rather than the number, so the link between error and wording is
    // tested too.
    EXPECT_EQ(GetMessageText(ErrorState),
              "Surface tension data are not available for this substance or the substance does "
              "not exist in the database.")
        << name;
  }
}

// Serves both as a marker in the value columns and as the expected error number, hence the
// Extended type and the cast to int where it is compared. The conductivities and viscosities in
// the table are far below 1, so the two cannot be confused.
constexpr Extended NotAvailable = 215;
constexpr Extended NotForConditions = 142;  // set A's missing gas conductivity

TEST_F(FurtherRealFluids, TransportAtSaturation) {
  struct Case {
    const char* fluid;
    Extended T;
    // The digit is the quality: 0 for saturated liquid, 1 for saturated vapour. An entry of 0 is
    // not a value but asks just for a positive result without an error.
    Extended mu0, mu1, k0, k1;  // 215: not available
  };
  const Case cases[] = {
      {"Cyclohexane", 169.762L, 1.75204639E-4L, 1.07030475E-5L, 0.0933549437L, 0.027532026L},
      {"R143a", 3.5276L, 1.50834365E-4L, 1.09302219E-5L, 0.0788246688L, 0.0136960632L},
      {"R245fa", 68.578L, 2.28139909E-4L, 1.19833894E-5L, 0.0683841657L, 0.0177357942L},
      {"Dimethylether", 47.1524L, 1.25797021E-4L, 1.02819584E-5L, 0.130901767L, 0.0181636289L},
      {"R124", 43.19L, 2.00884151E-4L, 1.27185694E-5L, 0.0617367386L, 0.0136226876L},
      {"R1234ze", 32.858L, 1.19094527E-4L, NotAvailable, 0.0534058431L, NotAvailable},
      {"Propane", 22.71L, 1.00919224E-4L, 8.64274654E-6L, 0.0961064259L, 0.0186416967L},
      {"n-Butane", 66.95L, 1.07589215E-4L, 8.99043427E-6L, 0.0888153372L, 0.0215803037L},
      {"Isobutane", 53.1036L, 1.10600954E-4L, 8.7667811E-6L, 0.0793980945L, 0.0203243377L},
      {"Deuterium", -242.478L, NotAvailable, NotAvailable, NotAvailable, NotForConditions},
      {"Siloxane_3", 178.122L, NotAvailable, NotAvailable, NotAvailable, NotForConditions},
      {"R116", -38.726L, NotAvailable, 0, NotAvailable, 0},
      {"HydrogenSulfide", 25.546L, 0, 0, NotAvailable, 0},
  };
  for (const Case& c : cases) {
    auto f = MakeHalocarbonOrOrganic(c.fluid);
    f->IsPseudoPure = true;  // at the ancillary saturated states (test::SaturatedTransport)
    Inputs(*f, IndicatorT, IndicatorX);
    int i = 0;
    // The position i selects the property and the quality: 0 and 1 are viscosity, 2 and 3
    // conductivity, and i % 2 is the quality. So i = 3 is the conductivity of saturated vapour,
    // and the order in this list must not change.
    for (const Extended want : {c.mu0, c.mu1, c.k0, c.k1}) {
      ErrorState = 0;
      const PropertyInputs in{c.T, Extended(i % 2), 0};
      const Extended got = i < 2 ? f->Viscosity(in) : f->Conductivity(in);
      const std::string at = std::string(c.fluid) + " " + std::to_string(i);
      if (want == NotAvailable || want == NotForConditions) {
        EXPECT_EQ(ErrorState, int(want)) << at;
      } else if (want == 0) {
        EXPECT_GT(got, 0) << at;  // computes
        EXPECT_EQ(ErrorState, 0) << at;
      } else {
        EXPECT_TRUE(Near(got, want, 1E-7)) << at;
        EXPECT_EQ(ErrorState, 0) << at;
      }
      // Has to run for every entry, so a continue added to one of the branches above would pair
      // later values with the wrong property.
      ++i;
    }
  }
  ErrorState = 0;
}

TEST_F(FurtherRealFluids, PropaneConductivityCriticalTerm) {
  auto propane = InitHelmholtzPropane();
  // Despite its name, this returns the complete conductivity, including the critical term wherever
  // that applies.
  auto without = [&](Extended Tr, Extended rhoR) {
    return LightAlkaneConductivity(*propane, Tr, rhoR);
  };
  const Extended C1 = 0.000366486L, C2 = -0.00221696L;
  // At rho_r = 1 the exponential is 1.
  const Extended k0r = -0.00124778L + 0.00816371L * 1.01L + 0.0199374L * 1.01L * 1.01L +
                       (-0.0351152L + 0.0469195L * 1.01L) + (0.17089L - 0.148616L * 1.01L) +
                       (-0.147688L + 0.132457L * 1.01L) + (0.0519283L - 0.0485636L * 1.01L) +
                       (-0.00618662L + 0.00660414L * 1.01L);
  // The denominator is |Tr - 1| + C2 = 0.01 - 0.00221696 = 0.00778304, so the critical term alone
  // is about 0.0471.
  EXPECT_TRUE(Near(without(1.01L, 1) - k0r, C1 / (0.01L + C2), 1E-9));
  // Below rho_c no critical term: continuous in Tr across Tcrit.
  std::feclearexcept(FE_ALL_EXCEPT);
  // With the critical term absent, only the smooth background separates the two sides, and a step
  // of 2E-4 in Tr changes it by less than 1E-3.
  EXPECT_TRUE(Near(without(1.0001L, 0.99L), without(0.9999L, 0.99L), 1E-3));
  // At |Tr - 1| = -C2 and closer: 0, with no fault.
  for (const Extended Tr : {1 - 0.00221696L, 1.0L, 1.001L}) {
    const Extended k = without(Tr, 1.2L);
    EXPECT_TRUE(std::isfinite(k)) << double(Tr);
  }
  // The flags have been collecting since they were cleared before the continuity check, so this
  // covers the calls at rho_r = 0.99 as well as the three in the loop.
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
  // At Tr = 1 the term is zero on both sides of rho_r = 1, so the density limit causes no jump
  // there.
  EXPECT_TRUE(Near(without(1.0L, 1), without(1.0L, 1 - 1E-12L), 1E-9));
}

}  // namespace
}  // namespace zol
