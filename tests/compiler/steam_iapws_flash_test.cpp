// Steam_IAPWS states from temperature and pressure, from a pressure and a
// caloric property, from the other pairs, and the derived properties of
// the family, through property calls compiled from model text and solved
// in-process as the Solve command does, with the factory units (C, kPa, kJ,
// mass).  The expected values were computed independently in 40-digit
// arithmetic from data/iapws95 with the release's gas constant.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "core/windows/warnings_window.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

class SteamIapwsFlash : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Solves the lines; the text of the first alert, empty when none.
  std::string Solve(const std::vector<std::string>& lines) {
    test::FakeUI().alerts.clear();
    test::SolveText(test::JoinLines(lines));
    return test::FakeUI().alerts.empty() ? "" : test::FakeUI().alerts[0].text;
  }

  void SolveWithoutAlert(const std::vector<std::string>& lines) { ASSERT_EQ(Solve(lines), ""); }

  Extended Value(const std::string& name) {
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return n > 0 ? MainBlock->Variable[n]->Value : 0;
  }

  std::string Text(const std::string& name) {
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return n > 0 ? GetPoolString(std::int32_t(MainBlock->Variable[n]->Value)) : "";
  }

  test::RecordingWarningsWindow warnings;
};

std::string Number(Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12Lg", value);
  return text;
}

// "(Steam_IAPWS, T=t, P=p)" of a release state: T in K, P in MPa.
std::string TP(const test::CsvRow& row, Extended kelvinOffset = 0) {
  const Extended T = test::ToExtended(row.at("T_K")) + kelvinOffset - 273.15L;
  const Extended P = test::ToExtended(row.at("p_MPa")) * 1000;
  return "(Steam_IAPWS, T=" + Number(T) + ", P=" + Number(P) + ")";
}

// At the states of release Table 7: the density of the T-P call; cp as the
// slope of h between calls 0.01 K apart; T back from P-h and from P-s.
TEST_F(SteamIapwsFlash, TemperatureAndPressureAtTheReleaseStates) {
  const auto release = test::ReadCsvFixture("iapws95/check_table7_single_phase.csv");
  ASSERT_EQ(release.size(), 11u);
  std::vector<std::string> lines;
  for (size_t k = 0; k < release.size(); ++k) {
    const std::string n = std::to_string(k);
    const std::string P = Number(test::ToExtended(release[k].at("p_MPa")) * 1000);
    lines.push_back("rho" + n + " = Density" + TP(release[k]));
    lines.push_back("hUp" + n + " = Enthalpy" + TP(release[k], 0.005L));
    lines.push_back("hDown" + n + " = Enthalpy" + TP(release[k], -0.005L));
    lines.push_back("cp" + n + " = Cp" + TP(release[k]));
    lines.push_back("Th" + n + " = Temperature(Steam_IAPWS, P=" + P + ", h=Enthalpy" +
                    TP(release[k]) + ")");
    lines.push_back("Ts" + n + " = Temperature(Steam_IAPWS, P=" + P + ", s=Entropy" +
                    TP(release[k]) + ")");
  }
  SolveWithoutAlert(lines);
  for (size_t k = 0; k < release.size(); ++k) {
    const std::string n = std::to_string(k);
    const bool critical = release[k].at("T_K") == "647";
    const std::string at = release[k].at("T_K") + " K, " + release[k].at("rho_kg_m3");
    const Extended T = test::ToExtended(release[k].at("T_K")) - 273.15L;
    EXPECT_NEAR(double(Value("rho" + n) / test::ToExtended(release[k].at("rho_kg_m3"))), 1,
                critical ? 1E-6 : 1E-8)
        << at;
    // At 647 K cp falls from 3532 to 1407 kJ/kg-K within 0.005 K, and the
    // isobar meets the ancillary saturation line between 647 and 647.005 K:
    // no difference of h over 0.01 K is cp there.
    if (!critical) {
      const Extended dhdT = (Value("hUp" + n) - Value("hDown" + n)) / 0.01L;
      EXPECT_NEAR(double(dhdT / (Value("cp" + n))), 1, 1E-6) << at;
    }
    EXPECT_NEAR(double(Value("Th" + n)), double(T), 1E-6) << at;
    EXPECT_NEAR(double(Value("Ts" + n)), double(T), 1E-4) << at;
  }
}

