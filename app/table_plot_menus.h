// The enabled states of the Tables, Calculate, Plots and Options menus, set
// each time a menu opens from the windows that exist and the program's
// state.  The Qt main window copies them onto its actions.  Items whose
// dialogs are not there yet (windows/pending_dialogs.h) stay disabled.
#pragma once

#include <string>

#include "app/edit_menu.h"

namespace zol {

// One of the four table windows (Parametric, Lookup, Arrays, Integral)
// exists.
bool AnyTableWindow();

struct TablesMenuState {
  bool newParametric = true, alterValues = false, retrieve = true, store = false,
       insertDeleteRuns = false, insertDeleteVars = false, deleteParametric = false;
  bool newLookup = true, openLookup = true, insertDeleteLookupRows = false,
       insertDeleteLookupCols = false, deleteLookup = false;
  bool saveTable = false, linearRegression = false;
  // Items of the Calculate and Windows menus that follow the Parametric
  // window too.
  bool solveTable = false, minMaxTable = false, parametricTables = false;
};

// Opening the Tables menu; false (a stop request, ErrorState 58) during a
// calculation or a diagram animation, the state then unchanged.
bool OpenTablesMenu(TablesMenuState& menu);

// New Lookup Table ended with OK: the Lookup window's undo copy goes and
// "NewLookup 'name'  Rows=r  Cols=c" is recorded for the table shown.
void NewLookupTableAccepted();

struct CalculateMenuState {
  bool checkUnits = true, solveTable = false, minMaxTable = false, uncertaintyTable = false,
       updateGuesses = false, resetGuesses = false, resetLimits = false;
};

bool OpenCalculateMenu(CalculateMenuState& menu);

struct PlotsMenuState {
  bool newPlotWindow = false, propertyPlot = true, overlayPlot = false, modifyPlot = false,
       modifyAxes = false, deletePlotWindow = false, curveFit = false;
  // Overlay Plot is a sub-menu of "Overlay X-Y plot" and "Overlay contour"
  // (a contour plot shown) instead of a command; kept until the menu opens
  // on a plot of another type.
  bool overlaySubMenu = false;
  bool overlayContour = false;
  std::string showToolBar;
};

// Overlay Plot (menu item and tool button) can act: a 3-D plot is overlaid
// in the X-Y-Z set-up, so not before that dialog is there.  Without a plot
// the button opens an ordinary overlay.
bool OverlayPlotAvailable();

// The Plot window's tool bar state reads from the window in front.
bool OpenPlotsMenu(PlotsMenuState& menu, FrontWindowRef front);

struct OptionsMenuState {
  bool unitSystem = true, unitConversionInfo = true, stopCriteria = true, preferences = true,
       defaultInfo = true;
  MenuItemState showDiagramToolBar;
};

// Opening the Options menu changes no setting: the document keeps its saved
// state (each command that changes a setting marks it changed).
bool OpenOptionsMenu(OptionsMenuState& menu, FrontWindowRef front);

// The Constants item, set at each idle pass: its dialog there and more than
// one constant loaded, in real mode only.
bool ConstantsItemEnabled();

}  // namespace zol
