/*
 * Checks which items of the Tables, Calculate, Plots and Options menus are enabled for a given
 * program state. A test puts fake windows in their slots, sets the global flags, opens a menu into
 * a state struct and compares the struct's members. The slots hold plain pointers to the test's
 * local objects, so they are emptied before those objects go. Items that open a dialog also need
 * that dialog to be there, which a RecordingOpeners object arranges for as long as it lives.
 */
#include "app/table_plot_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/windows/arrays_table_window.h"
#include "info/constants.h"
#include "tests/app/menu_fake_windows.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::FakeDiagramWindow;
using test::FakeLookupWindow;
using test::FakeParametricWindow;
using test::FakePlotWindow;

// The tables of one test: each put in its slot when asked.
struct Tables {
  FakeParametricWindow parametric;
  FakeLookupWindow lookup;
  ArraysTableWindow arrays;
  // All three slots are written on every call, so a window left from an earlier call is taken out
  // when its argument is false. Open(false, false, false) is therefore the clean-up, and it has to
  // run while this object still exists.
  void Open(bool withParametric, bool withLookup, bool withArrays) {
    SetWindow<ParametricTableWindow>(withParametric ? &parametric : nullptr);
    SetWindow<LookupTableWindow>(withLookup ? &lookup : nullptr);
    SetWindow<ArraysTableWindow>(withArrays ? &arrays : nullptr);
  }
};

// This and the next three functions give the menus one signature, bool(), so that a test can loop
// over them. The filled-in state is dropped; only the result of opening counts.
bool OpenTables() {
  TablesMenuState menu;
  return OpenTablesMenu(menu);
}
bool OpenCalculate() {
  CalculateMenuState menu;
  return OpenCalculateMenu(menu);
}
bool OpenPlots() {
  PlotsMenuState menu;
  return OpenPlotsMenu(menu, {});
}
bool OpenOptions() {
  OptionsMenuState menu;
  return OpenOptionsMenu(menu, {});
}

TEST(TablesMenu, ItemsFollowTheTableWindows) {
  // Makes the regression dialog available for the whole test, so the linearRegression results
  // below depend on the tables and the mode alone.
  const test::RecordingOpeners regression({PendingDialog::LinearRegression});
  // The windows present, and whether the program is a distributable one.
  struct State {
    // The rows fill these in order: {false, true, false, false} is a Lookup table alone in an
    // ordinary program.
    bool parametric, lookup, arrays, distributable;
  };
  struct Row {
    const char* what;
    State state;
    // Pointers to the menu's members: those in "on" must be true and those in "off" false. An item
    // in neither list is not checked for that row; "Arrays only", for example, has an empty "off"
    // list.
    std::vector<bool TablesMenuState::*> on, off;
  };
  using M = TablesMenuState;
  // In the last row both kinds of table are present, so what is off there is off because of the
  // distributable mode. Values can still be altered and tables solved and saved, while making,
  // deleting and resizing tables is not offered, nor is linear regression.
  const std::vector<Row> rows = {
      {"no table",
       {false, false, false, false},
       {&M::newParametric, &M::retrieve, &M::newLookup, &M::openLookup},
       {&M::solveTable, &M::minMaxTable, &M::store, &M::parametricTables, &M::alterValues,
        &M::insertDeleteRuns, &M::insertDeleteVars, &M::deleteParametric,
        &M::insertDeleteLookupRows, &M::insertDeleteLookupCols, &M::deleteLookup,
        &M::linearRegression, &M::saveTable}},
      {"Parametric",
       {true, false, false, false},
       {&M::solveTable, &M::minMaxTable, &M::store, &M::parametricTables, &M::alterValues,
        &M::insertDeleteRuns, &M::insertDeleteVars, &M::deleteParametric, &M::linearRegression,
        &M::saveTable},
       {&M::insertDeleteLookupRows, &M::insertDeleteLookupCols, &M::deleteLookup}},
      {"Lookup",
       {false, true, false, false},
       {&M::insertDeleteLookupRows, &M::insertDeleteLookupCols, &M::deleteLookup,
        &M::linearRegression, &M::saveTable},
       {&M::store, &M::alterValues, &M::deleteParametric}},
      {"Arrays only", {false, false, true, false}, {&M::linearRegression, &M::saveTable}, {}},
      {"distributable with both",
       {true, true, false, true},
       {&M::alterValues, &M::solveTable, &M::saveTable},
       {&M::newParametric, &M::retrieve, &M::store, &M::deleteParametric, &M::insertDeleteVars,
        &M::insertDeleteRuns, &M::newLookup, &M::insertDeleteLookupRows, &M::insertDeleteLookupCols,
        &M::deleteLookup, &M::linearRegression}},
  };
  for (const Row& row : rows) {
    Tables tables;
    tables.Open(row.state.parametric, row.state.lookup, row.state.arrays);
    DistributableMode = row.state.distributable;
    TablesMenuState menu;
    ASSERT_TRUE(OpenTablesMenu(menu));
    for (bool M::*item : row.on) EXPECT_TRUE(menu.*item) << row.what;
    for (bool M::*item : row.off) EXPECT_FALSE(menu.*item) << row.what;
    // The slots point into "tables", which is destroyed at the end of this pass.
    tables.Open(false, false, false);
  }
}

