/*
 * Works out which menu items can act from the windows that exist, the solver's state and the
 * dialogs registered. The four menu openers first test for a stop request and, if there is one,
 * return false without touching the menu. In the Tables, Plots and Options menus later assignments
 * override earlier ones, so their order matters. NewLookupTableAccepted stands apart: it records a
 * finished command for the macro.
 */
#include "app/table_plot_menus.h"

#include "app/calculate_commands.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "info/constants.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/pending_dialogs.h"

namespace zol {

bool AnyTableWindow() {
  return WindowOpen<ParametricTableWindow>() || WindowOpen<LookupTableWindow>() ||
         WindowOpen<ArraysTableWindow>() || WindowOpen<IntegralTableWindow>();
}

namespace {

// MainBlock may be null, which counts as having no variables.
bool MainBlockHasVariables() { return MainBlock != nullptr && MainBlock->NVars > 0; }

}  // namespace

bool OpenTablesMenu(TablesMenuState& menu) {
  if (CalculateStopRequested()) return false;
  const bool parametric = WindowOpen<ParametricTableWindow>();
  menu.solveTable = menu.minMaxTable = menu.store = menu.parametricTables = menu.alterValues =
      menu.insertDeleteRuns = menu.insertDeleteVars = menu.deleteParametric = parametric;
  const bool lookup = WindowOpen<LookupTableWindow>();
  menu.insertDeleteLookupRows = menu.insertDeleteLookupCols = menu.deleteLookup = lookup;
  menu.saveTable = AnyTableWindow();
  // Regression needs both a table to work on and its dialog.
  menu.linearRegression = menu.saveTable && DialogOpenerRegistered(PendingDialog::LinearRegression);
  menu.newParametric = menu.retrieve = menu.newLookup = menu.openLookup = true;
  // Comes last so that it overrides the states set from the windows. Solving, min/max, altering
  // values, the Parametric tables item and saving keep theirs.
  if (DistributableMode) {
    menu.newParametric = menu.retrieve = menu.store = menu.deleteParametric =
        menu.insertDeleteVars = menu.insertDeleteRuns = menu.newLookup =
            menu.insertDeleteLookupRows = menu.insertDeleteLookupCols = menu.deleteLookup =
                menu.linearRegression = false;
    // A distributable program offers lookup files only when its model
    // allows them; no such choice is stored yet, so it offers none.
    menu.openLookup = false;
  }
  return true;
}

void NewLookupTableAccepted() {
  TableForm* lookup = TableWindows[LookupKind];
  if (lookup == nullptr) return;
  lookup->DisposeUndo();
  std::int32_t rows = 0, columns = 0;
  lookup->MultipleTableRowsCols(lookup->MultipleTableID, rows, columns);
  // A TabIndex of -1 or one beyond the tabs falls back to the table's own name.
  const std::string caption =
      lookup->TabIndex >= 0 && lookup->TabIndex < static_cast<std::int32_t>(lookup->Tabs.size())
          ? lookup->Tabs[lookup->TabIndex]
          : lookup->TableName;
  // Ten rows and three columns in "Lookup 1" give "NewLookup 'Lookup 1'  Rows=10  Cols=3"; the
  // line is cut at 255 characters.
  const std::string line = "NewLookup '" + caption + "'  Rows=" + std::to_string(rows) +
                           "  Cols=" + std::to_string(columns);
  MacroMemoAdd(line.substr(0, 255));
}

bool OpenCalculateMenu(CalculateMenuState& menu) {
  if (CalculateStopRequested()) return false;
  menu.checkUnits = !DistributableMode;
  menu.solveTable = menu.minMaxTable = menu.uncertaintyTable = WindowOpen<ParametricTableWindow>();
  // Updating guesses needs a solution to take them from, while the two resets need only variables.
  menu.updateGuesses = MainBlockHasVariables() && SolveSucceeded;
  menu.resetGuesses = menu.resetLimits = MainBlockHasVariables();
  return true;
}

bool OverlayPlotAvailable() {
  PlotWindow& plots = WindowOf<PlotWindow>();
  // The count is tested first, so the first curve is asked for only when a plot exists.
  return plots.PlotCount() == 0 || plots.FirstCurve() != FirstCurveKind::Plot3D ||
         DialogOpenerRegistered(PendingDialog::XYZPlot);
}

bool OpenPlotsMenu(PlotsMenuState& menu, FrontWindowRef front) {
  if (CalculateStopRequested()) return false;
  PlotWindow& plots = WindowOf<PlotWindow>();
  const bool hasTabs = plots.PlotCount() > 0;
  // Without plots the kind is None, which makes the contour and 3-D tests below fail.
  const FirstCurveKind first = hasTabs ? plots.FirstCurve() : FirstCurveKind::None;
  menu.newPlotWindow = AnyTableWindow();
  menu.propertyPlot = true;
  // hasTabs is needed here as well, because OverlayPlotAvailable answers true when there is no
  // plot.
  menu.overlayPlot = hasTabs && OverlayPlotAvailable();
  // Written only while a plot exists: after a contour plot is closed and none is left, the item
  // remains a sub-menu.
  if (hasTabs) menu.overlaySubMenu = first == FirstCurveKind::Contour;
  menu.overlayContour = DialogOpenerRegistered(PendingDialog::XYZPlot);
  menu.modifyAxes = menu.curveFit = hasTabs;
  menu.modifyPlot = hasTabs && DialogOpenerRegistered(PendingDialog::ModifyPlot);
  menu.deletePlotWindow = hasTabs && DialogOpenerRegistered(PendingDialog::DeletePlotWindow);
  // Has to follow the general settings above, which would otherwise enable both items for a 3-D
  // plot.
  if (first == FirstCurveKind::Plot3D) {
    menu.modifyAxes = false;
    menu.modifyPlot = menu.modifyPlot && plots.Has3DPoints();
  }
  const bool plotInFront = hasTabs && front.tag == PlotWindowSlot + 1;
  // Curve fitting is withdrawn only while the 3-D plot is in front; behind another window the item
  // stays enabled.
  if (plotInFront && first == FirstCurveKind::Plot3D) menu.curveFit = false;
  // The "hide" wording needs the Plot window in front and its bar visible; every other case reads
  // "show".
  menu.showToolBar = GetMessageText(plotInFront && plots.ToolBarVisible() ? MsgMenuHideToolBar
                                                                          : MsgMenuShowToolBar);
  return true;
}

bool OpenOptionsMenu(OptionsMenuState& menu, FrontWindowRef front) {
  if (CalculateStopRequested()) return false;
  MenuItemState& diagramBar = menu.showDiagramToolBar;
  diagramBar.enabled = front.tag == DiagramWindowSlot + 1;
  // With another window in front the caption keeps its last wording, and is filled in only if it
  // was still empty.
  if (diagramBar.enabled)
    diagramBar.caption =
        GetMessageText(WindowOf<DiagramWindow>().ToolBarVisible() ? MsgMenuHideDiagramToolBar
                                                                  : MsgMenuShowDiagramToolBar);
  else if (diagramBar.caption.empty())
    diagramBar.caption = GetMessageText(MsgMenuShowDiagramToolBar);
  menu.unitSystem = menu.unitConversionInfo = menu.stopCriteria = menu.preferences =
      menu.defaultInfo = !DistributableMode;
  // Placed after the caption is chosen, so the disabled item still has its text.
  if (DistributableMode) diagramBar.enabled = false;
  return true;
}

bool ConstantsItemEnabled() {
  // Complex mode disables the item, and so does a list with a single entry.
  return DialogOpenerRegistered(PendingDialog::Constants) && ConstantsCommandEnabled &&
         !FormatInfo.doComplex && ConstantsList.size() > 1;
}

}  // namespace zol
