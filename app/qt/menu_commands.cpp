// The Tables, Plots, Options and Windows menus of the main window: their
// states as the menu models (app/table_plot_menus.h, app/windows_menu.h)
// give them at each opening, the Windows menu's sub-menus, and the commands
// that open the table and plot dialogs.  Items whose dialogs are not there
// yet stay disabled.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include "app/lookup_open.h"
#include "app/plots_menu.h"
#include "app/qt/main_window.h"
#include "app/qt/speedbar.h"
#include "app/stored_tables.h"
#include "app/table_plot_menus.h"
#include "app/variable_info_command.h"
#include "app/windows_menu.h"
#include "windows/formatted/formatted_command.h"
#include "compiler/compile_state.h"
#include "plot/plot_list.h"
#include "windows/diagram/diagram_window_menu.h"
#include "windows/pending_dialogs.h"
#include "windows/equations/array_editor.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/windows/diagram_window.h"
#include "core/windows/plot_window.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/default_info/qt/default_info_dialog.h"
#include "windows/dialogs/var_info/qt/var_info_dialog.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/macro/qt/macro_window_form.h"
#include "windows/plot/qt/curve_fit_dialog.h"
#include "windows/plot/qt/modify_axis_dialog.h"
#include "windows/plot/qt/modify_plot_dialog.h"
#include "windows/plot/qt/plot_3d_dialog.h"
#include "windows/plot/plot_double_click.h"
#include "windows/plot/qt/plot_setup_dialog.h"
#include "windows/plot/qt/property_plot_dialog.h"
#include "windows/plot/qt/xyz_plot_setup_dialog.h"
#include "windows/tables/qt/alter_values_dialogs.h"
#include "windows/tables/qt/save_table_dialog.h"
#include "windows/tables/qt/linear_regression_dialog.h"
#include "windows/tables/qt/table_dialogs.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {

namespace {

// The menus open the Linear Regression dialog through its opener.
class LinearRegressionOpener : public DialogOpener {
 public:
  // The parent is looked up when the dialog opens, not when the opener is registered, so the
  // dialog sits over whichever window is active then. Qt gives null when no window of the program
  // is active. The request carries nothing this dialog uses.
  void Open(const DialogRequest&) override { OpenLinearRegression(QApplication::activeWindow()); }
};

void SetItemCaption(QAction* action, const std::string& caption) {
  const QString text = ToQString(caption);
  if (action->text() != text) action->setText(text);
}

}  // namespace

// Two ways of connecting are used below: bind runs a command as it stands, while guarded puts the
// CalculateStopRequested check in front of it. The connections add up in Qt, so a second call
// would make each click run its command twice.
void TZOL_D::ConnectTableCommands() {
  const auto bind = [this](QAction* action, auto command) {
    connect(action, &QAction::triggered, this, command);
  };
  // Each command first asks a running calculation to stop.
  const auto guarded = [this](QAction* action, auto command) {
    // The command is captured by value because the lambda outlives this function. With the window
    // as the context object, Qt drops the connection when the window is destroyed, so the captured
    // pointer is not used after that.
    connect(action, &QAction::triggered, this, [command] {
      if (!CalculateStopRequested()) command();
    });
  };
  guarded(menu_.newParametricTable, [this] { NewParametricTable1Click(); });
  guarded(menu_.alterValues, [this] { OpenAlterValues(this); });
  bind(menu_.retrieveTable, [] { RetrieveParametricTable1Click(); });
  bind(menu_.storeTable, [] { StoreParametricTable1Click(); });
  guarded(menu_.insertDeleteRuns, [this] {
    OpenInsertDeleteRows(this, ParametricKind);
    DocumentSaved = false;
  });
  // From the menu there is no column to insert after, hence -1; the pop-up of a Parametric column
  // goes through the same method with its own column number.
  guarded(menu_.insertDeleteVars, [this] { InsertDeleteVars1Click(true, -1); });
  guarded(menu_.deleteParametricTable, [this] { OpenDeleteTables(this, ParametricKind); });
  // NewLookupTableAccepted runs only when the dialog reports acceptance, but DocumentSaved is
  // cleared either way. That flag feeds the caption's mark and the question asked before a
  // document is dropped.
  guarded(menu_.newLookupTable, [this] {
    if (OpenNewLookupTable(this)) zol::NewLookupTableAccepted();
    DocumentSaved = false;
  });
  bind(menu_.openLookupTable, [] { OpenLookupTable1Click(); });
  guarded(menu_.insertDeleteLookupRows, [this] {
    OpenInsertDeleteRows(this, LookupKind);
    DocumentSaved = false;
  });
  guarded(menu_.insertDeleteLookupCols, [this] { OpenInsertDeleteLookupColumns(this); });
  guarded(menu_.deleteLookupTable, [this] { OpenDeleteTables(this, LookupKind); });
  guarded(menu_.saveTable, [] { OpenSaveTableDialog(); });
  // The registration takes the opener's address, so the object has to outlive this call. As a
  // function static it stays in place until the program ends.
  static LinearRegressionOpener regression;
  RegisterDialogOpener(PendingDialog::LinearRegression, &regression);
  guarded(menu_.linearRegression, [] { OpenPendingDialog(PendingDialog::LinearRegression); });
  // Both menus take their item states just before they appear, so a change made since the last
  // opening shows without any command having to update the items itself.
  connect(menu_.tables, &QMenu::aboutToShow, this, [this] { Tables1Click(); });
  connect(menu_.calculate, &QMenu::aboutToShow, this, [this] { Calculate1Click(); });
}

