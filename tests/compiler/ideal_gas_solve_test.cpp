// Air and the gas species through whole models, compiled and solved
// in-process as "zol FILE /SOLVE" solves them.  The expected values were
// computed independently (Python and mpmath, 40 digits) from the published
// heat-capacity and transport formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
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

class IdealGasModel : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }

  void Solve(const std::vector<std::string>& lines) {
    EquationsText.clear();
    for (size_t i = 0; i < lines.size(); ++i) EquationsText += (i ? "\r\n" : "") + lines[i];
    CalculationScope calculation;
    SetUpEquations(false, false);
  }

  Extended Value(const std::string& name) {
    const std::int32_t n = FindVariable(name);
    EXPECT_GT(n, 0) << name;
    return n > 0 ? MainBlock->Variable[n]->Value : 0;
  }

  void ExpectValue(const std::string& name, Extended expected, Extended relative = 1E-7L) {
    EXPECT_NEAR(Value(name), expected, relative * std::fabs(expected)) << name;
  }

  void ExpectSolved() {
    ASSERT_EQ(ErrorState, 0);
    ASSERT_TRUE(test::FakeUI().alerts.empty()) << test::FakeUI().alerts[0].text;
  }

  test::RecordingWarningsWindow warnings;
};

TEST_F(IdealGasModel, AirAndCarbonDioxideInTheFactoryUnits) {
  Solve({"h = Enthalpy(Air, T=26.85)", "s = Entropy(Air, T=26.85, P=101.325)",
         "h1000 = Enthalpy(Air, T=726.85)", "s1000 = Entropy(Air, T=726.85, P=101.325)",
         "cp = SpecHeat(Air, T=26.85)", "cv = Cv(Air, T=26.85)", "c = SoundSpeed(Air, T=26.85)",
         "beta = VolExpCoef(Air, T=26.85, P=100)", "rho = Density(Air, T=26.85, P=100)",
         "v = Volume(Air, T=26.85, P=100)", "p = Pressure(Air, T=26.85, v=0.861086965)",
         "T2 = Temperature(Air, h=300.43)", "hCO2 = Enthalpy(CO2, T=726.85)",
         "mu = Viscosity(Air, T=26.85)", "k = Conductivity(Air, T=26.85)",
         "Pr = Prandtl(Air, T=26.85)", "h50 = Enthalpy(Air, T=-223.15)"});
  ExpectSolved();
  ExpectValue("h", 300.43L);
  ExpectValue("s", 5.7015999986191135L);
  ExpectValue("h1000", 1046.31016L);
  ExpectValue("s1000", 6.9669992L);
  ExpectValue("cp", 1.0047056L);
  ExpectValue("cv", 0.7176766L);
  ExpectValue("c", 347.199045L);
  ExpectValue("beta", 1 / 300.0L);
  ExpectValue("rho", 1.16132289L);
  EXPECT_EQ(Value("rho"), 1 / Value("v"));
  ExpectValue("p", 100);
  ExpectValue("T2", 26.85L);
  ExpectValue("hCO2", -8181.9098L);
  ExpectValue("mu", 1.8573856E-5L);
  ExpectValue("k", 0.025647554L);
  ExpectValue("Pr", 0.7276038L);
  ExpectValue("h50", 49.786557L);
  // One text, as often as the solver evaluated h50's equation (the Warnings
  // window drops repeated texts).
  EXPECT_EQ(std::set<std::string>(warnings.lines.begin(), warnings.lines.end()),
            std::set<std::string>{"Air property correlations may not be accurate for "
                                  "temperatures outside of the range 100<T<3500 K"});
}

TEST_F(IdealGasModel, OtherUnitSettingsOfTheModel) {
  UnitSettings.Specific = Molar;
  Solve({"h = Enthalpy(Air, T=26.85)", "s = Entropy(Air, T=26.85, P=101.325)",
         "hCO2 = Enthalpy(CO2, T=726.85)", "cpCH4 = SpecHeat(CH4, T=25)", "vc = v_crit(CH4)"});
  ExpectSolved();
  ExpectValue("h", 8702.525767L);
  ExpectValue("s", 165.157677L);
  ExpectValue("hCO2", -360085.85L);
  ExpectValue("cpCH4", 35.91947L, 1E-5L);
  ExpectValue("vc", 0.0061477929L * 16.043L);

  UnitSettings.Specific = Mass;
  UnitSettings.EUnits = Joule;
  Solve({"cp = SpecHeat(Air, T=26.85)", "k = Conductivity(Air, T=26.85)",
         "Pr = Prandtl(Air, T=26.85)"});
  ExpectSolved();
  ExpectValue("cp", 1004.7056L);
  ExpectValue("k", 0.025647554L);
  ExpectValue("Pr", 0.7276038L);

  UnitSettings.EUnits = kJoule;
  UnitSettings.TUnits = KR;
  Solve({"beta = VolExpCoef(Air, T=300)", "Tc = T_crit(H2)"});
  ExpectSolved();
  ExpectValue("beta", 1 / 300.0L);
  ExpectValue("Tc", 33.19L);
}

// The inner call's object answers the inner call (its own inputs T and P),
// the outer one the outer call; with the outer object used for both the
// temperature would be far off.
TEST_F(IdealGasModel, NestedCallsOfOneFunction) {
  Solve({"v2 = Volume(Air, T=Temperature(Air, P=100, v=Volume(Air, P=100, T=26.85)), P=200)"});
  ExpectSolved();
  ExpectValue("v2", 0.43054348L);
}

// The compiler's priming call raises the input errors when the model compiles.
TEST_F(IdealGasModel, InputErrorsStopTheCompile) {
  Solve({"x = 1", "h = Enthalpy(Air, T=25, P=100)"});
  EXPECT_EQ(ErrorState, ErrIdealGasTooManyInputs);
}

}  // namespace
}  // namespace zol