TEST_F(SteamIapwsFlash, TemperatureAndPressureRefusals) {
  EXPECT_EQ(
      Solve({"h = Enthalpy(Steam_IAPWS, T=100, P=101.417994)"})
          .rfind("P (101.4 kPa) is the saturation pressure corresponding to the given temperature "
                 "(100 C).  Properties cannot be determined from this information.",
                 0),
      0u);
  const struct {
    const char* call;
    const char* message;
  } cases[] = {
      {"h = Enthalpy(Steam_IAPWS, T=-273.15, P=100)",
       "The absolute temperature supplied to this property function is negative."},
      {"h = Enthalpy(Steam_IAPWS, T=25, P=0)",
       "The absolute pressure supplied to this property function is negative."},
      {"T = Temperature(Steam_IAPWS, P=0, h=100)",
       "Property data are unavailable for the specified values of the independent variables."},
      {"h = Temperature(Steam_IAPWS, h=100, v=-0.001)",
       "The specific volume value provided to the property function is -0.001, which is out of "
       "range."},
      {"T = Temperature(Steam_IAPWS, h=5000, x=0.5)",
       "Thermodynamic function call did not converge with inputs h=5000 kJ/kg and x=0.5 -."},
  };
  for (const auto& c : cases) {
    const std::string alert = Solve({c.call});
    EXPECT_EQ(alert.rfind(c.message, 0), 0u) << c.call << "\n" << alert;
  }
}

// At 100 C the phase equilibrium of the equation gives hL = 419.166163 and
// hV = 2675.569884 kJ/kg, vL = 0.00104346115 and vV = 1.67176613 m3/kg
// (40 digits, Python); h = 1547.368024 is halfway.
TEST_F(SteamIapwsFlash, TwoPhasePairs) {
  SolveWithoutAlert({
      "x = Quality(Steam_IAPWS, T=100, h=1547.368024)",
      "v = Volume(Steam_IAPWS, T=100, h=1547.368024)",
      "T2 = Temperature(Steam_IAPWS, P=101.417994, h=1547.368024)",
      "x2 = Quality(Steam_IAPWS, P=101.417994, h=1547.368024)",
      "vL = Volume(Steam_IAPWS, T=120, x=0)",
      "vV = Volume(Steam_IAPWS, T=120, x=1)",
      "u = IntEnergy(Steam_IAPWS, T=120, x=0.25)",
      "T3 = Temperature(Steam_IAPWS, u=u, v=0.25*vV + 0.75*vL)",
      "x3 = Quality(Steam_IAPWS, u=u, v=0.25*vV + 0.75*vL)",
  });
  EXPECT_NEAR(double(Value("x")), 0.5, 1E-9);
  EXPECT_NEAR(double(Value("v")), 0.836404797, 5E-10);
  EXPECT_NEAR(double(Value("T2")), 100, 3E-4);
  EXPECT_NEAR(double(Value("x2")), 0.5, 1E-6);
  EXPECT_NEAR(double(Value("T3")), 120, 1E-4);
  EXPECT_NEAR(double(Value("x3")), 0.25, 1E-6);
}

TEST_F(SteamIapwsFlash, EntropyAndVolumeOfSuperheatedSteam) {
  SolveWithoutAlert({
      "s = Entropy(Steam_IAPWS, T=200, P=100)",
      "v = Volume(Steam_IAPWS, T=200, P=100)",
      "x = Quality(Steam_IAPWS, s=s, v=v)",
      "T = Temperature(Steam_IAPWS, s=s, v=v)",
      "ph$ = Phase$(Steam_IAPWS, s=s, v=v)",
  });
  EXPECT_EQ(Value("x"), 100);
  EXPECT_NEAR(double(Value("T")), 200, 2E-4);
  EXPECT_EQ(Text("ph$"), "superheated");
}

