// The Print dialog's model over fake windows: how it fills its boxes, what
// clicks do, and the job it runs on recording print targets.
#include "windows/dialogs/print/print_dialog_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/distributable_switches.h"
#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/model_status.h"
#include "core/print_choices.h"
#include "core/program_flags.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_print_page.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/dialogs/print/print_windows.h"

namespace zol {
namespace {

using test::PrintedWindows;

// Holds the fakes as members, so each test starts with new ones. Tests set globals and fakes
// first, then open a model, as Activate reads them to fill the boxes; after Run they compare
// PrintedWindows, the print record and the macro lines.
class PrintDialogTest : public ::testing::Test {
 public:
  test::ShownWindows places;
  test::PrintingEquations equations;
  test::PrintingFormatted formatted;
  test::PrintingSolution solution;
  test::PrintingResiduals residuals;
  test::PrintingPlots plots;
  test::PrintingReport report;
  test::PrintingDiagram diagram;
  test::PrintingParametric parametric;
  test::PrintingLookup lookup;
  test::PrintingArrays arrays;
  test::PrintingIntegral integral;
  test::HotWireCheck hotWire;
  test::InstalledPrinter printer;
  test::RecordedPrint record;
  // Bound to record, which therefore must be declared before it.
  test::RecordingPrintTargets targets{record};
  test::RecordedMacroLines recorded;

  void SetUp() override {
    // The list lives outside the fixture and would otherwise still hold what the previous test
    // printed.
    PrintedWindows().clear();
    TableEventHandlers().Set(&hotWire);
    // The windows of the four table kinds are not registered here; a test that prints tables sets
    // them itself.
    SetWindow<EquationsWindow>(&equations);
    SetWindow<FormattedEquationsWindow>(&formatted);
    SetWindow<SolutionWindow>(&solution);
    SetWindow<ResidualsWindow>(&residuals);
    SetWindow<PlotWindow>(&plots);
    SetWindow<ReportWindow>(&report);
    SetWindow<DiagramWindow>(&diagram);
  }
  // The registered windows and the event handler are members of this fixture. The global pointers
  // to them are cleared here, before the members are destroyed, and the tables are destroyed so
  // that the next test begins with none.
  void TearDown() override {
    for (int kind : {ParametricKind, LookupKind, ArraysKind, IntegralKind})
      DestroyTableWindow(kind);
    WindowTable.fill(nullptr);
    TableEventHandlers().Set(nullptr);
  }

  // The first Print after New: a solved model; the Equations and Solution
  // windows shown, the Formatted Equations window hidden; a shown Parametric
  // window of two tables on tab 2, a hidden Lookup window of one table;
  // four plots; an empty report and diagram.
  void FirstPrintAfterNew() {
    SolveSucceeded = true;
    // The numbers are those PrintWindowChoice also uses: 1 for Equations, 2 for Solution and 4 for
    // Parametric.
    places.shown = {1, 2, 4};
    const std::int32_t x = test::AddMainVariable("x");
    test::MakeParametricTable(3, {static_cast<SmallInt>(x)}, "T1");
    // Tab indexes start at 0, so this is the second tab. Only one of the two tables is then
    // chosen, which makes the Parametric box grey.
    test::MakeParametricTable(3, {static_cast<SmallInt>(x)}, "T2").TabIndex = 1;
    test::MakeLookupTable(2, 2, "L1");
    SetWindow<ParametricTableWindow>(&parametric);
    SetWindow<LookupTableWindow>(&lookup);
    // The second plot has no name, so a list of plots has to make one up for it.
    plots.Make({"Pressure", "", "Flow", "Head"});
    diagram.content = false;
  }

  // Box states as one letter each, in printing order: d disabled, o
  // unchecked, x checked, g grey.
  static std::string States(const PrintDialogModel& model) {
    std::string states;
    // A disabled box gives d whatever its state. Otherwise the state is the index into the text:
    // unchecked 0, checked 1, grey 2.
    for (const PrintBoxFacts& box : model.Boxes) states += !box.Enabled ? 'd' : "oxg"[box.State];
    return states;
  }

  // Runs Print (or Preview) with the boxes given as for States.
  bool Run(PrintDialogModel& model, bool preview = false) { return model.Run(preview); }

  // A model as the user sees it on opening. What a test wants the boxes to follow must be set
  // before this call.
  static PrintDialogModel Opened() {
    PrintDialogModel model;
    model.Activate();
    return model;
  }

