// Property calls of Steam_IAPWS (IAPWS-95 water) compiled from model text and
// solved in-process as the Solve command does, with the factory units (C,
// kPa, kJ, mass), against IAPWS R6-95(2018) Tables 7 and 8 and values
// computed independently in 40-digit arithmetic from data/iapws95
// (tests/fixtures/iapws95), with the release's gas constant 0.46151805.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/property_caches.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/variable_lookup.h"
#include "properties/helmholtz/iapws95_water.h"
#include "properties/property_factory.h"
#include "tests/support/fake_families.h"
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

class SteamIapwsCalls : public ::testing::Test {
 protected:
  void Solve(const std::vector<std::string>& lines) {
    EquationsText.clear();
    for (size_t i = 0; i < lines.size(); ++i) EquationsText += (i ? "\r\n" : "") + lines[i];
    SetUpEquations(false, false);
    ASSERT_TRUE(test::FakeUI().alerts.empty()) << test::FakeUI().alerts[0].text;
  }

  Extended Value(const std::string& name) {
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return n > 0 ? MainBlock->Variable[n]->Value : 0;
  }

  // Agreement to every digit of the printed value.
  void ExpectPrinted(const std::string& name, const std::string& printed) {
    EXPECT_LE(std::fabs(Value(name) - test::ToExtended(printed)),
              test::HalfUnitInLastDigit(printed))
        << name << " = " << double(Value(name));
  }
};

TEST_F(SteamIapwsCalls, TemperatureAndVolume) {
  Solve({"p = Pressure(Steam_IAPWS, T=226.85, v=1/838.025)",
         "h = Enthalpy(Steam_IAPWS, T=226.85, v=1/838.025)",
         "s = Entropy(Steam_IAPWS, T=226.85, v=1/838.025)"});
  ExpectPrinted("p", "10000.3858009");
  ExpectPrinted("h", "977.181624");
  ExpectPrinted("s", "2.56690919");
}

// The step of the central difference in temperature: 0.01 K, except at
// 647 K and 358 kg/m3, whose neighbour at 646.99 K lies inside the ancillary
// dome (the saturated-liquid density there is 358.17 kg/m3).
std::string TemperatureStep(const test::CsvRow& row) {
  return row.at("T_K") == "647" ? "0.001" : "0.01";
}

// Every state of the release's Table 7 is single-phase, so the equation
// answers there, with the release's gas constant.
TEST_F(SteamIapwsCalls, ReleaseTable7StatesAndTheirConsistency) {
  const auto rows = test::ReadCsvFixture("iapws95/check_table7_single_phase.csv");
  ASSERT_EQ(rows.size(), 11u);
  std::vector<std::string> lines;
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string n = std::to_string(k);
    char T[40];
    std::snprintf(T, sizeof T, "%.2Lf", test::ToExtended(rows[k].at("T_K")) - 273.15L);
    const std::string v = "1/" + rows[k].at("rho_kg_m3");
    auto call = [&](const std::string& f, const std::string& t, const std::string& vol) {
      return f + "(Steam_IAPWS, T=" + t + ", v=" + vol + ")";
    };
    lines.push_back("p" + n + " = " + call("Pressure", T, v));
    lines.push_back("s" + n + " = " + call("Entropy", T, v));
    lines.push_back("h" + n + " = " + call("Enthalpy", T, v));
    lines.push_back("u" + n + " = " + call("IntEnergy", T, v));
    lines.push_back("v" + n + " = " + v);
    lines.push_back("sUp" + n + " = " + call("Entropy", T, "v" + n + "*(1+1E-6)"));
    lines.push_back("sDown" + n + " = " + call("Entropy", T, "v" + n + "*(1-1E-6)"));
    const std::string dT = TemperatureStep(rows[k]);
    lines.push_back("pUp" + n + " = " + call("Pressure", T + std::string("+") + dT, v));
    lines.push_back("pDown" + n + " = " + call("Pressure", T + std::string("-") + dT, v));
  }
  Solve(lines);
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string n = std::to_string(k);
    const std::string at = rows[k].at("T_K") + " K, " + rows[k].at("rho_kg_m3");
    for (const auto& [name, column, scale] :
         {std::tuple{"p", "p_MPa", 1000.0L}, std::tuple{"s", "s_kJ_kgK", 1.0L}}) {
      const std::string& printed = rows[k].at(column);
      EXPECT_LE(std::fabs(Value(name + n) / scale - test::ToExtended(printed)),
                test::HalfUnitInLastDigit(printed))
          << at << " " << name;
    }
    // (ds/dv)_T = (dP/dT)_v
    const Extended v = Value("v" + n);
    const Extended dsdv = (Value("sUp" + n) - Value("sDown" + n)) / (2E-6L * v);
    const Extended dpdT =
        (Value("pUp" + n) - Value("pDown" + n)) / (2 * test::ToExtended(TemperatureStep(rows[k])));
    EXPECT_NEAR(double(dsdv / dpdT), 1.0, 1E-6) << at;
    const Extended h = Value("h" + n);
    EXPECT_NEAR(double((Value("u" + n) + Value("p" + n) * v) / h), 1.0, 1E-15) << at;
  }
}

