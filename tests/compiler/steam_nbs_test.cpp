// Steam, Water and Ice on the NBS/NRC equation through property calls of a
// solved model, with the factory units (C, kPa, kJ, per kg) unless a test
// sets others.  Expected values: tools/steam_nbs_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "tests/compiler/steam_nbs_calls.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

constexpr Extended Tight = 1E-6L;

TEST(SteamNbs, StateValues) {
  const ValueCase cases[] = {
      // The equation: liquid density at 300 K and one atmosphere.
      {"Volume(Water, T=26.85, P=101.325)", 0.00100344439481L, Tight},
      // The reference state: saturated liquid at the triple point.
      {"IntEnergy(Water, T=0.01, x=0)", 0, 1E-3L},
      {"Entropy(Water, T=0.01, x=0)", 0, 1E-5L},
      // Saturation.
      {"P_sat(Steam, T=0.01)", 0.611731672022L, Tight},
      {"P_sat(Steam, T=100)", 101.321996906L, Tight},
      {"P_sat(Steam, T=200)", 1553.64993039L, Tight},
      {"P_sat(Steam, T=300)", 8583.78413088L, Tight},
      {"Enthalpy(Water, T=100, x=0)", 419.063559908L, Tight},
      {"Enthalpy(Steam, T=100, x=1)", 2675.72555008L, Tight},
      {"Entropy(Water, T=100, x=0)", 1.30688282856L, Tight},
      {"Entropy(Steam, T=100, x=1)", 7.35448296302L, Tight},
      {"Volume(Steam, T=100, x=1)", 1.67363538069L, Tight},
      {"Enthalpy(Steam, P=101.325, x=0.5)", (419.063559908L + 2675.72555008L) / 2, 1E-4L},
      // Single phase; the pair is ordered before it is solved.
      {"Enthalpy(Steam, T=300, P=1000)", 3050.5908648L, Tight},
      {"Enthalpy(Steam, P=1000, T=300)", 3050.5908648L, Tight},
      {"IntEnergy(Steam, T=300, P=1000)", 2792.66435852L, Tight},
      {"Entropy(Steam, T=300, P=1000)", 7.12194032181L, Tight},
      {"Volume(Steam, T=300, P=1000)", 0.257926506277L, Tight},
      {"Quality(Steam, T=300, P=1000)", 100, 0},
      {"Volume(Steam, T=426.85, P=30000)", 0.00543016042938L, Tight},
      {"Enthalpy(Steam, T=426.85, P=30000)", 2632.78366255L, Tight},
      {"Quality(Water, T=25, P=100)", -100, 0},
      {"Density(Water, T=26.85, P=101.325)", 1 / 0.00100344439481L, Tight},
      // Saturation temperature: the search stops within 1E-5 of the pressure.
      {"T_sat(Steam, P=101.325)", 100.000830559L, 3E-4L / 100},
      {"T_sat(Steam, P=22064)", 647.1421L - 273.15L, 1E-12L},
      {"T_sat(Steam, P=0.5)", -2.41597627861L, 0.01L},
      // Ice, and the two sides of the triple point.
      {"Enthalpy(Ice, T=-10, P=100)", -354.119926975L, Tight},
      {"IntEnergy(Ice, T=-10, P=100)", -354.228841462L, Tight},
      {"Volume(Ice, T=-10, P=100)", 0.00108914486591L, Tight},
      {"Quality(Ice, T=-10, P=100)", -100, 0},
      {"Enthalpy(Water, T=0, P=100)", 0.0599487319807L, 1E-6L},
      {"Enthalpy(Ice, T=0, P=100)", -333.429788402L, Tight},
  };
  ExpectValues(cases, std::size(cases));
}

TEST(SteamNbs, Constants) {
  const ValueCase cases[] = {
      {"T_crit(Steam)", 373.984L, 1E-15L},
      {"P_crit(Steam)", 22064, 0},
      {"v_crit(Steam)", 0.0031059L, 0},
      {"T_triple(Water)", 0.01L, 1E-13L},
      {"MolarMass(Steam)", 18.015268L, 0},
      {"Dipole(Steam)", 1.8L, 0},
      {"ek_LJ(Steam)", 809.1L, 0},
      {"sigma_LJ(Steam)", 2.641E-10L, 0},
      {"AcentricFactor(Water)", 0.34429L, 0},
      {"Enthalpy_fusion(Water)", 6010 / 18.015268L, 1E-15L},
      {"isIdealGas(R718)", 0, 0},
  };
  ExpectValues(cases, std::size(cases));
}

