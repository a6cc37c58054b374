// The result entries the built-in calls leave on the unit stack, replayed
// on hand-made stacks: units, factor, dimensions and value of each result,
// and the calls that end the check.
#include "units/builtin_call_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/function_table.h"
#include "core/global_reset.h"
#include "core/windows/integral_table_window.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"
#include "tests/support/solve_text.h"
#include "tests/support/units_table.h"
#include "units/equation_unit_check.h"
#include "units/unit_strings.h"

namespace zol {
namespace {

// Replays single call codes through CheckBuiltinCallUnits and checks the entry left on top of the
// stack, the step returned and the error state. Operand and Number make the entries; Call stacks
// them, clears the old error and hands back the whole run. Results that depend only on the entries
// need just the units table, while integrals and array elements need a compiled model whose
// variables can be looked up. The global state is reset before each test, so a change to
// UnitSettings does not reach the next one. This constant is added to a string pool number to mark
// it as a unit text.
constexpr Extended MarkedText = 216006;  // how the compiler marks CONVERT's unit texts

// ParseUnitString fills Dims and returns the factor to base units, so ft gets 0.3048 and the
// dimensions of m. Without units the entry keeps its default factor and dimensions, and the parser
// is not called.
UnitStackEntry Operand(const std::string& units, Extended value = 1, const std::string& text = "",
                       bool constant = false) {
  UnitStackEntry entry;
  entry.Units = units;
  entry.Value = value;
  entry.Text = text;
  entry.IsConstant = constant;
  if (!units.empty()) entry.Factor = ParseUnitString(units, entry.Dims);
  return entry;
}

// A constant without units or text, used for the plain numbers on the stack: selectors, counts,
// variable numbers and string pool numbers.
UnitStackEntry Number(Extended value) { return Operand("", value, "", true); }

struct Replay {
  UnitCheckRun run;
  UnitCheckStep step = UnitCheckStep::Next;
  const UnitStackEntry& Top() const { return run.Stack[run.StackTop]; }
};

// Pushes the entries, first deepest, and replays one call code.
Replay Call(const std::vector<UnitStackEntry>& entries, std::int32_t code,
            EquationRec* eqn = nullptr) {
  Replay replay;
  replay.run.Equation = eqn;
  // StackTop is raised before the write, so the first entry goes to slot 1 and StackTop is the
  // index of the top entry, not one past it. A single result therefore leaves it at 1.
  for (const UnitStackEntry& entry : entries) replay.run.Stack[++replay.run.StackTop] = entry;
  // The check reports through these globals, so an error left by an earlier replay would otherwise
  // be taken for this one's.
  ErrorState = 0;
  ErrorMessageText.clear();
  replay.step = CheckBuiltinCallUnits(replay.run, code);
  return replay;
}

// The factor is dropped, so m and ft give the same vector. An empty text stands for no dimensions.
DimensionVector DimsOf(const std::string& units) {
  DimensionVector dims{};
  ParseUnitString(units, dims);
  return dims;
}

class BuiltinCallUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllGlobalState();
    // Loaded after the reset so that the reset cannot undo it; the tests parse units such as ft,
    // kg and kPa.
    test::LoadShippedUnitsTable();
  }
};

