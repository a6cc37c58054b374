// The gas species of NASA.DAT and the user's ideal-gas files through
// equations compiled and solved in-process, in the factory units (C, kPa,
// kJ, mass).  The expected values were computed independently (Python and
// mpmath, 30 digits): the species from data/nasa/nasa_gases.json with
// the NASA 9-coefficient formulas and R = 8.314, the user gases from the
// integrals of their heat capacities.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "core/variable_lookup.h"
#include "core/window_commands.h"
#include "core/windows/warnings_window.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The alert text holds the message.
::testing::AssertionResult Mentions(const std::string& alert, const std::string& message) {
  if (alert.find(message) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << alert << "\" does not hold \"" << message << "\"";
}

class GasFilesModel : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWindow<WarningsWindow>(&warnings);
    ProgramFolder = ZOL_BINARY_DIR;
  }
  void TearDown() override { ProgramFolder.clear(); }

  // Solves the lines; the text of the error alert, "" when there was none.
  std::string Solve(const std::vector<std::string>& lines) {
    test::FakeUI().alerts.clear();
    {
      CalculationScope calculation;
      test::SolveText(test::JoinLines(lines));
    }
    return test::FakeUI().alerts.empty() ? std::string() : test::FakeUI().alerts[0].text;
  }

  struct Case {
    std::string equation;  // "x = ..."
    Extended expected;
  };

  // Each equation solved on its own, its x within 1E-9 relative.
  void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.equation);
      ASSERT_EQ(Solve({c.equation}), "");
      EXPECT_NEAR(test::MainValue("x"), c.expected, 1E-9L * std::fabs(c.expected));
    }
  }

  std::set<std::string> WarningTexts() const {
    return std::set<std::string>(warnings.lines.begin(), warnings.lines.end());
  }

  test::RecordingWarningsWindow warnings;
};

TEST_F(GasFilesModel, PropertiesOfNasaSpecies) {
  ExpectCases({
      {"x = Enthalpy(OH, T=726.85)", 3421.80782825165L},
      {"x = Entropy(OH, T=726.85, P=101.3)", 12.9191243394453L},
      {"x = Entropy(OH, T=726.85, P=202.6)", 12.5802808954279L},
      {"x = Volume(OH, T=726.85, P=101.3)", 4.82574290544602L},
      {"x = Temperature(OH, h=3421.80782825165)", 726.85L},
      {"x = SpecHeat(NH3, T=226.85)", 2.46552198081713L},
      // h at 298.15 K misses the data's enthalpy of formation, 1854.0061,
      // by the difference between 8.314 and NASA's own gas constant.
      {"x = Enthalpy(N2O, T=25)", 1853.89238509306L},
      {"x = MolarMass(OH)", 17.00734L},
  });
  ASSERT_EQ(Solve({"p$ = Phase$(OH, T=25, P=100)"}), "");
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(test::MainValue("p$"))), "ideal gas (NASA)");
  EXPECT_TRUE(warnings.lines.empty());

  UnitSettings.Specific = Molar;
  ExpectCases({{"x = Enthalpy(OH, T=726.85)", 58195.8491497L}});
}

TEST_F(GasFilesModel, NasaSpeciesWarningsAndMissingData) {
  ASSERT_EQ(Solve({"a = Enthalpy(NH3, T=-100)", "b = Enthalpy(NH3, T=6500)"}), "");
  EXPECT_EQ(WarningTexts(), std::set<std::string>{"The data for NH3 are valid for temperatures "
                                                  "between  200 and 6000 K"});
  EXPECT_TRUE(Mentions(Solve({"x = Viscosity(OH, T=100)"}),
                       "Viscosity data are not available for this substance or the substance "
                       "does not exist in the database."));
  EXPECT_TRUE(Mentions(Solve({"x = T_crit(OH)"}),
                       "Critical properties are not available for this substance."));
}

// A user library in a temporary folder, its table built afresh.
class UserGasModel : public GasFilesModel {
 protected:
  void SetUp() override {
    GasFilesModel::SetUp();
    DataFolder = library.Text();
  }
  void TearDown() override {
    DataFolder.clear();
    GasFilesModel::TearDown();
  }

  // Writes USERLIB/NAME.IDG and builds the table that registers it.
  std::string WriteGas(const std::string& name, const std::string& text) {
    const std::string path = library.Write("USERLIB/" + name + ".IDG", text);
    BuildSubstanceTable();
    return path;
  }

  test::TempFolder library;
};

// Lines 1 to 19 of a gas file: the name line, molar mass, theta, range,
// the ten pairs, reference state.
std::string GasLines(const std::string& name, const std::string& header,
                     const std::vector<std::string>& pairs, const std::string& reference) {
  std::string text = name + "\r\n" + header;
  for (size_t i = 0; i < 10; ++i) text += (i < pairs.size() ? pairs[i] : "0 0") + "\r\n";
  return text + reference;
}

// Lines 20 to 37, forms 0 and no coefficients.
std::string NoTransport() {
  std::string text = "0\r\n0\r\n";
  for (int line = 22; line <= 37; ++line) text += "0\r\n";
  return text;
}

const std::string TestGas = GasLines("TestGas|constant cp", "28\r\n100\r\n200\r\n2000\r\n",
                                     {"29.1 0"}, "298.15\r\n100\r\n1000\r\n200\r\n") +
                            NoTransport();
const std::string HypGas = GasLines("HypGas", "28.0134 // nitrogen\r\n-1\r\n100\r\n3000\r\n",
                                    {"29105 0", "8614.9 0", "1701.6 0", "103.47 0", "909.79 0"},
                                    "298.15\r\n100\r\n0\r\n0\r\n") +
                           NoTransport() + "126.2 3390\r\n0.0032 0.039\r\n";