TEST(SteamNbs, MolarBasis) {
  UnitSettings.Specific = Molar;
  const ValueCase cases[] = {
      {"Enthalpy(Steam, T=300, P=1000)", 3050.5908648L * 18.015268L, Tight},
      {"Volume(Steam, T=100, x=1)", 1.67363538069L * 18.015268L, Tight},
      {"v_crit(Steam)", 0.0031059L * 18.015268L, 1E-15L},
      {"MolarMass(Steam)", 18.015268L, 0},
      {"Enthalpy_fusion(Water)", 6010, 1E-15L},
  };
  ExpectValues(cases, std::size(cases));
}

TEST(SteamNbs, EnglishUnitsWhateverTheTemperatureUnit) {
  UnitSettings.Units = Eng;
  for (const TUnitType t : {CF, KR}) {
    UnitSettings.TUnits = t;
    const ValueCase cases[] = {
        {"ek_LJ(Steam)", 1456.38L, 0},
        {"sigma_LJ(Steam)", 8.664698162729658E-10L, 0},
        {"MolarMass(Steam)", 18.015268L, 0},
    };
    ExpectValues(cases, std::size(cases));
  }
  // 300 C and 1000 kPa in F and psia, the enthalpy in Btu/lb_m.
  UnitSettings.TUnits = CF;
  const ValueCase state[] = {{"Enthalpy(Steam, T=572, P=145.0377)", 3050.5908648L / 2.326L, Tight}};
  ExpectValues(state, std::size(state));
}

// The errors of the saturation temperature pass through T_sat unchanged; a
// two-phase state above the critical point is refused; T_sat and P_sat take
// their one input only (checked when the equation is compiled).
TEST(SteamNbs, SaturationErrors) {
  const std::string supercritical = MessageTableText(ErrSupercriticalTwoPhase);
  const struct {
    const char* expression;
    std::string message;
  } cases[] = {
      {"T_sat(Steam, P=22064.01)", supercritical},
      {"T_sat(Steam, P=-1)", MessageTableText(ErrNonPositivePressure)},
      {"Enthalpy(Steam, T=374, x=0.5)", supercritical},
      {"T_sat(Steam, T=300)",
       "The T_sat function accepts only pressure as a parameter, in addition to fluid name."},
      {"P_sat(Steam, P=300)",
       "The P_sat function accepts only temperature as a parameter, in addition to fluid name."},
      {"P_sat(Steam, T=300, x=0)",
       "The P_sat function accepts only temperature as a parameter, in addition to fluid name."},
  };
  for (const auto& c : cases) {
    EquationsText = std::string("y = ") + c.expression;
    SetUpEquations(false, false);
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u) << c.expression;
    EXPECT_EQ(test::FakeUI().alerts[0].text.rfind(c.message, 0), 0u)
        << test::FakeUI().alerts[0].text;
    test::FakeUI().alerts.clear();
  }
}

// Central differences of T-P calls against the relations that tie h, s and v
// together.  A slip in any term of one property breaks them.
TEST(SteamNbs, ThermodynamicConsistency) {
  const struct {
    Extended T, P;  // C, kPa
  } states[] = {{25, 100}, {300, 1000}, {426.85L, 30000}};
  auto at = [](const char* property, Extended T, Extended P) {
    return Solved(std::string(property) + "(Steam, T=" + std::to_string(static_cast<double>(T)) +
                  ", P=" + std::to_string(static_cast<double>(P)) + ")");
  };
  for (const auto& c : states) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.T) << " C");
    const Extended dT = 0.01L;
    const Extended dP = c.P * 1E-4L;
    const Extended dhdT =
        (at("Enthalpy", c.T + dT, c.P) - at("Enthalpy", c.T - dT, c.P)) / (2 * dT);
    const Extended dsdT = (at("Entropy", c.T + dT, c.P) - at("Entropy", c.T - dT, c.P)) / (2 * dT);
    const Extended dsdP = (at("Entropy", c.T, c.P + dP) - at("Entropy", c.T, c.P - dP)) / (2 * dP);
    const Extended dvdT = (at("Volume", c.T + dT, c.P) - at("Volume", c.T - dT, c.P)) / (2 * dT);
    const Extended kelvin = c.T + 273.15L;
    EXPECT_NEAR(static_cast<double>(dhdT / (kelvin * dsdT)), 1, 1E-6);
    EXPECT_NEAR(static_cast<double>(-dsdP / dvdT), 1, 5E-6);
  }
}