// LenientCompile is meant for the OpenNewParametricTable call alone. It is set before and cleared
// straight after, so an early return put in between would leave later compiles lenient. ErrorState
// is zeroed first so that a value left by an earlier command is not carried into the dialog.
void TZOL_D::NewParametricTable1Click() {
  // The compile passes over the errors that only a table could resolve.
  LenientCompile = true;
  ErrorState = 0;
  OpenNewParametricTable(this);
  LenientCompile = false;
  EquationForm()->RestartUndo();
  DocumentSaved = false;
}

// The column counts only for the pop-up. With fromMenu true and addAfterColumn 3 the dialog still
// gets -1; with fromMenu false it gets 3. The undo history restarts whatever the dialog did.
void TZOL_D::InsertDeleteVars1Click(bool fromMenu, std::int32_t addAfterColumn) {
  OpenInsertDeleteVariables(this, fromMenu, fromMenu ? -1 : addAfterColumn);
  EquationForm()->RestartUndo();
}

// OpenTablesMenu fills tablesState_, and a false result leaves the items exactly as they were. The
// member keeps the state between openings.
void TZOL_D::Tables1Click() {
  if (!OpenTablesMenu(tablesState_)) return;
  const TablesMenuState& s = tablesState_;
  SetItemEnabled(menu_.newParametricTable, s.newParametric);
  SetItemEnabled(menu_.alterValues, s.alterValues);
  SetItemEnabled(menu_.retrieveTable, s.retrieve);
  SetItemEnabled(menu_.storeTable, s.store);
  SetItemEnabled(menu_.insertDeleteRuns, s.insertDeleteRuns);
  SetItemEnabled(menu_.insertDeleteVars, s.insertDeleteVars);
  SetItemEnabled(menu_.deleteParametricTable, s.deleteParametric);
  SetItemEnabled(menu_.newLookupTable, s.newLookup);
  SetItemEnabled(menu_.openLookupTable, s.openLookup);
  SetItemEnabled(menu_.insertDeleteLookupRows, s.insertDeleteLookupRows);
  SetItemEnabled(menu_.insertDeleteLookupCols, s.insertDeleteLookupCols);
  SetItemEnabled(menu_.deleteLookupTable, s.deleteLookup);
  SetItemEnabled(menu_.saveTable, s.saveTable);
  SetItemEnabled(menu_.linearRegression, s.linearRegression);
  // These last three actions are also set elsewhere: Solve Table and Min/Max Table by
  // Calculate1Click, the Parametric Tables item by ApplyWindowsMenu. Each is one shared action, so
  // the menu that opened last decides its state, and a changed rule has to be changed for both.
  SetItemEnabled(menu_.solveTable, s.solveTable);
  SetItemEnabled(menu_.minMaxTable, s.minMaxTable);
  SetItemEnabled(menu_.parametricTables, s.parametricTables);
}

