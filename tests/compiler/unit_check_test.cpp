// Unit checking of compiled equations: the verdict each equation gets, its
// text, automatic units, the convert insertion, and the stack's limits.
#include "units/equation_unit_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/model_status.h"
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

// Gives a reference to the record inside the main block, so that assigning to its Units, Name or
// AutoSetUnits changes the compiled model itself. The lookup runs against CurrentBlock, which is
// why that is switched first, and it stays switched after the return.
VariableRec& MainVariable(const std::string& name) {
  CurrentBlock = MainBlock;
  const std::int32_t n = FindVariable(name);
  EXPECT_GT(n, 0) << name;
  return *MainBlock->Variable[n];
}

// Compiles the lines, gives the variables their units ("x=m"; a name ending
// in "$" gets the text as its string) and records the last equation.
struct CheckedEquation {
  // Zero is a pass, 100 the general finding, and other values name a particular problem. The
  // default of 0 would read as a pass, but CheckLast returns it only after its own expectation has
  // already failed.
  SmallInt unitsOK = 0;
  std::string text;
};
// Builds a fresh model from the lines and replays just the last equation, so earlier lines such as
// "U$ = 'kPa'" or "$CHECKUNITS OFF" serve as set-up. The model stays in the globals afterwards,
// and several tests go on to inspect variables, ErrorHelpContext or the equation there.
CheckedEquation CheckLast(const std::vector<std::string>& lines,
                          const std::vector<std::pair<std::string, std::string>>& units,
                          bool autoUnits = false, bool insertConvert = false,
                          std::int32_t helpContext = 0) {
  // The reset has to come before the units table and the setting below, since both are global
  // state that belongs to this run.
  ResetAllGlobalState();
  test::LoadShippedUnitsTable();
  FormatInfo.DoAutoSetUnits = autoUnits;
  test::CheckLines(lines);
  EXPECT_LE(ErrorState, 0) << ErrorMessageText;
  // Units can be given only after compiling, because the variable records come into being there.
  for (const auto& [name, text] : units) {
    VariableRec& var = MainVariable(name);
    // A string variable carries its text as an interned value, which lets another variable name it
    // as its units: x with the units "U$" is then checked as kPa. A numeric variable takes the
    // text directly as its units.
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
  // MainVariable has already set this when units were given, but with an empty list it never ran,
  // so the block is selected here as well.
  CurrentBlock = MainBlock;
  CheckedEquation result;
  // The message is the return value, while the verdict is written into the equation record.
  // UnitsOK must therefore be read after this call.
  result.text = RecordEquationUnits(*equations.back(), helpContext, 0, insertConvert);
  result.unitsOK = equations.back()->UnitsOK;
  return result;
}

// One table row: the source lines, the units to give, whether units may be set automatically, and
// the exact verdict and message. A row that passes expects an empty text, so a stray message fails
// it even when the verdict is 0.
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
  // The factor in a message is the size of the first unit measured in the second: kPa against Pa
  // gives 1000, m against ft gives 3.281, and ft against m gives 0.3048. Differing dimensions give
  // the "inconsistent" text instead. A zero constant fits any units, as in y + 0, while y + 3 with
  // y in m is a finding. With automatic units on, x without units takes those of the right side,
  // but units the user gave are kept and compared.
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
    // The convert insertion and the help topic keep their defaults here, so the rows test the
    // verdict and text alone.
    const CheckedEquation checked = CheckLast(c.lines, c.units, c.autoUnits);
    EXPECT_EQ(checked.unitsOK, c.unitsOK);
    EXPECT_EQ(checked.text, c.text);
  }
}

