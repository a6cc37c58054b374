// Unit checking of compiled equations: the verdict each equation gets, its
// text, automatic units, the convert insertion, and the stack's limits.
#include "units/equation_unit_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"
#include "units/model_unit_check.h"
#include "units/operand_unit_checks.h"
#include "units/unit_stack.h"

namespace zol {
namespace {

VariableRec& MainVariable(const std::string& name) {
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  EXPECT_GT(n, 0) << name;
  return *MainBlock->Variable[n];
}

// Compiles the lines, gives the variables their units ("x=m"; a name ending
// in "$" gets the text as its string) and records the last equation.
struct CheckedEquation {
  SmallInt unitsOK = 0;
  std::string text;
};
CheckedEquation CheckLast(const std::vector<std::string>& lines,
                          const std::vector<std::pair<std::string, std::string>>& units,
                          bool autoUnits = false, bool insertConvert = false) {
  ResetAllGlobalState();
  test::LoadShippedUnitsTable();
  FormatInfo.DoAutoSetUnits = autoUnits;
  test::CheckLines(lines);
  EXPECT_LE(ErrorState, 0) << ErrorMessageText;
  for (const auto& [name, text] : units) {
    VariableRec& var = MainVariable(name);
    if (var.isStringVar) {
      var.Value = InternString(text);
      var.InUse = -1;
    } else {
      var.Units = text;
    }
  }
  const std::vector<EquationRec*> equations = test::MainEquations();
  EXPECT_FALSE(equations.empty());
  if (equations.empty()) return {};
  CurrentBlock = MainBlock;
  CheckedEquation result;
  result.text = RecordEquationUnits(*equations.back(), 0, 0, insertConvert);
  result.unitsOK = equations.back()->UnitsOK;
  return result;
}

struct Case {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::pair<std::string, std::string>> units;
  bool autoUnits;
  SmallInt unitsOK;
  const char* text;
};

TEST(UnitCheck, VerdictsOfEquations) {
  const std::string inconsistent = "The dimensions of ";
  const std::vector<Case> cases = {
      {"constant only", {"x = 3"}, {{"x", "m"}}, false, 0, ""},
      {"zero without units", {"x = y + 0"}, {{"x", "m"}, {"y", "m"}}, false, 0, ""},
      {"strings", {"A$ = B$"}, {}, false, 0, ""},
      {"relative difference", {"r = (T2 - T1)/T1"}, {{"T1", "C"}, {"T2", "C"}}, false, 0, ""},
      {"radians meet numbers", {"a = b"}, {{"a", "rad"}, {"b", "-"}}, false, 0, ""},
      {"ANY", {"a = b + 1"}, {{"a", "m"}, {"b", "any"}}, false, 0, ""},
      {"checking off", {"$CHECKUNITS OFF", "x = y + 3"}, {{"x", "m"}, {"y", "m"}}, false, 0, ""},
      {"string units",
       {"U$ = 'kPa'", "x = y"},
       {{"U$", "kPa"}, {"x", "U$"}, {"y", "kPa"}},
       false,
       0,
       ""},
      {"string units differ",
       {"U$ = 'kPa'", "x = y"},
       {{"U$", "kPa"}, {"x", "U$"}, {"y", "Pa"}},
       false,
       100,
       "The units of x [kPa] and y [Pa] differ by a factor of 1000."},
      {"missing string variable",
       {"x = y*2"},
       {{"x", "V$"}, {"y", "m"}},
       false,
       100,
       "The dimensions of x [dim] and y * 2 [m] are inconsistent."},
      {"constant without units",
       {"x = y + 3"},
       {{"x", "m"}, {"y", "m"}},
       false,
       100,
       "The dimensions of y [m] and 3 [dim] are inconsistent."},
      {"factor",
       {"c = a + b"},
       {{"a", "m"}, {"b", "ft"}},
       false,
       100,
       "The units of a [m] and b [ft] differ by a factor of 3.281."},
      {"exponent with units",
       {"z = x^y"},
       {{"y", "m"}},
       false,
       100,
       "The exponent has units of m but it should be [dimensionless]."},
      {"temperature ratio",
       {"r = T2/T1"},
       {{"T1", "C"}, {"T2", "C"}},
       false,
       640,
       "This equation has a temperature ratio in the C scale. Check to ensure that temperatures "
       "are expressed in the proper scales."},
      {"C and K",
       {"d = T1 - T2"},
       {{"T1", "C"}, {"T2", "K"}},
       false,
       100,
       "This equation has variables that involve both C and K temperature scales.  Check to "
       "ensure that temperatures are expressed in the proper scales. Right-click on the equation "
       "to disable unit checking."},
      {"C and F",
       {"d = T1 - T2"},
       {{"T1", "C"}, {"T2", "F"}},
       false,
       100,
       "The units of T1 [C] and T2 [F] differ by a factor of 1.8."},
      {"power zero",
       {"y = x^0"},
       {{"x", "m"}, {"y", "m"}},
       false,
       100,
       "The dimensions of y [m] and x [dim] are inconsistent."},
      {"power of unitless",
       {"y = x^2"},
       {{"y", "m"}},
       false,
       100,
       "The dimensions of y [m] and (x)^2 [dim] are inconsistent."},
      {"degrees and numbers",
       {"a = b"},
       {{"a", "deg"}, {"b", "-"}},
       false,
       100,
       "The dimensions of a [deg] and b [dim] are inconsistent."},
      {"unknown unit",
       {"x = y*2"},
       {{"x", "ftt"}},
       false,
       ErrUnknownUnit,
       "FTT appearing in variable x is not a recognized unit.  If you wish, you can add this "
       "unit definition to the Units file."},
      {"automatic units", {"x = y + 0"}, {{"y", "m"}}, true, 0, ""},
      {"automatic units keep a percent", {"x = q/p"}, {{"q", "kPa"}, {"p", "%"}}, true, 0, ""},
      {"automatic units end the check",
       {"x = p*(T1/T2)^0"},
       {{"T1", "C"}, {"T2", "K"}, {"p", "%"}},
       true,
       0,
       ""},
      {"user units kept",
       {"x = y + 0"},
       {{"x", "ft"}, {"y", "m"}},
       true,
       100,
       "The units of x [ft] and y+0 [m] differ by a factor of 0.3048."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckedEquation checked = CheckLast(c.lines, c.units, c.autoUnits);
    EXPECT_EQ(checked.unitsOK, c.unitsOK);
    EXPECT_EQ(checked.text, c.text);
  }
}

TEST(UnitCheck, UnknownUnitNamesItsHelpTopic) {
  CheckLast({"x = y*2"}, {{"x", "ftt"}});
  EXPECT_EQ(ErrorHelpContext, UnitsHelpTopic);
}

TEST(UnitCheck, AutomaticUnitsMarkTheVariable) {
  CheckLast({"x = y + 0"}, {{"y", "m"}}, true);
  EXPECT_EQ(MainVariable("x").Units, "m");
  EXPECT_TRUE(MainVariable("x").AutoSetUnits);
  EXPECT_EQ(HasAutoSetUnits(), "Check the units for: x ");
}

TEST(UnitCheck, NamedConstantInTheUnitSystem) {
  const CheckedEquation checked = CheckLast(
      {"$UNITSYSTEM SI BAR", "$CONSTANT P0# 100 kPa", "y = x + P0#"}, {{"x", "bar"}, {"y", "bar"}});
  EXPECT_EQ(checked.unitsOK, 0) << checked.text;
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

std::string JoinedArguments(const std::string& first, int count) {
  std::string text = first;
  for (int k = 1; k <= count; ++k) text += ", " + std::to_string(k);
  return text;
}

TEST(UnitCheck, StackOverflow) {
  // 131 element variables: the check cannot follow the equation.
  CheckedEquation checked = CheckLast({"y = max(X[1..130])"}, {{"y", "m"}});
  EXPECT_EQ(checked.unitsOK, UnitsNotChecked);
  // Numeric constants overflow: the stack's own message.
  checked = CheckLast({"y = max(" + JoinedArguments("a", 130) + ")"}, {{"y", "m"}});
  EXPECT_EQ(checked.unitsOK, ErrValueStackFull);
}

// Built code on the variables x (m) and y (ft) of a compiled "x = y".
CheckedEquation CheckBuiltCode(const std::vector<std::int32_t>& code, std::int32_t routineNo = 0) {
  CheckLast({"x = y"}, {{"x", "m"}, {"y", "ft"}});
  EquationRec& eqn = *test::MainEquations().back();
  eqn.PolArray = code;
  eqn.NPols = static_cast<std::int32_t>(code.size());
  eqn.ConArray = {1, 2};
  eqn.ConUnitsArray = {0, 0};
  eqn.NCons = 2;
  CurrentBlock = MainBlock;
  CheckedEquation result;
  result.text = RecordEquationUnits(eqn, 0, routineNo, false);
  result.unitsOK = eqn.UnitsOK;
  return result;
}

TEST(UnitCheck, BuiltCode) {
  CurrentBlock = nullptr;
  CheckLast({"x = y"}, {{"x", "m"}, {"y", "ft"}});
  const std::int32_t x = FindVariable("x");
  const std::int32_t y = FindVariable("y");
  const struct {
    const char* name;
    std::vector<std::int32_t> code;
    std::int32_t routineNo;
    SmallInt unitsOK;
  } cases[] = {
      {"as compiled", {-2, x, -2, y, 7}, 0, 100},
      {"ERROR or WARNING", {-2, x, -2, y, 198, 7}, 0, 0},
      {"INTERPOLATE2D", {-2, x, -2, y, 242, 7}, 0, 0},
      {"external function", {-2, x, -2, y, 255, 7}, 0, 0},
      {"GOTO label", {-4, 3, -2, x, -2, y, 7}, 0, 0},
      {"function not followed yet", {-2, x, -2, y, 200, 7}, 0, UnitsNotChecked},
      {"operator short of an entry", {-2, x, 5, -2, y}, 0, ErrSyntaxOrUnknownFunction},
      {"two entries left", {-2, x, -2, y}, 0, ErrSyntaxOrUnknownFunction},
      {"IF comparison short of entries", {-7, 0, -1, 199}, 1, ErrUnknownBooleanOperator},
      {"IF comparison outside a routine", {-2, x, -2, y, 199, 7}, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckBuiltCode(c.code, c.routineNo).unitsOK, c.unitsOK);
    if (c.unitsOK == ErrUnknownBooleanOperator) EXPECT_EQ(ErrorHelpContext, 150);
  }
  // A full stack of variables ends the check without a verdict; one short
  // of full it is followed to the end.
  std::vector<std::int32_t> variables;
  for (int k = 1; k <= UnitStackSize; ++k) variables.insert(variables.end(), {-2, x});
  EXPECT_EQ(CheckBuiltCode(variables).unitsOK, ErrSyntaxOrUnknownFunction);
  variables.insert(variables.end(), {-2, x});
  EXPECT_EQ(CheckBuiltCode(variables).unitsOK, UnitsNotChecked);
}

TEST(UnitCheck, HelpContextOfFindings) {
  CheckLast({"x = y"}, {{"x", "m"}, {"y", "ft"}});
  RecordEquationUnits(*test::MainEquations().back(), 259, 0, false);
  EXPECT_EQ(ErrorHelpContext, 259);
}

TEST(UnitCheck, NamedConstantIsReplayed) {
  const CheckedEquation checked = CheckLast({"$CONSTANT a# 9.81 m/s^2", "x = a#"}, {{"x", "m"}});
  EXPECT_EQ(checked.text, "The dimensions of x [m] and a# [m/s^2] are inconsistent.");
}

TEST(UnitCheck, ConvertInsertion) {
  const struct {
    char decimal;
    const char* line;
    const char* rewritten;
  } cases[] = {
      {'.', "x = y {length}", "x = (y)*convert(ft,m) {length}"},
      {',', "x = y {length}", "x = (y)*convert(ft;m) {length}"},
      {'.', "xy2 = y", "xy2 = (y)*convert(ft,m)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string left = std::string(c.line).substr(0, std::string(c.line).find(' '));
    ResetAllGlobalState();
    SetLanguageCharacters(c.decimal);
    test::LoadShippedUnitsTable();
    FormatInfo.DoAutoSetUnits = false;
    test::CheckLines({c.line});
    MainVariable(left).Units = "m";
    MainVariable("y").Units = "ft";
    CurrentBlock = MainBlock;
    EquationRec& eqn = *test::MainEquations().back();
    const std::string text = RecordEquationUnits(eqn, 0, 0, true);
    EXPECT_EQ(eqn.UnitsOK, 100);
    EXPECT_EQ(text, "The units of " + left + " [m] and y [ft] differ by a factor of 3" +
                        std::string(1, c.decimal) + "281.");
    EXPECT_EQ(EquationsText, c.rewritten);
    SetLanguageCharacters('.');
  }
}

TEST(UnitCheck, AutomaticUnitsListed) {
  test::LoadShippedUnitsTable();
  test::CheckLines({"a = b", "c = d", "e = f", "g = h", "k = l", "m = n"});
  for (const char* name : {"a", "c", "e", "g", "k", "m", "n"})
    MainVariable(name).AutoSetUnits = true;
  MainVariable("n").Name = "@n";
  EXPECT_EQ(HasAutoSetUnits(), "Check the units for: a c e g k ");
  FormatInfo.AutoCheckUnits = false;
  EXPECT_EQ(HasAutoSetUnits(), "");
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

TEST(UnitCheck, CountsDecideTheReplay) {
  const struct {
    const char* line;
    int operands;
    int sensitive;
  } cases[] = {{"x = 3", 1, 0}, {"x = 3 [m]", 2, 0}, {"x = y + z", 3, 0}, {"x = pi#", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ResetAllGlobalState();
    test::CheckLines({"$CONSTANT pi# 3.14159", c.line});
    const EquationRec& eqn = *test::MainEquations().back();
    EXPECT_EQ(CountUnitOperands(eqn, 0), c.operands);
    EXPECT_EQ(CountUnitSensitiveCalls(eqn), c.sensitive);
  }
}

TEST(UnitCheck, AutomaticUnitsOfASubprogramNameIt) {
  test::LoadShippedUnitsTable();
  test::SolveText(
      test::JoinLines({"SUBPROGRAM S(a : b)", "  b = a + 0", "END", "CALL S(2 [m] : c)"}));
  ASSERT_LE(ErrorState, 0);
  ClearUnitsCheck();
  FormatInfo.DoAutoSetUnits = true;
  for (BlockRec* block : BlockList) {
    if (block == MainBlock) continue;
    CurrentBlock = block;
    block->Variable[FindVariable("a")]->Units = "m";
  }
  const std::vector<UnitFinding> findings = CheckModelUnits();
  EXPECT_TRUE(findings.empty());
  EXPECT_EQ(HasAutoSetUnits(), "Check the units for: S:b ");
}

}  // namespace
}  // namespace zol