// The Clapeyron equation from the saturation pressure's slope and the x=0
// and x=1 states: the phase balance holds the Gibbs functions equal.
TEST(SteamNbs, Clapeyron) {
  for (const double t : {20.0, 100.0, 200.0, 300.0}) {
    SCOPED_TRACE(testing::Message() << t << " C");
    auto call = [](const char* text, double T, const char* tail) {
      return Solved(std::string(text) + std::to_string(T) + tail);
    };
    const Extended slope =
        (call("P_sat(Steam, T=", t + 0.005, ")") - call("P_sat(Steam, T=", t - 0.005, ")")) / 0.01L;
    const Extended hf = call("Enthalpy(Steam, T=", t, ", x=0)");
    const Extended hg = call("Enthalpy(Steam, T=", t, ", x=1)");
    const Extended vf = call("Volume(Steam, T=", t, ", x=0)");
    const Extended vg = call("Volume(Steam, T=", t, ", x=1)");
    EXPECT_NEAR(static_cast<double>(slope * (t + 273.15L) * (vg - vf) / (hg - hf)), 1, 1E-5);
  }
}

// The searches of the input pairs at the states above.
TEST(SteamNbs, InputPairSearches) {
  const ValueCase cases[] = {
      {"Temperature(Steam, P=1000, h=3050.590865)", 300, 1E-5L / 300},
      {"Temperature(Steam, h=3050.590865, s=7.1219403)", 300, 1E-5L / 300},
      {"Pressure(Steam, v=0.2579265, u=2792.664358)", 1000, 1E-5L},
      {"Volume(Steam, T=300, s=7.1219403)", 0.257926506277L, 1E-6L},
      // Halfway between hf = 419.063560 and hg = 2675.725550 at 100 C.
      {"Quality(Steam, T=100, h=1547.394555)", 0.5L, 1E-6L},
      {"Temperature(Steam, h=1547.394555, x=0.5)", 100, 1E-5L / 100},
      // The input carries 6 digits.
      {"Temperature(Steam, s=7.35448, x=1)", 100, 1E-3L / 100},
  };
  ExpectValues(cases, std::size(cases));
}

// h-s and h-v inputs per kmol give the state of the inputs per kg, and the
// results come back per kmol.
TEST(SteamNbs, MolarPairs) {
  constexpr Extended M = 18.015268L;
  UnitSettings.Specific = Molar;
  const std::string h = std::to_string(static_cast<double>(3050.590865L * M));
  const std::string s = std::to_string(static_cast<double>(7.1219403L * M));
  const std::string v = std::to_string(static_cast<double>(0.2579265L * M));
  const std::string hs = "h=" + h + ", s=" + s + ")";
  const std::string hv = "h=" + h + ", v=" + v + ")";
  const std::string texts[] = {"Temperature(Steam, " + hs, "Pressure(Steam, " + hs,
                               "Temperature(Steam, " + hv, "Pressure(Steam, " + hv,
                               "IntEnergy(Steam, " + hs,   "Volume(Steam, " + hs};
  const ValueCase cases[] = {
      {texts[0].c_str(), 300, 1E-5L / 300},          {texts[1].c_str(), 1000, 1E-5L},
      {texts[2].c_str(), 300, 1E-5L / 300},          {texts[3].c_str(), 1000, 1E-5L},
      {texts[4].c_str(), 2792.66435852L * M, 1E-6L}, {texts[5].c_str(), 0.257926506277L * M, 1E-6L},
  };
  ExpectValues(cases, std::size(cases));
}

}  // namespace
}  // namespace zol
