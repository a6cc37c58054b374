// The Solve and Check/Format commands arrange the document windows around
// the calculation without any window toolkit: a recording stand-in shows
// what they ask of the main window, in order.
#include "app/calculate_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/equations_text.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/variable_services.h"
#include "tables/table_events.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/app/recording_calculate_windows.h"
#include "tests/support/fixture.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::RecordingWindows;

TEST(CalculateCommands, SolveHidesTheResultsAndBringsThemBack) {
  RecordingWindows windows;
  windows.front = ReportWindowSlot;
  EquationsText = "x = 2";
  ASSERT_TRUE(StartSolve());
  SolveArrangingWindows(windows);
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_FALSE(CalcInProgress);
  // The Report window in front goes back to the front after the Solution.
  EXPECT_EQ(windows.steps,
            (std::vector<std::string>{"hide 2", "close Residuals", "hide 12", "caption Solution",
                                      "show 10", "front 2", "front 12"}));

  // A failed solve shows the last iteration's values, nothing in front.
  windows.steps.clear();
  windows.front = EquationsWindowSlot;
  EquationsText = "0 = x^2 + 1";
  ASSERT_TRUE(StartSolve());
  SolveArrangingWindows(windows);
  EXPECT_FALSE(SolveSucceeded);
  EXPECT_EQ(windows.steps,
            (std::vector<std::string>{"hide 2", "close Residuals",
                                      "caption " + GetMessageText(MsgLastIterationValues)}));
}

TEST(CalculateCommands, CheckFormatRedrawsTheEquationsBeforeTheCheck) {
  RecordingWindows windows;
  EquationsText = "x = 2";
  CheckFormatArrangingWindows(windows);
  EXPECT_EQ(windows.steps, (std::vector<std::string>{"hide 5", "line spacing"}));
  EXPECT_FALSE(CalcInProgress);
  EXPECT_TRUE(ModelCompiled);
}

TEST(CalculateCommands, SolveBuildsTheTraceTableOnce) {
  RecordingWindows windows;
  EquationsText = "$TRACE X\r\nX^3 + X = 10";
  for (int solve = 1; solve <= 2; ++solve) {
    SCOPED_TRACE(solve);
    windows.steps.clear();
    ASSERT_TRUE(StartSolve());
    SolveArrangingWindows(windows);
    ASSERT_TRUE(SolveSucceeded);
    ASSERT_NE(TableWindows[LookupKind], nullptr);
    EXPECT_EQ(TableWindows[LookupKind]->Tabs, (std::vector<std::string>{"TRACE"}));
    EXPECT_EQ(TraceCount, 0);
    EXPECT_NE(std::find(windows.steps.begin(), windows.steps.end(), "front 6"),
              windows.steps.end());
  }
  TableForm& trace = *TableWindows[LookupKind];
  const std::int32_t last = TableNR[LookupKind];
  EXPECT_GT(last, 1);
  EXPECT_NEAR(static_cast<double>(trace.theDataLink(2)->Data[last]), 2.0, 1E-6);
}

TEST(CalculateCommands, SolveTableStopsBeforeItsDialogOnAnInvalidEntry) {
  test::CheckLines({"Y = 2*X"});
  TableForm& table = test::MakeParametricTable(3, {1, 2}, "Table 1");
  test::TableColumn(table, 1).UncertData.assign(5, 0.5L);
  table.GridSetEditText(1, 1, "12a");
  EXPECT_FALSE(PrepareSolveTable());
  table.GridSetEditText(1, 1, "12");
  EXPECT_TRUE(PrepareSolveTable());
  EXPECT_EQ(test::TableColumn(table, 1).Data[1], 12);
  EXPECT_TRUE(test::TableColumn(table, 1).UncertData.empty());
  CalcInProgress = true;
  RecordingWindows windows;
  FinishSolveTable(false, windows);
  EXPECT_FALSE(CalcInProgress);
}

TEST(CalculateCommands, SolveTableWarnsOfUnitProblemsWhenAsked) {
  test::SolveText("A = 3\r\nB = 2\r\nC = A + B");
  ASSERT_TRUE(SolveSucceeded);
  for (const auto& [name, units] : {std::pair{"A", "m"}, {"B", "s"}, {"C", "m"}})
    MainBlock->Variable[FindVariable(name)]->Units = units;
  test::MakeParametricTable(2, {1}, "Table 1");
  RecordingWindows windows;
  FinishSolveTable(false, windows);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  FinishSolveTable(true, windows);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(WarnUnitProblems));
}

// Counts the re-reads of the plot curves that follow tables.
struct HotCurveReads : TableEvents {
  HotCurveReads() { TableEventHandlers().Set(this); }
  ~HotCurveReads() override { TableEventHandlers().Set(nullptr); }
  void CheckHotWire() override { ++reads; }
  int reads = 0;
};

TEST(CalculateCommands, SolveTableNamesSuggestedUnitsAndRereadsHotCurves) {
  test::SolveText("A = 3\r\nB = 2\r\nC = A + B");
  ASSERT_TRUE(SolveSucceeded);
  for (const char* name : {"A", "C"}) MainBlock->Variable[FindVariable(name)]->AutoSetUnits = true;
  test::MakeParametricTable(2, {1}, "Table 1");
  RecordingWindows windows;
  HotCurveReads curves;
  FinishSolveTable(true, windows);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "Units have been set automatically for some variables.  Check the units for: A C ");
  EXPECT_EQ(curves.reads, 1);
  // A table run that ended in an error leaves the curves as they are.
  ErrorState = 12;
  FinishSolveTable(false, windows);
  EXPECT_EQ(curves.reads, 1);
  ErrorState = 0;
}

}  // namespace
}  // namespace zol
