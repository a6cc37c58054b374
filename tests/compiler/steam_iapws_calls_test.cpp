// Property calls of Steam_IAPWS (IAPWS-95 water) compiled from model text and
// solved in-process as the Solve command does, with the factory units (C,
// kPa, kJ, mass).  The values were computed independently in 40-digit
// arithmetic from data/iapws95 and the ancillary equations.  The family's
// gas constant is 8.3144/18.015268, 1.000003444928 times the release's.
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
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

constexpr Extended FamilyGasConstantFactor = 1.000003444928L;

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
  ExpectPrinted("p", "10000.4202515");
  ExpectPrinted("h", "977.184990");
  ExpectPrinted("s", "2.56691803");
}

// The step of the central difference in temperature: 0.01 K, except at
// 647 K and 358 kg/m3, whose neighbour at 646.99 K lies inside the ancillary
// dome (the saturated-liquid density there is 358.17 kg/m3).
std::string TemperatureStep(const test::CsvRow& row) {
  return row.at("T_K") == "647" ? "0.001" : "0.01";
}

// Every state of the release's Table 7 lies outside the ancillary dome, so
// the equation answers there; p and s carry the family's gas constant.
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
      EXPECT_LE(
          std::fabs(Value(name + n) / FamilyGasConstantFactor / scale - test::ToExtended(printed)),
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

TEST_F(SteamIapwsCalls, SaturationFromTheAncillaries) {
  Solve({"Ps0 = P_sat(Steam_IAPWS, T=0.01)", "Ps25 = P_sat(Steam_IAPWS, T=25)",
         "Ps100 = P_sat(Steam_IAPWS, T=100)", "Ts = T_sat(Steam_IAPWS, P=101.325)",
         "Tc = T_sat(Steam_IAPWS, P=22064)", "vL = Volume(Steam_IAPWS, T=100, x=0)",
         "vV = Volume(Steam_IAPWS, T=100, x=1)", "hL = Enthalpy(Steam_IAPWS, T=100, x=0)",
         "hV = Enthalpy(Steam_IAPWS, T=100, x=1)", "sL = Entropy(Steam_IAPWS, T=100, x=0)",
         "sV = Entropy(Steam_IAPWS, T=100, x=1)", "u0 = IntEnergy(Steam_IAPWS, T=0.01, x=0)"});
  ExpectPrinted("Ps0", "0.611657");
  ExpectPrinted("Ps25", "3.169824");
  ExpectPrinted("Ps100", "101.417994");
  // Newton on the ancillary stops at 8E-6 in pressure.
  EXPECT_NEAR(double(Value("Ts")), 99.9743, 3E-4);
  // The start is lowered to 0.9996 and the iterate held at 0.999999.
  EXPECT_NEAR(double(Value("Tc")), double(0.999999L * 647.096L - 273.15L), 1E-12);
  ExpectPrinted("vL", "0.0010434636");
  ExpectPrinted("vV", "1.67196353");
  ExpectPrinted("hL", "419.16901");
  ExpectPrinted("hV", "2675.59984");
  ExpectPrinted("sL", "1.3072194");
  ExpectPrinted("sV", "7.3542016");
  EXPECT_LT(std::fabs(Value("u0")), 2E-4);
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
    InstallFakeFamily(SteamIapwsSubstance, [] { return std::make_unique<CountingWater>(); });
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