  std::vector<std::string> Alerts() const {
    std::vector<std::string> texts;
    for (const auto& alert : test::CurrentFakeUI->alerts) texts.push_back(alert.text);
    return texts;
  }
};

// One row of the table below: a change to the first-Print situation and the boxes expected from
// it.
struct FillCase {
  const char* name;
  // Runs after FirstPrintAfterNew, so a case states only what differs from it.
  std::function<void(PrintDialogTest&)> setup;
  const char* states;  // Diagram Equ For Sol Arr Res Par Look Plots Report Int
  const char* integralCaption = "Integral Tables";
};

// googletest finds this by the argument's type and prints the case name on a failure, not the raw
// bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class PrintDialogFill : public PrintDialogTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PrintDialogFill, BoxesFollowTheModelAndTheLastChoice) {
  FirstPrintAfterNew();
  // The change must come before Opened, as the boxes are filled there.
  GetParam().setup(*this);
  const PrintDialogModel model = Opened();
  EXPECT_EQ(States(model), GetParam().states);
  EXPECT_EQ(model.Boxes[PrintIntegralBox].Caption, GetParam().integralCaption);
}

// In the first case, "dxoxdogoxdd", the diagram, arrays, report and integral boxes are disabled
// for want of content, Equations, Solution and Plots are checked, Parametric is grey, and the
// hidden Formatted, Residuals and Lookup windows are unchecked.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintDialogFill,
    ::testing::Values(FillCase{"FirstPrintAfterNew", [](PrintDialogTest&) {}, "dxoxdogoxdd"},
                      FillCase{"NeverSolved",
                               [](PrintDialogTest& t) {
                                 // With neither a solution nor a shown Solution window, the
                                 // Solution, Arrays and Residuals boxes are disabled. In the next
                                 // case the Solution window is still shown, and the boxes come out
                                 // as after a solve.
                                 SolveSucceeded = false;
                                 t.places.shown = {1, 4};
                               },
                               "dxodddgoxdd"},
                      FillCase{"NeverSolvedSolutionShown",
                               [](PrintDialogTest&) { SolveSucceeded = false; }, "dxoxdogoxdd"},
                      FillCase{"LaterPrint",
                               [](PrintDialogTest&) {
                                 // Choices remembered from an earlier print win over what is
                                 // shown: Equations, Parametric and Plots are off although their
                                 // windows or plots are there, and two hidden windows are on.
                                 PrintWindowChoice[1] = 0;
                                 PrintWindowChoice[3] = 1;
                                 PrintWindowChoice[4] = 0;
                                 PrintWindowChoice[5] = 1;
                                 PrintWindowChoice[9] = 0;
                               },
                               "doxxdxooodd"},
                      FillCase{"IntegralRunsAndAReport",
                               [](PrintDialogTest& t) {
                                 // With run tabs and a report text present, both boxes become
                                 // enabled and checked, and the Integral box names the run.
                                 test::MakeIntegralRunTabs();
                                 t.report.text = "Pump report";
                               },
                               "dxoxdogoxxx", "Integral Table (Run 3)"},
                      FillCase{"DistributableSwitchesOff",
                               [](PrintDialogTest& t) {
                                 test::MakeIntegralRunTabs();
                                 t.report.text = "Pump report";
                                 TableNR[ArraysKind] = 2;
                                 TableNC[ArraysKind] = 2;
                                 NewTable(ArraysKind);
                                 // The report, arrays table and integral runs made above would
                                 // enable their boxes. In this mode the switches turned off below
                                 // disable them again, along with Equations and Lookup; the other
                                 // boxes stay as they were.
                                 DistributableMode = true;
                                 ModelSwitches.EquationsVisible = false;
                                 ModelSwitches.Report = false;
                                 ModelSwitches.Lookup = false;
                                 ModelSwitches.ArraysIntegral = false;
                               },
                               "ddoxdogdxdd"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintDialogTest, PlotsClickOpensTheSelectionWhenThereAreSeveral) {
  FirstPrintAfterNew();
  PrintDialogModel model = Opened();
  std::vector<std::string> listed;
  // The callback stands in for the selection list. The four plots start chosen, so toggling items
  // 0 and 2 leaves the second and fourth, and a partly chosen set shows as grey.
  model.Click(PrintPlotsBox, [&listed](PrintSelection& selection) {
    EXPECT_EQ(selection.Caption, "Select Plots to print");
    listed = selection.Items;
    selection.Toggle(0);
    selection.Toggle(2);
    selection.Ok();
  });
  EXPECT_EQ(listed, (std::vector<std::string>{"Pressure", "Plot 2", "Flow", "Head"}));
  EXPECT_EQ(model.Boxes[PrintPlotsBox].State, BoxGrey);
  EXPECT_EQ(plots.flags, (std::vector<bool>{false, true, false, true}));

  // One plot: the click toggles its flag, without a list.
  plots.Make({"Only"});
  bool opened = false;
  // Passed where no list is expected; the flag checked at the end covers the clicks on the single
  // plot and on the Solution box.
  const auto none = [&opened](PrintSelection&) { opened = true; };
  model.Click(PrintPlotsBox, none);
  // The box was grey from the earlier selection; the click makes it checked and sets the plot's
  // flag with it.
  EXPECT_EQ(model.Boxes[PrintPlotsBox].State, BoxChecked);
  EXPECT_TRUE(plots.flags[0]);
  model.Click(PrintPlotsBox, none);
  EXPECT_EQ(model.Boxes[PrintPlotsBox].State, BoxUnchecked);
  EXPECT_FALSE(plots.flags[0]);

  // Without a solution the Solution box ignores clicks.
  SolveSucceeded = false;
  const PrintBoxState before = model.Boxes[PrintSolutionBox].State;
  model.Click(PrintSolutionBox, none);
  EXPECT_EQ(model.Boxes[PrintSolutionBox].State, before);
  EXPECT_FALSE(opened);
}

TEST_F(PrintDialogTest, PrintsTheChosenWindowsInOrderAndRecordsTheLine) {
  FirstPrintAfterNew();
  MacroRecording = true;
  PrintDialogModel model = Opened();
  // Equations, one Solution tab and Parametric table 1.
  for (auto& record : TableLists[ParametricKind]) record->PrintSelected = false;
  TableLists[ParametricKind][0]->PrintSelected = true;
  // A grey box prints only the tables whose PrintSelected flag is set, here table 1 of the two.
  model.Boxes[PrintParametricBox].State = BoxGrey;
  model.Boxes[PrintLookupBox].State = BoxUnchecked;
  model.Boxes[PrintPlotsBox].State = BoxUnchecked;
  EXPECT_TRUE(Run(model));
  // The p and l parts are the page and line where each window starts. The three follow one another
  // on page 1, two lines apart.
  EXPECT_EQ(PrintedWindows(), (std::vector<std::string>{"equations p1 l4", "solution 0 p1 l6",
                                                        "parametric 1 p1 l8"}));
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"PRINT  Equ Sol PAR1"});
  // The three windows share one job, begun and ended once.
  EXPECT_EQ(record.Jobs, 1);
  EXPECT_EQ(record.Ended, 1);
  EXPECT_FALSE(Printing);
  EXPECT_FALSE(PrintingActive);
  // Asks for the boxes to be filled anew at the next opening; a preview leaves this false.
  EXPECT_TRUE(model.doReset);
  // Printed windows are chosen next time, the others not.
  for (int n : {1, 2, 4}) EXPECT_EQ(PrintWindowChoice[static_cast<std::size_t>(n)], 1) << n;
  // Windows left out are stored as 0, even those that were merely unchecked or disabled, so the
  // next opening does not choose them by being shown.
  for (int n : {3, 5, 6, 7, 8, 9, 10, 12})
    EXPECT_EQ(PrintWindowChoice[static_cast<std::size_t>(n)], 0) << n;
}