// Release Table 7 at 500 K, 838.025 kg/m3, and at 900 K, 0.241 kg/m3, by
// T-v and by T-P; the sound speed from the analytic derivatives.
TEST_F(SteamIapwsFlash, DerivedProperties) {
  const std::string dense[] = {"(Steam_IAPWS, T=226.85, v=1/838.025)",
                               "(Steam_IAPWS, T=226.85, P=10000.3858009)"};
  for (const std::string& in : dense) {
    SolveWithoutAlert(
        {"c = SoundSpeed" + in, "beta = VolExpCoef" + in, "Z = CompressibilityFactor" + in});
    EXPECT_NEAR(double(Value("c") / 1271.28441L), 1, 1E-8) << in;
    EXPECT_NEAR(double(Value("beta") / 1.5627121E-3L), 1, 1E-6) << in;
    EXPECT_NEAR(double(Value("Z") / 0.051713161L), 1, 1E-7) << in;
  }
  SolveWithoutAlert({"c = SoundSpeed(Steam_IAPWS, T=626.85, v=1/0.241)",
                     "Z = CompressibilityFactor(Steam_IAPWS, T=626.85, v=1/0.241)"});
  EXPECT_NEAR(double(Value("c") / 724.027147L), 1, 1E-8);
  EXPECT_NEAR(double(Value("Z") / 0.99959336L), 1, 1E-7);
  // In English units beta is per R.
  UnitSettings.Units = Eng;
  UnitSettings.TUnits = CF;
  SolveWithoutAlert({"beta = VolExpCoef(Steam_IAPWS, T=440.33, v=16.0184634/838.025)"});
  EXPECT_NEAR(double(Value("beta") * 1.8L / 1.5627121E-3L), 1, 1E-6);
}

// On a molar basis the flashes take h, u, s and v per kmol.
TEST_F(SteamIapwsFlash, MolarBasis) {
  UnitSettings.Specific = Molar;
  SolveWithoutAlert({
      "h = Enthalpy(Steam_IAPWS, T=150, P=1000)",
      "s = Entropy(Steam_IAPWS, T=150, P=1000)",
      "v = Volume(Steam_IAPWS, T=150, P=1000)",
      "u = IntEnergy(Steam_IAPWS, T=150, P=1000)",
      "T1 = Temperature(Steam_IAPWS, P=1000, h=h)",
      "T2 = Temperature(Steam_IAPWS, P=1000, s=s)",
      "T3 = Temperature(Steam_IAPWS, u=u, v=v)",
      "T4 = Temperature(Steam_IAPWS, s=s, v=v)",
      "T5 = Temperature(Steam_IAPWS, P=1000, v=v)",
      "T6 = Temperature(Steam_IAPWS, h=h, s=s)",
  });
  EXPECT_NEAR(double(Value("v") / 0.00109015L / 18.015268L), 1, 1E-5);
  for (const char* T : {"T1", "T2", "T3", "T4", "T5", "T6"}) {
    EXPECT_NEAR(double(Value(T)), 150, 2E-4) << T;
  }
}

TEST_F(SteamIapwsFlash, PhaseText) {
  SolveWithoutAlert({
      "a$ = Phase$(Steam_IAPWS, T=400, P=30000)",
      "b$ = Phase$(Steam_IAPWS, T=426.85, P=20000)",
      "c$ = Phase$(Steam_IAPWS, T=25, P=100)",
      "d$ = Phase$(Steam_IAPWS, T=100, x=0.5)",
  });
  EXPECT_EQ(Text("a$"), "supercritical");
  EXPECT_EQ(Text("b$"), "superheated");
  EXPECT_EQ(Text("c$"), "liquid");
  EXPECT_EQ(Text("d$"), "saturated");
}

}  // namespace
}  // namespace zol
