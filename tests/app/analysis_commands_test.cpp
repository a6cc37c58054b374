// The Min/Max and uncertainty commands around their dialogs, without any
// window toolkit: stand-ins answer the dialogs through the dialogs' models,
// and record what the commands ask of the main window.  The recorded macro
// lines replay through the macro commands to the same results.
#include "app/analysis_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "compiler/minmax_dialog_handler.h"
#include "compiler/uncertainty_propagation.h"
#include "core/equations_text.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/windows/diagram_window.h"
#include "solver/minmax_settings.h"
#include "solver/single_unknown.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/macros/macro_test_support.h"
#include "tests/app/recording_calculate_windows.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"
#include "core/folders.h"
#include "tests/support/units_table.h"
#include "tests/tables/table_fixture.h"
#include "windows/dialogs/minmax/minmax_dialog.h"
#include "windows/dialogs/uncertainty/uncertainty_dialog.h"

namespace zol {
namespace {

using test::RecordingWindows;

// The dialogs answered by their models: each test says what the user does.
struct ModelDialogs : AnalysisDialogs {
  // A test must set the callback for a dialog it expects to open, because calling an empty
  // std::function throws. A true result means that the user accepted the dialog.
  std::function<bool(UncertForm&)> uncertainty;
  std::function<bool(MinMaxForm&)> minMax;
  // Counts both dialogs together. A count of 0 shows that a command ended before it asked
  // anything.
  int shown = 0;
  bool ShowUncertainty(bool table) override {
    ++shown;
    UncertForm form(table);
    form.FormActivate();
    return uncertainty(form);
  }
  // A refusal goes through the form's own CancelBtnClick before false is returned, so the command
  // meets whatever state that handler leaves. ShowUncertainty returns the callback's answer
  // without such a step.
  bool ShowMinMaxTable() override {
    ++shown;
    MinMaxForm form(true);
    form.FormActivate();
    if (minMax(form)) return true;
    form.CancelBtnClick();
    return false;
  }
};

// Makes the main block current before the lookup and leaves it so. The reference is to the model's
// own record, so what a test writes through it is what the commands read. The name must exist,
// since the lookup's result is used as an index unchecked.
VariableRec& Var(const std::string& name) {
  CurrentBlock = MainBlock;
  return *MainBlock->Variable[FindVariable(name)];
}

// Replaces the whole selection: items that are not named become deselected. A name that the list
// lacks is passed over silently, so a test that depends on it should check the list's texts too.
void Select(std::vector<UncertaintyItem>& items, const std::vector<std::string>& names) {
  for (UncertaintyItem& item : items)
    item.Selected = std::find(names.begin(), names.end(), item.Text) != names.end();
}

std::vector<std::string> Texts(const std::vector<UncertaintyItem>& items) {
  std::vector<std::string> texts;
  for (const UncertaintyItem& item : items) texts.push_back(item.Text);
  return texts;
}

// The index is zero-based, as the list handlers and the vectors take it. A missing text gives -1,
// which must not be used to index a list.
std::int32_t IndexOf(const std::vector<MinMaxItem>& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Text == text) return static_cast<std::int32_t>(i);
  return -1;
}

// A calculated from L (±0.02) and W (±0.03), then OK.
bool ChooseAFromLAndW(UncertForm& form) {
  // The uncertainties go into the variable records before OKClick, so they are in place when the
  // form takes the selection. The result is false if the form wants to stay open.
  Var("L").Uncertainty = 0.02L;
  Var("W").Uncertainty = 0.03L;
  Select(form.ListBox1, {"A"});
  Select(form.ListBox2, {"L", "W"});
  return form.OKClick() == UncertForm::OKOutcome::Close;
}

TEST(AnalysisCommands, UncertaintyPropagationAroundItsDialog) {
  EquationsText = "L = 2\r\nW = 3\r\nA = L*W";
  // Set beforehand so that the check after the command proves the flag was cleared, not merely
  // that it was never set.
  MinMaxActive = true;
  ModelDialogs dialogs;
  // These checks run while the dialog is open, so they see the model after the command's set-up
  // but before OK is handled.
  dialogs.uncertainty = [](UncertForm& form) {
    EXPECT_EQ(form.HelpContext, 203);
    EXPECT_FALSE(form.Table);
    // Set up, not solved: the dialog's own pass marks A red.
    EXPECT_FALSE(SolveSucceeded);
    EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Texts(form.ListBox2), (std::vector<std::string>{"L", "W"}));
    return ChooseAFromLAndW(form);
  };
  RecordingWindows windows;
  test::RecordedMacroLines recorded;
  // Recording is on just around the command, which keeps the set-up and the later replay out of
  // the recorded lines.
  MacroRecording = true;
  UncertaintyArrangingWindows(windows, dialogs);
  MacroRecording = false;
  EXPECT_EQ(dialogs.shown, 1);
  EXPECT_FALSE(MinMaxActive);
  EXPECT_EQ(ErrorState, 0);
  // With A = L*W, the parts are 3*0.02 = 0.06 and 2*0.03 = 0.06, and the square root of 0.0036 +
  // 0.0036 is 0.0848528.
  EXPECT_NEAR(Var("A").Uncertainty, 0.0848528137L, 1E-9);
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n) EXPECT_EQ(MainBlock->Variable[n]->UCXTra, 0);
  for (const char* step :
       {"hide 5", "hide 2", "close Residuals", "hide 8", "caption Solution", "front 2"})
    EXPECT_TRUE(windows.Did(step)) << step;
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"UNCERTAINTY A, L=A0.02, W=A0.03"}));

  // The line replays to the same uncertainty.
  Var("A").Uncertainty = UnsetValue;
  // The inputs' uncertainties are unset as well as the result, so the replay has to take 0.02 and
  // 0.03 from the recorded line and cannot pass on values left in the model.
  Var("L").Uncertainty = Var("W").Uncertainty = UnsetValue;
  test::TempFolder folder;
  test::RunMacroText(folder, recorded.lines[0] + "\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_NEAR(Var("A").Uncertainty, 0.0848528137L, 1E-9);
}