TEST_F(PrintDialogTest, OnlyTheChosenPlotsPrintEachAfterItsCurves) {
  FirstPrintAfterNew();
  MacroRecording = true;
  // Printing goes through other plots, and the user's current plot must be the same afterwards.
  plots.current = 3;
  PrintDialogModel model = Opened();
  model.Click(PrintPlotsBox, [](PrintSelection& selection) {
    // The list counts from 0 and the printed names from 1: taking out items 0 and 2 leaves plots 2
    // and 4.
    selection.Toggle(0), selection.Toggle(2), selection.Ok();
  });
  for (PrintBox box : {PrintEquationsBox, PrintSolutionBox, PrintParametricBox})
    model.Boxes[box].State = BoxUnchecked;
  Run(model);
  // The hot wire handler is called before each plot, not once for the job.
  EXPECT_EQ(PrintedWindows(),
            (std::vector<std::string>{"hot wire", "plot 2 p1 l4", "hot wire", "plot 4 p1 l6"}));
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"PRINT  PLOT2 PLOT4"});
  EXPECT_EQ(plots.current, 3);
}

TEST_F(PrintDialogTest, PageBreaksStartEachLaterWindowOnANewPage) {
  FirstPrintAfterNew();
  PrintDialogModel model = Opened();
  model.Boxes[PrintParametricBox].State = BoxUnchecked;
  model.Boxes[PrintPlotsBox].State = BoxUnchecked;
  model.PageBreaksChecked = true;
  Run(model);
  EXPECT_EQ(PrintedWindows(), (std::vector<std::string>{"equations p1 l4", "solution 0 p2 l5"}));
  // The choice is kept in the global as well as in the model.
  EXPECT_TRUE(PageBreaks);
}

