// Steam properties by differences, transport properties, surface tension and
// the phase text, through property calls of a solved model, with the factory
// units (C, kPa, kJ, per kg) unless a test sets others.  Expected values were
// computed independently from the formulas (differences of the state values
// of tools/steam_nbs_reference.py; the IAPS 1985 tables at the density of
// that equation).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "properties/idealgas_steam_air/family_constructors.h"
#include "properties/idealgas_steam_air/steam_nbs_fluid.h"
#include "properties/idealgas_steam_air/steam_state.h"
#include "properties/idealgas_steam_air/steam_transport.h"
#include "tests/compiler/steam_nbs_calls.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

struct RelativeCase {
  const char* expression;
  Extended expected;
  Extended tolerance;  // relative
};

void ExpectRelative(const RelativeCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const RelativeCase& c = cases[i];
    const Extended got = Solved(c.expression);
    EXPECT_NEAR(static_cast<double>(got / c.expected), 1, static_cast<double>(c.tolerance))
        << c.expression << " gave " << static_cast<double>(got);
  }
}

// The one alert of a model whose one equation fails.
RecordingUserInterface::Alert AlertOf(const std::string& expression) {
  EquationsText = "y = " + expression;
  SetUpEquations(false, false);
  EXPECT_EQ(test::FakeUI().alerts.size(), 1u) << expression;
  RecordingUserInterface::Alert alert =
      test::FakeUI().alerts.empty() ? RecordingUserInterface::Alert{} : test::FakeUI().alerts[0];
  test::FakeUI().alerts.clear();
  return alert;
}

std::string Call(const char* property, const char* fluid, const std::string& inputs) {
  return std::string(property) + "(" + fluid + ", " + inputs + ")";
}

TEST(SteamNbsDerived, DifferenceProperties) {
  const RelativeCase cases[] = {
      {"Cp(Water, T=25, P=100)", 4.18309L, 1E-4L},
      {"Cv(Water, T=25, P=100)", 4.13885L, 1E-4L},
      // Its 0.1 kPa step meets the density iteration's 1E-6 stopping test.
      {"SoundSpeed(Water, T=25, P=100)", 1497.23L, 1E-3L},
      {"VolExpCoef(Water, T=25, P=100)", 2.5942E-4L, 1E-4L},
      {"Cp(Steam, T=300, P=1000)", 2.146777L, 1E-4L},
      {"Cv(Steam, T=300, P=1000)", 1.612611L, 1E-4L},
      {"SoundSpeed(Steam, T=300, P=1000)", 578.394L, 1E-4L},
      {"VolExpCoef(Steam, T=300, P=1000)", 1.926083E-3L, 1E-4L},
      {"CompressibilityFactor(Steam, T=300, P=1000)", 0.975109L, 1E-4L},
      {"Fugacity(Steam, T=300, P=0.01)", 0.0100001L, 1E-5L},
      {"Enthalpy_fusion(Water)", 6010 / 18.015268L, 1E-12L},
      {"AcentricFactor(Steam)", 0.34429L, 1E-15L},
  };
  ExpectRelative(cases, std::size(cases));
}

// The Fugacity leaves its 0.001 kPa state in the cache: the next call of it
// is answered from there and leaves a pending warning alone.
TEST(SteamNbsDerived, FugacityLeavesItsReferenceStateInTheCache) {
  auto obj = InitSteamNbs();
  obj->NInputs = 2;
  obj->Indicator = {IndicatorT, IndicatorP, 0};
  EXPECT_NEAR(static_cast<double>(obj->Fugacity({300, 0.01L, 0})), 0.0100001, 1E-7);
  ErrorState = -1;
  StateFromPair({false, false, 2, IndicatorH, {IndicatorT, IndicatorP}, {300, 0.001L}});
  EXPECT_EQ(ErrorState, -1);
  ErrorState = 0;
}