// cp = 10 (T/100)^-1 + 5, per kmol: the logarithmic terms of h and s.
const std::string LogGas = GasLines("LogGas", "10\r\n100\r\n200\r\n2000\r\n", {"10 -1", "5 0"},
                                    "298.15\r\n100\r\n0\r\n0\r\n") +
                           NoTransport();

TEST_F(UserGasModel, PowerAndHyperbolicForms) {
  WriteGas("TestGas", TestGas);
  library.Write("USERLIB/HypGas.idg", HypGas);
  library.Write("USERLIB/LogGas.IDG", LogGas);
  BuildSubstanceTable();
  ExpectCases({
      {"x = Enthalpy(TestGas, T=226.85)", 245.494107142857L},
      {"x = Entropy(TestGas, T=226.85, P=100)", 7.68017968717945L},
      {"x = Entropy(TestGas, T=226.85, P=200)", 7.47435606827885L},
      {"x = SpecHeat(TestGas, T=226.85)", 1.03928571428571L},
      {"x = Temperature(TestGas, h=245.494107142857)", 226.85L},
      {"x = SpecHeat(HypGas, T=226.85)", 1.05598935125058L},
      {"x = Enthalpy(HypGas, T=226.85)", 211.020519743950L},
      {"x = Entropy(HypGas, T=226.85, P=100)", 0.540156559575243L},
      {"x = T_crit(HypGas)", 126.2L - 273.15L},
      {"x = AcentricFactor(HypGas)", 0.039L},
      {"x = Enthalpy(LogGas, T=226.85) * MolarMass(LogGas)", 1526.26138285308L},
      {"x = Entropy(LogGas, T=226.85, P=100) * MolarMass(LogGas)", 3.93907334894591L},
  });
  EXPECT_TRUE(warnings.lines.empty());
  EXPECT_TRUE(Mentions(Solve({"x = T_crit(TestGas)"}), "Critical properties are not available"));
  EXPECT_TRUE(Mentions(Solve({"x = AcentricFactor(TestGas)"}),
                       "Acentric factor properties are not available"));
  EXPECT_TRUE(Mentions(Solve({"x = T_triple(HypGas)"}),
                       "Triple point properties are not available for this substance."));
}

TEST_F(UserGasModel, RangeWarningOfTheEnthalpyOnly) {
  WriteGas("TestGas", TestGas);
  ASSERT_EQ(Solve({"a = Enthalpy(TestGas, T=-100)", "b = Entropy(TestGas, T=-100, P=100)",
                   "c = Entropy(TestGas, T=2000, P=100)"}),
            "");
  EXPECT_EQ(WarningTexts(),
            std::set<std::string>{
                "TestGas property correlations may not be accurate for temperatures outside of "
                "the range 200<T<2000 K.  This message can be suppressed by unselecting Display "
                "Warning Messages in the Preferences dialog."});
}

// Viscosity form 0 with a0 = 1.8E-5 kg/m-s from 200 K to 2000 K,
// conductivity form 0 with a0 = 0.025 W/m-K over the same range.
TEST_F(UserGasModel, TransportFromTheFile) {
  std::string transport = "0\r\n0\r\n200\r\n2000\r\n1.8E-5\r\n";
  for (int a = 1; a <= 5; ++a) transport += "0\r\n";
  transport += "200\r\n2000\r\n0.025\r\n";
  for (int a = 1; a <= 5; ++a) transport += "0\r\n";
  WriteGas("Viscous", GasLines("Viscous", "28\r\n100\r\n200\r\n2000\r\n", {"29.1 0"},
                               "298.15\r\n100\r\n0\r\n0\r\n") +
                          transport);
  ExpectCases({{"x = Viscosity(Viscous, T=25)", 1.8E-5L},
               {"x = Conductivity(Viscous, T=25)", 0.025L},
               {"x = Prandtl(Viscous, T=25)", 29.1L / 28 * 1.8E-5L / 0.025E-3L}});
  EXPECT_TRUE(warnings.lines.empty());
  ASSERT_EQ(Solve({"x = Viscosity(Viscous, T=-100)"}), "");
  ASSERT_EQ(WarningTexts().size(), 1u);
  EXPECT_NE(warnings.lines[0].find(" for Viscosity of Viscous"), std::string::npos)
      << warnings.lines[0];
}

// Each equation text is new, so that its object is new too (an unchanged
// equation keeps its compiled objects).
TEST_F(UserGasModel, TheRecordIsCachedUntilTheTableIsRebuilt) {
  const std::string path = WriteGas("TestGas", TestGas);
  ASSERT_EQ(Solve({"x = Enthalpy(TestGas, T=226.85)"}), "");
  std::filesystem::remove(path);
  ExpectCases({{"x = 1 * Enthalpy(TestGas, T=226.85)", 245.494107142857L}});

  // A failed read caches nothing: the fixed file is read again.
  library.Write("USERLIB/TestGas.IDG", "TestGas\r\n28.0#x\r\n");
  BuildSubstanceTable();
  EXPECT_EQ(Solve({"x = 2 * Enthalpy(TestGas, T=226.85)"}), "Error in reading TestGas on line 2.");
  library.Write("USERLIB/TestGas.IDG", TestGas);
  ExpectCases({{"x = 3 * Enthalpy(TestGas, T=226.85)", 3 * 245.494107142857L}});
}

TEST_F(UserGasModel, AFileThatCannotBeReadFailsTheCompile) {
  const std::string path = WriteGas("TestGas", TestGas);
  std::filesystem::remove(path);
  EXPECT_EQ(Solve({"x = Enthalpy(TestGas, T=226.85)"}),
            "IO error 2 encountered while trying to read file " + path + ".");
}

}  // namespace
}  // namespace zol