// The state is a local here, unlike the Tables, Plots and Options menus, so nothing of it remains
// after the items are set. As there, a false result changes no item.
void TZOL_D::Calculate1Click() {
  CalculateMenuState state;
  if (!OpenCalculateMenu(state)) return;
  SetItemEnabled(menu_.checkUnits, state.checkUnits);
  SetItemEnabled(menu_.solveTable, state.solveTable);
  SetItemEnabled(menu_.minMaxTable, state.minMaxTable);
  SetItemEnabled(menu_.uncertaintyTable, state.uncertaintyTable);
  SetItemEnabled(menu_.updateGuesses, state.updateGuesses);
  SetItemEnabled(menu_.resetGuesses, state.resetGuesses);
  SetItemEnabled(menu_.resetLimits, state.resetLimits);
}

void TZOL_D::ConnectPlotCommands() {
  const auto guarded = [this](QAction* action, auto command) {
    connect(action, &QAction::triggered, this, [command] {
      if (!CalculateStopRequested()) command();
    });
  };
  // The New Plot set-up: a new x-y, bar or polar plot.
  connect(menu_.xyPlot, &QAction::triggered, this,
          [this] { ShowPlotSetup(false, false, false, this); });
  // The three flags of ShowPlotSetup stand for bar, polar and overlay, in that order. The plain
  // x-y plot above passes all of them false, this one sets the first, the polar plot the second,
  // and OverlayPlot1Click the third.
  connect(menu_.barPlot, &QAction::triggered, this,
          [this] { ShowPlotSetup(true, false, false, this); });
  connect(menu_.polarPlot, &QAction::triggered, this,
          [this] { ShowPlotSetup(false, true, false, this); });
  guarded(menu_.overlayPlot, [this] { OverlayPlot1Click(); });
  guarded(menu_.overlayXY, [this] { OverlayPlot1Click(); });
  guarded(menu_.overlayContour, [this] { OverlayPlot1Click(true); });
  // The X-Y-Z set-up, also for Overlay Plot on a 3-D plot.
  static struct : DialogOpener {
    void Open(const DialogRequest& request) override {
      ShowContourSetup(request.isUpdate, request.isOverlay, QApplication::activeWindow());
    }
  } contourSetup;
  // The registration also decides whether the contour item can be chosen: Plot1Click enables it by
  // asking whether an opener for XYZPlot is registered.
  RegisterDialogOpener(PendingDialog::XYZPlot, &contourSetup);
  connect(menu_.contourPlot, &QAction::triggered, this,
          [] { OpenPendingDialog(PendingDialog::XYZPlot); });
  // Modify Plot: the 3-D points dialog for a 3-D plot, else the Modify
  // Plot dialog.
  static struct : DialogOpener {
    // The 3-D branch returns early because AfterModifyPlot belongs to the ordinary dialog only. It
    // runs once ShowModifyPlotDialog has come back.
    void Open(const DialogRequest& request) override {
      QWidget* parent = QApplication::activeWindow();
      if (request.is3D) {
        ShowModPlot3DDialog(parent);
        return;
      }
      ShowModifyPlotDialog(parent);
      AfterModifyPlot();
    }
  } modifyPlot;
  RegisterDialogOpener(PendingDialog::ModifyPlot, &modifyPlot);
  guarded(menu_.modifyPlot, [this] {
    DialogRequest request;
    // SelectPlot does two things: it returns 1 when there is a plot to work on, and it writes into
    // its first argument whether that plot is a 3-D one. The request therefore has to be passed on
    // after this call, as the opener picks its dialog by is3D.
    if (SelectPlot(request.is3D, FrontIsPlot()) == 1)
      OpenPendingDialog(PendingDialog::ModifyPlot, request);
  });
  // The dialog lists the plots as stored: the working copy goes in first.
  guarded(menu_.deletePlotWindow, [] {
    MPRFreshen(WindowOf<PlotWindow>().CurrentPlotNumber());
    OpenPendingDialog(PendingDialog::DeletePlotWindow);
  });
  // Modify Axes: the lower X axis of the plot shown, while there is one.
  guarded(menu_.modifyAxes, [this] {
    // SelectPlot needs a variable to write its 3-D answer to; the axis dialog makes no use of it.
    // The 1 given to ShowModifyAxisDialog picks the lower X axis.
    bool points = false;
    if (SelectPlot(points, FrontIsPlot()) == 1) ShowModifyAxisDialog(1, this);
  });
  connect(menu_.showToolBar, &QAction::triggered, this,
          [this] { ShowToolBar1Click(FrontIsPlot()); });
  guarded(menu_.curveFit, [this] { ShowCurveFitDialog(this); });
  guarded(menu_.propertyPlot, [this] { ShowPropertyPlotDialog(this); });
  connect(menu_.plots, &QMenu::aboutToShow, this, [this] { Plot1Click(); });
}