// After the propagation the model's "$EXPORT" and "$COPYTOLOOKUP" lines run
// on the results, and the guesses that "$UPDATE" asks for follow them.
TEST(AnalysisCommands, UncertaintyRunsTheDirectivesAfterItsDialog) {
  test::TempFolder folder;
  // The $EXPORT line names its file without a folder, so the current folder must be the temporary
  // one for the file to be found there below.
  CurrentFolder = folder.Text();
  EquationsText =
      "L = 2\r\nW = 3\r\nA = L*W\r\nB = A + 1\r\n$UPDATE\r\n$EXPORT 'out.csv' A\r\n"
      "$COPYTOLOOKUP /T Results 'A' 1 A";
  ModelDialogs dialogs;
  dialogs.uncertainty = ChooseAFromLAndW;
  RecordingWindows windows;
  UncertaintyArrangingWindows(windows, dialogs);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(test::ReadFileBytes(folder.Path() / "out.csv"), "6.00000000E+00\r\n");
  ASSERT_NE(TableWindows[LookupKind], nullptr);
  EXPECT_EQ(TableWindows[LookupKind]->theDataLink(1)->Data[1], 6);
  // B is A + 1 = 6 + 1 = 7, so the guess must have been taken from the solved values.
  EXPECT_EQ(Var("B").Guess, 7);
}

TEST(AnalysisCommands, UncertaintyEndsOnAnUnbalancedModel) {
  // W has no equation, which leaves three variables for two equations. The callback would accept
  // the dialog, so a count of 0 shows that the command stopped before asking.
  EquationsText = "L = 2\r\nA = L*W";
  ModelDialogs dialogs;
  dialogs.uncertainty = [](UncertForm&) { return true; };
  RecordingWindows windows;
  UncertaintyArrangingWindows(windows, dialogs);
  EXPECT_EQ(dialogs.shown, 0);
  EXPECT_FALSE(UncertaintyActive);
}

