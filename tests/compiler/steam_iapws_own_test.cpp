// Water's own operations on Steam_IAPWS (heat capacities, fugacity, surface
// tension, viscosity and conductivity), through property calls compiled from
// model text and solved in-process as the Solve command does, with the
// factory units (C, kPa, kJ, mass).  The expected values were computed
// independently in 40-digit arithmetic from data/iapws95 and
// data/water_transport; the transport references are in
// tests/fixtures/water_transport.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "core/windows/warnings_window.h"
#include "properties/helmholtz/iapws95_water.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

class SteamIapwsOwn : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // Solves the lines; returns the text of the first alert, empty when none.
  std::string Solve(const std::vector<std::string>& lines) {
    EquationsText.clear();
    for (size_t i = 0; i < lines.size(); ++i) EquationsText += (i ? "\r\n" : "") + lines[i];
    test::FakeUI().alerts.clear();
    SetUpEquations(false, false);
    if (test::FakeUI().alerts.empty()) return "";
    helpContext = test::FakeUI().alerts[0].helpContext;
    return test::FakeUI().alerts[0].text;
  }

  void SolveWithoutAlert(const std::vector<std::string>& lines) {
    const std::string alert = Solve(lines);
    ASSERT_EQ(alert, "");
  }

  Extended Value(const std::string& name) {
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return n > 0 ? MainBlock->Variable[n]->Value : 0;
  }

  // mu0, k0, mu1, k1 ...: Viscosity and Conductivity of each inputs text.
  void SolveTransport(const std::vector<std::string>& inputs) {
    std::vector<std::string> lines;
    for (size_t k = 0; k < inputs.size(); ++k) {
      lines.push_back("mu" + std::to_string(k) + " = Viscosity" + inputs[k]);
      lines.push_back("k" + std::to_string(k) + " = Conductivity" + inputs[k]);
    }
    SolveWithoutAlert(lines);
  }

  std::set<std::string> DistinctWarnings() const {
    return {warnings.lines.begin(), warnings.lines.end()};
  }

  test::RecordingWarningsWindow warnings;
  int helpContext = 0;
};

// "(Steam_IAPWS, T=t, v=1/rho)" with t in C from a temperature in K.
std::string TvInputs(const std::string& kelvin, const std::string& rho, Extended kelvinOffset = 0) {
  char T[48];
  std::snprintf(T, sizeof T, "%.4Lf", test::ToExtended(kelvin) + kelvinOffset - 273.15L);
  return std::string("(Steam_IAPWS, T=") + T + ", v=1/" + rho + ")";
}

std::string TvCall(const std::string& f, const std::string& kelvin, const std::string& rho,
                   Extended kelvinOffset = 0) {
  return f + TvInputs(kelvin, rho, kelvinOffset);
}

// The release's Table 7 states, with the computed cp of the same states.
TEST_F(SteamIapwsOwn, HeatCapacitiesAtTheReleaseStates) {
  const auto release = test::ReadCsvFixture("iapws95/check_table7_single_phase.csv");
  const auto computed = test::ReadCsvFixture("iapws95/computed_reference.csv");
  ASSERT_EQ(release.size(), 11u);
  ASSERT_GE(computed.size(), release.size());
  std::vector<std::string> lines;
  for (size_t k = 0; k < release.size(); ++k) {
    const std::string n = std::to_string(k);
    const std::string& T = release[k].at("T_K");
    const std::string& rho = release[k].at("rho_kg_m3");
    lines.push_back("cv" + n + " = " + TvCall("Cv", T, rho));
    lines.push_back("cp" + n + " = " + TvCall("Cp", T, rho));
    lines.push_back("uUp" + n + " = " + TvCall("IntEnergy", T, rho, 0.005L));
    lines.push_back("uDown" + n + " = " + TvCall("IntEnergy", T, rho, -0.005L));
  }
  SolveWithoutAlert(lines);
  for (size_t k = 0; k < release.size(); ++k) {
    const std::string n = std::to_string(k);
    const std::string at = release[k].at("T_K") + " K, " + release[k].at("rho_kg_m3");
    ASSERT_EQ(computed[k].at("T_K"), release[k].at("T_K"));
    ASSERT_EQ(computed[k].at("rho_kg_m3"), release[k].at("rho_kg_m3"));
    const std::string& cvPrinted = release[k].at("cv_kJ_kgK");
    EXPECT_LE(std::fabs(Value("cv" + n) - test::ToExtended(cvPrinted)),
              test::HalfUnitInLastDigit(cvPrinted))
        << at;
    EXPECT_NEAR(double(Value("cp" + n) / test::ToExtended(computed[k].at("cp_kJ_kgK"))), 1.0, 1E-10)
        << at;
    // (du/dT)_v; cv varies fast near the critical point.
    const double tolerance = release[k].at("T_K") == "647" ? 1E-4 : 1E-8;
    const Extended dudT = (Value("uUp" + n) - Value("uDown" + n)) / 0.01L;
    EXPECT_NEAR(double(dudT / (Value("cv" + n))), 1.0, tolerance) << at;
  }
}

