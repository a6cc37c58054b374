// The main window's menu bar: every menu and item with its help topic.
// Items whose commands are not there yet are disabled.
#pragma once

#include <QMenuBar>

namespace zol {

// The help topic of a menu item or of a menu's own action (0: none).
int MenuHelpTopic(const QAction* action);

struct MainMenu {
  QMenu* file = nullptr;
  QAction* open = nullptr;
  QAction* newItem = nullptr;
  QAction* merge = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* loadLibrary = nullptr;
  QAction* loadTextbook = nullptr;
  QAction* makeMacro = nullptr;
  QAction* distributable = nullptr;
  QAction* latexReport = nullptr;
  QAction* print = nullptr;
  QAction* printSetup = nullptr;
  // The File menu's items from Open to Exit, separators included; the
  // recent files follow them.
  int fixedFileItems = 0;
  QAction* exit = nullptr;
  QMenu* edit = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* cut = nullptr;
  QAction* copy = nullptr;
  QAction* copyWithHeaders = nullptr;
  QAction* paste = nullptr;
  QAction* clear = nullptr;
  QAction* selectAll = nullptr;
  QAction* arrayEditor = nullptr;
  // The Search menu: Find, Replace and Next, then the bookmark items.
  QMenu* search = nullptr;
  QAction* find = nullptr;
  QAction* replace = nullptr;
  QAction* next = nullptr;
  QMenu* calculate = nullptr;
  QAction* checkFormat = nullptr;
  QAction* solve = nullptr;
  QAction* solveTable = nullptr;
  QAction* uncertainty = nullptr;
  QAction* uncertaintyTable = nullptr;
  QAction* minMax = nullptr;
  QAction* minMaxTable = nullptr;
  QAction* updateGuesses = nullptr;
  QAction* resetGuesses = nullptr;
  QAction* resetLimits = nullptr;
  QAction* checkUnits = nullptr;
  QAction* unitSystem = nullptr;
  QAction* stopCriteria = nullptr;
  QAction* preferences = nullptr;
  QAction* unitConversionInfo = nullptr;
  // The rest of the Options menu.
  QMenu* options = nullptr;
  QAction* variableInfo = nullptr;
  QAction* functionInfo = nullptr;
  QAction* constants = nullptr;
  QAction* defaultInfo = nullptr;
  QAction* showDiagramToolBar = nullptr;
  // The Tables menu.
  QMenu* tables = nullptr;
  QAction* newParametricTable = nullptr;
  QAction* alterValues = nullptr;
  QAction* retrieveTable = nullptr;
  QAction* storeTable = nullptr;
  QAction* insertDeleteRuns = nullptr;
  QAction* insertDeleteVars = nullptr;
  QAction* deleteParametricTable = nullptr;
  QAction* newLookupTable = nullptr;
  QAction* openLookupTable = nullptr;
  QAction* saveTable = nullptr;
  QAction* insertDeleteLookupRows = nullptr;
  QAction* insertDeleteLookupCols = nullptr;
  QAction* deleteLookupTable = nullptr;
  QAction* linearRegression = nullptr;
  QMenu* plots = nullptr;
  QMenu* newPlotWindow = nullptr;
  QAction* contourPlot = nullptr;
  QAction* modifyPlot = nullptr;
  QAction* deletePlotWindow = nullptr;
  // Overlay Plot's sub-menu while a contour plot is shown.
  QMenu* overlayMenu = nullptr;
  QAction* overlayXY = nullptr;
  QAction* overlayContour = nullptr;
  QAction* modifyAxes = nullptr;
  // The New Plot set-up: "X-Y Plot", "Bar Plot", "Polar Plot", "Overlay Plot".
  QAction* xyPlot = nullptr;
  QAction* barPlot = nullptr;
  QAction* polarPlot = nullptr;
  QAction* overlayPlot = nullptr;
  // The Windows menu; the Solution, Parametric, Lookup and Plot items hold
  // sub-menus made as the menu opens.
  QMenu* windows = nullptr;
  QAction* equations = nullptr;
  QAction* formattedEquations = nullptr;
  QAction* solution = nullptr;
  QAction* arrays = nullptr;
  QAction* residuals = nullptr;
  QAction* diagramWindow = nullptr;
  QAction* parametricTables = nullptr;
  QAction* integralTables = nullptr;
  QAction* plotWindows = nullptr;
  QAction* lookupTables = nullptr;
  QAction* reportWindow = nullptr;
  QAction* macroWindow = nullptr;
  QAction* debugWindow = nullptr;
  QAction* warnings = nullptr;
  // Ctrl+Shift+D: the Diagram window's tool bars, an item of no menu.
  QAction* showHideToolbars = nullptr;
  QAction* tile = nullptr;
  QAction* cascade = nullptr;
  QAction* calculator = nullptr;
  // The Plots menu's "Show Tool Bar".
  QAction* showToolBar = nullptr;
  // The Plots menu's "Curve Fit".
  QAction* curveFit = nullptr;
  // The Plots menu's "Property Plot".
  QAction* propertyPlot = nullptr;
  // The Help menu; items added at run time (a textbook problem's help)
  // follow its first helpItems items.
  QMenu* help = nullptr;
  QAction* helpIndex = nullptr;
  QMenu* libraryHelp = nullptr;
  QAction* manual = nullptr;
  QAction* about = nullptr;
  QAction* newFeatures = nullptr;
  QAction* versionInformation = nullptr;
  int helpItems = 0;
};

// Changes an item only when its state changes, so nothing repaints for nothing.
void SetItemEnabled(QAction* action, bool enabled);

// Fills the menu bar.  F1 on a highlighted item opens its help topic.
MainMenu BuildMainMenu(QMenuBar& bar);

}  // namespace zol