std::string TvCall(const std::string& f, const test::CsvRow& row, const std::string& v = "") {
  char T[40];
  std::snprintf(T, sizeof T, "%.2Lf", test::ToExtended(row.at("T_K")) - 273.15L);
  return f + "(Steam_IAPWS, T=" + T + ", v=" + (v.empty() ? "1/" + row.at("rho_kg_m3") : v) + ")";
}

constexpr Extended TriplePointPressure = 0.611654771007896L;  // kPa

// Every property of a (T, v) call against the 40-digit evaluation: the
// release's gas constant throughout, and the sound speed from the analytic
// derivatives.  u, h and s of the triple-point liquid are about 0.
TEST_F(SteamIapwsCalls, FortyDigitReferenceStates) {
  const auto rows = test::ReadCsvFixture("iapws95/computed_reference.csv");
  ASSERT_EQ(rows.size(), 16u);
  const std::pair<const char*, const char*> calls[] = {
      {"Pressure", "p_MPa"},   {"IntEnergy", "u_kJ_kg"}, {"Enthalpy", "h_kJ_kg"},
      {"Entropy", "s_kJ_kgK"}, {"Cv", "cv_kJ_kgK"},      {"Cp", "cp_kJ_kgK"},
      {"SoundSpeed", "w_m_s"}};
  std::vector<std::string> lines;
  for (size_t k = 0; k < rows.size(); ++k) {
    for (size_t c = 0; c < std::size(calls); ++c) {
      lines.push_back("y" + std::to_string(k) + "_" + std::to_string(c) + " = " +
                      TvCall(calls[c].first, rows[k]));
    }
  }
  Solve(lines);
  for (size_t k = 0; k < rows.size(); ++k) {
    const bool triplePoint = rows[k].at("T_K") == "273.16";
    const Extended rho = test::ToExtended(rows[k].at("rho_kg_m3"));
    for (size_t c = 0; c < std::size(calls); ++c) {
      const std::string column = calls[c].second;
      const Extended scale = column == "p_MPa" ? 1000 : 1;
      Extended expected = test::ToExtended(rows[k].at(column)) * scale;
      // The triple-point liquid's density is the saturated liquid's to
      // 3E-11: the state is saturated, at the saturation pressure of the
      // phase equilibrium (0.611654771008 kPa, 40 digits), and h = u + P v.
      if (triplePoint && column == "p_MPa") expected = TriplePointPressure;
      if (triplePoint && column == "h_kJ_kg") {
        expected = test::ToExtended(rows[k].at("u_kJ_kg")) + TriplePointPressure / rho;
      }
      const bool nearZero =
          triplePoint && column != "p_MPa" && column[0] != 'c' && column[0] != 'w';
      const Extended tolerance = nearZero ? 1E-9L : 1E-10L * std::fabs(expected);
      EXPECT_LE(std::fabs(Value("y" + std::to_string(k) + "_" + std::to_string(c)) - expected),
                tolerance)
          << rows[k].at("T_K") << " K, " << rows[k].at("rho_kg_m3") << " " << calls[c].first;
    }
  }
}

