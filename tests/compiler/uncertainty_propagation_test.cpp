/*
 * Solves small models whose derivatives are known by hand and checks how uncertainties of measured
 * variables spread to calculated ones. A single propagation sets up the model, gives the measured
 * variables their uncertainties, chooses the two lists and then propagates. A table run builds and
 * fills a Parametric table instead, and solving the table propagates once per run. Both paths
 * communicate through the variable records of the main block, the uncertainty globals and
 * ErrorState, so the order of these steps matters. Questions and alerts go to a fake user
 * interface, whose answers must be queued before the call that asks.
 */
#include "compiler/uncertainty_propagation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compiler/table_run.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/warnings_window.h"
#include "solver/integral_steps.h"
#include "solver/single_unknown.h"
#include "solver/uncertainty_of.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// The result of the lookup is used as an index without a check, so the name must already belong to
// a variable of the model.
VariableRec& Var(const std::string& name) { return *MainBlock->Variable[FindVariable(name)]; }
std::int32_t No(const std::string& name) { return FindVariable(name); }

std::vector<std::string> AlertTexts() {
  std::vector<std::string> texts;
  for (const auto& alert : test::FakeUI().alerts) texts.push_back(alert.text);
  return texts;
}

// The main window's part of a single propagation: the set-up in
// uncertainty mode, then the selection dialog's single-unknown pass.
void SetUpSingle(const std::vector<std::string>& lines) {
  // These flags are set before the model is solved because the set-up itself has to run in
  // uncertainty mode.
  UncertaintyActive = true;
  UncertaintyTableRun = false;
  UncertaintyOfUsed = false;
  test::SolveText(test::JoinLines(lines));
  // A failed ASSERT returns from this helper alone, and the calling test carries on with a model
  // that is not ready.
  ASSERT_EQ(ErrorState, 0);
  CurrentBlock = MainBlock;
  SolveSingleUnknownEquations(false);
  ASSERT_EQ(ErrorState, 0);
}

// A relative uncertainty is a fraction of the value: 0.01 for R = 5 stands for 0.05.
void Measure(const std::string& name, Extended u, bool relative = false) {
  Var(name).Uncertainty = u;
  Var(name).RelativeUC = relative;
}

TEST(UncertaintyPropagation, ProductOfTwoMeasuredValues) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W"});
  Measure("L", 0.02L);
  Measure("W", 0.03L);
  // Set to true so that the check below can show that the result is stored as an absolute
  // uncertainty and the flag is cleared.
  Var("A").RelativeUC = true;
  ASSERT_EQ(ChooseUncertaintyVariables({No("A")}, {No("L"), No("W")}, false),
            UncertaintyChoice::Accepted);
  PropagateSingleUncertainty();
  ASSERT_EQ(ErrorState, 0);
  // The second index follows the order of the measured list. For A = L*W the derivatives are W = 3
  // and L = 2, and the uncertainty is sqrt((3*0.02)^2 + (2*0.03)^2) = 0.08485.
  EXPECT_NEAR(UncertaintyDerivatives[1][1], 3, 1E-12);
  EXPECT_NEAR(UncertaintyDerivatives[1][2], 2, 1E-12);
  EXPECT_NEAR(Var("A").Uncertainty, 0.0848528137L, 1E-9);
  EXPECT_FALSE(Var("A").RelativeUC);
  for (const char* name : {"A", "L", "W"}) EXPECT_EQ(Var(name).Guess, Var(name).Value) << name;
  EXPECT_NEAR(Var("A").Value, 6, 1E-15);
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) EXPECT_EQ(MainBlock->Variable[n]->UCXTra, 0);
  // Positions in the measured list count from 1, and 0 marks a variable that is not in it.
  EXPECT_EQ(Var("L").UncertaintyPos, 1);
  EXPECT_EQ(Var("W").UncertaintyPos, 2);
  EXPECT_EQ(Var("A").UncertaintyPos, 0);
}