// One row per rule of the built-in calls, by family; the result's units
// show through the equation's comparison.
TEST(UnitCheck, VerdictsOfBuiltinCalls) {
  // The factors follow from the units of both sides. Product(a, 2, b) has m * ft, and m^2 over
  // that is 3.281. With convert(m, ft) the wrong way round, the right side is ft * (ft/m), and m
  // over that is 3.2808^2 = 10.76. An arcsin result is in degrees unless the unit system says RAD,
  // so a variable in rad differs by 180/pi = 57.3. A mismatch inside an argument list gets 468,
  // not 100, and a temperature scale change through convert gets the warning 326.
  const std::vector<Case> cases = {
      // Trigonometry, exponentials and logarithms.
      {"sin of a number", {"s = sin(2) + x"}, {}, false, 0, ""},
      {"sin of degrees", {"s = sin(y)"}, {{"y", "deg"}}, false, 0, ""},
      {"sin of a length",
       {"s = sin(y)"},
       {{"y", "m"}},
       false,
       100,
       "The  argument of sin should be [deg] but its units are [m]."},
      {"cos of a length in radians",
       {"$UNITSYSTEM RAD", "s = cos(y)"},
       {{"y", "m"}},
       false,
       100,
       "The  argument of cos should be [rad] but its units are [m]."},
      {"tan of radians in degrees",
       {"s = tan(y)"},
       {{"y", "rad"}},
       false,
       100,
       "The  argument of tan should be [deg] but its units are [rad]."},
      {"exp of a percentage",
       {"e = exp(p)"},
       {{"p", "%"}},
       false,
       100,
       "The argument of the exp function (p) has units that differ by a factor of 0.01."},
      {"Ln of radians", {"e = ln(p)"}, {{"p", "rad"}}, false, 0, ""},
      {"Log10 of degrees",
       {"e = log10(p)"},
       {{"p", "deg"}},
       false,
       100,
       "The  argument of Log10 should be [dim] but its units are [deg]."},
      {"arcsin gives degrees", {"a = arcsin(x)"}, {{"a", "deg"}}, false, 0, ""},
      {"arcsin gives the unit system's angle",
       {"a = arcsin(x)"},
       {{"a", "rad"}},
       false,
       100,
       "The units of a [rad] and arcsin(x) [deg] differ by a factor of 57.3."},
      {"arctan in radians", {"$UNITSYSTEM RAD", "a = arctan(x)"}, {{"a", "rad"}}, false, 0, ""},
      {"sinh of a length",
       {"e = sinh(p)"},
       {{"p", "m"}},
       false,
       100,
       "The  argument of sinh should be [dim] but its units are [m]."},
      {"ArcCosh of a length",
       {"e = arccosh(p)"},
       {{"p", "m"}},
       false,
       100,
       "The  argument of ArcCosh should be [dim] but its units are [m]."},
      {"Erfc of a length",
       {"e = erfc(p)"},
       {{"p", "m"}},
       false,
       100,
       "The  argument of Erfc should be [dim] but its units are [m]."},
      {"J0 of a percentage",
       {"e = bessel_j0(p)"},
       {{"p", "%"}},
       false,
       100,
       "The argument of the J0 function (p) has units that differ by a factor of 0.01."},
      // Results shaped by the argument.
      {"sqrt of an area", {"r = sqrt(A)"}, {{"A", "m^2"}, {"r", "m"}}, false, 0, ""},
      {"sqrt of a number",
       {"r = sqrt(A)"},
       {{"A", "-"}, {"r", "m"}},
       false,
       100,
       "The dimensions of r [m] and A [dim] are inconsistent."},
      {"abs", {"y = abs(x)"}, {{"x", "m"}, {"y", "m"}}, false, 0, ""},
      {"ceil keeps the units", {"y = ceil(x)"}, {{"x", "m"}, {"y", "m"}}, false, 0, ""},
      {"floor keeps the factor",
       {"y = floor(x)"},
       {{"x", "m"}, {"y", "ft"}},
       false,
       100,
       "The units of y [ft] and 16 [m] differ by a factor of 0.3048."},
      {"MOD takes the first argument's units",
       {"y = mod(a, b)"},
       {{"a", "m"}, {"b", "kg"}, {"y", "m"}},
       false,
       0,
       ""},
      {"UNCERTAINTYOF", {"y = uncertaintyof(a)"}, {{"a", "m"}, {"y", "m"}}, false, 0, ""},
      {"a string length is a number",
       {"y = stringlen(a$)*x"},
       {{"x", "m"}, {"y", "m"}},
       false,
       0,
       ""},
      // Lists and choices.
      {"max with a plain number",
       {"y = max(a, 3, c)"},
       {{"a", "m"}, {"c", "m"}, {"y", "m"}},
       false,
       0,
       ""},
      {"max of a mass and lengths",
       {"y = max(a, b, c)"},
       {{"a", "m"}, {"b", "kg"}, {"c", "m"}, {"y", "m"}},
       false,
       468,
       "The dimensions of b [kg] and c [m] are inconsistent."},
      // A plain constant last does not set the units: max(x, 0) as max(0, x).
      {"max with a plain number last", {"y = max(a, 0)"}, {{"a", "m"}, {"y", "m"}}, false, 0, ""},
      {"min of a mass and a length before a number",
       {"y = min(b, c, 0)"},
       {{"b", "kg"}, {"c", "m"}, {"y", "m"}},
       false,
       468,
       "The dimensions of b [kg] and c [m] are inconsistent."},
      {"sum of lengths", {"y = sum(a, b)"}, {{"a", "m"}, {"b", "m"}, {"y", "m"}}, false, 0, ""},
      {"sum of a mass and a length",
       {"y = sum(a, b)"},
       {{"a", "kg"}, {"b", "m"}, {"y", "m"}},
       false,
       468,
       "The dimensions of a [kg] and b [m] are inconsistent."},
      {"product multiplies the units",
       {"y = product(a, 2, b)"},
       {{"a", "m"}, {"b", "ft"}, {"y", "m^2"}},
       false,
       100,
       "The units of y [m^2] and Product( ) [m * ft] differ by a factor of 3.281."},
      {"IF takes the chosen argument whole",
       {"y = if(a, b, x, z, w)"},
       {{"x", "kg"}, {"z", "m"}, {"w", "kg"}, {"y", "m"}},
       false,
       0,
       ""},
      // Conversions.
      {"convert to another scale",
       {"t = x*convert(C, F)"},
       {},
       false,
       326,
       "Warning: The Convert function converts differences in temperatures from one scale to "
       "another.  Use the ConvertTemp function to convert a temperature to a different scale."},
      {"convert per degree",
       {"q = cp*convert(C, K)"},
       {{"cp", "kJ/kg-C"}, {"q", "kJ/kg-K"}},
       false,
       0,
       ""},
      {"convert's factor", {"y = x*convert(ft, m)"}, {{"x", "ft"}, {"y", "m"}}, false, 0, ""},
      {"convert's factor wrong way",
       {"y = x*convert(m, ft)"},
       {{"x", "ft"}, {"y", "m"}},
       false,
       100,
       "The units of y [m] and x * 3.2808399 [ft * (ft/m)] differ by a factor of 10.76."},
      {"ConvertTemp of another scale",
       {"y = ConvertTemp(C, F, T)"},
       {{"T", "K"}},
       false,
       100,
       "ConvertTemp expects a temperature input with units of [C] but the units are [K]."},
      {"ConvertTemp to an absolute scale",
       {"y = ConvertTemp(C, K, T)"},
       {{"T", "C"}, {"y", "K"}},
       false,
       0,
       ""},
      {"ConvertTemp of a number without units",
       {"y = ConvertTemp(C, F, T)"},
       {{"y", "F"}},
       false,
       100,
       "ConvertTemp expects a temperature input with units of [C] but the units are [dim]."},
      // Special functions and the model's own.
      {"BesselJ names the second argument",
       {"e = besselj(y, x)"},
       {{"y", "m"}, {"x", "m"}},
       false,
       100,
       "The second argument of BesselJ should be [dim] but its units are [m]."},
      {"GAMMA_ of a length",
       {"e = gamma_(x)"},
       {{"x", "m"}},
       false,
       100,
       "The  argument of GAMMA_ should be [dim] but its units are [m]."},
      {"integral of a speed over time",
       {"y = integral(v, t, 0, 1)"},
       {{"v", "m/s"}, {"t", "s"}, {"y", "m"}},
       false,
       0,
       ""},
      {"integral against a mass",
       {"y = integral(v, t, 0, 1)"},
       {{"v", "m/s"}, {"t", "s"}, {"y", "kg"}},
       false,
       100,
       "The dimensions of y [kg] and Integral(v,t) [(m/s) * s] are inconsistent."},
      {"IntegralValue without an Integral table",
       {"y = integralvalue(t, x)"},
       {{"x", "kg"}, {"y", "m"}},
       false,
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckedEquation checked = CheckLast(c.lines, c.units, c.autoUnits);
    EXPECT_EQ(checked.unitsOK, c.unitsOK);
    EXPECT_EQ(checked.text, c.text);
  }
}

// The topic depends on the kind of mismatch as well as on the function: sin of a length leads to
// 259, sin of radians to 182. For exp and gamma_ the caller's topic passes through unchanged.
TEST(UnitCheck, HelpTopicsOfArgumentMessages) {
  const struct {
    const char* line;
    const char* units;
    int help;
  } cases[] = {{"s = sin(y)", "m", 259},        {"s = sin(y)", "rad", 182},
               {"e = besselj(y, 2)", "m", 182}, {"e = erf(y)", "m", 259},
               {"e = arcsinh(y)", "m", 259},    {"e = sinh(y)", "%", 259},
               {"e = arcsin(y)", "%", 182},     {"e = bessel_k0(y)", "m", 182},
               {"e = exp(y)", "m", 77},         {"e = gamma_(y)", "m", 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + c.units);
    // 77 stands for the topic of the equation's own window.
    CheckLast({c.line}, {{"y", c.units}}, false, false, 77);
    // CheckLast returns no topic, so it is read from the global that the check leaves behind.
    EXPECT_EQ(ErrorHelpContext, c.help);
  }
}

// y starts without units and receives those of the integrand times the integration variable: (m/s)
// * s reduces to m.
TEST(UnitCheck, IntegralGivesItsUnitsAutomatically) {
  CheckLast({"y = integral(v, t, 0, 1)"}, {{"v", "m/s"}, {"t", "s"}}, true);
  EXPECT_EQ(MainVariable("y").Units, "m");
}

TEST(UnitCheck, UnknownUnitNamesItsHelpTopic) {
  CheckLast({"x = y*2"}, {{"x", "ftt"}});
  // CheckLast passed 0 as the topic, so the value expected here is put in by the finding itself
  // and not by the caller.
  EXPECT_EQ(ErrorHelpContext, UnitsHelpTopic);
}

// Follows one automatic assignment from the replay to the user's notice: the units are stored, the
// variable is flagged, and the flag is what HasAutoSetUnits lists.
TEST(UnitCheck, AutomaticUnitsMarkTheVariable) {
  CheckLast({"x = y + 0"}, {{"y", "m"}}, true);
  EXPECT_EQ(MainVariable("x").Units, "m");
  EXPECT_TRUE(MainVariable("x").AutoSetUnits);
  // The equation was only compiled and checked, never solved, and the notice is given only after a
  // successful solve. The flag is set by hand for that reason.
  SolveSucceeded = true;
  EXPECT_EQ(HasAutoSetUnits(SolveSucceeded), "Check the units for: x ");
}

// The constant is declared in kPa while the model works in bar, and 100 kPa is 1 bar. The equation
// must pass, without a factor of 100 being reported between x and P0#.
TEST(UnitCheck, NamedConstantInTheUnitSystem) {
  const CheckedEquation checked = CheckLast(
      {"$UNITSYSTEM SI BAR", "$CONSTANT P0# 100 kPa", "y = x + P0#"}, {{"x", "bar"}, {"y", "bar"}});
  // Streaming the text shows which finding came up if the verdict is not 0.
  EXPECT_EQ(checked.unitsOK, 0) << checked.text;
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// Appends the numbers 1 to count after the first argument: ("a", 3) gives "a, 1, 2, 3". The list
// thus has count + 1 arguments.
std::string JoinedArguments(const std::string& first, int count) {
  std::string text = first;
  for (int k = 1; k <= count; ++k) text += ", " + std::to_string(k);
  return text;
}

// Two ways of running out of room, with different outcomes: too many variables leave the equation
// unchecked, while too many numeric constants give an error code as the verdict.
TEST(UnitCheck, StackOverflow) {
  // 131 element variables: the check cannot follow the equation.
  CheckedEquation checked = CheckLast({"y = max(X[1..130])"}, {{"y", "m"}});
  EXPECT_EQ(checked.unitsOK, UnitsNotChecked);
  // Numeric constants overflow: the stack's own message.
  checked = CheckLast({"y = max(" + JoinedArguments("a", 130) + ")"}, {{"y", "m"}});
  EXPECT_EQ(checked.unitsOK, ErrValueStackFull);
}

// max takes its arguments together, so a1 to a12 all wait on the stack until the call is reached.
// The first check proves that the deep entries agree, the second that a wrong unit in the deepest
// one is still noticed.
TEST(UnitCheck, DeepStackEntriesKeepTheirUnits) {
  // Twelve operands pending at once: entries past the first few are made as
  // the stack grows and must hold their units like the rest.
  std::string args;
  // y comes first so that units.back() below is the entry of a12, the last argument.
  std::vector<std::pair<std::string, std::string>> units{{"y", "m"}};
  for (int k = 1; k <= 12; ++k) {
    args += (k > 1 ? ", a" : "a") + std::to_string(k);
    units.emplace_back("a" + std::to_string(k), "m");
  }
  const std::string line = "y = max(" + args + ")";
  EXPECT_EQ(CheckLast({line}, units).unitsOK, 0);
  // Only the last argument changes, from m to s. Had its entry lost its units, the mismatch would
  // go unseen and the verdict would stay 0.
  units.back().second = "s";
  // Any verdict other than 0 will do, since the point is that the entry is looked at, not how the
  // mismatch is reported.
  EXPECT_NE(CheckLast({line}, units).unitsOK, 0);
}

// Built code on the variables x (m) and y (ft) of a compiled "x = y".
CheckedEquation CheckBuiltCode(const std::vector<std::int32_t>& code, std::int32_t routineNo = 0) {
  CheckLast({"x = y"}, {{"x", "m"}, {"y", "ft"}});
  EquationRec& eqn = *test::MainEquations().back();
  eqn.PolArray = code;
  // The count is held apart from the array and must be set with it, or the replay would run over
  // the length of the compiled code.
  eqn.NPols = static_cast<std::int32_t>(code.size());
  // Two constants without units are supplied for code that refers to constants. The values, the
  // units and the count have to agree in length.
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
  // Compiled once beforehand just to learn the numbers of x and y, which the code below embeds.
  // CheckLast leaves the main block current, so the lookups find them.
  CheckLast({"x = y"}, {{"x", "m"}, {"y", "ft"}});
  const std::int32_t x = FindVariable("x");
  const std::int32_t y = FindVariable("y");
  // The plain comparison of x in m with y in ft gives 100. The rows that add 198, 242, 255 or a
  // leading -4 hold the same mismatch yet expect 0, which shows that such equations are passed
  // over. Code that runs short of entries or leaves too many gives an error code. The IF
  // comparison 199 is judged as one only with a routine number: in routine 1 it reports its
  // missing entries, while with 0 the mismatch is reported as usual.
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
      {"no routine of that number", {-2, x, -2, y, 208, 7}, 0, ErrSyntaxOrUnknownFunction},
      {"call short of its entries", {-2, x, 200, -2, y, 7}, 0, ErrSyntaxOrUnknownFunction},
      {"operator short of an entry", {-2, x, 5, -2, y}, 0, ErrSyntaxOrUnknownFunction},
      {"two entries left", {-2, x, -2, y}, 0, ErrSyntaxOrUnknownFunction},
      {"IF comparison short of entries", {-7, 0, -1, 199}, 1, ErrUnknownBooleanOperator},
      {"IF comparison outside a routine", {-2, x, -2, y, 199, 7}, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckBuiltCode(c.code, c.routineNo).unitsOK, c.unitsOK);
    if (c.unitsOK == ErrUnknownBooleanOperator) {
      // CheckBuiltCode passes 0 as the topic, so 150 comes from this finding.
      EXPECT_EQ(ErrorHelpContext, 150);
    }
  }
  // A full stack of variables ends the check without a verdict; one short
  // of full it is followed to the end.
  std::vector<std::int32_t> variables;
  // Variables are pushed with no operator to combine them. With UnitStackSize of them the replay
  // reaches the end and then fails for the entries left over, just as in the row "two entries
  // left".
  for (int k = 1; k <= UnitStackSize; ++k) variables.insert(variables.end(), {-2, x});
  EXPECT_EQ(CheckBuiltCode(variables).unitsOK, ErrSyntaxOrUnknownFunction);
  // One more variable no longer fits. The outcome changes from an error code to UnitsNotChecked,
  // which marks the exact limit.
  variables.insert(variables.end(), {-2, x});
  EXPECT_EQ(CheckBuiltCode(variables).unitsOK, UnitsNotChecked);
}

TEST(UnitCheck, HelpContextOfFindings) {
  CheckLast({"x = y"}, {{"x", "m"}, {"y", "ft"}});
  // The same equation is replayed a second time, now with a topic. A plain factor between m and ft
  // has no topic of its own, so the caller's is kept.
  RecordEquationUnits(*test::MainEquations().back(), 259, 0, false);
  EXPECT_EQ(ErrorHelpContext, 259);
}

// The units declared with the constant take part in the comparison, and the message shows the
// constant by its name a# and not as 9.81.
TEST(UnitCheck, NamedConstantIsReplayed) {
  const CheckedEquation checked = CheckLast({"$CONSTANT a# 9.81 m/s^2", "x = a#"}, {{"x", "m"}});
  EXPECT_EQ(checked.text, "The dimensions of x [m] and a# [m/s^2] are inconsistent.");
}

// With the insertion asked for, a mere difference of factor also rewrites the equation text. The
// right side is put in parentheses so that the conversion applies to the whole of it, and a
// trailing comment stays behind the inserted call. The units go from the right side's to the
// left's, here ft to m.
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
    // The name on the left is the text up to the first blank: "xy2 = y" gives "xy2".
    const std::string left = std::string(c.line).substr(0, std::string(c.line).find(' '));
    ResetAllGlobalState();
    // This must follow the reset and precede compiling. A decimal comma turns the list separator
    // into a semicolon, which the inserted convert(ft;m) has to use. CheckLast offers no place for
    // this step, so its sequence is spelled out here.
    SetLanguageCharacters(c.decimal);
    test::LoadShippedUnitsTable();
    FormatInfo.DoAutoSetUnits = false;
    test::CheckLines({c.line});
    MainVariable(left).Units = "m";
    MainVariable("y").Units = "ft";
    CurrentBlock = MainBlock;
    EquationRec& eqn = *test::MainEquations().back();
    const std::string text = RecordEquationUnits(eqn, 0, 0, true);
    // The rewrite does not alter the verdict of this run: the finding is still recorded and its
    // text returned.
    EXPECT_EQ(eqn.UnitsOK, 100);
    // The number in the message follows the decimal character as well: 3.281 or 3,281.
    EXPECT_EQ(text, "The units of " + left + " [m] and y [ft] differ by a factor of 3" +
                        std::string(1, c.decimal) + "281.");
    EXPECT_EQ(EquationsText, c.rewritten);
    // The character is global and CheckLast does not set it, so the point is put back for the
    // tests that follow.
    SetLanguageCharacters('.');
  }
}