TEST_F(BuiltinCallUnits, ResultsCarryTheirUnits) {
  // Entries are listed from the deepest to the top. The expected units are compared as text, so
  // they must match in spelling, brackets included, as in (m^2)^0.5, while dimensions are compared
  // by value.
  const struct {
    const char* name;
    std::vector<UnitStackEntry> entries;
    std::int32_t code;
    const char* units;
    const char* dimensionsOf;  // units with the result's dimensions
    // Takes a value in the result's units to base units. The square root of a percentage has
    // 0.01^0.5 = 0.1, and m/ft has 1/0.3048.
    Extended factor;
  } cases[] = {
      {"convert(ft, m)",
       {Number(9999), Number(InternString("ft") + MarkedText),
        Number(InternString("m") + MarkedText)},
       201,
       "m/ft",
       "",
       1 / 0.3048L},
      {"sqrt of an area", {Operand("m^2", 4, "A")}, 231, "(m^2)^0.5", "m", 1},
      {"sqrt of dim", {Operand("dim", 4, "A")}, 231, "dim", "", 1},
      {"sqrt of a percentage", {Operand("%", 4, "p")}, 231, "(%)^0.5", "", 0.1L},
      {"abs", {Operand("ft", -2, "x")}, 232, "ft", "m", 0.3048L},
      {"ANGLE", {Number(4), Operand("m", 1, "z")}, 202, "", "rad", 1},
      {"ANGLEDEG", {Number(5), Operand("m", 1, "z")}, 202, "", "rad", EquationPi / 180},
      {"REAL keeps the dimensions only", {Number(1), Operand("ft", 1, "z")}, 202, "", "m", 1},
      {"STRINGLEN", {Number(13), Operand("m", 1, "a$")}, 247, "", "", 1},
      {"TRUNC", {Number(2), Operand("ft", 1, "x")}, 247, "ft", "m", 0.3048L},
      {"SIGN is a number", {Number(17), Operand("ft", 1, "x")}, 247, "", "", 1},
      {"UNCERTAINTYOF", {Number(5), Operand("ft", 3, "x"), Number(7)}, 249, "ft", "m", 0.3048L},
      {"CHI_SQUARE is a number", {Number(7), Operand("m"), Operand("m")}, 249, "", "", 1},
      {"RANDOM", {Number(3), Operand("m"), Operand("m"), Number(99999)}, 250, "", "", 1},
      {"UNITSYSTEM", {Number(1)}, 248, "", "", 1},
      {"IF equal",
       {Number(1), Number(1), Operand("kg"), Operand("ft"), Operand("s")},
       204,
       "ft",
       "m",
       0.3048L},
      {"IF below",
       {Number(1), Number(2), Operand("kg"), Operand("ft"), Operand("s")},
       204,
       "kg",
       "kg",
       1},
      {"min",
       {Number(1), Operand("m", 2), Number(5), Operand("ft", 3), Number(3)},
       233,
       "ft",
       "m",
       0.3048L},
      {"CONVERTTEMP to K",
       {Number(2), Number(InternString("C") + MarkedText), Number(InternString("K") + MarkedText),
        Operand("C")},
       250,
       "K",
       "K",
       1},
  };
  // The two IF cases differ only in the numbers compared: 1 with 2 picks the first of kg, ft and
  // s, and 1 with 1 picks the second. The result takes the units of the picked entry, and the
  // other two need not agree with it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Replay replay = Call(c.entries, c.code);
    EXPECT_LE(ErrorState, 0) << ErrorMessageText;
    // However many entries a call is given, it must consume them all and leave one result, or the
    // rest of the equation would be checked against the wrong entries.
    EXPECT_EQ(replay.run.StackTop, 1);
    EXPECT_EQ(replay.Top().Units, c.units);
    EXPECT_EQ(replay.Top().Dims, DimsOf(c.dimensionsOf));
    EXPECT_NEAR(static_cast<double>(replay.Top().Factor), static_cast<double>(c.factor), 1E-12);
  }
}

TEST_F(BuiltinCallUnits, ValuesAndTexts) {
  // The value is worked out along with the units, -2 becoming 2, and the text stays that of the
  // argument.
  Replay replay = Call({Operand("ft", -2, "x")}, 232);
  EXPECT_EQ(replay.Top().Value, 2);
  EXPECT_EQ(replay.Top().Text, "x");
  replay = Call({Number(4), Operand("m", 7, "a"), Operand("kg", 3, "b")}, 249);
  // 7 modulo 3 is 1, and the text is put together from the texts of both arguments.
  EXPECT_EQ(replay.Top().Value, 1);
  EXPECT_EQ(replay.Top().Text, "MOD(a,b)");
  EXPECT_FALSE(replay.Top().IsConstant);
  // A zero divisor gives the value 0 instead of a division by zero.
  replay = Call({Number(4), Operand("m", 7, "a"), Number(0)}, 249);
  EXPECT_EQ(replay.Top().Value, 0);
  replay = Call({Number(5), Operand("m", 7, "a"), Number(3)}, 249);
  // The value does not come from the argument's 7 but is 0; the argument shows only in the text.
  EXPECT_EQ(replay.Top().Value, 0);
  EXPECT_EQ(replay.Top().Text, "UNCERTAINTYOF(a)");
  // The top entry is the number of arguments below it, so the value is (2 + 6)/2 = 4.
  replay = Call({Number(3), Operand("m", 2), Operand("m", 6), Number(2)}, 233);
  EXPECT_EQ(replay.Top().Value, 4);
  EXPECT_EQ(replay.Top().Text, "Average( )");
  // The ANGLEDEG factor is that of the evaluator's 12-digit pi.
  replay = Call({Number(5), Operand("")}, 202);
  // An exact comparison is needed: pi to full precision differs by only about 2E-13, which the
  // 1E-12 tolerance used for the table of cases would let through.
  EXPECT_EQ(replay.Top().Factor, 3.14159265359L / 180);
}