TEST(UncertaintyPropagation, RelativeUncertaintyAndTheOneVariableCase) {
  SetUpSingle({"V = 10", "R = 5", "P = V^2/R"});
  Measure("V", 0.1L);
  Measure("R", 0.01L, true);
  ASSERT_EQ(ChooseUncertaintyVariables({No("P")}, {No("V"), No("R")}, false),
            UncertaintyChoice::Accepted);
  PropagateSingleUncertainty();
  ASSERT_EQ(ErrorState, 0);
  EXPECT_NEAR(UncertaintyDerivatives[1][1], 4, 1E-12);
  // The exact derivative is -V^2/R^2 = -4. The expected value is a central difference that moves R
  // by half its uncertainty of 0.05 to either side: (100/5.025 - 100/4.975)/0.05 = -4.0001. For V
  // the same method gives exactly 4, because P is quadratic in V.
  EXPECT_NEAR(UncertaintyDerivatives[1][2], -4.0001000025L, 1E-9);
  EXPECT_NEAR(Var("P").Uncertainty, 0.4472158316L, 1E-9);
  // The probes move R away from 5, so its value has to be put back afterwards.
  EXPECT_EQ(Var("R").Value, 5);

  SetUpSingle({"X = 4", "Y = 2*X"});
  Measure("X", 0.1L);
  ChooseUncertaintyVariables({No("Y")}, {No("X")}, false);
  PropagateSingleUncertainty();
  EXPECT_NEAR(UncertaintyDerivatives[1][1], 2, 1E-12);
  EXPECT_NEAR(Var("Y").Uncertainty, 0.2L, 1E-12);
}

TEST(UncertaintyPropagation, AnUncertaintyLeftUnsetAddsNothing) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W"});
  Var("L").Uncertainty = UnsetValue;
  Measure("W", 0.03L);
  // Answers the question whether to set the missing uncertainty now. With No the choice is
  // accepted and L counts as exact, which leaves 2*0.03 = 0.06 for A.
  test::FakeUI().answers.push_back(mrNo);
  ASSERT_EQ(ChooseUncertaintyVariables({No("A")}, {No("L"), No("W")}, false),
            UncertaintyChoice::Accepted);
  PropagateSingleUncertainty();
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(UncertaintyDerivatives[1][1], 0);
  EXPECT_NEAR(Var("A").Uncertainty, 0.06L, 1E-12);
  EXPECT_NEAR(Var("A").Value, 6, 1E-15);
}