TEST(TablesMenu, EveryMenuOnlyAsksToStopDuringACalculation) {
  // Exactly one of the two flags is set in each pass: false gives a calculation without animation,
  // true an animation without a calculation. With four menus that makes eight checks.
  for (const bool animation : {false, true}) {
    for (bool (*open)() : {OpenTables, OpenCalculate, OpenPlots, OpenOptions}) {
      // Reset for each menu, so that the error found below was raised by this opening and not by
      // the one before.
      ErrorState = 0;
      CalcInProgress = !animation;
      AnimationRunning = animation;
      EXPECT_FALSE(open());
      EXPECT_EQ(ErrorState, ErrUserCancelled);
    }
  }
}

TEST(TablesMenu, NewLookupTableRecordsItsLineAndDropsTheUndoCopy) {
  // Set before the command, since the test compares the macro lines it records.
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  TableForm& lookup = test::MakeLookupTable(10, 2, "Lookup 1");
  // Gives the table an undo copy, so that the null pointer checked after the command shows that it
  // was dropped.
  lookup.UndoInfo.NR = 10;
  lookup.UndoInfo.FirstDataLink = new TDataLink;
  NewLookupTableAccepted();
  EXPECT_EQ(lookup.UndoInfo.FirstDataLink, nullptr);
  // With a name of 300 characters the full line would be longer still; the recorded one must be
  // exactly 255.
  test::MakeLookupTable(3, 4, std::string(300, 'L'));
  NewLookupTableAccepted();
  ASSERT_EQ(recorded.lines.size(), 2U);
  // Compared character by character, including the two spaces before Rows and before Cols.
  EXPECT_EQ(recorded.lines[0], "NewLookup 'Lookup 1'  Rows=10  Cols=2");
  EXPECT_EQ(recorded.lines[1].size(), 255U);
}

TEST(CalculateMenu, UpdateGuessesNeedsVariablesAndASolution) {
  struct Row {
    bool parametric;
    int vars;
    bool solved;
    // One flag stands for several items: tableItems for solveTable, minMaxTable and
    // uncertaintyTable, and resetGuesses for resetLimits as well.
    bool tableItems, updateGuesses, resetGuesses;
  };
  // The first row has a solution but no variables, and updateGuesses stays off. The second has two
  // variables but no solution, so guesses can be reset but not updated. The third has both, and
  // its Parametric table turns on the table items.
  const Row rows[] = {{false, 0, true, false, false, false},
                      {false, 2, false, false, false, true},
                      {true, 2, true, true, true, true}};
  for (const Row& row : rows) {
    Tables tables;
    tables.Open(row.parametric, false, false);
    MainBlock->NVars = static_cast<SmallInt>(row.vars);
    SolveSucceeded = row.solved;
    CalculateMenuState menu;
    ASSERT_TRUE(OpenCalculateMenu(menu));
    EXPECT_EQ(menu.solveTable, row.tableItems);
    EXPECT_EQ(menu.minMaxTable, row.tableItems);
    EXPECT_EQ(menu.uncertaintyTable, row.tableItems);
    EXPECT_EQ(menu.updateGuesses, row.updateGuesses);
    EXPECT_EQ(menu.resetGuesses, row.resetGuesses);
    EXPECT_EQ(menu.resetLimits, row.resetGuesses);
    EXPECT_TRUE(menu.checkUnits);
    tables.Open(false, false, false);
  }
  DistributableMode = true;
  CalculateMenuState menu;
  OpenCalculateMenu(menu);
  EXPECT_FALSE(menu.checkUnits);
}