// cp - cv = T v beta^2 / kappa_T ties the three difference routines
// together; kappa_T from two volumes 1 kPa apart.
TEST(SteamNbsDerived, CpLessCvFromExpansivityAndCompressibility) {
  const Extended cp = Solved("Cp(Steam, T=300, P=1000)");
  const Extended cv = Solved("Cv(Steam, T=300, P=1000)");
  const Extended beta = Solved("VolExpCoef(Steam, T=300, P=1000)");
  const Extended v = Solved("Volume(Steam, T=300, P=1000)");
  const Extended kappa =
      -(Solved("Volume(Steam, T=300, P=1000.5)") - Solved("Volume(Steam, T=300, P=999.5)")) / v;
  const Extended T = 300 + 273.15L;
  EXPECT_NEAR(static_cast<double>((cp - cv) / (T * v * beta * beta / kappa)), 1, 1E-3);
}

TEST(SteamNbsDerived, TransportAgainstThePublishedFormulation) {
  const RelativeCase cases[] = {
      {"Viscosity(Water, T=25, P=100)", 8.90522E-4L, 1E-6L},
      // 0.6071584581 at the density of the 40-digit reference.
      {"Conductivity(Water, T=25, P=100)", 0.6071584581L, 1E-6L},
      {"Prandtl(Water, T=25, P=100)", 6.13535L, 1E-5L},
      // Sengers and Watson (1986), 4 digits.
      {"Viscosity(Water, T=100, P=500)", 281.9E-6L, 1E-3L},
      {"Viscosity(Water, T=100, P=10000)", 284.5E-6L, 1E-3L},
      {"Viscosity(Water, T=250, P=5000)", 106.4E-6L, 1E-3L},
      {"Viscosity(Water, T=250, P=50000)", 117.5E-6L, 1E-3L},
      {"Viscosity(Water, T=25, P=100)", 890.5E-6L, 1E-3L},
      // Near the critical point only the conductivity has a critical term.
      {"Viscosity(Water, T=350, P=17500)", 67.0E-6L, 1E-3L},
      {"Viscosity(Steam, T=400, P=15000)", 24.93E-6L, 1E-3L},
      {"Conductivity(Water, T=25, P=100)", 0.6072L, 1E-3L},
      {"Conductivity(Water, T=100, P=500)", 0.6793L, 1E-3L},
      {"Conductivity(Water, T=100, P=10000)", 0.6845L, 1E-3L},
      {"Conductivity(Water, T=250, P=5000)", 0.6227L, 1E-3L},
      {"Conductivity(Water, T=250, P=50000)", 0.6721L, 1E-3L},
      // The ice line.
      {"Conductivity(Ice, T=-10, P=100)", 2.12549L, 1E-5L},
  };
  ExpectRelative(cases, std::size(cases));
}

// The tables alone, at given temperatures and densities: the English
// references sit 3.72E-5 above and 1.73E-5 below the published SI ones
// (exactly: 0.13322721249 lbm/ft-h / 2419.1 against 55.071E-6 Pa s, and
// 0.285717155 Btu/h-ft-F / 0.5778 against 0.4945 W/m-K).
TEST(SteamNbsDerived, TransportTablesAtGivenDensities) {
  const struct {
    Extended T, rho, mu, lambda;  // K, kg/m3, Pa s, W/m-K
  } rows[] = {
      {293.15L, 998.2065435L, 0.00100209771292L, 0.598421676354L},
      {298.15L, 997.047039L, 0.000890496388983L, 0.607154598988L},
      {373.15L, 958.5361982L, 0.000281913838199L, 0.679280896049L},
      {373.15L, 962.9337501L, 0.000284457264284L, 0.68446952623L},
      {473.15L, 0.4603136527L, 0.0000161755998717L, 0.0332790321104L},
      {523.15L, 800.0850038L, 0.000106404518642L, 0.622381626138L},
      {523.15L, 842.4110592L, 0.00011742974634L, 0.671905702049L},
      {623.15L, 583.2816537L, 0.0000669915707758L, 0.406611292434L},
      {673.15L, 63.81208079L, 0.000024927774662L, 0.0747462185007L},
      {873.15L, 87.37665086L, 0.0000351681196531L, 0.110936353178L},
      {1073.15L, 230.6404366L, 0.0000520976198195L, 0.225342875132L},
      {647.35L, 310.0L, 0.0000383699619161L, 0.190669876759L},
  };
  const Extended viscosityOffset = 0.13322721249L / 2419.1L / 55.071E-6L;
  const Extended conductivityOffset = 0.285717155L / 0.5778L / 0.4945L;
  for (const auto& r : rows) {
    const Extended reducedT = r.T / 647.27L;
    const Extended reducedRho = r.rho / 317.763L;
    Extended mu = SteamViscosityEnglish(reducedT, reducedRho);
    Extended lambda = SteamConductivityEnglish(reducedT, reducedRho);
    PropResultFromEnglish(-9, mu, 18.015268L);
    PropResultFromEnglish(-10, lambda, 18.015268L);
    EXPECT_NEAR(static_cast<double>(mu / (r.mu * viscosityOffset)), 1, 1E-9) << double(r.T);
    EXPECT_NEAR(static_cast<double>(lambda / (r.lambda * conductivityOffset)), 1, 1E-9)
        << double(r.T);
  }
}