TEST_F(BuiltinCallUnits, InverseTrigonometryGivesTheUnitSystemsAngle) {
  Replay replay = Call({Operand("", 0.5, "x")}, 235);
  // The reset leaves degrees as the angle setting, so the result is in deg and its factor is
  // RDConv.
  EXPECT_EQ(replay.Top().Units, "deg");
  EXPECT_EQ(replay.Top().Dims, DimsOf("rad"));
  EXPECT_EQ(replay.Top().Factor, UnitSettings.RDConv);
  EXPECT_EQ(replay.Top().Text, "arcsin(x)");
  // Trig and RDConv describe one setting and have to change together; in radians the factor is 1.
  UnitSettings.Trig = Radians;
  UnitSettings.RDConv = 1;
  replay = Call({Operand("", 0.5, "x")}, 235);
  EXPECT_EQ(replay.Top().Units, "rad");
  EXPECT_EQ(replay.Top().Dims, DimensionVector{});
  EXPECT_EQ(replay.Top().Factor, 1);
}

TEST_F(BuiltinCallUnits, ConvertTempToAScaleSilencesTheMixedScaleTest) {
  const Replay replay = Call({Number(2), Number(InternString("C") + MarkedText),
                              Number(InternString("K") + MarkedText), Operand("C", 1, "T")},
                             250);
  // The flag is kept in the run and not in a global, so it ends with the check it belongs to.
  EXPECT_TRUE(replay.run.ConvertTempSeen);
  EXPECT_EQ(replay.Top().Text, "ConvertTemp");
}

TEST_F(BuiltinCallUnits, ConvertOfUnitsThatDoNotConvert) {
  // A length does not convert to a mass, so there is no factor to give, and the call must set both
  // an error and a message.
  const Replay replay =
      Call({Number(9999), Number(InternString("m")), Number(InternString("kg"))}, 201);
  EXPECT_EQ(ErrorState, ErrUnexpectedEvaluation);
  EXPECT_FALSE(ErrorMessageText.empty());
}

// The calls that end the check, and the calls short of their entries.
TEST_F(BuiltinCallUnits, CallsThatEndTheCheck) {
  // EndAtOnce comes with or without an error: this call stops quietly, while the next one also
  // sets ErrIntegralNesting. A caller has to look at ErrorState as well as at the step.
  Replay replay = Call({Number(9), Operand("m"), Operand("kg"), Number(2)}, 233);
  EXPECT_EQ(replay.step, UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, 0);
  replay = Call({Number(1), Operand("m"), Number(88881)}, 251);
  EXPECT_EQ(replay.step, UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, ErrIntegralNesting);
  // Each stack is too short for its code. Code 204 gets four entries where it takes five, and code
  // 233 is told of 5 arguments with a single entry below the count. Such calls must end in the
  // syntax error and not read below the bottom of the stack.
  const struct {
    std::int32_t code;
    std::vector<UnitStackEntry> entries;
  } shortCalls[] = {{200, {Number(1)}},
                    {201, {Number(1), Number(1)}},
                    {204, {Number(1), Number(1), Number(1), Number(1)}},
                    {225, {}},
                    {233, {Number(1), Number(5)}},
                    {234, {Number(1), Number(2)}},
                    {247, {Number(1)}},
                    {249, {Number(1), Number(1)}},
                    {250, {Number(2), Number(1), Number(1)}},
                    {251, {}}};
  for (const auto& c : shortCalls) {
    SCOPED_TRACE(c.code);
    Call(c.entries, c.code);
    EXPECT_EQ(ErrorState, ErrSyntaxOrUnknownFunction);
  }
  EXPECT_EQ(Call({Operand("m")}, 208).step, UnitCheckStep::EndLoop);  // no routine 1
}

// A compiled model's variables for the calls that look them up.
class ModelCallUnits : public BuiltinCallUnits {
 protected:
  void SetUp() override {
    // The base set-up comes first because it resets the global state, which would discard a model
    // compiled before it.
    BuiltinCallUnits::SetUp();
    test::CheckLines({"X[1] = 2", "y = integral(v, t, 0, 1)"});
    ASSERT_LE(ErrorState, 0);
    // FindVariable is given no block, so the main program is made current before the numbers it
    // returns are used as indexes into MainBlock->Variable. The units can be set only now, as the
    // compile creates the variables.
    CurrentBlock = MainBlock;
    for (const auto& [name, units] : {std::pair{"v", "m/s"}, {"t", "s"}, {"X[1]", "kPa"}})
      MainBlock->Variable[FindVariable(name)]->Units = units;
    // The integral is in the last equation. The tests hand that equation to the run because the
    // integral's term hangs on it.
    eqn_ = test::MainEquations().back();
  }
  EquationRec* eqn_ = nullptr;
};

