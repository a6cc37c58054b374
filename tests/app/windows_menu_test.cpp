/*
 * Checks what the Windows menu offers in a given program state and what its commands do. The tests
 * put fake windows into the window table, set the program's global flags, open the menu and
 * compare the state it returns. Commands are then run against the fakes, whose call lists show
 * which tab was chosen and whether the window came up, while a recorder collects macro lines. The
 * fakes are local objects, so each test takes them out of the table before they are destroyed.
 */
#include "app/windows_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/plots_menu.h"
#include "core/distributable_switches.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/report_window.h"
#include "tests/app/menu_fake_windows.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_windows.h"

namespace zol {
namespace {

using test::FakeLookupWindow;
using test::FakeParametricWindow;
using test::FakePlotWindow;
using test::FakeSolutionWindow;
using test::RecordedMacroLines;
using Lines = std::vector<std::string>;

std::vector<std::string> Captions(const WindowMenuItem& item) {
  std::vector<std::string> captions;
  for (const WindowSubItem& sub : item.subItems) captions.push_back(sub.caption);
  return captions;
}

// An item without a shortcut keeps its place as an empty string, so this list lines up with the
// one from Captions.
std::vector<std::string> Shortcuts(const WindowMenuItem& item) {
  std::vector<std::string> keys;
  for (const WindowSubItem& sub : item.subItems) keys.push_back(sub.shortcut);
  return keys;
}

TEST(WindowsMenu, ItemsFollowTheProgramsState) {
  // The first line of flags is the state to set up, the second the items expected from it. Rows
  // are filled by position, so a new flag has to be added at the same place in every row.
  struct Row {
    const char* what;
    bool solved, hasValues, residualValues, warnings, recording, macroWindow, arrays;
    bool solution, residuals, warningsItem, macroItem, arraysItem;
  };
  // Solved values or values still shown enable both Solution and Residuals, while residuals alone
  // enable only Residuals. The macro item needs recording and a macro window together: "residuals
  // only" has the window without recording, and the next row has recording without the window.
  const Row rows[] = {
      {"nothing", false, false, false, false, false, false, false, false, false, false, false,
       false},
      {"solved", true, false, false, false, false, false, false, true, true, false, false, false},
      {"values shown", false, true, false, false, false, false, false, true, true, false, false,
       false},
      {"residuals only", false, false, true, true, false, true, true, false, true, true, false,
       true},
      {"recording without window", false, false, false, false, true, false, false, false, false,
       false, false, false},
      {"recording with window", false, false, false, false, true, true, false, false, false, false,
       true, false},
  };
  for (const Row& row : rows) {
    SolveSucceeded = row.solved;
    SolutionWindowHasValues = row.hasValues;
    ResidualsAvailable = row.residualValues;
    WarningsExist = row.warnings;
    MacroRecording = row.recording;
    ArraysTableWindow arrays;
    SetWindow<ArraysTableWindow>(row.arrays ? &arrays : nullptr);
    const WindowsMenuState menu = OpenWindowsMenu(row.macroWindow);
    EXPECT_EQ(menu.solution.enabled, row.solution) << row.what;
    EXPECT_EQ(menu.residuals, row.residuals) << row.what;
    EXPECT_EQ(menu.warnings, row.warningsItem) << row.what;
    EXPECT_EQ(menu.macroWindow, row.macroItem) << row.what;
    EXPECT_EQ(menu.arrays, row.arraysItem) << row.what;
    EXPECT_FALSE(menu.integral) << row.what;
    EXPECT_FALSE(menu.debug) << row.what;
    EXPECT_EQ(menu.debugCaption, "Debug Window") << row.what;
    // The table window ends with this pass of the loop, so the window table must not keep its
    // address.
    SetWindow<ArraysTableWindow>(nullptr);
  }
}

// Each switch of a distributable program's model takes its items away.
TEST(WindowsMenu, ADistributableModelsSwitchesTakeItemsAway) {
  struct Report : ReportWindow {
    // A length above zero makes the report count as having text, so only the Report switch can
    // take its item away.
    std::int32_t TextLength() override { return 5; }
  } report;
  ArraysTableWindow arrays;
  SetWindow<ArraysTableWindow>(&arrays);
  SetWindow<ReportWindow>(&report);
  SolveSucceeded = ResidualsAvailable = true;
  DistributableMode = true;
  struct Case {
    // Empty for the first case, which shows that all six items are offered before any switch is
    // turned off.
    std::optional<SwitchRow> off;
    // Equations, Formatted, Solution, Residuals, Arrays, Report.
    std::vector<bool> offered;
  };
  // The switches do not match the items one to one: SolutionResiduals takes away both Solution and
  // Residuals, so that row has two false entries.
  const Case cases[] = {
      {std::nullopt, {true, true, true, true, true, true}},
      {SwitchRow::EquationsVisible, {false, true, true, true, true, true}},
      {SwitchRow::FormattedVisible, {true, false, true, true, true, true}},
      {SwitchRow::SolutionResiduals, {true, true, false, false, true, true}},
      {SwitchRow::ArraysIntegral, {true, true, true, true, false, true}},
      {SwitchRow::Report, {true, true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.off ? static_cast<int>(*c.off) : -1);
    // A fresh copy of the defaults for each case keeps a switch turned off in one case from
    // staying off in the next.
    SwitchRows rows = DefaultSwitchRows;
    if (c.off) rows[static_cast<int>(*c.off)] = 0;
    SetModelSwitches(1, rows);
    const WindowsMenuState menu = OpenWindowsMenu(false);
    EXPECT_EQ(c.offered, (std::vector<bool>{menu.equations, menu.formatted, menu.solution.enabled,
                                            menu.residuals, menu.arrays, menu.report}));
  }
  // These are globals of the program that outlive the test, so they are put back by hand.
  DistributableMode = SolveSucceeded = ResidualsAvailable = false;
  ModelSwitches = {};
  SetWindow<ArraysTableWindow>(nullptr);
  SetWindow<ReportWindow>(nullptr);
}

// With no debug window the item keeps the fixed text "Debug Window" and is disabled; once a window
// is registered, its own caption replaces that text.
TEST(WindowsMenu, DebugItemTakesTheWindowsCaption) {
  struct Debug : test::RecordingDebugWindow {
    std::string Caption() override { return "Debug: Block 2"; }
  } debug;
  SetWindow<DebugWindow>(&debug);
  const WindowsMenuState menu = OpenWindowsMenu(false);
  EXPECT_TRUE(menu.debug);
  EXPECT_EQ(menu.debugCaption, "Debug: Block 2");
  SetWindow<DebugWindow>(nullptr);
}

TEST(WindowsMenu, SolutionTabsBecomeSubItemsThatRecordNothing) {
  FakeSolutionWindow solution;
  solution.tabs = {{0, "Main"}, {1, "Block 1"}, {2, "Block 2"}};
  SetWindow<SolutionWindow>(&solution);
  SolveSucceeded = true;
  // Recording is on so that the empty recorder at the end means something: the sub-items write no
  // line even while a macro is being recorded.
  MacroRecording = true;
  RecordedMacroLines recorded;
  const WindowsMenuState menu = OpenWindowsMenu(false);
  EXPECT_EQ(Captions(menu.solution), (Lines{"Main", "Block 1", "Block 2"}));
  EXPECT_EQ(Shortcuts(menu.solution), (Lines{"", "", ""}));
  // The command gets the tag stored in the sub-item, not its position in the list. The second
  // entry, "Block 1", selects tab 2, and the tab is chosen before the window is shown.
  ShowSolutionWindow(menu.solution.subItems[1].tag);
  EXPECT_EQ(solution.calls, (Lines{"tab 2", "show"}));
  EXPECT_TRUE(recorded.lines.empty());
  // A single tab gives no sub-menu.
  solution.tabs.resize(1);
  EXPECT_TRUE(OpenWindowsMenu(false).solution.subItems.empty());
  SetWindow<SolutionWindow>(nullptr);
}

TEST(WindowsMenu, TableAndPlotSubMenusTakeTheirShortcutsAndRecordTheirLines) {
  FakeParametricWindow parametric;
  FakeLookupWindow lookup;
  FakePlotWindow plot;
  SetWindow<ParametricTableWindow>(&parametric);
  SetWindow<LookupTableWindow>(&lookup);
  SetWindow<PlotWindow>(&plot);
  MacroRecording = true;
  RecordedMacroLines recorded;

  // The fakes are already registered, so changing their tabs here is enough; the next opening of
  // the menu picks up the new lists.
  parametric.tabs = {"Table 1", "Table 2", "Table 3"};
  lookup.tabs = {"DATA", "Steam"};
  plot.plots = {"Plot 1", "Plot 2"};
  WindowsMenuState menu = OpenWindowsMenu(false);
  EXPECT_TRUE(menu.parametric.enabled && menu.lookup.enabled && menu.plots.enabled);
  EXPECT_EQ(Captions(menu.parametric), (Lines{"Table 1", "Table 2", "Table 3"}));
  EXPECT_EQ(Shortcuts(menu.parametric), (Lines{"Ctrl+1", "Ctrl+2", "Ctrl+3"}));
  // While there is a sub-menu the parent item has no shortcut, because Ctrl+1 belongs to the first
  // entry.
  EXPECT_EQ(menu.parametric.shortcut, "");
  EXPECT_EQ(Shortcuts(menu.lookup), (Lines{"Ctrl+Shift+1", "Ctrl+Shift+2"}));
  EXPECT_EQ(Shortcuts(menu.plots), (Lines{"Ctrl+Alt+1", "Ctrl+Alt+2"}));
  // The items themselves are sub-menus now: their commands do nothing.
  ShowWindowItem(WindowItem::Parametric);
  ShowWindowItem(WindowItem::Lookup);
  ShowWindowItem(WindowItem::Plots);
  EXPECT_TRUE(parametric.calls.empty() && lookup.calls.empty() && plot.calls.empty());

  ShowParametricTable(2);
  ShowLookupTable(1);
  ShowPlotWindow(2);
  EXPECT_EQ(parametric.calls, (Lines{"tab 2", "show"}));
  EXPECT_EQ(plot.calls, (Lines{"plot 2", "show"}));
  // Tables are recorded by tab name and plots by number: parametric tab 2 gives 'Table 2', lookup
  // tab 1 gives 'DATA', and plot 2 stays a 2.
  EXPECT_EQ(recorded.lines, (Lines{"ShowWindow Parametric 'Table 2'",
                                   "ShowWindow LookupTable 'DATA'", "ShowWindow Plot 2"}));

  // One table, one plot: the items take the first shortcut and show their
  // windows themselves.
  recorded.lines.clear();
  // Emptied so that the check below sees only the calls made by the single-table item, without
  // "tab 2" from before.
  parametric.calls.clear();
  parametric.tabs = {"Table 1"};
  parametric.shown = 0;
  lookup.tabs = {"DATA"};
  lookup.shown = 0;
  plot.plots = {"Plot 1"};
  menu = OpenWindowsMenu(false);
  EXPECT_TRUE(menu.parametric.subItems.empty());
  EXPECT_EQ(menu.parametric.shortcut, "Ctrl+1");
  EXPECT_EQ(menu.lookup.shortcut, "Ctrl+Shift+1");
  EXPECT_EQ(menu.plots.shortcut, "Ctrl+Alt+1");
  ShowWindowItem(WindowItem::Parametric);
  ShowWindowItem(WindowItem::Lookup);
  ShowWindowItem(WindowItem::Plots);
  EXPECT_EQ(parametric.calls, (Lines{"show"}));
  // The wording differs from the sub-items' lines: Lookup and Plots record "Show" instead of
  // "ShowWindow", and the plot line carries no number. The texts are compared exactly, so the
  // difference must be kept.
  EXPECT_EQ(recorded.lines,
            (Lines{"ShowWindow Parametric 'Table 1'", "Show LookupTable 'DATA'", "Show Plot"}));

  // A tenth tab has no shortcut.
  parametric.tabs.assign(10, "T");
  // Sub-items count from 0, so index 9 is the tenth tab.
  EXPECT_EQ(OpenWindowsMenu(false).parametric.subItems[9].shortcut, "");
  SetWindow<ParametricTableWindow>(nullptr);
  SetWindow<LookupTableWindow>(nullptr);
  SetWindow<PlotWindow>(nullptr);
  // Without the windows the items are disabled and do nothing.
  menu = OpenWindowsMenu(false);
  EXPECT_FALSE(menu.parametric.enabled || menu.lookup.enabled || menu.plots.enabled);
}

TEST(WindowsMenu, EquationsItemShowsTheWindowAndRecordsItsLine) {
  struct Equations : test::RecordingEquationsWindow {
    int shown = 0;
    // Counts the calls, so the test can tell that the command brings the window up exactly once.
    void ShowFocus() override { ++shown; }
  } equations;
  SetWindow<EquationsWindow>(&equations);
  MacroRecording = true;
  RecordedMacroLines recorded;
  ShowWindowItem(WindowItem::Equations);
  EXPECT_EQ(equations.shown, 1);
  EXPECT_EQ(recorded.lines, (Lines{"ShowWindow EquationWindow"}));
  SetWindow<EquationsWindow>(nullptr);
}

TEST(SelectPlot, ChoosesTheSelectedTab) {
  FakePlotWindow plot;
  SetWindow<PlotWindow>(&plot);
  bool points = false;
  // Without plots the result is 2 instead of 1, the current plot stays 0 and the window is not
  // shown.
  EXPECT_EQ(SelectPlot(points, false), 2);
  EXPECT_EQ(plot.current, 0);
  EXPECT_TRUE(plot.calls.empty());

  plot.plots = {"Plot 1", "Plot 2"};
  // The selected tab counts from 0 but the current plot from 1, so tab 1 must become plot 2.
  plot.selected = 1;
  plot.points3D = true;
  EXPECT_EQ(SelectPlot(points, false), 1);
  EXPECT_EQ(plot.current, 2);
  EXPECT_TRUE(points);
  EXPECT_EQ(plot.calls, (Lines{"show"}));
  // In front already: not shown again.
  EXPECT_EQ(SelectPlot(points, true), 1);
  EXPECT_EQ(plot.calls.size(), 1U);
  SetWindow<PlotWindow>(nullptr);
}

TEST(SelectPlot, ShowToolBarActsOnTheSelectedPlot) {
  // A Plot window whose tool bar can be switched.
  struct TogglingPlotWindow : FakePlotWindow {
    // Logs the switch in the same list as "show", which lets the test check the order of the two.
    bool ToggleToolBar() override {
      toolBar = !toolBar;
      calls.push_back("tool bar");
      return true;
    }
  } plot;
  SetWindow<PlotWindow>(&plot);
  // Starts as saved so that a change to the document can be seen: without a plot the flag stays
  // true, and switching the tool bar clears it.
  DocumentSaved = true;
  ShowToolBar1Click(true);
  EXPECT_TRUE(plot.calls.empty()) << "no plot: nothing happens";
  EXPECT_TRUE(DocumentSaved);

  plot.plots = {"Plot 1", "Plot 2"};
  plot.selected = 1;
  ShowToolBar1Click(true);
  EXPECT_EQ(plot.current, 2);
  EXPECT_TRUE(plot.toolBar);
  EXPECT_FALSE(DocumentSaved);
  // The tool bar is switched first and the window shown afterwards, once.
  EXPECT_EQ(plot.calls, (Lines{"tool bar", "show"}));
  SetWindow<PlotWindow>(nullptr);
}

}  // namespace
}  // namespace zol
