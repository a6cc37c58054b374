#include "solver/builtin_functions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/windows/warnings_window.h"
#include "solver/evaluator.h"
#include "solver/evaluator_helpers.h"
#include "solver/random_values.h"
#include "tests/solver/code_builder.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

// Codes as the compiler writes them: "#247" is the call of code 247, the
// sub-code constant first.
class BuiltinFunctionsTest : public ::testing::Test {
 protected:
  Extended Run(const std::string& code, std::int32_t routine = 0) {
    ErrorState = 0;
    ErrorHelpContext = 0;
    last_ = &code_.Equation(code);
    return EvaluateEquation(last_, routine);
  }

  // The word that pushes text as a string constant.
  static std::string Str(const std::string& text) {
    return "str:" + std::to_string(InternString(text));
  }
  // A unit or scale argument as compiled: its id plus 216006.
  static std::string CompiledStr(const std::string& text) {
    return std::to_string(InternString(text) + 216006);
  }

  test::CodeBuilder code_;
  EquationRec* last_ = nullptr;
};

struct Case {
  std::string code;
  Extended result;
  int error;
};

TEST_F(BuiltinFunctionsTest, NumericFunctions) {
  const std::vector<Case> cases = {
      {"30 #228", 0.5, 0},  // sin in degrees
      {"0.5 #235", 30, 0},  // arcsin
      {"60 #229", 0.5, 0},
      {"100 #226", 2, 0},     // log10
      {"1 #225 #227", 1, 0},  // ln(exp(1))
      {"20000 #225", 1, ErrExpTooLarge},
      {"20000 #225", 1, ErrExpTooLarge},  // a result that came with an error is not kept
      {"0 #226", -999, 6},
      {"1 neg #227", -999, 6},
      {"4 neg #231", -999, 8},
      {"2 #235", 1, 11},  // stops at the next element
      {"3 neg #232", 3, 0},
      {"0 #239", 1, 0},      // cosh
      {"4 7 3 #249", 1, 0},  // MOD
      {"4 7 neg 3 #249", -1, 0},
      {"4 7 3 neg #249", 1, 0},
      {"4 7 0 #249", 1, 4},
      {"4 1 0.1 #249", 0, 0},  // a remainder of all but the divisor is 0
      {"1 2.5 #247", 2, 0},    // ROUND: a half goes to the even neighbour
      {"1 3.5 #247", 4, 0},
      {"1 2.6 #247", 3, 0},
      {"1 2.4 #247", 2, 0},
      {"1 2.5 neg #247", -2, 0},  // at or below 0 a fraction of -0.5 is dropped
      {"1 2.7 neg #247", -3, 0},
      {"2 2.7 neg #247", -2, 0},   // TRUNC
      {"16 2.7 neg #247", -3, 0},  // FLOOR
      {"26 2.7 neg #247", -2, 0},  // CEIL
      {"10 0 #247", 1, 0},         // STEP
      {"17 0 #247", 1, 0},         // SIGN
      {"17 0.1 neg #247", -1, 0},
      {"21 5 #247", 120, 0},  // FACTORIAL
      {"21 0 #247", 1, 0},
      {"3 0.5 #247", -999, 329},     // ARCCOSH
      {"5 1 #247", -999, 329},       // ARCTANH
      {"4 0 #247", 0, 0},            // ARCSINH
      {"1 2 10 20 30 #204", 10, 0},  // IF
      {"2 2 10 20 30 #204", 20, 0},
      {"3 2 10 20 30 #204", 30, 0},
      {"3 1 #4 2 #4 6 #4 3 #4 #233", 3, 0},  // AVERAGE
      {"1 5 #4 1 #4 #233", 5, 0},            // MIN of one value
      {"2 1 7 3 3 #233", 7, 0},              // MAX
      {"1 4 1 neg 2 3 #233", -1, 0},
      {"4 1 2 3 3 #233", 6, 0},               // SUM
      {"5 2 3 4 3 #233", 24, 0},              // PRODUCT
      {"4 1 2 3 #250", 1 + 512 + 196608, 0},  // RGB
      {"4 300 0 1 #250", 65536, 0},
      {"1 #248", 1, 0},  // UNITSYSTEM('SI')
      {"2 #248", 0, 0},
      {"5 #248", 1, 0},
      {"7 #248", 1, 0},    // kPa
      {"17 #248", 1, 0},   // kJ
      {"9 1 #200", 1, 9},  // no Bessel function has sub-code 9
  };
  for (const Case& c : cases) {
    const Extended got = Run(c.code);
    EXPECT_EQ(c.error, ErrorState) << c.code;
    EXPECT_NEAR(static_cast<double>(c.result), static_cast<double>(got), 1E-10) << c.code;
  }
  EXPECT_EQ("Arctanh", ErrorArgs[1]);
}