TEST_F(PrintDialogTest, ABadRangeKeepsTheDialogOpenAndPrintsNothing) {
  FirstPrintAfterNew();
  PrintDialogModel model = Opened();
  model.AllPagesChosen = false;
  model.PageRangeEdit = "1-x";
  // False tells the caller to keep the dialog open, so the range can be corrected.
  EXPECT_FALSE(Run(model));
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_NE(Alerts()[0].find("Illegal character x was encountered while evaluating the page range"),
            std::string::npos);
  // The range is checked before the printer is started, so no job has to be ended.
  EXPECT_EQ(record.Jobs, 0);
  EXPECT_TRUE(PrintedWindows().empty());
  // The error state used to report the bad range is cleared again; left set, it would pass for an
  // error of later work.
  EXPECT_EQ(ErrorState, 0);
}

TEST_F(PrintDialogTest, AbortSkipsTheRemainingWindows) {
  struct AbortAfterFirst : PrintProgress {
    int polls = 0;
    // Answers no to the first two polls and yes from the third on, which is late enough for
    // Equations to print and early enough to stop the Solution window.
    bool Aborted() override { return ++polls > 2; }
  } progress;
  PrintProgressWindow().Set(&progress);
  FirstPrintAfterNew();
  PrintDialogModel model = Opened();
  // An aborted print still counts as done and closes the dialog; only the Aborted member tells it
  // apart.
  EXPECT_TRUE(Run(model));
  // The progress object is local to this test, so the global pointer must be taken off before it
  // goes out of scope.
  PrintProgressWindow().Set(nullptr);
  EXPECT_EQ(PrintedWindows(), std::vector<std::string>{"equations p1 l4"});
  EXPECT_TRUE(model.Aborted);
  // The started job is ended even when windows are skipped.
  EXPECT_EQ(record.Ended, 1);
  EXPECT_FALSE(PrintingActive);
}

TEST_F(PrintDialogTest, APrinterThatFailsToStartShowsTheMessage) {
  FirstPrintAfterNew();
  record.FailBegin = true;
  PrintDialogModel model = Opened();
  Run(model);
  EXPECT_EQ(Alerts(),
            std::vector<std::string>{
                "Printer exception encountered.  Please check the printer and try again."});
  // The flags must be cleared on this path too, though the job never began; otherwise the program
  // would go on believing that it is printing.
  EXPECT_FALSE(Printing);
  EXPECT_FALSE(PrintingActive);
  EXPECT_TRUE(PrintedWindows().empty());
}

TEST_F(PrintDialogTest, TheReportBoxRefreshesTheLiveFields) {
  report.text = "Pump report";
  PrintDialogModel model = Opened();
  // Opening refreshes the fields once, for a report box that comes up checked.
  EXPECT_EQ(report.refreshes, 1);
  model.Click(PrintReportBox, {});
  EXPECT_EQ(model.Boxes[PrintReportBox].State, BoxUnchecked);
  model.Click(PrintReportBox, {});
  // Of the two clicks, off and on again, only one refreshes.
  EXPECT_EQ(report.refreshes, 2);
  Run(model);
  EXPECT_EQ(PrintedWindows(), std::vector<std::string>{"report p1 l5"});
}