TEST(UncertaintyPropagation, TheListsOffered) {
  SetUpSingle({"W = 3", "L = 2", "A = L*W", "B = A + C", "C = 1"});
  // Stands in for an earlier choice: W and B must come back ticked in the lists offered.
  UncertaintyMeasCount = 1;
  UncertaintyMeasVars[1] = No("W");
  UncertaintyCalcCount = 1;
  UncertaintyCalcVars[1] = static_cast<SmallInt>(No("B"));
  const UncertaintyCandidates lists = ListUncertaintyCandidates(false);
  const auto names = [](const std::vector<std::int32_t>& vars) {
    std::vector<std::string> out;
    for (std::int32_t n : vars) out.push_back(MainBlock->Variable[n]->Name);
    return out;
  };
  EXPECT_EQ(names(lists.Calculated), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(lists.CalculatedChosen, (std::vector<bool>{false, true}));
  // The names come out in alphabetical order although W stands before L in the model and C comes
  // last.
  EXPECT_EQ(names(lists.Measured), (std::vector<std::string>{"C", "L", "W"}));
  EXPECT_EQ(lists.MeasuredChosen, (std::vector<bool>{false, false, true}));
  // A is fixed by an equation of its own once L and W are known: red.
  EXPECT_EQ(Var("A").UCXTra, -1);
}

TEST(UncertaintyPropagation, RedVariableMovedToTheMeasuredList) {
  SetUpSingle({"L = 2", "W = 3", "A = L*W", "B = 2*A"});
  EXPECT_EQ(Var("A").UCXTra, -1);
  Measure("A", 0.1L);
  // A has an equation of its own, yet as a measured variable it must be free to move. B = 2*A then
  // gives a derivative of 2 and an uncertainty of 2*0.1 = 0.2.
  ASSERT_EQ(ChooseUncertaintyVariables({No("B")}, {No("A")}, false), UncertaintyChoice::Accepted);
  PropagateSingleUncertainty();
  ASSERT_EQ(ErrorState, 0);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_NEAR(UncertaintyDerivatives[1][1], 2, 1E-12);
  EXPECT_NEAR(Var("B").Uncertainty, 0.2L, 1E-12);
}

TEST(UncertaintyPropagation, SelectionLimits) {
  SetUpSingle({"X = 4", "Y = 2*X"});
  // One more than the limit of 50. Repeating the same variable is enough, because the length of
  // the list decides.
  std::vector<std::int32_t> many(51, No("Y"));
  EXPECT_EQ(ChooseUncertaintyVariables(many, {No("X")}, false), UncertaintyChoice::TooMany);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Uncertainty analysis is limited to a maximum of 50 calculated variables.");
  std::vector<std::int32_t> measured(201, No("X"));
  EXPECT_EQ(ChooseUncertaintyVariables({No("Y")}, measured, false), UncertaintyChoice::TooMany);
  EXPECT_EQ(GetMessageText(ErrorState),
            "Uncertainty analysis is limited to a maximum of 200 measured variables.");
  EXPECT_EQ(test::FakeUI().alerts.size(), 2u);

  // An unset uncertainty asks whether to set it now.
  test::FakeUI().alerts.clear();
  // X was given no uncertainty here, so the choice asks, and Yes ends it with a request for values
  // instead of acceptance.
  test::FakeUI().answers = {mrYes};
  EXPECT_EQ(ChooseUncertaintyVariables({No("Y")}, {No("X")}, false),
            UncertaintyChoice::UncertaintiesWanted);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(MsgSetUncertainties));
}

TEST(UncertaintyPropagation, MeasuredValueHeldByItsLimitsContributesNothing) {
  SetUpSingle({"X = 3", "Y = 2*X", "Z = X + 1"});
  Measure("X", 0.1L);
  // Equal limits leave X no room to be probed. Its contribution becomes 0 without an error, and
  // one alert is raised for X although both Y and Z depend on it.
  Var("X").Lower = Var("X").Upper = 3;
  ChooseUncertaintyVariables({No("Y"), No("Z")}, {No("X")}, false);
  PropagateSingleUncertainty();
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Var("Y").Uncertainty, 0);
  EXPECT_EQ(UncertaintyDerivatives[1][1], 0);
  const std::vector<std::string> texts = AlertTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "The value of X (3) is constrained by the lower or upper bound.");
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Warning);
}

TEST(UncertaintyPropagation, SourceVariableWithoutValueGivesNoResults) {
  SetUpSingle({"X = 4", "Y = 2*X"});
  Measure("X", 0.1L);
  Var("Y").Uncertainty = 7;
  ChooseUncertaintyVariables({No("Y")}, {No("X")}, false);
  // The uncertainty of the first measured variable is now to come from a variable that has no
  // value. The 7 stored in Y above shows that a propagation that fails this way leaves old results
  // alone.
  UncertaintySourceVars[1] = static_cast<SmallInt>(test::AddMainVariable("Unused"));
  PropagateSingleUncertainty();
  EXPECT_EQ(ErrorState, ErrUncertaintyValueNotSet);
  EXPECT_EQ(Var("Y").Uncertainty, 7);
  const std::vector<std::string> texts = AlertTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0],
            "Unused must be set to a value if it is to be used as the uncertainty value.");
}

TEST(UncertaintyPropagation, FailedBaseSolveIsReportedAndNothingIsProbed) {
  // With Z = 5 the argument of ln is 4 - 5 = -1, so the base solve can't succeed.
  SetUpSingle({"X = 4", "Y = ln(X - Z)", "Z = 5"});
  Measure("X", 0.1L);
  Var("Y").Uncertainty = 7;
  ChooseUncertaintyVariables({No("Y")}, {No("X")}, false);
  // A marker value: a probe of X would overwrite it, so finding 42 afterwards proves that none was
  // stored.
  UncertaintyDerivatives[1][1] = 42;
  PropagateSingleUncertainty();
  EXPECT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(UncertaintyDerivatives[1][1], 42);
  EXPECT_EQ(Var("Y").Uncertainty, 7);
}