TEST_F(BuiltinFunctionsTest, AnglesFollowTheUnitSystem) {
  UnitSettings.Trig = Radians;
  UnitSettings.RDConv = 1;
  EXPECT_NEAR(0.5, static_cast<double>(Run("0.5235987755983 #228")), 1E-12);
  EXPECT_NEAR(0.5235987755983, static_cast<double>(Run("0.5 #235")), 1E-12);
  EXPECT_EQ(1, Run("6 #248"));
}

TEST_F(BuiltinFunctionsTest, StringFunctions) {
  struct TextCase {
    std::string code;
    std::string text;
    int error;
  };
  const std::vector<TextCase> cases = {
      {"25 65 #247", "A", 0},                       // CHR$
      {"7 31 #247", "31", 0},                       // STRING$
      {"11 " + Str("AbC") + " #247", "abc", 0},     // LOWERCASE$
      {"12 " + Str("AbC") + " #247", "ABC", 0},     // UPPERCASE$
      {"24 " + Str("  a b ") + " #247", "a b", 0},  // TRIM$
      {"22 " + Str("C:\\models\\pump.zol") + " #247", "pump.zol", 0},
      {"1 " + Str("ab") + " " + Str("cd") + " #249", "abcd", 0},  // CONCAT$
      {"1 " + Str("abcdef") + " 2 3 #250", "bcd", 0},             // COPY$
      {"1 " + Str("abc") + " 3 9 #250", "c", 0},
      {"1 " + Str("abc") + " 9 1 #250", "", 0},
  };
  for (const TextCase& c : cases) {
    const Extended id = Run(c.code);
    EXPECT_EQ(c.error, ErrorState) << c.code;
    EXPECT_EQ(c.text, GetPoolString(static_cast<std::int32_t>(id))) << c.code;
  }

  const std::vector<Case> numbers = {
      {"6 " + Str(" 3.5 ") + " #247", 3.5, 0},  // STRINGVAL
      {"6 " + Str("abc") + " #247", -999, 562},
      {"6 99999 #247", -999, 563},
      {"13 " + Str("abcd") + " #247", 4, 0},  // STRINGLEN
      {"13 0 #247", 0, 0},
      {"2 " + Str("c") + " " + Str("abcd") + " #249", 3, 0},  // STRINGPOS
      {"2 " + Str("x") + " " + Str("abcd") + " #249", 0, 0},
      {"2 " + Str("x") + " 0 #249", 1, 302},
      {"25 256 #247", 1, 693},  // CHR$ out of range
  };
  for (const Case& c : numbers) {
    const Extended got = Run(c.code);
    EXPECT_EQ(c.error, ErrorState) << c.code;
    EXPECT_NEAR(static_cast<double>(c.result), static_cast<double>(got), 1E-15) << c.code;
  }
}