TEST(PlotsMenu, ItemsFollowThePlotShown) {
  // With these three dialogs available, the differences between the rows come from the plot, the
  // table and the window in front.
  const test::RecordingOpeners dialogs(
      {PendingDialog::ModifyPlot, PendingDialog::DeletePlotWindow, PendingDialog::XYZPlot});
  // Rows with inFront pass this tag as the front window's; the others pass 1, which means some
  // other window.
  constexpr int PlotTag = 9;
  // The program's state: a plot shown (or none), its first curve, and so on.
  struct State {
    bool plot;
    FirstCurveKind first;
    bool points3D, toolBar, inFront, table;
  };
  // The items that must be enabled, and the Show Tool Bar caption.
  struct Items {
    // The order matters when reading the rows: {true, true, false, true, false, true} enables
    // modifyPlot and curveFit but not modifyAxes.
    bool newPlot, overlay, overlaySubMenu, modifyPlot, modifyAxes, curveFit;
    int showToolBar;
  };
  using K = FirstCurveKind;
  struct Row {
    const char* what;
    State state;
    Items items;
  };
  // The caption offers to hide the tool bar only when it is shown and the plot is in front; the
  // second and third rows differ in just that. The last two rows show that points in a 3-D plot
  // bring back modifyPlot and curveFit, while modifyAxes stays off for both.
  const std::vector<Row> rows = {
      {"no plot, no table",
       {false, K::None, false, false, false, false},
       {false, false, false, false, false, false, MsgMenuShowToolBar}},
      {"lines in front with its tool bar",
       {true, K::Plain, false, true, true, true},
       {true, true, false, true, true, true, MsgMenuHideToolBar}},
      {"lines behind with its tool bar",
       {true, K::Plain, false, true, false, true},
       {true, true, false, true, true, true, MsgMenuShowToolBar}},
      {"banded contour",
       {true, K::Contour, false, false, true, true},
       {true, true, true, true, true, true, MsgMenuShowToolBar}},
      {"3-D without points in front",
       {true, K::Plot3D, false, false, true, true},
       {true, true, false, false, false, false, MsgMenuShowToolBar}},
      {"3-D points behind",
       {true, K::Plot3D, true, false, false, true},
       {true, true, false, true, false, true, MsgMenuShowToolBar}},
  };
  for (const Row& row : rows) {
    const State& state = row.state;
    FakePlotWindow plot;
    // In the row without a plot the window is still in its slot, but with an empty list of plots.
    if (state.plot) plot.plots = {"Plot 1"};
    plot.first = state.first;
    plot.points3D = state.points3D;
    plot.toolBar = state.toolBar;
    SetWindow<PlotWindow>(&plot);
    FakeParametricWindow table;
    SetWindow<ParametricTableWindow>(state.table ? &table : nullptr);
    PlotsMenuState menu;
    ASSERT_TRUE(OpenPlotsMenu(menu, {state.inFront ? PlotTag : 1, nullptr}));
    const Items& items = row.items;
    EXPECT_EQ(menu.newPlotWindow, items.newPlot) << row.what;
    EXPECT_EQ(menu.overlayPlot, items.overlay) << row.what;
    EXPECT_EQ(menu.overlaySubMenu, items.overlaySubMenu) << row.what;
    EXPECT_EQ(menu.modifyPlot, items.modifyPlot) << row.what;
    EXPECT_EQ(menu.modifyAxes, items.modifyAxes) << row.what;
    EXPECT_EQ(menu.curveFit, items.curveFit) << row.what;
    EXPECT_EQ(menu.deletePlotWindow, state.plot) << row.what;
    // Expected in every row, even with neither plot nor table.
    EXPECT_TRUE(menu.propertyPlot);
    EXPECT_EQ(menu.showToolBar, GetMessageText(items.showToolBar)) << row.what;
    // Both fakes are locals of this pass, so their slots are emptied before they go.
    SetWindow<PlotWindow>(nullptr);
    SetWindow<ParametricTableWindow>(nullptr);
  }
}

// No dialog is available at first. The plot is 3-D with points and there is a table, a state in
// which the test above finds modifyPlot and deletePlotWindow enabled, so the missing dialogs alone
// explain why they are off here.
TEST(PlotsMenu, ItemsOfDialogsNotThereStayDisabled) {
  FakePlotWindow plot;
  plot.plots = {"Plot 1"};
  plot.first = FirstCurveKind::Plot3D;
  plot.points3D = true;
  SetWindow<PlotWindow>(&plot);
  FakeParametricWindow table;
  SetWindow<ParametricTableWindow>(&table);
  TablesMenuState tables;
  ASSERT_TRUE(OpenTablesMenu(tables));
  EXPECT_FALSE(tables.linearRegression);
  PlotsMenuState menu;
  ASSERT_TRUE(OpenPlotsMenu(menu, {}));
  EXPECT_FALSE(menu.modifyPlot);
  EXPECT_FALSE(menu.deletePlotWindow);
  EXPECT_FALSE(menu.overlayContour);
  // A 3-D plot is overlaid in the X-Y-Z set-up only.
  EXPECT_FALSE(menu.overlayPlot);
  EXPECT_FALSE(OverlayPlotAvailable());
  {
    // The block limits how long the X-Y-Z dialog is available; the check after it runs without one
    // again.
    const test::RecordingOpeners xyz({PendingDialog::XYZPlot});
    ASSERT_TRUE(OpenPlotsMenu(menu, {}));
    EXPECT_TRUE(menu.overlayPlot);
    EXPECT_TRUE(menu.overlayContour);
    EXPECT_TRUE(OverlayPlotAvailable());
  }
  // Without a plot the tool button opens an ordinary overlay.
  plot.plots.clear();
  // The fake still says Plot3D as its first curve, but with no plots left that no longer counts.
  EXPECT_TRUE(OverlayPlotAvailable());
  SetWindow<PlotWindow>(nullptr);
  SetWindow<ParametricTableWindow>(nullptr);
}