TEST_F(SteamIapwsOwn, HeatCapacitiesOnAMolarBasis) {
  SolveWithoutAlert({"cp = Cp(Steam_IAPWS, T=226.85, v=1/838.025)",
                     "cv = Cv(Steam_IAPWS, T=226.85, v=1/838.025)"});
  const Extended cp = Value("cp");
  const Extended cv = Value("cv");
  EXPECT_NEAR(double(cp), 4.60222448, 5E-9);
  EXPECT_NEAR(double(cv), 3.22106219, 5E-9);
  UnitSettings.Specific = Molar;
  SolveWithoutAlert({"cp = Cp(Steam_IAPWS, T=226.85, v=18.015268/838.025)",
                     "cv = Cv(Steam_IAPWS, T=226.85, v=18.015268/838.025)"});
  EXPECT_NEAR(double(Value("cp") / (cp * 18.015268L)), 1.0, 1E-15);
  EXPECT_NEAR(double(Value("cv") / (cv * 18.015268L)), 1.0, 1E-15);
}

TEST_F(SteamIapwsOwn, HeatCapacitiesRefuseTwoPhaseStates) {
  const struct {
    const char* property;
    const char* name;
  } cases[] = {{"SpecHeat", "SpecHeat"}, {"Cp", "SpecHeat"}, {"Cv", "Cv"}};
  for (const auto& c : cases) {
    helpContext = 0;
    const std::string alert =
        Solve({std::string("y = ") + c.property + "(Steam_IAPWS, T=100, x=0.5)"});
    EXPECT_EQ(alert.rfind(std::string(c.name) +
                              " can not be determined for a two-phase state with a quality of "
                              "0.5.",
                          0),
              0u)
        << alert;
    EXPECT_EQ(helpContext, 139) << c.property;
  }
  // Next to the line a mixture has the heat capacities of its saturated
  // phase, here the liquid's: cp 4.21567, cv 3.76816 (IAPWS-95 at 101.418 kPa).
  SolveWithoutAlert({"cp = Cp(Steam_IAPWS, T=100, x=0.0005)",
                     "cv = Cv(Steam_IAPWS, T=100, x=0.0005)", "cp0 = Cp(Steam_IAPWS, T=100, x=0)"});
  EXPECT_NEAR(double(Value("cp") / Value("cp0")), 1.0, 1E-15);
  EXPECT_NEAR(double(Value("cp")), 4.21567, 2E-4);
  EXPECT_NEAR(double(Value("cv")), 3.76816, 2E-4);
  // A failed state keeps its own message.
  const std::string failed = Solve({"y = Cv(Steam_IAPWS, T=100, v=1E12)"});
  EXPECT_EQ(failed.rfind("Pressure is out of range for Steam_IAPWS.", 0), 0u) << failed;
}

// An object as the compiler makes it for a call with the inputs T and v.
struct TvWater : SteamIapws95 {
  TvWater(bool quiet) {
    NInputs = 2;
    Indicator = {IndicatorT, IndicatorV, 0};
    Quiet = quiet;
  }
};