// Window tags count from one and slots from zero, hence the added 1: a window in slot 4 would
// carry tag 5.
bool TZOL_D::FrontIsPlot() const { return Front().tag == PlotWindowSlot + 1; }

// The kind of the first curve chooses the dialog. A 3-D plot, or the contour command on any plot,
// goes to the X-Y-Z set-up; the rest go to the ordinary set-up with the overlay flag on and the
// polar flag set for a polar plot. Tabs count from zero and plots from one, so tab 0 selects plot
// 1.
void TZOL_D::OverlayPlot1Click(bool contour) {
  PlotWindow& plots = WindowOf<PlotWindow>();
  // Without a plot (the tool button) an ordinary overlay.
  plots.SetCurrentPlotNumber(plots.SelectedTab() + 1);
  // FirstCurve is asked only when a plot exists. With no plots and contour false, first is None
  // and the call below becomes ShowPlotSetup(false, false, true, this).
  const FirstCurveKind first = plots.PlotCount() > 0 ? plots.FirstCurve() : FirstCurveKind::None;
  if (contour || first == FirstCurveKind::Plot3D) {
    DialogRequest request;
    request.isOverlay = true;
    // Returning the call from a void method compiles only while OpenPendingDialog itself returns
    // void. The return is what keeps the ordinary set-up from opening as well.
    return OpenPendingDialog(PendingDialog::XYZPlot, request);
  }
  ShowPlotSetup(false, first == FirstCurveKind::Polar, true, this);
}

void TZOL_D::Plot1Click() {
  if (!OpenPlotsMenu(plotsState_, Front())) return;
  const PlotsMenuState& s = plotsState_;
  // New Plot Window is a sub-menu, not a plain action, so it is enabled through the action that
  // stands for it in the parent menu.
  SetItemEnabled(menu_.newPlotWindow->menuAction(), s.newPlotWindow);
  SetItemEnabled(menu_.propertyPlot, s.propertyPlot);
  SetItemEnabled(menu_.overlayPlot, s.overlayPlot);
  // The sub-menu is attached or detached only when its presence differs from what the state wants.
  // QAction does not own the menu given to setMenu, so overlayMenu survives being detached and can
  // be attached again at a later opening.
  if (s.overlaySubMenu != (menu_.overlayPlot->menu() != nullptr))
    menu_.overlayPlot->setMenu(s.overlaySubMenu ? menu_.overlayMenu : nullptr);
  SetItemEnabled(menu_.modifyAxes, s.modifyAxes);
  SetItemEnabled(menu_.curveFit, s.curveFit);
  SetItemEnabled(menu_.overlayContour, s.overlayContour);
  SetItemEnabled(menu_.contourPlot, DialogOpenerRegistered(PendingDialog::XYZPlot));
  SetItemEnabled(menu_.modifyPlot, s.modifyPlot);
  SetItemEnabled(menu_.deletePlotWindow, s.deletePlotWindow);
  SetItemCaption(menu_.showToolBar, s.showToolBar);
}