class AnalysisTable : public ::testing::Test {
 protected:
  // Checks the equations first, because the column names are looked up in the resulting model. The
  // table has three rows named "Table 1", and the values of `first` fill its first column from row
  // 1 down; more than three values would not fit.
  TableForm& Model(const std::vector<std::string>& lines, const std::vector<std::string>& columns,
                   const std::vector<Extended>& first) {
    test::CheckLines(lines);
    EXPECT_EQ(ErrorState, 0);
    std::vector<SmallInt> vars;
    for (const auto& name : columns) vars.push_back(static_cast<SmallInt>(FindVariable(name)));
    TableForm& table = test::MakeParametricTable(3, vars, "Table 1");
    for (size_t r = 0; r < first.size(); ++r)
      table.SetmyCell(0, first[r], ParametricKind, static_cast<std::int32_t>(r) + 1, 1, 1);
    // The run range covers the three rows. The dialog shows it as its first and last row, which
    // the uncertainty test packs into one number: 1 * 10 + 3 = 13.
    FirstRun = 1;
    LastRun = 3;
    return table;
  }
  std::vector<std::string> CellTexts(TableForm& table, std::int32_t column) {
    std::vector<std::string> texts;
    for (std::int32_t r = 1; r <= 3; ++r) texts.push_back(test::CellText(table, r, column));
    return texts;
  }
  RecordingWindows windows;
  ModelDialogs dialogs;
};

TEST_F(AnalysisTable, UncertaintyPropagationTable) {
  // W is fixed at 3, so L = 2, 3, 4 gives A = 6, 9, 12. The uncertainty of A is 3 * 0.02 = 0.06 in
  // each row, whatever L is.
  TableForm& table = Model({"W = 3", "A = L*W"}, {"L", "A"}, {2, 3, 4});
  dialogs.uncertainty = [](UncertForm& form) {
    EXPECT_EQ(form.HelpContext, 204);
    EXPECT_EQ(form.SpinFirst * 10 + form.SpinLast, 13);
    EXPECT_EQ(form.TableIDBox, (std::vector<std::string>{"Table 1"}));
    EXPECT_FALSE(form.IncludeVisible);
    EXPECT_EQ(Texts(form.ListBox1), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Texts(form.ListBox2).front(), "L");
    Var("L").Uncertainty = 0.02L;
    Select(form.ListBox1, {"A"});
    Select(form.ListBox2, {"L"});
    return form.OKClick() == UncertForm::OKOutcome::Close;
  };
  UncertaintyTableArrangingWindows(windows, dialogs);
  EXPECT_EQ(ErrorState, 0);
  // The literals are split after \xB1 because a hex escape takes in all hex digits that follow,
  // and the 0 of 0.06 would become part of it.
  EXPECT_EQ(CellTexts(table, 2), (std::vector<std::string>{"6\xB1"
                                                           "0.06",
                                                           "9\xB1"
                                                           "0.06",
                                                           "12\xB1"
                                                           "0.06"}));
  EXPECT_TRUE(UncertaintyTableRun);

  // The accepted run above left UncertaintyTableRun set, so this cancelled second run shows that a
  // refusal clears it.
  dialogs.uncertainty = [](UncertForm&) { return false; };
  UncertaintyTableArrangingWindows(windows, dialogs);
  EXPECT_FALSE(UncertaintyActive);
  EXPECT_FALSE(UncertaintyTableRun);
}