// A preview shows the pages one by one and obeys PreviewAction after each. It returns false so
// that the dialog stays, and a following Print uses the boxes as they are then.
TEST_F(PrintDialogTest, PreviewBackRerunsAndPrintRepeatsThePreviewedChoice) {
  // A five-page Equations text.
  struct LongEquations : EquationsWindow {
    void Print() override {
      for (int page = 1; page <= 5; ++page) {
        JobPage().Text(PrintLeftMargin, CurrentLineY(), "page " + std::to_string(page), {});
        // Not after the fifth page, which would leave an empty sixth.
        if (page < 5) PrintNewPage();
      }
    }
  } longText;
  FirstPrintAfterNew();
  // Takes the place of the fixture's one-line Equations window for this test.
  SetWindow<EquationsWindow>(&longText);
  MacroRecording = true;
  PrintDialogModel model = Opened();
  model.Boxes[PrintParametricBox].State = BoxUnchecked;
  model.Boxes[PrintPlotsBox].State = BoxUnchecked;
  std::vector<bool> lastPage;
  bool backed = false;
  record.OnShow = [&] {
    lastPage.push_back(PreviewAtLastPage);
    // The flag allows a single Back. Page 3 comes up again after it, and without the flag the
    // preview would go between 2 and 3 for ever.
    if (PageNumber == 3 && !backed) {
      backed = true;
      PreviewAction = PreviewBack;
    } else {
      PreviewAction = PreviewNext;
    }
  };
  EXPECT_FALSE(Run(model, true));
  // Back on page 3 shows page 2 again, and then the pages run on to 5. The Solution window fits on
  // page 5, so it adds none.
  EXPECT_EQ(record.Shown, (std::vector<int>{1, 2, 3, 2, 3, 4, 5}));
  EXPECT_EQ(lastPage, (std::vector<bool>{false, false, false, false, false, false, true}));
  EXPECT_FALSE(model.doReset);
  // A preview is no print, so nothing goes into the macro.
  EXPECT_TRUE(recorded.lines.empty());

  // The boxes stay as previewed; Print prints them.
  model.Boxes[PrintSolutionBox].State = BoxUnchecked;
  model.Activate();
  // Activate would otherwise check this box again, as the Solution window is shown; with doReset
  // false it leaves the boxes alone.
  EXPECT_EQ(model.Boxes[PrintSolutionBox].State, BoxUnchecked);
  EXPECT_TRUE(Run(model));
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"PRINT  Equ"});
  model.Cancel();
  EXPECT_TRUE(model.doReset);
}

// Only the boxes named are checked (the others unchecked).
void CheckOnly(PrintDialogModel& model, std::initializer_list<PrintBox> boxes) {
  // Sets the states directly and not through Click, so no selection list opens. The flags of
  // single plots, tables and hot areas stay as they were, and so does Enabled.
  for (PrintBoxFacts& box : model.Boxes) box.State = BoxUnchecked;
  for (PrintBox box : boxes) model.Boxes[box].State = BoxChecked;
}