TEST_F(ModelCallUnits, IntegralIsAProductWithTheVariable) {
  const std::int32_t t = FindVariable("t");
  // Above the first entry lie the integrand, the number of the integration variable, the number of
  // the integral's term and the limits 0 and 1. The units are the product of the integrand's and
  // the variable's, m/s times s, which has the dimensions of m.
  const Replay replay =
      Call({Number(1), Operand("m/s", 1, "v"), Number(t), Number(eqn_->FirstIntegral->TermNo),
            Number(0), Number(1), Number(999)},
           251, eqn_);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(replay.run.StackTop, 1);
  EXPECT_EQ(replay.Top().Units, "(m/s)*s");
  EXPECT_EQ(replay.Top().Dims, DimsOf("m"));
  EXPECT_EQ(replay.Top().Text, "Integral(v,t)");
  EXPECT_FALSE(replay.Top().IsConstant);
}

// Over the runs of a table the marker lies on top, without limits below it.
TEST_F(ModelCallUnits, IntegralOverATable) {
  // The model was compiled with limits, so the form is switched by hand on its term. The check
  // then takes four entries where the form with limits has seven.
  eqn_->FirstIntegral->TableForm = true;
  const Replay replay = Call({Number(1), Operand("m/s", 1, "v"), Number(FindVariable("t")),
                              Number(eqn_->FirstIntegral->TermNo)},
                             251, eqn_);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(replay.run.StackTop, 1);
  EXPECT_EQ(replay.Top().Dims, DimsOf("m"));
}

TEST_F(ModelCallUnits, ArrayElementInABlock) {
  const Extended x = InternString("X");
  // The top entry counts the array name and its indexes together: 2 stands for the text X and the
  // index 1, from which the name X[1] is built and looked up.
  Replay replay = Call({Number(1), Number(x), Number(1), Number(2)}, 234);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(replay.Top().Units, "kPa");
  EXPECT_EQ(replay.Top().Text, "X[1]");
  // The model has no element X[3], so the lookup fails and the message names the element with its
  // index filled in.
  replay = Call({Number(1), Number(x), Number(3), Number(2)}, 234);
  EXPECT_EQ(ErrorState, ErrNotDefined);
  EXPECT_EQ(GetMessageText(ErrorState), "X[3] has not been defined.");
  // Without an index the check ends with nothing found.
  replay = Call({Number(1), Number(x), Number(1)}, 234);
  EXPECT_EQ(replay.step, UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(ModelCallUnits, IntegralValueOfAnIntegralTableColumn) {
  // A minimal table that knows one variable: it gives column 2 for that one and 0, meaning no
  // column, for the others.
  struct IntegralTable : IntegralTableWindow {
    std::int32_t column = 0;
    std::int32_t VariableColumn(std::int32_t varNo) override { return varNo == column ? 2 : 0; }
  } table;
  table.column = FindVariable("v");
  SetWindow<IntegralTableWindow>(&table);
  Replay replay = Call({Number(3), Operand("s"), Number(table.column)}, 249);
  EXPECT_EQ(replay.step, UnitCheckStep::Next);
  // The units are those of the column's variable v, not the s of the entry below it.
  EXPECT_EQ(replay.Top().Units, "m/s");
  EXPECT_EQ(replay.Top().Text, "v");
  EXPECT_TRUE(replay.Top().IsConstant);
  replay = Call({Number(3), Operand("s"), Number(FindVariable("t"))}, 249);
  EXPECT_EQ(replay.step, UnitCheckStep::EndAtOnce);
  EXPECT_EQ(ErrorState, 0);
  // The window is a local object, so its pointer is taken back before the test ends; otherwise
  // later code could reach a table that no longer exists.
  SetWindow<IntegralTableWindow>(nullptr);
}

// In a Function the element is a local, found once the Function has run.
TEST_F(BuiltinCallUnits, ArrayElementInAFunction) {
  // The solve runs f(2, 3), and with n = 2 the assignment to X[n] creates the local X[2], which
  // the later lookup needs.
  test::SolveText(test::JoinLines(
      {"FUNCTION f(n, a)", "  X[n] := a", "  f := X[n] + a", "END", "y = f(2, 3)"}));
  ASSERT_LE(ErrorState, 0);
  UserFunctionRec& routine = *UserFunctions[1];
  // The locals get their units by hand. They are matched by their upper-case names, so the
  // argument a is found as A.
  for (ParRec* par = routine.FirstParHndl.Head(); par; par = par->next) {
    if (par->UCName == "X[2]") par->Units = "m";
    if (par->UCName == "A") par->Units = "kg";
  }
  // The list starts with X[n] := a, so the next equation is the sum f := X[n] + a, the one that
  // adds m to kg.
  EquationRec& sum = *routine.FirstEqnHndl.Head()->NextEqn;
  // The message must show X[2], with the index worked out from n, and not X[n] as the text has it.
  EXPECT_EQ(RecordEquationUnits(sum, 0, 1, false),
            "The dimensions of X[2] [m] and a [kg] are inconsistent.");
}

}  // namespace
}  // namespace zol