TEST(SteamNbsDerived, TwoPhaseRefusalsAndTheirHelpTopics) {
  const struct {
    const char* property;
    const char* name;
    int help;
  } cases[] = {
      {"Cp", "SpecHeat", 139},
      {"Cv", "Cv", 139},
      {"SoundSpeed", "SoundSpeed", 139},
      {"VolExpCoef", "VolExpCoef", 0},
      {"CompressibilityFactor", "CompressibilityFactor", 0},
      {"Viscosity", "Viscosity", 144},
      {"Conductivity", "Conductivity", 0},
  };
  for (const auto& c : cases) {
    const auto alert = AlertOf(Call(c.property, "Steam", "T=100, x=0.5"));
    EXPECT_EQ(alert.text.rfind(std::string(c.name) +
                                   " can not be determined for a two-phase state with a "
                                   "quality of 0.5.",
                               0),
              0u)
        << alert.text;
    EXPECT_EQ(alert.helpContext, c.help) << c.property;
    // The edges of the dome count as single phase.
    for (const char* x : {"0", "0.001", "0.999", "1"}) {
      Solved(Call(c.property, "Steam", std::string("T=100, x=") + x));
    }
  }
}

// Saturated vapour and liquid are taken just off the line, on their side.
TEST(SteamNbsDerived, SaturatedStatesAreTakenOffTheLine) {
  const Extended Psat = Solved("P_sat(Steam, T=100)");
  auto h = [&](Extended T) {
    return Solved("Enthalpy(Steam, T=" + std::to_string(double(T)) +
                  ", P=" + std::to_string(double(0.999L * Psat)) + ")");
  };
  const Extended expectedCp = (h(100.01L) - h(100.009L)) / 0.001L;
  EXPECT_NEAR(static_cast<double>(Solved("Cp(Steam, T=100, x=1)") / expectedCp), 1, 1E-4);
  for (const auto& [x, factor] : {std::pair{"0", 1.01L}, std::pair{"1", 0.99L}}) {
    const std::string P = std::to_string(double(factor * Psat));
    const Extended v1 = Solved("Volume(Steam, T=100, P=" + P + ")");
    const Extended v2 = Solved("Volume(Steam, T=99.999, P=" + P + ")");
    const Extended expected = -(1 / v1 - 1 / v2) / (0.001L / v1);
    EXPECT_NEAR(static_cast<double>(Solved(std::string("VolExpCoef(Steam, T=100, x=") + x + ")") /
                                    expected),
                1, 1E-3)
        << x;
  }
}

// A state that fails keeps its own message: the names that a two-phase
// refusal puts in take nothing from it.
TEST(SteamNbsDerived, AFailedStateKeepsItsMessage) {
  for (const char* property : {"Cv", "SoundSpeed", "Prandtl"}) {
    EXPECT_EQ(AlertOf(Call(property, "Steam", "T=250, h=500"))
                  .text.rfind("Thermodynamic function call did not converge with inputs T=250 C "
                              "and h=500 kJ/kg.",
                              0),
              0u)
        << property;
  }
}