// Near the critical point the sound speed meets w^2 = (dP/drho)_s =
// (dP/drho)_T + T (dP/dT)_rho^2/(rho^2 cv), the slopes taken by central
// differences of the program's own Pressure(T, v) calls and cv its Cv call.
// (Through Density(P, s) calls the slope carries the P-s flash's tolerance
// on s, 1E-7 kJ/kg-K, which near the critical point moves it by up to 4E-4.)
TEST_F(SteamIapwsCalls, SoundSpeedNearTheCriticalPoint) {
  struct GridPoint {
    const char* T;  // C
    const char* rho;
  };
  // 647, 648 and 650 K; at 647 K only the liquid side is single-phase.
  const GridPoint grid[] = {
      {"373.85", "358"}, {"373.85", "365"}, {"373.85", "390"}, {"373.85", "420"},
      {"374.85", "300"}, {"374.85", "330"}, {"374.85", "358"}, {"374.85", "365"},
      {"374.85", "390"}, {"374.85", "420"}, {"376.85", "300"}, {"376.85", "330"},
      {"376.85", "358"}, {"376.85", "365"}, {"376.85", "390"}, {"376.85", "420"}};
  std::vector<std::string> lines;
  for (size_t k = 0; k < std::size(grid); ++k) {
    const std::string n = std::to_string(k), T = grid[k].T, v = "1/" + std::string(grid[k].rho);
    auto call = [&](const std::string& f, const std::string& t, const std::string& vol) {
      return f + "(Steam_IAPWS, T=" + t + ", v=" + vol + ")";
    };
    lines.push_back("w" + n + " = " + call("SoundSpeed", T, v));
    lines.push_back("cv" + n + " = " + call("Cv", T, v));
    lines.push_back("pTUp" + n + " = " + call("Pressure", T + "+0.001", v));
    lines.push_back("pTDown" + n + " = " + call("Pressure", T + "-0.001", v));
    lines.push_back("pRUp" + n + " = " + call("Pressure", T, v + "/(1+1E-6)"));
    lines.push_back("pRDown" + n + " = " + call("Pressure", T, v + "/(1-1E-6)"));
  }
  Solve(lines);
  for (size_t k = 0; k < std::size(grid); ++k) {
    const std::string n = std::to_string(k);
    const Extended T = test::ToExtended(grid[k].T) + 273.15L;
    const Extended rho = test::ToExtended(grid[k].rho);
    const Extended dPdrho = (Value("pRUp" + n) - Value("pRDown" + n)) / (2E-6L * rho);
    const Extended dPdT = (Value("pTUp" + n) - Value("pTDown" + n)) / 0.002L;
    const Extended isentropic = 1000 * (dPdrho + T * dPdT * dPdT / (rho * rho * Value("cv" + n)));
    const Extended w = Value("w" + n);
    EXPECT_NEAR(double(w * w / isentropic), 1.0, 1E-5) << grid[k].T << " C, " << grid[k].rho;
  }
}

// The saturated states come from the phase equilibrium of the equation:
// release Table 8 to its 9 digits at 275, 450 and 625 K.
TEST_F(SteamIapwsCalls, ReleaseTable8SaturatedStates) {
  const auto rows = test::ReadCsvFixture("iapws95/check_table8_saturation.csv");
  ASSERT_EQ(rows.size(), 3u);
  std::vector<std::string> lines;
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string n = std::to_string(k);
    char T[40];
    std::snprintf(T, sizeof T, "%.2Lf", test::ToExtended(rows[k].at("T_K")) - 273.15L);
    const std::string t = T;
    lines.push_back("Ps" + n + " = P_sat(Steam_IAPWS, T=" + t + ")");
    for (const char* side : {"0", "1"}) {
      const std::string in = "(Steam_IAPWS, T=" + t + ", x=" + side + ")";
      lines.push_back("rho" + n + "_" + side + " = Density" + in);
      lines.push_back("h" + n + "_" + side + " = Enthalpy" + in);
      lines.push_back("s" + n + "_" + side + " = Entropy" + in);
    }
    lines.push_back("Ts" + n + " = T_sat(Steam_IAPWS, P=Ps" + n + ")");
  }
  Solve(lines);
  for (size_t k = 0; k < rows.size(); ++k) {
    const std::string n = std::to_string(k);
    const std::pair<std::string, std::pair<const char*, Extended>> values[] = {
        {"Ps" + n, {"p_sat_MPa", 1000}},          {"rho" + n + "_0", {"rho_liq_kg_m3", 1}},
        {"rho" + n + "_1", {"rho_vap_kg_m3", 1}}, {"h" + n + "_0", {"h_liq_kJ_kg", 1}},
        {"h" + n + "_1", {"h_vap_kJ_kg", 1}},     {"s" + n + "_0", {"s_liq_kJ_kgK", 1}},
        {"s" + n + "_1", {"s_vap_kJ_kgK", 1}}};
    for (const auto& [name, column] : values) {
      const std::string& printed = rows[k].at(column.first);
      EXPECT_LE(std::fabs(Value(name) / column.second - test::ToExtended(printed)),
                test::HalfUnitInLastDigit(printed))
          << rows[k].at("T_K") << " K " << column.first << ": " << double(Value(name));
    }
    EXPECT_NEAR(double(Value("Ts" + n) + 273.15L), double(test::ToExtended(rows[k].at("T_K"))),
                1E-9);
  }
}