// The Diagram box follows its hot areas; the diagram fills the page when
// nothing else prints, and each chosen hot area starts a new page.
TEST_F(PrintDialogTest, TheDiagramAndItsHotAreas) {
  FirstPrintAfterNew();
  MacroRecording = true;
  diagram.content = true;
  diagram.areas = {"Pump", "Valve"};
  diagram.areaFlags = {true, false};
  places.shown.insert(7);
  PrintDialogModel model = Opened();
  // Opening the dialog sets the diagram's own flag, because window 7 is among those shown.
  EXPECT_TRUE(diagram.doPrint) << "a shown diagram is chosen";
  EXPECT_EQ(model.Boxes[PrintDiagramBox].State, BoxGrey) << "one hot area left out";
  diagram.areaFlags = {true, true};
  EXPECT_EQ(Opened().Boxes[PrintDiagramBox].State, BoxChecked);

  struct Case {
    const char* name;
    std::vector<bool> areaFlags;
    std::vector<PrintBox> others;
    std::vector<std::string> printed;
  };
  // The cases share one model, so each sets its boxes and hot areas again. "whole" marks a diagram
  // that fills the page: it does so alone, but not beside Equations or with hot areas of its own.
  for (const Case& c :
       {Case{"alone", {false, false}, {}, {"diagram 0 whole p1 l4"}},
        Case{"with a grey Arrays box", {false, false}, {PrintArraysBox}, {"diagram 0 whole p1 l4"}},
        Case{"with Equations",
             {false, false},
             {PrintEquationsBox},
             {"diagram 0 p1 l4", "equations p1 l6"}},
        Case{"with hot areas",
             {true, true},
             {},
             {"diagram 0 p1 l4", "diagram 1 p2 l5", "diagram 2 p3 l5"}}}) {
    // Both lists grow from run to run, so they are emptied for each case.
    PrintedWindows().clear();
    recorded.lines.clear();
    diagram.areaFlags = c.areaFlags;
    CheckOnly(model, {PrintDiagramBox});
    for (PrintBox box : c.others) model.Boxes[box].State = BoxChecked;
    // No arrays table exists here. The box is enabled and grey with nothing behind it, and must
    // not stop the diagram from filling the page.
    if (!c.others.empty() && c.others[0] == PrintArraysBox) {
      model.Boxes[PrintArraysBox].Enabled = true;
      model.Boxes[PrintArraysBox].State = BoxGrey;
    }
    EXPECT_TRUE(Run(model)) << c.name;
    EXPECT_EQ(PrintedWindows(), c.printed) << c.name;
    ASSERT_EQ(recorded.lines.size(), 1u) << c.name;
    // "PRINT  Diag" is 11 characters with its two spaces. Only this start is compared, since
    // further words may follow it.
    EXPECT_EQ(recorded.lines[0].substr(0, 11), "PRINT  Diag") << c.name;
  }

  // Cancel in the preview stops the hot areas still to come.
  PrintedWindows().clear();
  CheckOnly(model, {PrintDiagramBox});
  // Cancels at the first page shown. The last case left both hot areas chosen, so two more pages
  // were still to come.
  record.OnShow = [] { PreviewAction = PreviewCancel; };
  Run(model, true);
  EXPECT_EQ(PrintedWindows(), std::vector<std::string>{"diagram 0 p1 l4"});
  EXPECT_TRUE(model.Aborted);

  // Hot areas chosen without the main window are remembered by the box.
  places.shown.erase(7);
  diagram.doPrint = false;
  diagram.areaFlags = {false, true};
  // Grey because one area is chosen while the diagram itself and the other area are not; with no
  // area chosen either, the box below is unchecked.
  EXPECT_EQ(Opened().Boxes[PrintDiagramBox].State, BoxGrey);
  diagram.areaFlags = {false, false};
  EXPECT_EQ(Opened().Boxes[PrintDiagramBox].State, BoxUnchecked);
}

// Each kind of window adds its word to the recorded line, tables with their
// numbers.
TEST_F(PrintDialogTest, EveryWindowRecordsItsWord) {
  FirstPrintAfterNew();
  MacroRecording = true;
  // The size must be set before NewTable makes the table.
  TableNR[ArraysKind] = 2;
  TableNC[ArraysKind] = 2;
  NewTable(ArraysKind);
  test::MakeIntegralRunTabs();
  SetWindow<ArraysTableWindow>(&arrays);
  SetWindow<IntegralTableWindow>(&integral);
  PrintDialogModel model = Opened();
  // Clears the boxes that opening had checked, so the line holds these four words alone.
  CheckOnly(model, {PrintFormattedBox, PrintArraysBox, PrintLookupBox, PrintIntegralBox});
  // The flags decide which table numbers are printed and recorded: the first of each kind gives
  // Arr1 and LOOK1. The Integral window is recorded without a number.
  TableLists[ArraysKind][0]->PrintSelected = true;
  TableLists[LookupKind][0]->PrintSelected = true;
  EXPECT_TRUE(Run(model));
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"PRINT  For Arr1 LOOK1 Int"});
  EXPECT_EQ(PrintedWindows().size(), 4u);
}

// A Solution window whose tab strip is hidden prints its first tab only:
// flags kept for later tabs are cleared; a shown strip keeps them.
TEST_F(PrintDialogTest, AHiddenSolutionStripClearsTheLaterTabs) {
  FirstPrintAfterNew();
  PrintDialogModel hidden = Opened();
  // With the strip hidden, the first tab is chosen and a flag left on a later one is dropped; the
  // user could not see that tab to leave it out.
  EXPECT_TRUE(solution.first);
  EXPECT_FALSE(solution.laterFlags);
  EXPECT_EQ(hidden.Boxes[PrintSolutionBox].State, BoxChecked);

  solution.laterFlags = true;
  // The third member is the tab's print flag. Main and Pump are chosen and Fan is not, so the box
  // is grey.
  solution.tabs = {{0, "Main", true}, {1, "Pump", true}, {2, "Fan", false}};
  PrintDialogModel shown = Opened();
  EXPECT_TRUE(solution.laterFlags);
  EXPECT_EQ(shown.Boxes[PrintSolutionBox].State, BoxGrey);
}

}  // namespace
}  // namespace zol