TEST(UnitCheck, AutomaticUnitsListed) {
  test::LoadShippedUnitsTable();
  test::CheckLines({"a = b", "c = d", "e = f", "g = h", "k = l", "m = n"});
  // Seven variables are marked but five are expected in the text, so m, the sixth, shows that the
  // list stops there. The flags are set directly, as no check is run.
  for (const char* name : {"a", "c", "e", "g", "k", "m", "n"})
    MainVariable(name).AutoSetUnits = true;
  MainVariable("n").Name = "@n";
  SolveSucceeded = true;
  EXPECT_EQ(HasAutoSetUnits(SolveSucceeded), "Check the units for: a c e g k ");
  // Only after a successful solve, and never in complex mode.
  SolveSucceeded = false;
  EXPECT_EQ(HasAutoSetUnits(SolveSucceeded), "");
  SolveSucceeded = true;
  MainBlock->doComplex = true;
  EXPECT_EQ(HasAutoSetUnits(SolveSucceeded), "");
  // Complex mode is switched off again before the next condition, so that the last empty result is
  // due to AutoCheckUnits alone.
  MainBlock->doComplex = false;
  FormatInfo.AutoCheckUnits = false;
  EXPECT_EQ(HasAutoSetUnits(SolveSucceeded), "");
}

// The heading takes 21 characters and a name of 25 + 1 letters with its blank takes 27, so five
// names would need 21 + 5 * 27 = 156. The cut at 120 falls inside the fourth name.
TEST(UnitCheck, AutomaticUnitsTextIsCutTo120Characters) {
  test::LoadShippedUnitsTable();
  const std::string longName(25, 'v');
  std::vector<std::string> lines;
  for (char tail : std::string("abcde")) lines.push_back(longName + tail + " = 1");
  test::CheckLines(lines);
  for (char tail : std::string("abcde")) MainVariable(longName + tail).AutoSetUnits = true;
  SolveSucceeded = true;
  const std::string text = HasAutoSetUnits(SolveSucceeded);
  EXPECT_EQ(text.size(), 120u);
  // Heading and first name are compared whole, to show that the text is shortened at its end.
  EXPECT_EQ(text.substr(0, 21 + 27), "Check the units for: " + longName + "a ");
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

// After a table run: routines first, then the blocks; only after a
// successful solve with automatic checking on and no error pending.
TEST(UnitCheck, UnitErrorsAfterATableRun) {
  test::LoadShippedUnitsTable();
  test::SolveText(test::JoinLines({"FUNCTION f(a)", "  f = a*(1 [m] + 2 [s])", "END", "x = 2 [m]",
                                   "y = x + 3 [s]", "z = f(x)"}));
  ASSERT_LE(ErrorState, 0);
  ASSERT_TRUE(SolveSucceeded);
  // Solving may already have left verdicts in the equations. They are cleared so that what is read
  // below stems from HasUnitErrors.
  ClearUnitsCheck();
  EXPECT_TRUE(HasUnitErrors(SolveSucceeded));
  // The routine's problem stops the search before the blocks.
  std::int32_t routine = 0;
  // The function table is counted from 1, may have empty places, and holds names in capitals, so
  // "f" is looked for as "F".
  for (std::int32_t n = 1; n <= NUserFunctions; ++n)
    if (UserFunctions[n] && UserFunctions[n]->UCName == "F") routine = n;
  ASSERT_GT(routine, 0);
  EXPECT_GT(UserFunctions[routine]->FirstEqnHndl->UnitsOK, 0);
  // y = x + 3 [s] has a problem of its own, so its untouched verdict proves that the search ended
  // at the routine.
  for (const EquationRec* eqn : test::MainEquations()) EXPECT_EQ(eqn->UnitsOK, UnitsNotChecked);

  // Without the routine's problem the main block's equation is found.
  test::SolveText(test::JoinLines({"x = 2 [m]", "y = x + 3 [s]"}));
  ASSERT_TRUE(SolveSucceeded);
  ClearUnitsCheck();
  EXPECT_TRUE(HasUnitErrors(SolveSucceeded));
  EXPECT_GT(test::MainEquations().back()->UnitsOK, 0);

  // The model still holds its faulty equation for y. All three conditions are restored before one
  // is broken, so a false result can be put down to that one.
  for (const auto& condition :
       std::vector<std::function<void()>>{[] { FormatInfo.AutoCheckUnits = false; },
                                          [] { ErrorState = 1; }, [] { SolveSucceeded = false; }}) {
    FormatInfo.AutoCheckUnits = true;
    ErrorState = 0;
    SolveSucceeded = true;
    condition();
    EXPECT_FALSE(HasUnitErrors(SolveSucceeded));
  }
  ErrorState = 0;
}

// An operand here is a variable or a constant with units: "x = 3" counts 1, "x = 3 [m]" counts 2.
// A named constant is not among the operands but adds to the sensitive count, so pi# is still
// noticed.
TEST(UnitCheck, CountsDecideTheReplay) {
  const struct {
    const char* line;
    int operands;
    int sensitive;
  } cases[] = {{"x = 3", 1, 0}, {"x = 3 [m]", 2, 0}, {"x = y + z", 3, 0}, {"x = pi#", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ResetAllGlobalState();
    // pi# is declared for all the rows, which shows that the declaration alone adds nothing to the
    // counts.
    test::CheckLines({"$CONSTANT pi# 3.14159", c.line});
    const EquationRec& eqn = *test::MainEquations().back();
    EXPECT_EQ(CountUnitOperands(eqn, 0), c.operands);
    EXPECT_EQ(CountUnitSensitiveCalls(eqn), c.sensitive);
  }
}

// Equations of pure numbers pass without the replay; whatever could give a
// finding or set units automatically is replayed.
TEST(UnitCheck, PureNumbersSkipTheReplay) {
  // The test for pure numbers may only err towards replaying: a wrong "pure" would hide a finding,
  // a wrong "not pure" merely costs time. Hence units on a variable or constant, a string, a named
  // constant or an angle function are enough to rule an equation out.
  const struct {
    const char* line;
    const char* units;  // of x
    bool pure;
  } cases[] = {
      {"y = 2*x^2 + exp(x)/sqrt(abs(x)) - ln(x)*log10(x)", "", true},
      {"y = -x + (1/8001)^2*exp(x)", "", true},
      {"y = x + 1/2^2", "", false},      // "1/dim" would propose units for x
      {"y = x + (x^2)^3", "", false},    // so would "dim^3"
      {"y = 2^((x-2)^0.5)", "", false},  // the check may take the exponent as NaN
      {"y = 2^x", "", false},
      {"y = sin(x)", "", false},
      {"y = 2*x", "m", false},
      {"y = 3 [m]*x", "", false},
      {"y = x + pi#", "", false},
      {"y$ = x$", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ResetAllGlobalState();
    test::LoadShippedUnitsTable();
    test::CheckLines({"$CONSTANT pi# 3.14159", c.line});
    CurrentBlock = MainBlock;
    // Most rows leave x without units. The row "y = 2*x" is given m to show that the units, and
    // not the form of the equation, decide.
    if (*c.units) MainVariable("x").Units = c.units;
    EXPECT_EQ(HoldsOnlyPureNumbers(*test::MainEquations().back(), 0), c.pure);
  }
}

// A variable outside the main block is listed with its block's name in front, as S:b.
TEST(UnitCheck, AutomaticUnitsOfASubprogramNameIt) {
  test::LoadShippedUnitsTable();
  test::SolveText(
      test::JoinLines({"SUBPROGRAM S(a : b)", "  b = a + 0", "END", "CALL S(2 [m] : c)"}));
  ASSERT_LE(ErrorState, 0);
  // Verdicts from the solve are cleared first, and automatic units are switched on only now, so
  // that the assignment to b happens in CheckModelUnits.
  ClearUnitsCheck();
  FormatInfo.DoAutoSetUnits = true;
  for (BlockRec* block : BlockList) {
    if (block == MainBlock) continue;
    // FindVariable searches the current block, so the subprogram must be selected before its a can
    // be found and given m.
    CurrentBlock = block;
    block->Variable[FindVariable("a")]->Units = "m";
  }
  // In b = a + 0 the zero fits any units, so b takes m from a without a finding.
  const std::vector<UnitFinding> findings = CheckModelUnits();
  EXPECT_TRUE(findings.empty());
  EXPECT_EQ(HasAutoSetUnits(SolveSucceeded), "Check the units for: S:b ");
}

}  // namespace
}  // namespace zol