TEST_F(BuiltinFunctionsTest, FileRowsCountEveryLine) {
  test::TempFolder folder;
  const std::string dir = folder.Text();
  std::ofstream(dir + "/three.txt") << "a\r\nb\r\nc";  // the last line has no line end
  std::ofstream(dir + "/empty.txt");
  const std::vector<Case> cases = {
      {"29 " + Str(dir + "/three.txt") + " #247", 3, 0},
      {"29 " + Str(dir + "/THREE.TXT ") + " #247", 3, 0},  // any letter case, blanks trimmed
      {"29 " + Str(dir + "/empty.txt") + " #247", 0, 0},
      {"29 " + Str(dir + "/missing.txt") + " #247", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, Run(c.code)) << c.code;
    EXPECT_EQ(c.error, ErrorState) << c.code;
  }
}

TEST_F(BuiltinFunctionsTest, TemperatureScalesAndUnitConversion) {
  test::LoadShippedUnitsTable();
  const std::string f = CompiledStr("F"), c = CompiledStr("C");
  EXPECT_NEAR(100, static_cast<double>(Run("2 " + f + " " + c + " 212 #250")), 1E-12);
  EXPECT_NEAR(32, static_cast<double>(Run("2 " + c + " " + f + " 0 #250")), 1E-12);
  EXPECT_NEAR(491.67, static_cast<double>(Run("2 " + c + " " + CompiledStr("r") + " 0 #250")),
              1E-12);
  Run("2 " + CompiledStr("DEGC") + " " + c + " 212 #250");
  EXPECT_EQ(496, ErrorState);
  EXPECT_EQ(323, ErrorHelpContext);

  // Units known at compile time bring their factor; a string variable's
  // unit is converted when the call runs.
  EXPECT_EQ(7, Run("7 " + CompiledStr("kJ") + " " + CompiledStr("J") + " #201"));
  EXPECT_NEAR(1000,
              static_cast<double>(Run("9999 " + Str("kJ") + " " + CompiledStr("J") + " #201")),
              1E-12);
  EXPECT_NEAR(0.3048, static_cast<double>(Run("9999 " + Str("ft") + " " + Str("m") + " #201")),
              1E-15);
  Run("9999 " + Str("ftt") + " " + Str("m") + " #201");
  EXPECT_EQ(326, ErrorState);
  EXPECT_NE(std::string::npos, ErrorArgs[1].find("FTT is not a recognized unit"));
}

TEST_F(BuiltinFunctionsTest, RandomKeepsItsDrawWithinARun) {
  code_.Set("x", 0);
  EquationRec& eq = code_.Equation("x 3 0 5 99999 #250 =");
  eq.PEqn = "x = random(0, 5)";
  const Extended first = EvaluateEquation(&eq, 0);
  EXPECT_LE(first, 0);
  EXPECT_GT(first, -5);
  EXPECT_FALSE(eq.OneUnknown);
  EXPECT_EQ(first, EvaluateEquation(&eq, 0));

  // Two calls of one equation share the draw.
  EquationRec& twice = code_.Equation("3 0 5 0 #250 3 0 5 0 #250 -");
  twice.PEqn = "y = random(0,5,0) - random(0,5,0)";
  EXPECT_EQ(0, EvaluateEquation(&twice, 0));

  // The next table run draws anew; a seed repeats its sequence inside routines.
  TableRunNumber = 2;
  EXPECT_NE(first, EvaluateEquation(&eq, 0));
  const Extended seeded = RandomForRun(0, 1, 7, eq, 1);
  EXPECT_NE(seeded, RandomForRun(0, 1, 99999, eq, 1));
  EXPECT_EQ(seeded, RandomForRun(0, 1, 7, eq, 1));
}