TEST(UncertaintyOf, AnswersDuringAPropagationOnly) {
  UncertaintyActive = false;
  test::SolveText("X = 4\r\nuX = UncertaintyOf(X)");
  EXPECT_EQ(Var("uX").Value, 0);

  SetUpSingle({"L = 2", "W = 3", "A = L*W", "uA = UncertaintyOf(A)", "uL = UncertaintyOf(L)"});
  // Relative, so L has an uncertainty of 0.01*2 = 0.02, which is the figure used in the expected
  // sum and in the check of uL.
  Measure("L", 0.01L, true);
  Measure("W", 0.03L);
  ChooseUncertaintyVariables({No("A")}, {No("L"), No("W")}, false);
  PropagateSingleUncertainty();
  ASSERT_EQ(ErrorState, 0);
  EXPECT_TRUE(UncertaintyOfUsed);
  const Extended expected = std::sqrt(std::pow(3 * 0.02L, 2) + std::pow(2 * 0.03L, 2));
  EXPECT_NEAR(Var("A").Uncertainty, expected, 1E-12);
  EXPECT_NEAR(Var("uA").Value, expected, 1E-12);  // the final extra solve
  EXPECT_NEAR(Var("uL").Value, 0.02L, 1E-15);     // relative: times the value
}

class UncertaintyTable : public ::testing::Test {
 protected:
  void SetUp() override { SetWindow<WarningsWindow>(&warnings); }
  // The window is a member of the fixture, so the global pointer must be cleared before the
  // fixture is destroyed.
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  TableForm& Model(const std::vector<std::string>& lines, const std::vector<std::string>& columns) {
    UncertaintyActive = true;
    UncertaintyTableRun = true;
    UncertaintyOfUsed = false;
    // The lines are checked but not solved here, since the values of L come from the table rows
    // and the runs do the solving.
    test::CheckLines(lines);
    EXPECT_EQ(0, ErrorState);
    std::vector<SmallInt> vars;
    for (const auto& name : columns) vars.push_back(static_cast<SmallInt>(FindVariable(name)));
    TableForm& table = test::MakeParametricTable(3, vars, "Table 1");
    ErrorState = 0;
    return table;
  }
  // Values fill the column from row 1 downwards, so the first element belongs to run 1.
  void Enter(TableForm& table, std::int32_t column, const std::vector<Extended>& values) {
    for (size_t r = 0; r < values.size(); ++r)
      table.SetmyCell(0, values[r], ParametricKind, static_cast<std::int32_t>(r) + 1, column, 1);
  }
  std::vector<std::string> Texts(TableForm& table, std::int32_t column) {
    std::vector<std::string> texts;
    for (std::int32_t r = 1; r <= 3; ++r) texts.push_back(test::CellText(table, r, column));
    return texts;
  }

  test::RecordingWarningsWindow warnings;
};

