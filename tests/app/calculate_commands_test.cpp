// The Solve and Check/Format commands arrange the document windows around
// the calculation without any window toolkit: a recording stand-in shows
// what they ask of the main window, in order.
#include "app/calculate_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/model_reset.h"
#include "compiler/solve_command.h"
#include "core/equations_text.h"
#include "core/variable_lookup.h"
#include "diagram/diagram_items.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_model.h"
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
  // The front window decides two of the steps below: slot 12 is hidden before the solve and
  // brought forward last. The second solve starts from another front window, and neither step
  // appears.
  windows.front = ReportWindowSlot;
  EquationsText = "x = 2";
  // StartSolve has to succeed before SolveArrangingWindows runs, so its result is asserted;
  // carrying on after a refusal would make the recorded steps meaningless.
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
  // x^2 + 1 is at least 1 for a real x, so no real root exists and the solve must end without
  // success.
  EquationsText = "0 = x^2 + 1";
  ASSERT_TRUE(StartSolve());
  SolveArrangingWindows(windows);
  EXPECT_FALSE(SolveSucceeded);
  EXPECT_EQ(windows.steps,
            (std::vector<std::string>{"hide 2", "close Residuals",
                                      "caption " + GetMessageText(MsgLastIterationValues)}));
}

// A radio group that solves again when clicked: water, then oil.  The
// area follows from the diameter input alone and the mass flow from the
// area, so the Diagram refresh finds both with the new density; the values
// are Python's float results of the same formulas (m_dot = rho*V*pi*D^2/4).
TEST(CalculateCommands, DiagramRefreshSolvesWhatTheControlsMadeSolvable) {
  DiagramModel diagram;
  SetWindow<DiagramWindow>(&diagram);
  BlockList.clear();
  CreateMainBlock();
  // The first solve has every input in the text, so D, V, rho and mu already exist as variables.
  // The text is then cut down to the pipe equations, which leaves those four to be supplied by the
  // Diagram's controls.
  EquationsText = "D = 0.05\r\nV = 3\r\nrho = 1000\r\nmu = 0.001\r\n";
  const std::string pipe = "A = pi*D^2/4\r\nm_dot = rho*V*A\r\nRe = rho*V*D/mu\r\n";
  EquationsText += pipe;
  ASSERT_TRUE(SolveCommand());
  const auto value = [](const char* name) {
    CurrentBlock = MainBlock;
    return MainBlock->Var(FindVariable(name))->Value;
  };
  EquationsText = pipe;
  // The inputs are text items tied to their variables by number, so FindVariable has to know both
  // names by now; the solve above saw to that.
  for (const char* name : {"D", "V"})
    test::AddTextItem(DiagTextType::inputvar, name[0] == 'D' ? "0.05" : "3",
                      static_cast<SmallInt>(FindVariable(name)));
  auto& fluid = *Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
  fluid.Items = {"Water", "Oil"};
  // Each inner list belongs to the item at the same position: ItemIndex 0 sets rho=1000 and
  // mu=0.001, ItemIndex 1 sets rho=870 and mu=0.01.
  fluid.DowhenChecked = {{"rho=1000", "mu=0.001"}, {"rho=870", "mu=0.01"}};
  fluid.ExecuteonChange = true;
  diagram.MainWindow().Visible = true;
  UseDiagramInput = true;
  // Re is rho*V*D/mu: 870*3*0.05/0.01 = 13050 for oil and 1000*3*0.05/0.001 = 150000 for water.
  // Oil comes first because the solve above already left water's values, so a refresh that did
  // nothing fails at once.
  const struct {
    int chosen;
    Extended massFlow, reynolds;
  } choices[] = {{1, 5.124723016168351L, 13050}, {0, 5.8904862254808625L, 150000}};
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.chosen);
    fluid.ItemIndex = choice.chosen;
    ASSERT_TRUE(UpdateDiagramValues());
    // The area depends on D alone, so both choices must give pi*0.05^2/4; only the mass flow and
    // Re may change with the fluid.
    EXPECT_NEAR(0.001963495408493621L, value("A"), 1e-15L);
    EXPECT_NEAR(choice.massFlow, value("m_dot"), 1e-12L);
    EXPECT_NEAR(choice.reynolds, value("Re"), 1e-9L);
  }
  ResetModel();
  // The window registered above is a local of this test, so its pointer is taken out before the
  // object goes.
  SetWindow<DiagramWindow>(nullptr);
}