TEST_F(AnalysisTable, MinMaxTableRunsEachRowAndReplays) {
  // The square is smallest where x equals a, so the rows with a = 1, 2, 3 must end with x = 1, 2,
  // 3.
  TableForm& table = Model({"f = (x - a)^2"}, {"a", "x", "f"}, {1, 2, 3});
  dialogs.minMax = [](MinMaxForm& form) {
    EXPECT_EQ(form.Caption, "Minimize or Maximize Table  Table 1");
    EXPECT_EQ(form.HelpContext, 47);
    // The bounds 0 and 5 enclose the minimum of all three rows, so one pair serves the whole
    // table.
    Var("x").Lower = 0;
    Var("x").Upper = 5;
    form.ListBox1Click(IndexOf(form.ListBox1, "f"));
    form.ListBox2Click(IndexOf(form.ListBox2, "x"));
    form.AlgorithmClick(GoldenSectionMethod);
    return form.OKBtnClick() == MinMaxForm::OKOutcome::Close;
  };
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  MinMaxTableArrangingWindows(windows, dialogs);
  MacroRecording = false;
  ASSERT_EQ(dialogs.shown, 1);
  // Reads the column afresh at each call, so the same lambda serves before and after the replay.
  // Data counts from 1 while the returned vector counts from 0.
  const auto x = [&table] {
    std::vector<Extended> values;
    for (std::int32_t r = 1; r <= 3; ++r) values.push_back(test::TableColumn(table, 2).Data[r]);
    return values;
  };
  for (int r = 0; r < 3; ++r) EXPECT_NEAR(x()[r], r + 1, 1E-4L) << r;
  ASSERT_EQ(recorded.lines,
            (std::vector<std::string>{
                "MINIMIZETABLE  /Method=Golden /Table='Table 1'  /Rows=1..3  f x"}));

  // Clears the first run's results, so that the values checked after the replay must come from the
  // replay.
  for (std::int32_t r = 1; r <= 3; ++r) test::TableColumn(table, 2).Data[r] = UnsetValue;
  test::TempFolder folder;
  test::RunMacroText(folder, recorded.lines[0] + "\n");
  EXPECT_EQ(ErrorState, 0);
  for (int r = 0; r < 3; ++r) EXPECT_NEAR(x()[r], r + 1, 1E-4L) << r;
}

// The unit warnings follow the runs as after Solve Table: unit problems
// first, else the units that were set automatically.
TEST_F(AnalysisTable, MinMaxTableWarnsOfUnits) {
  struct Case {
    const char* aUnits;
    const char* xUnits;
    const char* bUnits;
    std::string warning;
  };
  // g takes b's units automatically; x - a cannot subtract seconds from metres.
  test::LoadShippedUnitsTable();
  // The cases go from no units, through units that g can take over, to a conflict. In the last one
  // b still has units for g to take, yet just the unit problem warning is expected, which checks
  // that it goes first.
  for (const Case& c : {Case{"", "", "", ""},
                        Case{"", "", "m",
                             "Units have been set automatically for some variables.  Check the "
                             "units for: g "},
                        Case{"m", "s", "m", GetMessageText(WarnUnitProblems)}}) {
    Model({"f = (x - a)^2", "b = 2", "g = b + 0"}, {"a", "x", "f"}, {1, 2, 3});
    // Units are set after Model has built the equations anew, because they belong to the records
    // of that model.
    Var("a").Units = c.aUnits;
    Var("x").Units = c.xUnits;
    Var("b").Units = c.bUnits;
    dialogs.minMax = [](MinMaxForm& form) {
      Var("x").Lower = 0;
      Var("x").Upper = 5;
      form.ListBox1Click(IndexOf(form.ListBox1, "f"));
      form.ListBox2[IndexOf(form.ListBox2, "x")].Selected = true;
      form.AlgorithmClick(GoldenSectionMethod);
      return form.OKBtnClick() == MinMaxForm::OKOutcome::Close;
    };
    // The alerts are shared by the cases, so without this a warning from the case before would be
    // counted again.
    test::FakeUI().alerts.clear();
    MinMaxTableArrangingWindows(windows, dialogs);
    EXPECT_EQ(ErrorState, 0) << c.xUnits;
    std::vector<std::string> alerts;
    for (const auto& alert : test::FakeUI().alerts) alerts.push_back(alert.text);
    // The whole list is compared, so a second warning fails the case just as a missing one does.
    EXPECT_EQ(alerts,
              c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning})
        << c.xUnits;
  }
}

