// "$INTEGRALTABLE": the columns and increment read into the integral
// record, the hidden Integral table made from them, and its failures.
#include "compiler/integral_table_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compiler/directive_parser.h"
#include "core/error_state.h"
#include "core/windows/integral_table_window.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "solver/integral_system.h"
#include "tables/table_form.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"

namespace zol {
namespace {

// Solves the lines with the integral table set up, as the Solve command does.
void Solve(const std::vector<std::string>& lines) {
  EquationsText = test::JoinLines(lines);
  // ErrorState is global and a failing case leaves it set, so it is cleared to make the value read
  // after the call belong to this solve.
  ErrorState = 0;
  CheckOnlyMode = false;
  SetUpEquations(false, true);
}

// y integrates 2t from 0 to 1, so a solve gives y = 1, and z is a plain variable for the directive
// that names a wrong integration variable. Tests copy the vector before they append a directive.
const std::vector<std::string> Integral = {"x = 2*t", "y = INTEGRAL(x, t, 0, 1)", "z = 3"};

IntegralInfoRec& Record() { return MainBlock->IntegralInfo[1]; }

// The titles of the Integral table's columns; empty without a table.
std::vector<std::string> Titles() {
  std::vector<std::string> titles;
  if (!TableWindows[IntegralKind]) return titles;
  for (const TDataLink* link = TableWindows[IntegralKind]->FirstDataLink; link; link = link->Next)
    titles.push_back(link->Title);
  return titles;
}

std::vector<std::string> Alerts() {
  std::vector<std::string> texts;
  for (const auto& alert : test::FakeUI().alerts) texts.push_back(alert.text);
  return texts;
}

TEST(IntegralTableSetUp, ColumnsAndIncrement) {
  struct Case {
    std::string directive;
    // Counts the columns after the integration variable, so titles holds one name more.
    std::int32_t outputs;
    Extended step;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"$INTEGRALTABLE t:0.5, x, y", 2, 0.5L, {"t", "x", "y"}},
      {"$INTEGRALTABLE t x y", 2, 0, {"t", "x", "y"}},
      {"$INTEGRALTABLE t:dt x", 1, 0.1L, {"t", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directive);
    std::vector<std::string> lines = Integral;
    // dt gets its value from the equations, as the third case names it instead of a number: t:dt
    // gives a step of 0.1.
    lines.push_back("dt = 0.1");
    lines.push_back(c.directive);
    Solve(lines);
    EXPECT_EQ(ErrorState, 0);
    EXPECT_EQ(Record().NTableVars, c.outputs);
    EXPECT_NEAR(static_cast<double>(Record().OutputInterval), static_cast<double>(c.step), 1E-15);
    EXPECT_EQ(Titles(), c.titles);
    // The table counts t as well: outputs x and y make 3 columns.
    EXPECT_EQ(TableNC[IntegralKind], c.outputs + 1);
    EXPECT_TRUE(IntegralTableDirectiveText.empty());
  }
}

TEST(IntegralTableSetUp, RowsOfTheSolveAtEachIncrement) {
  Solve({"x = 2*t", "y = INTEGRAL(x, t, 0, 1)", "$INTEGRALTABLE t:0.25, x"});
  ASSERT_EQ(ErrorState, 0);
  const IntegralTableData* table = OpenIntegralTable();
  ASSERT_NE(table, nullptr);
  // Both ends of the range get a row: t = 0, 0.25, 0.5, 0.75 and 1. Column 2 is x, after t, and
  // rows count from 1, so row 3 has t = 0.5 and x = 1, which is 0.5*(3 - 1).
  EXPECT_EQ(table->RowCount, 5);
  EXPECT_EQ(TableNR[IntegralKind], 5);
  const TDataLink* x = TableWindows[IntegralKind]->theDataLink(2);
  for (std::int32_t r = 1; r <= 5; ++r)
    EXPECT_NEAR(static_cast<double>(x->Data[r]), 0.5 * (r - 1), 1E-12) << r;
}

TEST(IntegralTableSetUp, WithTheWindowClosedTheSteppingSolvesUpToTheLastColumnsBlock) {
  Solve({"x = 2*t", "y = INTEGRAL(x, t, 0, 1)", "u = x + y", "w = u^2", "$INTEGRALTABLE t x w"});
  ASSERT_EQ(ErrorState, 0);
  // The stepping again, now without a window: the block of w, the last
  // column, is solved at every step too.
  DestroyTableWindow(IntegralKind);
  CurrentBlock = MainBlock;
  SolveIntegralSystem();
  const std::int32_t w = MainBlock->Variable[FindVariable("w")]->DebugBlock;
  // Without this order the last check would prove nothing: if w shared the block of y, the
  // stepping would reach it in any case.
  ASSERT_GT(w, MainBlock->Variable[FindVariable("y")]->DebugBlock);
  EXPECT_GE(Record().LastIntBlock, w);
}

TEST(IntegralTableSetUp, WarningsAndErrors) {
  struct Case {
    std::string directive;
    int errorState;
    std::vector<std::string> alerts;
    bool table;
  };
  // clang-format off
  const Case cases[] = {
      {"$INTEGRALTABLE t:q x", 0, {"q is not a legal integration table output increment.  An "
       "Integral Table will not be created."}, false},
      {"$INTEGRALTABLE t: x", 0, {"x is not a legal integration table output increment.  An "
       "Integral Table will not be created."}, false},
      {"$INTEGRALTABLE t:0.5", 58, {"Syntax error in the $IntegralTable directive."}, false},
      {"$INTEGRALTABLE t:1 x+y", 58, {"Syntax error in the IntegralTable directive.  Note that "
       "only variables, not algebraic expressions, can appear in the Integral table."}, false},
      {"$INTEGRALTABLE z:1 x", 0, {"z must be an integration variable in the equation-based "
       "integral. An Integral Table will not be created."}, false},
      {"$INTEGRALTABLE t:1 w x", 0, {"Variable W was not found.  This variable will not be "
       "included in the Integral Table."}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directive);
    // A table left by an earlier case would satisfy or spoil the check for a window below, so each
    // case starts without one.
    DestroyTableWindow(IntegralKind);
    test::FakeUI().alerts.clear();
    std::vector<std::string> lines = Integral;
    // q exists but depends on y, the result of the integral, so the first case shows that naming a
    // variable of the model is not enough for an increment.
    lines.push_back("q = y + 1");
    lines.push_back(c.directive);
    Solve(lines);
    EXPECT_EQ(ErrorState, c.errorState);
    EXPECT_EQ(Alerts(), c.alerts);
    // Only the expression among the columns is an error, with its help topic.
    const bool expression = c.directive.find('+') != std::string::npos;
    if (!test::FakeUI().alerts.empty()) {
      EXPECT_EQ(test::FakeUI().alerts[0].helpContext, expression ? 318 : 0);
      EXPECT_EQ(test::FakeUI().alerts[0].icon == AlertIcon::Error, expression);
    }
    EXPECT_EQ(TableWindows[IntegralKind] != nullptr, c.table);
    // The model is solved whenever the set-up stopped with no error.
    if (c.errorState == 0) {
      EXPECT_NEAR(static_cast<double>(MainBlock->Variable[FindVariable("y")]->Value), 1, 1E-9);
    }
  }
}

TEST(IntegralTableSetUp, ArrayRangesAndTheColumnLimit) {
  Solve({"X[1] = t", "X[2] = 2*t", "X[3] = 3*t", "y = INTEGRAL(X[2], t, 0, 1)", "i = 2",
         "$INTEGRALTABLE t:1 X[1..3] X[i]"});
  EXPECT_EQ(ErrorState, 0);
  // The range expands to three columns and X[i] is resolved with i = 2. A variable named twice
  // keeps both columns, so X[2] shows again at the end.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"t", "X[1]", "X[2]", "X[3]", "X[2]"}));

  std::string names;
  // 1001 names are one more than the limit, so v1 to v1000 stay and v1001 is dropped. With t
  // added, the window then has 1001 columns, although the limit and NTableVars say 1000.
  for (int k = 1; k <= 1001; ++k) names += " v" + std::to_string(k);
  std::vector<std::string> lines = {"y = INTEGRAL(1, t, 0, 1)"};
  for (int k = 1; k <= 1001; ++k)
    lines.push_back("v" + std::to_string(k) + " = " + std::to_string(k));
  lines.push_back("$INTEGRALTABLE t:1" + names);
  test::FakeUI().alerts.clear();
  Solve(lines);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Alerts(), (std::vector<std::string>{
                          "There is an upper limit of 1000 columns in the Integral table.  "
                          "Remaining variables will not be included."}));
  EXPECT_EQ(Record().NTableVars, 1000);
  EXPECT_EQ(TableNC[IntegralKind], 1001);
}

TEST(IntegralTableSetUp, AUserWidthIsKeptWhenTheTableIsMadeAgain) {
  const std::vector<std::string> lines = {"x = 2*t", "y = INTEGRAL(x, t, 0, 1)", "v = 1", "w = 2",
                                          "$INTEGRALTABLE t:0.5 x v w"};
  Solve(lines);
  GridState& grid = TableWindows[IntegralKind]->Grid;
  // Of the three widths, 80 survives the second solve while 20 and 241 fall back to the default,
  // so a kept width has both a lower and an upper bound.
  grid.SetColWidth(2, 80);
  grid.SetColWidth(3, 20);
  grid.SetColWidth(4, 241);
  Solve(lines);
  // Fetched again because the second solve makes the table anew, and grid may refer to the window
  // of the first.
  const GridState& again = TableWindows[IntegralKind]->Grid;
  EXPECT_EQ(again.ColWidth(2), 80);
  EXPECT_EQ(again.ColWidth(3), DefaultColumnWidth);
  EXPECT_EQ(again.ColWidth(4), DefaultColumnWidth);
}

}  // namespace
}  // namespace zol
