// A property call outside its correlation's range warns, and the warning
// names the line and the call, so that the user finds the call in a long
// model: one call per family, solved as the Solve command solves a model, and
// the lines of the Warnings window.  Factory units: C, kPa, kJ, per kg.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/warning_list.h"
#include "core/window_commands.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

std::vector<std::string> WarningsOf(const std::string& text) {
  EquationsText = text;
  ErrorState = 0;
  CalculationScope calculation;
  SetUpEquations(false, false);
  EXPECT_TRUE(test::FakeUI().alerts.empty()) << test::FakeUI().alerts[0].text;
  test::FakeUI().alerts.clear();
  return WarningLines;
}

TEST(PropertyRangeWarnings, EachFamilyNamesTheLineAndTheCall) {
  const struct {
    const char* family;
    const char* equation;  // on line 2
    const char* warning;
  } cases[] = {
      {"real fluid", "h = Enthalpy(R134a, T=500, P=100)",
       "Temperature is out of range for R134a.  The allowable range is 169.9 < T [K] < 460. The "
       "temperature provided to this function is 773.2 K. (line 2: Enthalpy(R134a, T=500, "
       "P=100))"},
      {"IAPWS-95 water", "h = Enthalpy(Steam_IAPWS, T=-20, P=100)",
       "Temperature is out of range for Steam_IAPWS.  The allowable range is 273.1 < T [K] < "
       "5000. The temperature provided to this function is 253.1 K. (line 2: "
       "Enthalpy(Steam_IAPWS, T=-20, P=100))"},
      {"ideal gas", "h = Enthalpy(N2, T=-250)",
       "N2 property correlations may not be accurate for temperatures outside of the range "
       "200<T<3500 K (line 2: Enthalpy(N2, T=-250))"},
      // The range of the NBS/NRC formulation's publication: 0 C to 1000 C, to
      // 1500 MPa.
      {"NBS/NRC steam, temperature", "h = Enthalpy(Steam, T=3000, P=100)",
       "Temperature is out of range for Steam.  The allowable range is 273.1 < T [K] < 1273. The "
       "temperature provided to this function is 3273 K. (line 2: Enthalpy(Steam, T=3000, "
       "P=100))"},
      {"NBS/NRC steam, pressure", "h = Enthalpy(Steam, T=300, P=2000000)",
       "Pressure is out of range for Steam.  The allowable range is 0 < P [kPa] < 1.500E+06. "
       "(line 2: Enthalpy(Steam, T=300, P=2E+06))"},
      {"steam transport", "sigma = SurfaceTension(Water, T=380)",
       "Temperature is out of range.  The allowable range is 273.15 K < T < 647.09 K. The "
       "temperature provided to this function is 653 K. (line 2: SurfaceTension(Water, "
       "T=380))"},
      // Hyland and Wexler's saturation pressure over ice holds from -100 C.
      {"moist air", "w = HumRat(AirH2O, T=-120, P=100, R=0.5)",
       "Temperature is out of range for AirH2O.  The allowable range is 173.1 < T [K] < 373.1. "
       "The temperature provided to this function is 153.1 K. (line 2: HumRat(AirH2O, T=-120, "
       "P=100, R=0.5))"},
      {"Martin-Hou transport", "mu = Viscosity(R11, T=800, P=100)",
       "Temperature is out of range.  The allowable range is 200 < T [K] < 380. The temperature "
       "provided to this function is 1073 K. (line 2: Viscosity(R11, T=800, P=100))"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WarningsOf(std::string("{") + c.family + "}\r\n" + c.equation),
              std::vector<std::string>{c.warning})
        << c.family;
  }
}

// Each call out of range is named: the same call on two lines, and two calls
// of one equation, give a line each.
TEST(PropertyRangeWarnings, EveryCallOutOfRangeIsNamed) {
  const std::vector<std::string> lines = WarningsOf(
      "h1 = Enthalpy(N2, T=-250)\r\nh2 = Enthalpy(N2, T=-250)\r\n"
      "h3 = Enthalpy(N2, T=-240) + Enthalpy(N2, T=-230)");
  const std::string text =
      "N2 property correlations may not be accurate for temperatures outside of the range "
      "200<T<3500 K ";
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                text + "(line 1: Enthalpy(N2, T=-250))", text + "(line 2: Enthalpy(N2, T=-250))",
                text + "(line 3: Enthalpy(N2, T=-240))", text + "(line 3: Enthalpy(N2, T=-230))"}));
}

}  // namespace
}  // namespace zol
