// Moist air (AirH2O) through equations compiled and solved in-process, as
// "zol FILE /SOLVE" solves them, in the factory units unless a test sets
// others.  The expected values were computed independently from the
// psychrometric correlations (Python, double precision); the figures of
// six digits are those values rounded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "core/window_commands.h"
#include "core/windows/warnings_window.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

class MoistAirModel : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }

  // Solves the lines; the text of the error alert, "" when there was none.
  std::string Solve(const std::vector<std::string>& lines) {
    EquationsText.clear();
    for (size_t i = 0; i < lines.size(); ++i) EquationsText += (i ? "\r\n" : "") + lines[i];
    test::FakeUI().alerts.clear();
    ErrorState = 0;
    {
      CalculationScope calculation;
      SetUpEquations(false, false);
    }
    return test::FakeUI().alerts.empty() ? std::string() : test::FakeUI().alerts[0].text;
  }

  // x of the one equation "x = expression".
  Extended Evaluate(const std::string& expression) {
    EXPECT_EQ(Solve({"x = " + expression}), "") << expression;
    return Value("x");
  }

  Extended Value(const std::string& name) {
    CurrentBlock = MainBlock;
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return n > 0 ? MainBlock->Variable[n]->Value : 0;
  }

  struct Case {
    std::string expression;
    Extended expected;
    Extended tolerance;  // absolute
  };

  void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_NEAR(Evaluate(c.expression), c.expected, c.tolerance) << c.expression;
    }
  }

  test::RecordingWarningsWindow warnings;
};

// Relative tolerance as an absolute one.
Extended Rel(Extended value, Extended relative = 1E-6L) { return std::fabs(value) * relative; }

TEST_F(MoistAirModel, PropertiesAt25CHalfSaturated) {
  const std::string at = "T=25, P=101.325, R=0.5)";
  const std::string dewPoint = "DewPoint(AirH2O, " + at, wetBulb = "WetBulb(AirH2O, " + at;
  ExpectCases({
      {"HumRat(AirH2O, " + at, 0.009881599536210364L, Rel(0.0098816L)},
      {"Volume(AirH2O, " + at, 0.858012L, Rel(0.858012L)},
      {"Enthalpy(AirH2O, " + at, 50.3354698946156L, Rel(50.3355L)},
      {"DewPoint(AirH2O, " + at, 13.864L, 1E-3L},
      {"WetBulb(AirH2O, " + at, 17.891L, 1E-3L},
      {"Entropy(AirH2O, " + at, 5.787632L, Rel(5.787632L)},
      {"IntEnergy(AirH2O, " + at, -36.60255567121425L, Rel(36.6026L)},
      {"SpecHeat(AirH2O, " + at, 1.025115L, Rel(1.025115L, 1E-5L)},
      {"Viscosity(AirH2O, " + at, 1.8464697E-5L, Rel(1.8464697E-5L)},
      {"Conductivity(AirH2O, " + at, 0.025554344L, Rel(0.025554344L)},
      // The same state from other inputs.
      {"RelHum(AirH2O, T=25, P=101.325, w=0.0098816)", 0.5L, Rel(0.5L, 1E-5L)},
      {"DewPoint(AirH2O, T=25, P=101.325, w=0.0098816)", 13.864L, 1E-3L},
      {"SpecHeat(AirH2O, h=50.3355, P=101.325, w=0.0098816)", 1.025115L, Rel(1.025115L, 1E-5L)},
      {"Temperature(AirH2O, h=50.3355, P=101.325, R=0.5)", 25, 1E-4L},
      {"Temperature(AirH2O, v=0.858012, P=101.325, w=0.0098816)", 25, 1E-3L},
      {"Temperature(AirH2O, B=17.891, P=101.325, R=0.5)", 25, 1E-3L},
      {"HumRat(AirH2O, T=25, P=101.325, B=17.891)", 0.0098816L, 1E-6L},
      // A dew point gives way to its humidity ratio where a search needs one,
      // and an enthalpy to the humidity ratio at each point of a volume search.
      {"Enthalpy(AirH2O, D=" + dewPoint + ", P=101.325, v=0.858012)", 50.3354698946156L, 1E-3L},
      {"RelHum(AirH2O, h=50.3354698946156, P=101.325, D=" + dewPoint + ")", 0.5L, 1E-8L},
      {"RelHum(AirH2O, B=" + wetBulb + ", P=101.325, D=" + dewPoint + ")", 0.5L, 1E-6L},
      {"RelHum(AirH2O, h=50.3354698946156, P=101.325, v=0.858012)", 0.5L, 1E-4L},
  });
}