namespace {

// Hands the command's request for a dialog to the Qt dialog, adding the parent window that the
// command itself knows nothing of.
class DialogVariableInfo : public VariableInfoShell {
 public:
  explicit DialogVariableInfo(QWidget* parent) : parent_(parent) {}
  void ShowVarInfoDialog(const VarInfoOpening& opening) override {
    ShowVariableInformation(parent_, opening);
  }

 private:
  QWidget* parent_;
};

}  // namespace

// The Variable Info command (F9, the tool button and the Equations window's
// pop-up menu).
void VariableInformation1Click(QWidget* main, bool fromEquations) {
  // The shell lives on the stack, so it is valid only until RunVariableInfoCommand returns; the
  // command must not be made to keep a reference to it.
  DialogVariableInfo shell(main);
  RunVariableInfoCommand(fromEquations, shell);
}

// Registered like the dialogs still to come, so that the idle pass enables
// the menu item and its tool button as it does theirs.
class VariableInfoOpener : public DialogOpener {
 public:
  // The opener is a static object and can outlive the main window. Its QPointer turns null when
  // the window is destroyed, and a request arriving after that does nothing.
  void Open(const DialogRequest& request) override {
    if (main_) VariableInformation1Click(main_, request.fromEquations);
  }
  QPointer<QWidget> main_;
};

void TZOL_D::ConnectInformationCommands() {
  static VariableInfoOpener opener;
  // The window is set before the registration, so the opener is never registered without one.
  // There is a single static opener: a main window created later would replace this one as the
  // parent.
  opener.main_ = this;
  RegisterDialogOpener(PendingDialog::VariableInfo, &opener);
  // Through the opener, which the command itself guards against a running
  // calculation.
  connect(menu_.variableInfo, &QAction::triggered, this,
          [] { OpenPendingDialog(PendingDialog::VariableInfo); });
  connect(menu_.functionInfo, &QAction::triggered, this, [] {
    if (!CalculateStopRequested()) OpenPendingDialog(PendingDialog::FunctionInfo);
  });
  connect(menu_.constants, &QAction::triggered, this, [] {
    if (!CalculateStopRequested()) OpenPendingDialog(PendingDialog::Constants);
  });
  connect(menu_.defaultInfo, &QAction::triggered, this, [this] {
    if (!CalculateStopRequested()) OpenDefaultInfo(this);
  });
  connect(menu_.showDiagramToolBar, &QAction::triggered, this,
          [this] { ShowDiagramToolBarClick(); });
  connect(menu_.options, &QMenu::aboutToShow, this, [this] { Options1Click(); });
}

void TZOL_D::Options1Click() {
  if (!OpenOptionsMenu(optionsState_, Front())) return;
  const OptionsMenuState& s = optionsState_;
  SetItemEnabled(menu_.unitSystem, s.unitSystem);
  SetItemEnabled(menu_.unitConversionInfo, s.unitConversionInfo);
  SetItemEnabled(menu_.stopCriteria, s.stopCriteria);
  SetItemEnabled(menu_.preferences, s.preferences);
  SetItemEnabled(menu_.defaultInfo, s.defaultInfo);
  // Variable Info and Function Info are not part of optionsState_. They follow the register of
  // dialog openers, so each item becomes available as soon as its dialog is registered.
  SetItemEnabled(menu_.variableInfo, DialogOpenerRegistered(PendingDialog::VariableInfo));
  SetItemEnabled(menu_.functionInfo, DialogOpenerRegistered(PendingDialog::FunctionInfo));
  SetItemEnabled(menu_.constants, ConstantsItemEnabled());
  SetItemEnabled(menu_.showDiagramToolBar, s.showDiagramToolBar.enabled);
  SetItemCaption(menu_.showDiagramToolBar, s.showDiagramToolBar.caption);
}