TEST(PlotsMenu, TheOverlaySubMenuStaysUntilAnotherPlotTypeIsShown) {
  FakePlotWindow plot;
  SetWindow<PlotWindow>(&plot);
  // One state object serves all the openings, because the sub menu's flag has to carry over from
  // one to the next. A new object each time would hide that.
  PlotsMenuState menu;
  plot.plots = {"Plot 1"};
  plot.first = FirstCurveKind::Contour;
  OpenPlotsMenu(menu, {});
  ASSERT_TRUE(menu.overlaySubMenu);
  // Without plots the menu keeps what it had.
  plot.plots.clear();
  OpenPlotsMenu(menu, {});
  EXPECT_TRUE(menu.overlaySubMenu);
  plot.plots = {"Plot 1"};
  plot.first = FirstCurveKind::Plain;
  OpenPlotsMenu(menu, {});
  EXPECT_FALSE(menu.overlaySubMenu);
  SetWindow<PlotWindow>(nullptr);
}

TEST(OptionsMenu, DiagramToolBarItemAndDistributablePrograms) {
  // The tag passed for the front window when the diagram is in front.
  constexpr int DiagramTag = 7;
  FakeDiagramWindow diagram;
  SetWindow<DiagramWindow>(&diagram);
  DocumentSaved = true;
  OptionsMenuState menu;
  ASSERT_TRUE(OpenOptionsMenu(menu, {DiagramTag, &diagram}));
  EXPECT_TRUE(menu.showDiagramToolBar.enabled);
  EXPECT_EQ(menu.showDiagramToolBar.caption, GetMessageText(MsgMenuShowDiagramToolBar));
  diagram.toolBar = true;
  OpenOptionsMenu(menu, {DiagramTag, &diagram});
  EXPECT_EQ(menu.showDiagramToolBar.caption, GetMessageText(MsgMenuHideDiagramToolBar));
  // The diagram is still in its slot, but the item needs it to be the window in front.
  OpenOptionsMenu(menu, {1, nullptr});
  EXPECT_FALSE(menu.showDiagramToolBar.enabled);
  EXPECT_TRUE(menu.unitSystem && menu.preferences && menu.defaultInfo);
  // A look at the menu changes nothing of the document.
  EXPECT_TRUE(DocumentSaved);

  DistributableMode = true;
  // The diagram is in front again, so its tool bar item is off because of the mode. The joined
  // condition is false only if every item in it is off.
  OpenOptionsMenu(menu, {DiagramTag, &diagram});
  EXPECT_FALSE(menu.unitSystem || menu.unitConversionInfo || menu.showDiagramToolBar.enabled ||
               menu.stopCriteria || menu.preferences || menu.defaultInfo);
  SetWindow<DiagramWindow>(nullptr);
}

TEST(OptionsMenu, ConstantsNeedTheirDialogSomeConstantsAndRealMode) {
  // Two constants are enough, as the next checks show; here the item is off because its dialog is
  // not available.
  ConstantsList.assign(2, ConstantRec{});
  EXPECT_FALSE(ConstantsItemEnabled());
  // Lives to the end of the test, so each later refusal has another cause.
  const test::RecordingOpeners constants({PendingDialog::Constants});
  EXPECT_TRUE(ConstantsItemEnabled());
  FormatInfo.doComplex = true;
  EXPECT_FALSE(ConstantsItemEnabled());
  FormatInfo.doComplex = false;
  // One below the smallest number that enables the item: two did above, one does not.
  ConstantsList.resize(1);
  EXPECT_FALSE(ConstantsItemEnabled());
  // Enough constants again, so that only the command's own switch can disable the item.
  ConstantsList.assign(3, ConstantRec{});
  ConstantsCommandEnabled = false;
  EXPECT_FALSE(ConstantsItemEnabled());
}

}  // namespace
}  // namespace zol