TEST_F(BuiltinFunctionsTest, ErrorAndWarningMessages) {
  test::RecordingWarningsWindow warnings;
  SetWindow<WarningsWindow>(&warnings);
  const std::string text = Str("T = XXXF2");
  Run("0 1 " + text + " 2.5 #198 =");
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ("T = 2.50", ErrorMessageText);

  EXPECT_EQ(-2.5, Run("0 20 " + text + " 2.5 #198 ="));
  EXPECT_EQ(0, ErrorState);
  ASSERT_EQ(1u, warnings.lines.size());
  EXPECT_EQ("T = 2.50", warnings.lines[0]);

  // An empty text still says that the model stopped itself.
  Run("0 1 " + Str("") + " #198 =");
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ(GetMessageText(2010), ErrorMessageText);

  Run("0 1 " + Str("name XXXS here") + " " + Str("pump") + " #198 =");
  EXPECT_EQ("name pump here", ErrorMessageText);

  // Without a text the value is reported as out of range.
  Run("0 1 0 3 #198 =");
  EXPECT_EQ(236, ErrorState);
  EXPECT_NE(std::string::npos, ErrorMessageText.find("3.0000E+00"));
}

TEST_F(BuiltinFunctionsTest, PrintWritesOneLinePerCall) {
  test::TempFolder folder;
  const std::string file = folder.Text() + "/log.txt";
  auto* routine = new UserFunctionRec;
  routine->Name = "f";
  routine->CallCount = 3;
  ParRec result;
  routine->LocalIndex = {nullptr, &result};
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));

  // print@ = print(mode, file, x, s$) with x = 2.5 and s$ = 'on'
  auto print = [&](int mode) {
    EquationRec& eq = code_.Equation("#-3 #1 9 " + std::to_string(mode) + " " + Str(file) +
                                     " 2.5 " + Str("on") + " 4 #233 =");
    eq.PEqn = "print@=print(1,'log.txt',x,s$)";
    ErrorState = 0;
    EvaluateEquation(&eq, 1);
    EXPECT_EQ(0, ErrorState);
  };
  std::ofstream(file) << "old\r\n";
  print(0);  // an even mode starts the file afresh on the routine's first print
  print(0);
  print(1);
  const std::string written = test::ReadFileBytes(file);
  const std::string line = "\"f(3)\"\t2.5\ton\r\n";
  EXPECT_EQ(line + line + line, written);
  EXPECT_EQ(0, result.Show);

  UserFunctions.Replace(1, nullptr);
}

class ComplexBuiltinTest : public BuiltinFunctionsTest {
 protected:
  void SetUp() override { MainBlock->doComplex = true; }
};

TEST_F(ComplexBuiltinTest, ComplexFunctions) {
  const std::vector<Case> cases = {
      {"3 3 4 i * + #202", 5, 0},                  // MAGNITUDE(3+4i)
      {"5 i #202", 90, 0},                         // ANGLEDEG(1i)
      {"5 4 neg #231 #202", 90, 0},                // sqrt(-4) = 2i
      {"3 1 neg #227 #202", 3.14159265358979, 0},  // |ln(-1)| = pi
      {"1 2 #202", 2, 0},                          // REAL
      {"3 1 2 30 #203 #202", 2, 0},                // |POLARTORECT(2, 30)|
      {"5 1 2 30 #203 #202", 30, 0},               // its angle
      {"4 7 3 #249", -999, 261},                   // MOD has no complex form
      {"3 1 2 #233", -999, 261},
      {"2 #236", -999, 261},  // ARCCOS
      {"4 neg #232", 4, 0},   // ABS
  };
  for (const Case& c : cases) {
    const Extended got = Run(c.code);
    EXPECT_EQ(c.error, ErrorState) << c.code;
    EXPECT_NEAR(static_cast<double>(c.result), static_cast<double>(got), 1E-10) << c.code;
  }
  Run("4 7 3 #249");
  EXPECT_EQ("MOD", ErrorArgs[1]);
  // LOG10 is exact at a power of ten here as well.
  EXPECT_EQ(3, Run("1 1000 #226 #202"));
  EXPECT_EQ(15, Run("1 1E15 #226 #202"));
}

TEST_F(BuiltinFunctionsTest, ComplexPartsNeedComplexMode) {
  EXPECT_EQ(-999, Run("1 2 #202"));
  EXPECT_EQ(262, ErrorState);
  EXPECT_EQ(207, ErrorHelpContext);
}

}  // namespace
}  // namespace zol