// The solve step's dialog answered by its model.
struct MinMaxDialogModel : MinMaxDialogHandler {
  // The object is the installed handler for as long as it lives. Its destructor takes it out
  // again, so no pointer to a dead object remains.
  MinMaxDialogModel() { SetMinMaxDialogHandler(this); }
  ~MinMaxDialogModel() override { SetMinMaxDialogHandler(nullptr); }
  MinMaxDialogResult ChooseMinMaxSettings() override {
    MinMaxForm form(false);
    form.FormActivate();
    EXPECT_EQ(form.HelpContext, 46);
    form.ListBox1Click(IndexOf(form.ListBox1, "f"));
    form.ListBox2Click(IndexOf(form.ListBox2, "x"));
    form.AlgorithmClick(GoldenSectionMethod);
    return form.OKBtnClick() == MinMaxForm::OKOutcome::Close ? MinMaxDialogResult::Chosen
                                                             : MinMaxDialogResult::Cancelled;
  }
};

TEST(AnalysisCommands, MinMaxSolvesThroughTheDialogAndReplays) {
  EquationsText = "f = (x-0.3)^2 + 2";
  test::CheckLines({EquationsText});
  Var("x").Lower = 0;
  Var("x").Upper = 1;
  UncertaintyActive = true;
  RecordingWindows windows;
  test::RecordedMacroLines recorded;
  {
    // The handler lives just for this block, so the replay below runs without it and has to take
    // its choices from the macro line.
    MinMaxDialogModel dialog;
    MacroRecording = true;
    MinMaxArrangingWindows(windows);
    MacroRecording = false;
  }
  EXPECT_FALSE(UncertaintyActive);
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_NEAR(test::MainValue("x"), 0.3L, 1E-4L);
  // This tolerance follows from the one on x: an error of 1E-4 in x adds its square, 1E-8, to f.
  EXPECT_NEAR(test::MainValue("f"), 2, 1E-8L);
  for (const char* step : {"hide 5", "hide 2", "close Residuals", "caption Solution", "front 2"})
    EXPECT_TRUE(windows.Did(step)) << step;
  ASSERT_EQ(recorded.lines, (std::vector<std::string>{"MINIMIZE  /Method=Golden f x"}));

  // Both the method and x are moved away from the first run's results. The replay must then set
  // golden section again from the line and find 0.3 anew.
  MinMaxSettings.Method = QuadraticMethod;
  test::SetMainValue("x", 0.9L);
  test::TempFolder folder;
  test::RunMacroText(folder, recorded.lines[0] + "\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MinMaxSettings.Method, GoldenSectionMethod);
  EXPECT_NEAR(test::MainValue("x"), 0.3L, 1E-4L);
  // The line of a maximisation (as the dialog records it) finds the bound.
  test::RunMacroText(folder, "MAXIMIZE  /Method=Golden f x\n");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(MinMaxSettings.Maximize, 1);
  EXPECT_NEAR(test::MainValue("x"), 1, 1E-3L);
  // Between 0 and 1, x = 1 lies farther from 0.3: f is 0.49 + 2 = 2.49 there, against 0.09 + 2 =
  // 2.09 at x = 0.
  EXPECT_NEAR(test::MainValue("f"), 2.49L, 1E-3L);
}

// A Diagram window with value items, whose pending input may be refused.
struct ValueDiagram : DiagramWindow {
  // Registers itself as the Diagram window while it lives, so it has to be in scope when a command
  // runs.
  ValueDiagram() { SetWindow<DiagramWindow>(this); }
  ~ValueDiagram() override { SetWindow<DiagramWindow>(nullptr); }
  bool accepts = true;
  int repaints = 0;
  bool IsVisible() override { return true; }
  // A false answer is the refusal of the pending input, on which the commands must stop.
  bool UnloadHide() override { return accepts; }
  bool HasInputOrOutput() override { return true; }
  void AnimateInvalidate() override { ++repaints; }
};

// Fills in the settings that the dialog would otherwise choose, so Min/Max can run with no dialog
// handler installed. IndependentVarNos is filled from element 1. The bounds 0 and 1 enclose the
// minimum at x = 0.3.
void StoreParabolaSettings() {
  test::CheckLines({"f = (x-0.3)^2 + 2"});
  Var("x").Lower = 0;
  Var("x").Upper = 1;
  MinMaxSettings.ObjectiveVarNo = static_cast<SmallInt>(FindVariable("f"));
  MinMaxSettings.NIndependent = 1;
  MinMaxSettings.IndependentVarNos[1] = static_cast<SmallInt>(FindVariable("x"));
  MinMaxSettings.Method = GoldenSectionMethod;
}

// Started from the Diagram window (or with it in front), Min/Max keeps the
// animation's skipped summary and brings the Diagram back to the front; the
// menu clears that flag and shows the Solution window.
TEST(AnalysisCommands, MinMaxWithTheDiagramWindow) {
  for (CommandSender sender : {CommandSender::Menu, CommandSender::Diagram}) {
    const bool fromDiagram = sender == CommandSender::Diagram;
    // Stored again for each sender, so the second pass does not start from the first one's
    // solution.
    StoreParabolaSettings();
    ValueDiagram diagram;
    RecordingWindows windows;
    windows.front = fromDiagram ? DiagramWindowSlot : EquationsWindowSlot;
    // Starts as true for both senders, so the menu's run has something to clear and the Diagram's
    // run something to keep.
    SkipProgressWait = true;
    MinMaxArrangingWindows(windows, sender);
    EXPECT_TRUE(SolveSucceeded);
    EXPECT_NEAR(test::MainValue("x"), 0.3L, 1E-4L);
    EXPECT_EQ(SkipProgressWait, fromDiagram);
    EXPECT_EQ(diagram.repaints, 1);
    EXPECT_EQ(windows.Did("front 7"), fromDiagram);
    EXPECT_EQ(windows.Did("front 2"), !fromDiagram);
  }
  StoreParabolaSettings();
  ModelDialogs dialogs;
  dialogs.uncertainty = [](UncertForm&) { return false; };
  RecordingWindows windows;
  SkipProgressWait = true;
  // The Diagram's run must come before the menu's, which clears the flag. Both dialogs are
  // refused, so the flag follows the sender even when nothing is propagated.
  UncertaintyArrangingWindows(windows, dialogs, CommandSender::Diagram);
  EXPECT_TRUE(SkipProgressWait);
  UncertaintyArrangingWindows(windows, dialogs, CommandSender::Menu);
  EXPECT_FALSE(SkipProgressWait);
}

// A Diagram input that its window refuses cancels the command before
// anything is set up or asked.
TEST(AnalysisCommands, ARefusedDiagramInputCancelsTheCommand) {
  StoreParabolaSettings();
  // Differs from the minimum at 0.3, so finding 0.9 unchanged afterwards shows that no solve took
  // place.
  test::SetMainValue("x", 0.9L);
  ValueDiagram diagram;
  diagram.accepts = false;
  ModelDialogs dialogs;
  dialogs.uncertainty = [](UncertForm&) { return true; };
  RecordingWindows windows;
  MinMaxArrangingWindows(windows);
  EXPECT_FALSE(MinMaxActive);
  EXPECT_FALSE(SolveSucceeded);
  EXPECT_EQ(test::MainValue("x"), 0.9L);
  // A recorder of its own, so that its empty list speaks for the uncertainty command alone and not
  // for the Min/Max run before it.
  RecordingWindows untouched;
  UncertaintyArrangingWindows(untouched, dialogs);
  EXPECT_EQ(dialogs.shown, 0);
  EXPECT_TRUE(untouched.steps.empty());
}

}  // namespace
}  // namespace zol