void TZOL_D::AddDiagramText1Click() {
  // Compiled for the dialog as for the Array Editor, with the main block
  // current; the solution shown stays valid.
  const bool solved = SolveSucceeded;
  // The flag is copied before PrepareArrayEditor, whose compile may change it, and is put back
  // after both outcomes. When the preparation fails no dialog opens, yet the undo history still
  // restarts.
  if (PrepareArrayEditor()) {
    // The holder needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the dialog opens. The inner braces end its life before the undo history is
    // restarted.
    const Held<BlockRec*> block(CurrentBlock, MainBlock);
    OpenPendingDialog(PendingDialog::DiagramText);
  }
  EquationForm()->RestartUndo();
  SolveSucceeded = solved;
}

// The recorded front window is made the active one before the tool bar is switched. Without a
// recorded window the active one stays as it is.
void TZOL_D::ShowDiagramToolBarClick() {
  if (FrontWindow != nullptr) area_->setActiveSubWindow(FrontWindow);
  ShowDiagramToolBar();
}

void TZOL_D::ConnectWindowsCommands() {
  // The enum value is copied into the inner lambda, since the parameter is gone by the time the
  // item is clicked.
  const auto item = [this](QAction* action, WindowItem window) {
    connect(action, &QAction::triggered, this, [window] { ShowWindowItem(window); });
  };
  item(menu_.equations, WindowItem::Equations);
  connect(menu_.formattedEquations, &QAction::triggered, this, [] { FormattedEquations1Click(); });
  item(menu_.solution, WindowItem::Solution);
  item(menu_.arrays, WindowItem::Arrays);
  item(menu_.residuals, WindowItem::Residuals);
  connect(menu_.diagramWindow, &QAction::triggered, this, [] { DiagramWindowItem(); });
  item(menu_.parametricTables, WindowItem::Parametric);
  item(menu_.integralTables, WindowItem::Integral);
  item(menu_.plotWindows, WindowItem::Plots);
  item(menu_.lookupTables, WindowItem::Lookup);
  item(menu_.reportWindow, WindowItem::Report);
  item(menu_.debugWindow, WindowItem::Debug);
  connect(menu_.macroWindow, &QAction::triggered, this, [this] {
    if (TMacroWindow* macro = MacroWindow()) macro->ShowInFront();
  });
  // Both conditions are needed: there must be warnings to show, and the dialog starts out as a
  // null pointer. The dialog is modal, so the handler returns only when it is closed.
  connect(menu_.warnings, &QAction::triggered, this, [this] {
    if (WarningsExist && warnings_) warnings_->exec();
  });
  // Adding the action to the window itself lets a shortcut on it work without the action having to
  // be in an open menu, as Qt fires the shortcuts only of actions that belong to a widget.
  addAction(menu_.showHideToolbars);
  connect(menu_.showHideToolbars, &QAction::triggered, this, [] {
    WindowOf<DiagramWindow>().doToolBars(!WindowOf<DiagramWindow>().ToolBarVisible());
  });
  connect(menu_.windows, &QMenu::aboutToShow, this, [this] { Window1Click(); });
}

// The window is searched for at each call instead of being kept in a member, so no pointer has to
// be cleared when it closes. The result is null when there is none, and callers have to test it.
TMacroWindow* TZOL_D::MacroWindow() const {
  // The form declares no meta-object of its own, so findChild would match any
  // form of its base class: the type is checked here instead.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively))
    if (auto* window = dynamic_cast<TMacroWindow*>(child)) return window;
  return nullptr;
}