TEST(SteamNbsDerived, IceAndInputRefusals) {
  EXPECT_EQ(AlertOf("Viscosity(Ice, T=-10, P=100)")
                .text.rfind("Viscosity data are not available for these conditions.", 0),
            0u);
  EXPECT_EQ(
      AlertOf("Prandtl(Water, T=25)").text.rfind(MessageTableText(ErrTwoIndependentVariables), 0),
      0u);
  EXPECT_EQ(
      AlertOf("SurfaceTension(Water, T=20, P=100)")
          .text.rfind("Temperature must be the only argument (aside from the fluid name) for the "
                      "SurfaceTension function.",
                      0),
      0u);
  EXPECT_EQ(AlertOf("HumRat(Steam, T=25, P=100, h=100)")
                .text.rfind("AbsSum is not applicable for this substance.", 0),
            0u);
  // The value of the viscosity of ice is still computed.
  auto obj = InitSteamNbs();
  SetSteamIceFlag(*obj);
  obj->NInputs = 2;
  obj->Indicator = {IndicatorT, IndicatorP, 0};
  EXPECT_GT(obj->Viscosity({-10, 100, 0}), 0);
  EXPECT_EQ(ErrorState, ErrDataUnavailableForConditions);
  ErrorState = 0;
}

TEST(SteamNbsDerived, SurfaceTension) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  const RelativeCase cases[] = {
      {"SurfaceTension(Water, T=20)", 0.0727341L, 1E-6L},
      {"SurfaceTension(Water, T=100)", 0.0589086L, 1E-6L},
  };
  ExpectRelative(cases, std::size(cases));
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_EQ(Solved("SurfaceTension(Water, T=380)"), 0);
  // Each evaluation of the equation warns; the window shows the text once.
  ASSERT_FALSE(warnings.lines.empty());
  for (const std::string& line : warnings.lines) {
    EXPECT_EQ(line,
              "Temperature is out of range.  The allowable range is 273.15 K < T < 647.09 K. The "
              "temperature provided to this function is 653 K.");
  }
  SetWindow<WarningsWindow>(nullptr);
}

TEST(SteamNbsDerived, UnitSystems) {
  const Extended inKPa = Solved("SoundSpeed(Steam, T=300, P=1000)");
  const Extended prandtlKJ = Solved("Prandtl(Water, T=25, P=100)");
  UnitSettings.PUnits = baratm;
  EXPECT_NEAR(static_cast<double>(Solved("SoundSpeed(Steam, T=300, P=10)") / inKPa), 1, 1E-9);
  UnitSettings.PUnits = kP;
  UnitSettings.Specific = Molar;
  EXPECT_NEAR(static_cast<double>(Solved("SoundSpeed(Steam, T=300, P=1000)") / inKPa), 1, 1E-9);
  UnitSettings.Specific = Mass;
  UnitSettings.EUnits = Joule;
  EXPECT_NEAR(static_cast<double>(Solved("Prandtl(Water, T=25, P=100)")), 6.13535, 1E-5);
  EXPECT_NEAR(static_cast<double>(prandtlKJ), 6.13535, 1E-5);
  UnitSettings.EUnits = kJoule;
  // 300 C and 1000 kPa in F and psia: ft/s.
  UnitSettings.Units = Eng;
  UnitSettings.TUnits = CF;
  UnitSettings.PUnits = kP;
  EXPECT_NEAR(
      static_cast<double>(Solved("SoundSpeed(Steam, T=572, P=145.0377377)") / (inKPa / 0.3048L)), 1,
      1E-3);
}