TEST_F(SteamIapwsOwn, QuietAndFailedObjects) {
  const PropertyInputs dilute{626.85L, 1000, 0};
  const PropertyInputs noState{626.85L, 1E12L, 0};  // a pressure below the range
  TvWater quiet(true);
  EXPECT_EQ(quiet.Fugacity(dilute), 1);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(quiet.Quiet);
  EXPECT_EQ(quiet.Fugacity(noState), -999);
  EXPECT_EQ(ErrorState, ErrPressureOutOfRange);
  EXPECT_TRUE(quiet.Quiet);
  ErrorState = 0;
  // Water's own heat capacities and transport properties give -999 when quiet.
  EXPECT_EQ(quiet.SpecHeat(dilute), -999);
  EXPECT_EQ(quiet.Cv(dilute), -999);
  EXPECT_EQ(quiet.Viscosity(dilute), -999);
  EXPECT_EQ(quiet.Conductivity(dilute), -999);
  EXPECT_EQ(ErrorState, 0);

  TvWater loud(false);
  EXPECT_GT(loud.Cv(dilute), 1);
  EXPECT_EQ(loud.Fugacity(noState), -999);
  EXPECT_EQ(ErrorState, ErrPressureOutOfRange);
  ErrorState = 0;
  // A failure leaves no cv of an earlier state behind.
  EXPECT_EQ(loud.Cv(noState), -999);
  ErrorState = 0;
}

TEST_F(SteamIapwsOwn, Fugacity) {
  SolveWithoutAlert({"f = Fugacity(Steam_IAPWS, T=626.85, v=1/0.241)",
                     "fDilute = Fugacity(Steam_IAPWS, T=626.85, v=1000)",
                     "pDilute = Pressure(Steam_IAPWS, T=626.85, v=1000)"});
  EXPECT_LE(std::fabs(Value("f") - 100.021883304L), 5E-9L);
  EXPECT_NEAR(double(Value("fDilute") / Value("pDilute")), 1.0, 1E-5);
  // A mixture has the fugacity of its saturated vapour, which the liquid of
  // IAPWS-95 at 101.418 kPa shares: 99.8973 kPa.
  SolveWithoutAlert({"f = Fugacity(Steam_IAPWS, T=100, x=0.0005)",
                     "fHalf = Fugacity(Steam_IAPWS, T=100, x=0.5)",
                     "fVapour = Fugacity(Steam_IAPWS, T=100, x=1)"});
  EXPECT_NEAR(double(Value("f") / Value("fVapour")), 1.0, 1E-15);
  EXPECT_NEAR(double(Value("fHalf") / Value("fVapour")), 1.0, 1E-15);
  EXPECT_NEAR(double(Value("f")), 99.8973, 0.01);
}

TEST_F(SteamIapwsOwn, SurfaceTension) {
  SolveWithoutAlert({"sigma = SurfaceTension(Steam_IAPWS, T=26.85)"});
  EXPECT_LE(std::fabs(Value("sigma") - 0.0716839L), 5E-8L);
  EXPECT_TRUE(warnings.lines.empty());
  SolveWithoutAlert({"sigma = SurfaceTension(Steam_IAPWS, T=426.85)"});
  EXPECT_EQ(Value("sigma"), 0);
  EXPECT_EQ(DistinctWarnings(),
            std::set<std::string>{"Temperature is out of range for the surface tension of "
                                  "Steam_IAPWS.  The allowable range is 273.15 K < T < 647.09 "
                                  "K. The temperature provided to this function is 700 K."});
  EXPECT_EQ(Solve({"sigma = SurfaceTension(Steam_IAPWS, T=26.85, P=100)"})
                .rfind("Temperature must be the only argument (aside from the fluid name) for "
                       "the SurfaceTension function.",
                       0),
            0u);
}