// Rebuilds the sub-menu from nothing at each call. The old one is detached at once but deleted
// through the event loop, so a signal it may still be handling can finish. A pointer to the old
// menu or its actions must not be kept across this call.
void TZOL_D::SetSubMenu(QAction* action, const WindowMenuItem& item,
                        void (*handler)(std::int32_t)) {
  if (QMenu* old = action->menu()) {
    action->setMenu(nullptr);
    old->deleteLater();
  }
  // The shortcut is set on every call, also when it is empty. That takes a key such as Ctrl+D off
  // the item once it has moved to one of the sub-items.
  action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
  SetItemEnabled(action, item.enabled);
  // Without sub-items the action stays a plain item that runs its own triggered handler.
  if (item.subItems.empty()) return;
  auto* menu = new QMenu(this);
  for (const WindowSubItem& sub : item.subItems) {
    QString caption = ToQString(sub.caption);
    // Qt reads a single ampersand as the mark of an access key. Doubled, it shows as itself: a
    // caption "P&T" becomes "P&&T" and appears as "P&T".
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* subAction = menu->addAction(caption);
    subAction->setShortcut(QKeySequence(QString::fromStdString(sub.shortcut)));
    // The tag is copied because sub refers into item, which may be gone when the user clicks;
    // DiagramMenuItem, for one, returns a temporary.
    const std::int32_t tag = sub.tag;
    connect(subAction, &QAction::triggered, this, [handler, tag] { handler(tag); });
  }
  action->setMenu(menu);
}

// The Diagram Window item: a sub-menu of the diagram windows when hot areas
// exist, Ctrl+D on the item itself or on the main window's sub-item.
static WindowMenuItem DiagramMenuItem() {
  WindowMenuItem item;
  item.enabled = true;
  const std::vector<DiagramMenuEntry> entries = DiagramWindowSubItems();
  // The key goes either to the item or to the entry with tag 0, not to both. Two enabled actions
  // with the same shortcut are ambiguous to Qt, which then triggers neither.
  if (entries.empty()) item.shortcut = "Ctrl+D";
  for (const DiagramMenuEntry& entry : entries)
    item.subItems.push_back({entry.Caption, entry.Tag, entry.Tag == 0 ? "Ctrl+D" : ""});
  return item;
}

void TZOL_D::Window1Click() { ApplyWindowsMenu(OpenWindowsMenu(MacroWindow() != nullptr)); }

// Takes the whole state and brings the menu items, their sub-menus and the matching tool buttons
// into line with it. The tool bar may not exist yet, so its buttons are set only when speedbar_ is
// there.
void TZOL_D::ApplyWindowsMenu(const WindowsMenuState& state) {
  windowsState_ = state;
  SetItemEnabled(menu_.equations, state.equations);
  SetItemEnabled(menu_.formattedEquations, state.formatted);
  SetItemEnabled(menu_.reportWindow, state.report);
  if (speedbar_) {
    SetItemEnabled(speedbar_->Button(ToolButton::EquationsWindow), state.equations);
    SetItemEnabled(speedbar_->Button(ToolButton::FormattedEquations), state.formatted);
  }
  // This has to come before the connection below, which needs the new sub-menu. As SetSubMenu
  // makes a fresh menu each time, the connection goes away with the old one and does not pile up.
  SetSubMenu(menu_.solution, state.solution, ShowSolutionWindow);
  // The Solution item shows its window also when it holds a sub-menu.
  if (QMenu* tabs = menu_.solution->menu())
    connect(tabs, &QMenu::aboutToShow, this, [] { ShowWindowItem(WindowItem::Solution); });
  SetItemEnabled(menu_.residuals, state.residuals);
  if (speedbar_) SetItemEnabled(speedbar_->Button(ToolButton::ResidualsWindow), state.residuals);
  SetSubMenu(menu_.parametricTables, state.parametric, ShowParametricTable);
  SetItemEnabled(menu_.arrays, state.arrays);
  SetSubMenu(menu_.lookupTables, state.lookup, ShowLookupTable);
  SetItemEnabled(menu_.integralTables, state.integral);
  SetSubMenu(menu_.plotWindows, state.plots, ShowPlotWindow);
  // The diagram entries are read here and do not come from state, so comparing two states does not
  // tell whether the hot areas have changed.
  SetSubMenu(menu_.diagramWindow, DiagramMenuItem(), ShowDiagramWindow);
  SetItemEnabled(menu_.debugWindow, state.debug);
  SetItemCaption(menu_.debugWindow, state.debugCaption);
  SetItemEnabled(menu_.warnings, state.warnings);
  SetItemEnabled(menu_.macroWindow, state.macroWindow);
}

}  // namespace zol