TEST_F(SteamIapwsCalls, ReferenceStates) {
  struct Case {
    const char* choice;
    EnergyType energy;
    SpecificType basis;
    const char* h;
    const char* s;
    Extended hExpected, sExpected;
  };
  const Case cases[] = {
      {"IIR", kJoule, Mass, "T=0", "x=0", 200, 1},
      {"IIR", Joule, Mass, "T=0", "x=0", 200000, 1000},
      {"IIR", kJoule, Molar, "T=0", "x=0", 3603.0536L, 18.015268L},
      {"NBP", kJoule, Mass, "P=101.325", "x=0", 0, 0},
  };
  for (const Case& c : cases) {
    ResetAllGlobalState();
    UnitSettings.EUnits = c.energy;
    UnitSettings.Specific = c.basis;
    const std::string args = std::string("(Steam_IAPWS, ") + c.h + ", " + c.s + ")";
    Solve({std::string("$REFERENCE Steam_IAPWS ") + c.choice, "h = Enthalpy" + args,
           "s = Entropy" + args});
    const double scale = std::fmax(1, double(c.hExpected));
    EXPECT_NEAR(double(Value("h")), double(c.hExpected), 1E-13 * scale) << c.choice;
    EXPECT_NEAR(double(Value("s")), double(c.sExpected), 1E-13 * scale) << c.choice;
  }
}

// Water that counts the evaluations of its residual part.
int ResidualEvaluations = 0;
struct CountingWater : SteamIapws95 {
  Extended AlphaR(Extended tau, Extended delta) override {
    ++ResidualEvaluations;
    return SteamIapws95::AlphaR(tau, delta);
  }
  Extended AlphaR_delta(Extended tau, Extended delta) override {
    ++ResidualEvaluations;
    return SteamIapws95::AlphaR_delta(tau, delta);
  }
  Extended AlphaR_tau(Extended tau, Extended delta) override {
    ++ResidualEvaluations;
    return SteamIapws95::AlphaR_tau(tau, delta);
  }
};

class SteamIapwsReuse : public SteamIapwsCalls {
 protected:
  void SetUp() override {
    ResidualEvaluations = 0;
    test::InstallFakeFamily(SteamIapwsSubstance, [] { return std::make_unique<CountingWater>(); });
  }

  // The residual evaluations of one evaluation of the equation.
  int Evaluations(EquationRec* eqn) {
    const int before = ResidualEvaluations;
    EvaluateEquation(eqn, 0);
    EXPECT_EQ(ErrorState, 0);
    return ResidualEvaluations - before;
  }
};

TEST_F(SteamIapwsReuse, TheInputsMayComeInEitherOrder) {
  Solve({"h1 = Enthalpy(Steam_IAPWS, x=0.5, T=100)", "h2 = Enthalpy(Steam_IAPWS, T=100, x=0.5)"});
  EXPECT_EQ(Value("h1"), Value("h2"));
  EXPECT_GT(Value("h1"), 419);
}

TEST_F(SteamIapwsReuse, TheSameInputsFixTheStateOnce) {
  for (const std::string inputs : {"P=100, x=0.5", "T=150, v=0.5"}) {
    ASSERT_TRUE(test::Compile("a = Enthalpy(Steam_IAPWS, " + inputs + ")"));
    EquationRec* first = CurrentEquation;
    ASSERT_TRUE(test::Compile("b = Entropy(Steam_IAPWS, " + inputs + ")", 2));
    EquationRec* second = CurrentEquation;
    MainBlock->Variable[FindVariable("a")]->Value = 0;
    MainBlock->Variable[FindVariable("b")]->Value = 0;
    EXPECT_GT(Evaluations(first), 0) << inputs;
    EXPECT_EQ(Evaluations(second), 0) << inputs;
    EXPECT_EQ(Evaluations(first), 0) << inputs;
    InvalidatePropertyCaches();
    EXPECT_GT(Evaluations(second), 0) << inputs;
  }
}

TEST_F(SteamIapwsReuse, TheEvaluationThatShowsWarningsComputesAfresh) {
  ASSERT_TRUE(test::Compile("a = Enthalpy(Steam_IAPWS, P=100, x=0.5)"));
  EquationRec* eqn = CurrentEquation;
  MainBlock->Variable[FindVariable("a")]->Value = 0;
  EXPECT_GT(Evaluations(eqn), 0);
  AlwaysDisplayWarnings = true;
  eqn->CountUseWarning = eqn->CountUse + 1;  // the next evaluation
  EXPECT_GT(Evaluations(eqn), 0);
  EXPECT_EQ(Evaluations(eqn), 0);
  AlwaysDisplayWarnings = false;
  eqn->CountUseWarning = eqn->CountUse + 1;
  EXPECT_EQ(Evaluations(eqn), 0);
}

}  // namespace
}  // namespace zol
