/*
 * Checks how warnings raised during a calculation are gathered into a list for display. AddWarning
 * takes its context from globals: the equation being evaluated, the table run, the routine and the
 * property call. From these it decides whether a new line replaces an earlier one or joins the
 * list. WarningLines, WarningEqnList and WarningCount must stay in step, and SetupForWarnings
 * empties the list for a new calculation.
 */
#include "core/warning_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/macro_log.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/property_call_place.h"

namespace zol {
namespace {

// One warning together with the global context it is raised in.
struct Step {
  const char* text;
  int equation;  // 0 none, else fixture equation 1 or 2
  int run;
  const char* tableName;
  int routine;
  int call = 0;  // 0 none, else one of two property calls of the equation
};

// The steps are raised in order on an empty list, and lines is what must be left at the end.
struct Case {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> lines;
};

// Gives each test a main program whose chain holds two equations, and a way to raise a warning
// from either one.
class WarningListTest : public ::testing::Test {
 protected:
  // Two equations of the main program.
  EquationRec* first = nullptr;
  EquationRec* second = nullptr;
  EquationRec* Equation(int n) { return n == 1 ? first : n == 2 ? second : nullptr; }
  // Only the addresses matter: they stand for two different places where a property is called.
  int calls[2] = {};
  void SetUp() override {
    if (!MainBlock) CreateMainBlock();
    first = new EquationRec;
    second = new EquationRec;
    first->NextEqn = second;
    MainBlock->FirstEqnHndl = first;
    first->PEqn = "x=1";
    second->PEqn = "y=2";
  }
  // Sets the context, adds the warning and then clears the equation and the call site. The run,
  // table name and routine stay set until the next step overwrites them.
  void Raise(const Step& step) {
    EvalEquationHndl = Equation(step.equation);
    TableRunNumber = step.run;
    TableRunName = step.tableName;
    CurrentRoutine = step.routine;
    CurrentPropertyCall.site = step.call ? &calls[step.call - 1] : nullptr;
    AddWarning(step.text);
    CurrentPropertyCall.site = nullptr;
    EvalEquationHndl = nullptr;
  }
};

TEST_F(WarningListTest, ReplacesRepeatsAndKeepsRuns) {
  // With an equation, a later warning replaces the earlier one even if its text differs, unless
  // another property call or a routine is involved. Without an equation only the same text is
  // merged. Runs of an unnamed table each keep their line, while in table T1 run 3 takes the place
  // of run 2.
  const std::vector<Case> cases = {
      {"same text, same equation", {{"w", 1, 0, "", 0}, {"w", 1, 0, "", 0}}, {"w"}},
      {"other text replaces", {{"w", 1, 0, "", 0}, {"v", 1, 0, "", 0}}, {"v"}},
      {"other equation stays", {{"w", 1, 0, "", 0}, {"v", 2, 0, "", 0}}, {"w", "v"}},
      {"no equation, same text", {{"w", 0, 0, "", 0}, {"w", 0, 0, "", 0}}, {"w"}},
      {"no equation, two texts", {{"w", 0, 0, "", 0}, {"v", 0, 0, "", 0}}, {"w", "v"}},
      {"unnamed table keeps run 2",
       {{"w", 1, 2, "", 0}, {"w", 1, 3, "", 0}},
       {"Run 2: w", "Run 3: w"}},
      {"named table replaces run 2",
       {{"w", 1, 2, "T1", 0}, {"w", 1, 3, "T1", 0}},
       {"T1, Run 3: w"}},
      {"routine keeps other texts", {{"w", 1, 0, "", 4}, {"v", 1, 0, "", 4}}, {"w", "v"}},
      // Each property call of an equation keeps its own line.
      {"same call replaces", {{"w", 1, 0, "", 0, 1}, {"v", 1, 0, "", 0, 1}}, {"v"}},
      {"other call stays", {{"w", 1, 0, "", 0, 1}, {"v", 1, 0, "", 0, 2}}, {"w", "v"}},
  };
  for (const Case& c : cases) {
    SetupForWarnings();
    for (const Step& step : c.steps) Raise(step);
    EXPECT_EQ(c.lines, WarningLines) << c.name;
    EXPECT_EQ(static_cast<std::int32_t>(c.lines.size()), WarningCount) << c.name;
    EXPECT_EQ(WarningLines.size(), WarningEqnList.size()) << c.name;
  }
  EXPECT_TRUE(WarningsExist);
}

TEST_F(WarningListTest, WithdrawnWarningsLeaveTheList) {
  // The line is found as AddWarning wrote it, with its run.
  Raise({"w", 1, 2, "", 0});
  Raise({"v", 2, 2, "", 0});
  TableRunNumber = 2;
  WithdrawWarning("w");
  TableRunNumber = 0;
  EXPECT_EQ(std::vector<std::string>{"Run 2: v"}, WarningLines);
  EXPECT_EQ(1u, WarningEqnList.size());
  EXPECT_EQ(1, WarningCount);
}

TEST_F(WarningListTest, StopsAfterAThousandLines) {
  // Different texts without an equation never replace each other. w0 to w999 fill a thousand
  // lines, w1000 brings the closing notice at index 1000, and the last four add nothing.
  for (int n = 0; n < 1005; ++n) AddWarning("w" + std::to_string(n));
  ASSERT_EQ(1001u, WarningLines.size());
  EXPECT_EQ("w999", WarningLines[999]);
  EXPECT_EQ(WarningsNotDisplayedLine, WarningLines[1000]);
  EXPECT_EQ(1001, WarningCount);
  AddWarning(std::string(300, 'a'));
  EXPECT_EQ(1001u, WarningLines.size());
  SetupForWarnings();
  AddWarning(std::string(300, 'a'));
  EXPECT_EQ(255u, WarningLines[0].size());
}

TEST_F(WarningListTest, EquationsWithoutTextGetNoOrigin) {
  first->PEqn = "";
  second->PEqn = "x~y";
  Raise({"w", 1, 0, "", 0});
  Raise({"v", 2, 0, "", 0});
  // The warnings themselves are still listed; only their origin is left empty, both for a blank
  // text and for one containing a tilde.
  ASSERT_EQ(2u, WarningEqnList.size());
  EXPECT_FALSE(WarningEqnList[0]);
  EXPECT_FALSE(WarningEqnList[1]);
}

// Iteration 3 of an equation used 7 times did not warn in the final one.
TEST_F(WarningListTest, OldWarningsAreThoseOfEarlierIterations) {
  first->IterationNo = 3;
  first->CountUse = 3;
  Raise({"w", 1, 0, "", 0});
  second->IterationNo = 7;
  second->CountUse = 7;
  Raise({"v", 2, 0, "", 0});
  // An equation that is no longer the model's (a passing statement) is
  // not looked at.
  {
    EquationRec passing;
    passing.PEqn = "z=3";
    EvalEquationHndl = &passing;
    AddWarning("u");
    EvalEquationHndl = nullptr;
    passing.CountUse = 9;
  }
  // Adding a warning notes the equation's use count of that moment. The first equation keeps 3
  // while its count moves on to 7, so its line is old; the second warned at 7 and is current.
  first->CountUse = second->CountUse = 7;
  EXPECT_EQ(3, first->CountUseWarning);
  EXPECT_EQ(std::vector<std::size_t>{0}, OldWarningLines());
  EXPECT_EQ(first, WarningLineEquation(0));
  EXPECT_EQ(nullptr, WarningLineEquation(2));
}

TEST_F(WarningListTest, MacroRunsOnlyLog) {
  struct Log : MacroLogSink {
    std::vector<std::string> lines;
    void WriteLine(const std::string& line) override { lines.push_back(line); }
  } log;
  SetMacroLogSink(&log);
  MacroRunning = true;
  AddWarning("w");
  // The sink is a local object and has to be detached before it goes out of scope.
  SetMacroLogSink(nullptr);
  EXPECT_EQ(std::vector<std::string>{"w"}, log.lines);
  EXPECT_TRUE(WarningLines.empty());
  EXPECT_FALSE(WarningsExist);
}

}  // namespace
}  // namespace zol