// Every row lies outside the ancillary dome, so the equation answers there.
TEST_F(SteamIapwsOwn, TransportAtTheReferenceStates) {
  const auto rows = test::ReadCsvFixture("water_transport/reference_values.csv");
  ASSERT_EQ(rows.size(), 12u);
  std::vector<std::string> inputs;
  for (const test::CsvRow& row : rows) {
    inputs.push_back(TvInputs(row.at("T_K"), row.at("rho_kg_m3")));
  }
  SolveTransport(inputs);
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string n = std::to_string(k);
    const std::string at = rows[k].at("T_K") + " K, " + rows[k].at("rho_kg_m3");
    // Both critical terms act at the near-critical row.
    const double tolerance = rows[k].at("mu_bar2") != "1.0" ? 1E-5 : 1E-7;
    EXPECT_NEAR(double(Value("mu" + n) / test::ToExtended(rows[k].at("mu_Pa_s"))), 1.0, tolerance)
        << at;
    EXPECT_NEAR(double(Value("k" + n) / test::ToExtended(rows[k].at("lambda_W_mK"))), 1.0,
                tolerance)
        << at;
  }
}

// The published tables (4 digits) rest on an older equation of state.
TEST_F(SteamIapwsOwn, TransportAgainstThePublishedTables) {
  const auto rows = test::ReadCsvFixture("water_transport/published_table_values.csv");
  ASSERT_EQ(rows.size(), 7u);
  std::vector<std::string> inputs;
  for (const test::CsvRow& row : rows) {
    inputs.push_back("(Steam_IAPWS, T=" + row.at("t_C") + ", v=1/" + row.at("rho_kg_m3_iapws95") +
                     ")");
  }
  SolveTransport(inputs);
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string n = std::to_string(k);
    const std::string at = rows[k].at("t_C") + " C, " + rows[k].at("p_MPa") + " MPa";
    EXPECT_NEAR(double(Value("mu" + n) * 1E6L / test::ToExtended(rows[k].at("mu_uPa_s"))), 1.0,
                7E-4)
        << at;
    EXPECT_NEAR(double(Value("k" + n) / test::ToExtended(rows[k].at("lambda_W_mK"))), 1.0, 4E-4)
        << at;
  }
}

TEST_F(SteamIapwsOwn, TransportRefusesTwoPhaseStates) {
  for (const char* property : {"Viscosity", "Conductivity"}) {
    const std::string alert =
        Solve({std::string("y = ") + property + "(Steam_IAPWS, T=100, x=0.5)"});
    EXPECT_EQ(alert.rfind(std::string(property) +
                              " can not be determined for a two-phase state with a quality of "
                              "0.5.",
                          0),
              0u)
        << alert;
    // So close to the line the state counts as its saturated phase.
    const std::string call = std::string(property) + "(Steam_IAPWS, T=100, x=";
    SolveWithoutAlert({"y = " + call + "0.0005)", "y0 = " + call + "0)", "z = " + call + "0.9995)",
                       "z1 = " + call + "1)"});
    EXPECT_NEAR(double(Value("y") / Value("y0")), 1.0, 1E-15) << property;
    EXPECT_NEAR(double(Value("z") / Value("z1")), 1.0, 1E-15) << property;
  }
  // The saturated liquid at 100 C (IAPWS-95 at 101.418 kPa, 958.349 kg/m3).
  EXPECT_NEAR(double(Value("y0")), 0.67909, 1E-4);
}

TEST_F(SteamIapwsOwn, TransportAboveItsPressureRange) {
  SolveWithoutAlert({"mu = Viscosity(Steam_IAPWS, T=726.85, v=1/2000)",
                     "p = Pressure(Steam_IAPWS, T=726.85, v=1/2000)"});
  ASSERT_GT(Value("p"), 1E7L);
  EXPECT_GT(Value("mu"), 0);
  const auto lines = DistinctWarnings();
  EXPECT_EQ(lines.count("Pressure is out of range.  The allowable range is P <= 10000 MPa."), 1u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.begin()->rfind("Pressure is out of range for Steam_IAPWS.", 0), 0u);
}

}  // namespace
}  // namespace zol