TEST_F(UncertaintyTable, EachRunCarriesItsUncertainty) {
  TableForm& table = Model({"W = 3", "A = L*W"}, {"L", "A"});
  Enter(table, 1, {2, 3, 4});
  Measure("L", 0.02L);
  // The last arguments select a table run over runs 1 to 3, and accepting it also switches the
  // table to showing uncertainties.
  ASSERT_EQ(ChooseUncertaintyVariables({No("A")}, {No("L")}, true, 1, 3),
            UncertaintyChoice::Accepted);
  EXPECT_TRUE(table.ShowUncertainty);
  FormatInfo.ShowSum = true;
  IntegrationVariableMoved = true;  // left over from an earlier table
  SolveParametricTable();
  EXPECT_EQ(ErrorState, 0);
  EXPECT_FALSE(IntegrationVariableMoved);
  // The literals are split after \xB1 because a hex escape takes in the hex digits that follow,
  // and the 0 of 0.06 would become part of it.
  EXPECT_EQ(Texts(table, 2), (std::vector<std::string>{"6\xB1"
                                                       "0.06",
                                                       "9\xB1"
                                                       "0.06",
                                                       "12\xB1"
                                                       "0.06"}));
  const TDataLink& a = *table.theDataLink(2);
  for (std::int32_t r = 1; r <= 3; ++r) EXPECT_NEAR(a.UncertData[r], 0.06L, 1E-12) << r;
  // The uncertainties of the runs add up as squares: sqrt(3*0.06^2) is about 0.104, not 0.18.
  EXPECT_NEAR(a.SumUncertainty, std::sqrt(3 * 0.06L * 0.06L), 1E-12);
  EXPECT_NEAR(table.theDataLink(1)->UncertData[2], 0.02L, 1E-15);
}

TEST_F(UncertaintyTable, UncertaintyFromAColumnAndZeroUncertainty) {
  TableForm& table = Model({"W = 3", "A = L*W", "d = uL"}, {"L", "A", "uL"});
  Enter(table, 1, {2, 3, 4});
  Enter(table, 3, {0.01L, 0.02L, 0.04L});
  // This value must lose against the uL column assigned below. With it, A would show 3*0.5 = 1.5
  // in each run, whereas the column gives 3*0.01 = 0.03 in run 1 and 0.12 in run 3.
  Measure("L", 0.5L);
  ChooseUncertaintyVariables({No("A")}, {No("L")}, true, 1, 3);
  UncertaintySourceVars[1] = static_cast<SmallInt>(No("uL"));
  SolveParametricTable();
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Texts(table, 2), (std::vector<std::string>{"6\xB1"
                                                       "0.03",
                                                       "9\xB1"
                                                       "0.06",
                                                       "12\xB1"
                                                       "0.12"}));

  TableForm& exact = Model({"W = 3", "A = L*W"}, {"L", "A"});
  Enter(exact, 1, {2, 3, 4});
  Measure("L", 0);
  ChooseUncertaintyVariables({No("A")}, {No("L")}, true, 1, 3);
  // With no source variable, L falls back on its own uncertainty of 0. The cells must still show a
  // plus-minus 0, and no warning may appear.
  UncertaintySourceVars[1] = 0;
  SolveParametricTable();
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Texts(exact, 2), (std::vector<std::string>{"6\xB1"
                                                       "0",
                                                       "9\xB1"
                                                       "0",
                                                       "12\xB1"
                                                       "0"}));
  EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(UncertaintyTable, FailedRunsAreListed) {
  TableForm& table = Model({"W = 3", "A = L*W"}, {"L", "A"});
  Enter(table, 1, {2, 3, 4});
  Measure("L", 0.02L);
  // Run 1 has L = 2, exactly on the lower limit, so a probe below it is not possible and that run
  // is listed. Runs 2 and 3 lie inside the limits and keep their results.
  Var("L").Lower = 2;
  Var("L").Upper = 10;
  ChooseUncertaintyVariables({No("A")}, {No("L")}, true, 1, 3);
  SolveParametricTable();
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("occurred in runs 1  of"), std::string::npos)
      << warnings.lines[0];
  EXPECT_EQ(Texts(table, 2)[1],
            "9\xB1"
            "0.06");

  TableForm& second = Model({"W = 3", "A = L*W"}, {"L", "A"});
  Enter(second, 1, {2, 3, 4});
  Measure("L", 0.02L);
  ChooseUncertaintyVariables({No("A")}, {No("L")}, true, 1, 3);
  // The source variable has no value in any run, so all three runs are listed in a single warning
  // line.
  UncertaintySourceVars[1] = static_cast<SmallInt>(test::AddMainVariable("uNone"));
  warnings.lines.clear();
  SolveParametricTable();
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("runs 1 2 3  of"), std::string::npos) << warnings.lines[0];
}

}  // namespace
}  // namespace zol