TEST_F(MoistAirModel, SaturationOverLiquidAndOverIce) {
  ExpectCases({
      // R = 1 is taken as 0.999; 0 C is on the liquid branch.
      {"HumRat(AirH2O, T=0, P=101.325, R=1)", 0.0037708809795484167L, Rel(0.00377088L)},
      {"HumRat(AirH2O, T=-10, P=101.325, R=1)", 0.0015979039281750018L, Rel(0.00159790L)},
  });
}

// RelHum gives back the R that HumRat was given; neither wet bulb nor dew
// point lies above the dry bulb.
TEST_F(MoistAirModel, RoundTripsOverAGrid) {
  for (int T = -20; T <= 90; T += 10) {
    for (const char* R : {"0.05", "0.3", "0.6", "0.9", "1"}) {
      const std::string state = "T=" + std::to_string(T) + ", P=101.325, R=" + std::string(R) + ")";
      ASSERT_EQ(Solve({"w = HumRat(AirH2O, " + state,
                       "R2 = RelHum(AirH2O, T=" + std::to_string(T) + ", P=101.325, w=w)",
                       "Twb = WetBulb(AirH2O, " + state, "Tdp = DewPoint(AirH2O, " + state}),
                "")
          << state;
      const Extended expected = std::min(std::stold(R), 0.999L);
      EXPECT_NEAR(Value("R2"), expected, 1E-9L) << state;
      EXPECT_LE(Value("Twb"), T) << state;
      EXPECT_LE(Value("Tdp"), T) << state;
    }
  }
}

TEST_F(MoistAirModel, OtherUnitSystems) {
  UnitSettings.Specific = Molar;
  // DryAirEnthalpy x 28.9669 + w hg (per kmol of vapour) x 1/0.62198.
  EXPECT_NEAR(Evaluate("Enthalpy(AirH2O, T=25, P=101.325, R=0.5)"), 1457.9992L, Rel(1457.9992L));
  // Per kmol of dry air the vapour counts by its amount, w/0.62198 kmol, so
  // the entropy is that per kg of dry air times its molar mass.
  const Extended molarEntropy = Evaluate("Entropy(AirH2O, T=25, P=101.325, R=0.5)");
  UnitSettings.Specific = Mass;
  EXPECT_NEAR(molarEntropy, 28.9669L * 5.787632L, Rel(molarEntropy, 1E-5L));
  const Extended si = Evaluate("HumRat(AirH2O, T=25, P=101.325, R=0.5)");
  UnitSettings.Units = Eng;
  // 77 F is 298.15 K; 14.695947269 psia is 101.325 kPa.
  EXPECT_NEAR(Evaluate("HumRat(AirH2O, T=77, P=14.695947269, R=0.5)"), si, 1E-9L);
  EXPECT_EQ(Evaluate("Enthalpy(AirH2O, T=0, P=14.695947269, w=0)"), 0);
}

// Where water boils at P at the dry bulb, the search for the wet bulb starts
// below the boiling point; its answer gives back the humidity ratio of the
// state through the enthalpy balance.
TEST_F(MoistAirModel, WetBulbOfAirAboveTheBoilingPoint) {
  struct Case {
    const char *dryBulb, *pressure;
    Extended boiling;  // C, at the pressure
  };
  for (const Case& c : {Case{"120", "101.325", 100}, Case{"150", "300", 133.5L}}) {
    const std::string at = std::string("T=") + c.dryBulb + ", P=" + c.pressure;
    ASSERT_EQ(
        Solve({"w = HumRat(AirH2O, " + at + ", R=0.5)", "Twb = WetBulb(AirH2O, " + at + ", R=0.5)",
               "w2 = HumRat(AirH2O, " + at + ", B=Twb)"}),
        "")
        << at;
    EXPECT_NEAR(Value("w2"), Value("w"), Rel(Value("w"), 1E-8L)) << at;
    EXPECT_LT(Value("Twb"), c.boiling) << at;
  }
}

TEST_F(MoistAirModel, AboveTheBoilingPointTheWetBulbWarns) {
  const Extended wetBulb = Evaluate("WetBulb(AirH2O, T=150, P=500, R=0.5)");
  EXPECT_GT(wetBulb, 100);
  EXPECT_LT(wetBulb, 150);
  ASSERT_FALSE(warnings.lines.empty());
  EXPECT_EQ(warnings.lines[0],
            "The psychrometric routines in ZOL are accurate for temperatures up to 100\xB0"
            "C.  The specified state has exceeded this limit.");
}

}  // namespace
}  // namespace zol