TEST(CalculateCommands, CheckFormatRedrawsTheEquationsBeforeTheCheck) {
  RecordingWindows windows;
  EquationsText = "x = 2";
  CheckFormatArrangingWindows(windows);
  // The whole list is compared, so an extra step fails the test just as a missing or misplaced one
  // does.
  EXPECT_EQ(windows.steps, (std::vector<std::string>{"hide 5", "line spacing"}));
  EXPECT_FALSE(CalcInProgress);
  EXPECT_TRUE(ModelCompiled);
}

TEST(CalculateCommands, SolveBuildsTheTraceTableOnce) {
  RecordingWindows windows;
  // The root is X = 2, since 2^3 + 2 = 10; the last traced row is checked against it below.
  EquationsText = "$TRACE X\r\nX^3 + X = 10";
  // The second pass is the point of the loop: the table window exists by then, and its tabs must
  // still be the single TRACE and not a second one beside it.
  for (int solve = 1; solve <= 2; ++solve) {
    SCOPED_TRACE(solve);
    windows.steps.clear();
    ASSERT_TRUE(StartSolve());
    SolveArrangingWindows(windows);
    ASSERT_TRUE(SolveSucceeded);
    ASSERT_NE(TableWindows[LookupKind], nullptr);
    EXPECT_EQ(TableWindows[LookupKind]->Tabs, (std::vector<std::string>{"TRACE"}));
    EXPECT_EQ(TraceCount, 0);
    // Only the presence of this step matters here, so the list is searched and its other steps are
    // left open.
    EXPECT_NE(std::find(windows.steps.begin(), windows.steps.end(), "front 6"),
              windows.steps.end());
  }
  TableForm& trace = *TableWindows[LookupKind];
  const std::int32_t last = TableNR[LookupKind];
  EXPECT_GT(last, 1);
  // The row count doubles as the index of the last row, where the iteration has converged. More
  // than one row shows that the steps on the way were kept too.
  EXPECT_NEAR(static_cast<double>(trace.theDataLink(2)->Data[last]), 2.0, 1E-6);
}

TEST(CalculateCommands, SolveTableStopsBeforeItsDialogOnAnInvalidEntry) {
  test::CheckLines({"Y = 2*X"});
  TableForm& table = test::MakeParametricTable(3, {1, 2}, "Table 1");
  // Stale uncertainties are planted so that the successful preparation has something to drop; the
  // column must come out with none.
  test::TableColumn(table, 1).UncertData.assign(5, 0.5L);
  // "12a" is not a number, so the preparation refuses. After the correction to "12" the same call
  // succeeds and the column's data holds 12.
  table.GridSetEditText(1, 1, "12a");
  EXPECT_FALSE(PrepareSolveTable());
  table.GridSetEditText(1, 1, "12");
  EXPECT_TRUE(PrepareSolveTable());
  EXPECT_EQ(test::TableColumn(table, 1).Data[1], 12);
  EXPECT_TRUE(test::TableColumn(table, 1).UncertData.empty());
  // The flag is raised by hand, as no table is really solved here; FinishSolveTable has to lower
  // it.
  CalcInProgress = true;
  RecordingWindows windows;
  FinishSolveTable(false, windows);
  EXPECT_FALSE(CalcInProgress);
}

TEST(CalculateCommands, SolveTableWarnsOfUnitProblemsWhenAsked) {
  test::SolveText("A = 3\r\nB = 2\r\nC = A + B");
  ASSERT_TRUE(SolveSucceeded);
  // A in m plus B in s cannot be added, which gives the unit check one real problem to find.
  for (const auto& [name, units] : {std::pair{"A", "m"}, {"B", "s"}, {"C", "m"}})
    MainBlock->Variable[FindVariable(name)]->Units = units;
  test::MakeParametricTable(2, {1}, "Table 1");
  RecordingWindows windows;
  // Both calls see the same variables and units, so the first argument alone decides whether the
  // alert appears.
  FinishSolveTable(false, windows);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  FinishSolveTable(true, windows);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, GetMessageText(WarnUnitProblems));
}

// Counts the re-reads of the plot curves that follow tables.
struct HotCurveReads : TableEvents {
  // The handler is registered for just the object's lifetime, so a test that ends early leaves no
  // pointer to a dead object behind.
  HotCurveReads() { TableEventHandlers().Set(this); }
  ~HotCurveReads() override { TableEventHandlers().Set(nullptr); }
  void CheckHotWire() override { ++reads; }
  int reads = 0;
};

TEST(CalculateCommands, SolveTableNamesSuggestedUnitsAndRereadsHotCurves) {
  test::SolveText("A = 3\r\nB = 2\r\nC = A + B");
  ASSERT_TRUE(SolveSucceeded);
  // B is left unmarked, so the message may list A and C but not B.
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