// An operation puts back the object's codes, input count and quiet flag on
// every path, and the ones that save the cache put back all 12 entries: the
// next call of the same object gives the value it gives alone.
TEST(SteamNbsDerived, OperationsPutTheObjectBack) {
  using Op = Extended (SteamNbsFluid::*)(const PropertyInputs&);
  const struct {
    const char* name;
    Op op;
    bool savesCache;
  } operations[] = {
      {"SpecHeat", &SteamNbsFluid::SpecHeat, true},
      {"Cv", &SteamNbsFluid::Cv, true},
      {"SoundSpeed", &SteamNbsFluid::SoundSpeed, true},
      {"VolExpCoef", &SteamNbsFluid::VolExpCoef, true},
      {"CompressibilityFactor", &SteamNbsFluid::CompressibilityFactor, false},
      {"Fugacity", &SteamNbsFluid::Fugacity, false},
      {"Viscosity", &SteamNbsFluid::Viscosity, false},
      {"Conductivity", &SteamNbsFluid::Conductivity, false},
      {"Prandtl", &SteamNbsFluid::Prandtl, false},
  };
  const struct {
    const char* what;
    PropertyInputs inputs;
    std::array<std::int32_t, 3> codes;
  } firsts[] = {
      {"success", {300, 1000, 0}, {IndicatorT, IndicatorP, 0}},
      {"two-phase refusal", {100, 0.5L, 0}, {IndicatorT, IndicatorX, 0}},
      {"failed state", {250, 500, 0}, {IndicatorT, IndicatorH, 0}},
  };
  for (const auto& op : operations) {
    auto fresh = InitSteamNbs();
    auto& alone = static_cast<SteamNbsFluid&>(*fresh);
    alone.NInputs = 2;
    alone.Indicator = {IndicatorP, IndicatorT, 0};
    InvalidateSteamStateCache();
    const Extended expected = (alone.*op.op)({100, 25, 0});
    ASSERT_EQ(ErrorState, 0) << op.name;
    for (const auto& first : firsts) {
      SCOPED_TRACE(testing::Message() << op.name << " after a " << first.what);
      auto made = InitSteamNbs();
      auto& obj = static_cast<SteamNbsFluid&>(*made);
      obj.NInputs = 2;
      obj.Indicator = first.codes;
      ErrorState = 0;
      (obj.*op.op)(first.inputs);
      const bool failed = ErrorState > 0;
      EXPECT_EQ(obj.Indicator, first.codes);
      EXPECT_EQ(obj.NInputs, 2);
      EXPECT_FALSE(obj.Quiet);
      if (op.savesCache && !failed) {
        // The caller's own state, as solving it alone leaves it.
        const std::array<Extended, 13> after = SteamStateCache;
        InvalidateSteamStateCache();
        StateFromPair({false,
                       false,
                       2,
                       IndicatorU,
                       {first.codes[0], first.codes[1]},
                       {first.inputs[0], first.inputs[1]}});
        for (const int i : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) {
          EXPECT_EQ(after[i], SteamStateCache[i]) << i;
        }
      }
      ErrorState = 0;
      obj.Indicator = {IndicatorP, IndicatorT, 0};
      EXPECT_NEAR(static_cast<double>((obj.*op.op)({100, 25, 0}) / expected), 1, 1E-12);
      EXPECT_EQ(ErrorState, 0);
    }
  }
}

TEST(SteamNbsDerived, PhaseText) {
  auto made = InitSteamNbs();
  auto& obj = static_cast<SteamNbsFluid&>(*made);
  obj.NInputs = 2;
  auto phase = [&](std::int32_t b, Extended T, Extended input) {
    obj.Indicator = {IndicatorT, b, 0};
    return GetPoolString(static_cast<std::int32_t>(obj.Phase({T, input, 0})));
  };
  EXPECT_EQ(phase(IndicatorP, 150, 100), "superheated");
  EXPECT_EQ(phase(IndicatorP, 150, 1000), "liquid");
  EXPECT_EQ(phase(IndicatorX, 150, 0.5L), "saturated");
  EXPECT_EQ(phase(IndicatorP, 426.85L, 30000), "supercritical");
  EXPECT_EQ(phase(IndicatorP, 426.85L, 20000), "superheated");
  obj.Quiet = true;
  EXPECT_EQ(phase(IndicatorP, 150, 100), "undefined");
  obj.Quiet = false;
  SetSteamIceFlag(obj);
  EXPECT_EQ(phase(IndicatorP, -10, 100), "liquid");
}

}  // namespace
}  // namespace zol
