/*
 * Builds the menu bar from tables of captions, help topics and starting states, and returns a
 * MainMenu whose pointers the main window binds to its commands. AddMenu and AddItems append in
 * call order, so the order of the calls is the order on screen. FindItem then looks items up by
 * caption to fill the pointers and set shortcuts, so a caption changed in a table must be changed
 * in its lookup too. An item's help topic travels as a property on its action, where
 * MenuHelpFilter reads it when F1 is pressed.
 */
#include "app/qt/main_menu.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <initializer_list>

#include "core/help_topic.h"

namespace zol {

namespace {

// Key of the dynamic property that carries a topic: AddItems and AddMenu write it and
// MenuHelpTopic reads it, so all three must use this one name.
const char* const HelpTopicProperty = "zolHelpTopic";

// One item: its caption ("-" a separator), help topic, and whether its
// command exists yet.
struct ItemSpec {
  // Fields left out take their defaults: {"Redo", 0} is a disabled item without a topic, and {"-"}
  // needs no more than its caption.
  const char* caption;
  int topic = 0;
  bool enabled = false;
};

// F1 on a highlighted item, or on the open menu, opens the help topic.
class MenuHelpFilter : public QObject {
 public:
  using QObject::QObject;
  // Sits on each menu AddMenu makes. Returning false passes the event on, so arrow keys, access
  // keys and the mouse still work the menu; true ends it here, so F1 goes no further than the help
  // call.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
      return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr) return false;
    // With nothing highlighted the menu's own action stands in, which has the topic AddMenu gave
    // the menu: F1 on a freshly opened File menu asks for topic 14.
    const QAction* item = menu->activeAction() ? menu->activeAction() : menu->menuAction();
    ShowHelpTopic(MenuHelpTopic(item));
    return true;
  }
};

// Disabled items can be highlighted too, so that F1 gives their topic.
class MenuStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // Changes the answer to one hint and leaves the rest of the look to the base style. Without it a
  // style may skip disabled items as the highlight moves, and activeAction() would not give F1
  // their topic.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Appends the items at the end of the menu, so a menu can be filled in several calls with a
// sub-menu made in between, as Help and Plots are.
void AddItems(QMenu* menu, std::initializer_list<ItemSpec> items) {
  for (const ItemSpec& item : items) {
    // A separator gets no topic and no enabled state, but it counts among the menu's actions(),
    // and so in fixedFileItems and helpItems.
    if (QString::fromLatin1(item.caption) == QLatin1String("-")) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromLatin1(item.caption));
    action->setProperty(HelpTopicProperty, item.topic);
    action->setEnabled(item.enabled);
  }
}

// With a parent the menu becomes its sub-menu and bar is not used; without one it goes on the bar
// after those already there. Its items follow at once, so an empty list gives a menu to be filled
// later.
QMenu* AddMenu(QMenuBar& bar, QMenu* parent, const char* caption, int topic,
               std::initializer_list<ItemSpec> items) {
  QMenu* menu = parent ? parent->addMenu(QString::fromLatin1(caption))
                       : bar.addMenu(QString::fromLatin1(caption));
  menu->menuAction()->setProperty(HelpTopicProperty, topic);
  // The menu is the filter's parent and deletes it with itself.
  menu->installEventFilter(new MenuHelpFilter(menu));
  auto* style = new MenuStyle;
  // setStyle() does not take the style over, so the menu is made its parent to delete it. A
  // widget's style does not pass to its children, which is why a sub-menu gets a style of its own.
  style->setParent(menu);
  menu->setStyle(style);
  AddItems(menu, items);
  return menu;
}

// Compares the whole text, the & signs and case included: "Open" does not find "&Open". It looks
// only at the menu's own items, not into sub-menus, and gives the first match, or null without
// one. Callers set shortcuts on the result at once, so their captions must be in the table
// already.
QAction* FindItem(QMenu* menu, const char* caption) {
  for (QAction* action : menu->actions())
    if (action->text() == QLatin1String(caption)) return action;
  return nullptr;
}

// The Help menu: the program's help, the libraries' help files, the
// manual, About, New Features and Version Information.
void AddHelpMenu(QMenuBar& bar, MainMenu& menu) {
  // The menu is filled in two steps because the library sub-menu stands between Help Index and the
  // manual.
  QMenu* help = menu.help = AddMenu(bar, nullptr, "&Help", 80, {{"Help &Index", 81, true}});
  menu.helpIndex = FindItem(help, "Help &Index");
  menu.libraryHelp = AddMenu(bar, help, "Help for External Libraries", 0, {});
  AddItems(help, {{"ZOL Manual (PDF)", 0},
                  {"-"},
                  {"&About ZOL", 83, true},
                  {"New Features", 0},
                  {"Version Information", 0, true}});
  menu.manual = FindItem(help, "ZOL Manual (PDF)");
  menu.about = FindItem(help, "&About ZOL");
  menu.newFeatures = FindItem(help, "New Features");
  menu.versionInformation = FindItem(help, "Version Information");
  // Seven here: Help Index, the library sub-menu, the manual, the separator, About, New Features
  // and Version Information. Counted before anything is added at run time, so items from index 7
  // on are the later ones.
  menu.helpItems = static_cast<int>(help->actions().size());
}

}  // namespace

void SetItemEnabled(QAction* action, bool enabled) {
  if (action->isEnabled() != enabled) action->setEnabled(enabled);
}

// An action without the property, such as a recent file added at run time, gives an invalid
// QVariant whose toInt() is 0, the same as no topic.
int MenuHelpTopic(const QAction* action) {
  return action ? action->property(HelpTopicProperty).toInt() : 0;
}

// Each menu is made first and its pointers are looked up after, since FindItem can only find what
// is already in the menu. The struct goes back by value and owns nothing: the menus belong to the
// bar or to their parent menu, so the pointers hold as long as the bar keeps them.
MainMenu BuildMainMenu(QMenuBar& bar) {
  MainMenu menu;
  menu.file = AddMenu(bar, nullptr, "&File", 14,
                      {{"&Open", 13, true},
                       {"&New", 169, true},
                       {"&Merge...", 0, true},
                       {"&Save", 16, true},
                       {"Save &As", 17, true},
                       {"-"},
                       {"&Load Library", 20, true},
                       {"Load &Textbook", 192, true},
                       {"-"},
                       {"Open or Create Macro", 221},
                       {"-"},
                       {"Make &Distributable Program", 187},
                       {"Create LaTeX/PDF Report", 0, true},
                       {"-"},
                       {"&Print", 18, true},
                       {"P&rint Setup", 19, true},
                       {"-"},
                       {"E&xit", 21, true}});
  menu.open = FindItem(menu.file, "&Open");
  menu.newItem = FindItem(menu.file, "&New");
  // Shortcuts are set on the actions, so they work with the menu closed, but only while the action
  // is enabled; a change of an item's state therefore also switches its keys.
  menu.newItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  menu.merge = FindItem(menu.file, "&Merge...");
  menu.save = FindItem(menu.file, "&Save");
  menu.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // Ticked while the document is saved.
  menu.save->setCheckable(true);
  menu.saveAs = FindItem(menu.file, "Save &As");
  menu.loadLibrary = FindItem(menu.file, "&Load Library");
  menu.loadTextbook = FindItem(menu.file, "Load &Textbook");
  // Looked up by its starting caption. The main window changes the text later, but goes on through
  // this pointer, so no second lookup is needed.
  menu.makeMacro = FindItem(menu.file, "Open or Create Macro");
  menu.distributable = FindItem(menu.file, "Make &Distributable Program");
  menu.latexReport = FindItem(menu.file, "Create LaTeX/PDF Report");
  menu.print = FindItem(menu.file, "&Print");
  menu.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  menu.printSetup = FindItem(menu.file, "P&rint Setup");
  // Eighteen here, separators included, at indexes 0 to 17; the main window takes anything from
  // index 18 on for the recent files part and removes it when it rebuilds the list. An item added
  // later in this function would be lost that way, so fixed items belong in the table above.
  menu.fixedFileItems = static_cast<int>(menu.file->actions().size());
  menu.exit = FindItem(menu.file, "E&xit");
  menu.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  menu.edit = AddMenu(bar, nullptr, "&Edit", 23,
                      {{"&Undo", 24},
                       {"Redo", 0},
                       {"-"},
                       {"Cu&t", 25},
                       {"&Copy", 26},
                       {"Copy Table with Headers", 473},
                       {"&Paste", 27},
                       {"&Delete", 28},
                       {"Select &All", 29},
                       {"-"},
                       {"Array Editor", 220}});
  // Finds and keys an item in one step. It reads menu.edit when called, so the menu must be set
  // before the first call, and the item must be in the table.
  const auto editItem = [&menu](const char* caption, QKeySequence shortcut) {
    QAction* item = FindItem(menu.edit, caption);
    item->setShortcut(shortcut);
    return item;
  };
  menu.undo = editItem("&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
  menu.redo = editItem("Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  menu.cut = editItem("Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
  menu.copy = editItem("&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
  menu.copyWithHeaders = editItem("Copy Table with Headers", QKeySequence(Qt::CTRL | Qt::Key_H));
  menu.paste = editItem("&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
  // An empty key sequence leaves the item without a shortcut.
  menu.clear = editItem("&Delete", {});
  menu.selectAll = editItem("Select &All", QKeySequence(Qt::CTRL | Qt::Key_A));
  menu.arrayEditor = editItem("Array Editor", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
  // The main window deletes what stands at index 3 and after each time this menu opens, to list
  // the bookmarks anew. A fourth fixed item here needs that bound raised as well.
  menu.search =
      AddMenu(bar, nullptr, "&Search", 30, {{"&Find", 31}, {"&Replace", 32}, {"&Next", 33}});
  menu.find = FindItem(menu.search, "&Find");
  menu.find->setShortcut(QKeySequence(Qt::Key_F10));
  menu.replace = FindItem(menu.search, "&Replace");
  menu.replace->setShortcut(QKeySequence(Qt::Key_F11));
  menu.next = FindItem(menu.search, "&Next");
  menu.next->setShortcut(QKeySequence(Qt::Key_F12));
  QMenu* options = menu.options = AddMenu(bar, nullptr, "&Options", 34,
                                          {{"&Variable Info", 35, true},
                                           {"&Function Info", 36},
                                           {"&Unit System", 37, true},
                                           {"Unit &Conversion Info", 182, true},
                                           {"Co&nstants", 0},
                                           {"&Stop Criteria", 38, true},
                                           {"&Default Info", 39, true},
                                           {"-"},
                                           {"&Show Diagram Tool Bar", 197},
                                           {"&Preferences", 41, true}});
  menu.variableInfo = FindItem(options, "&Variable Info");
  menu.variableInfo->setShortcut(QKeySequence(Qt::Key_F9));
  menu.functionInfo = FindItem(options, "&Function Info");
  menu.functionInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
  menu.constants = FindItem(options, "Co&nstants");
  menu.defaultInfo = FindItem(options, "&Default Info");
  menu.showDiagramToolBar = FindItem(options, "&Show Diagram Tool Bar");
  menu.unitSystem = FindItem(options, "&Unit System");
  menu.unitSystem->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U));
  menu.stopCriteria = FindItem(options, "&Stop Criteria");
  menu.stopCriteria->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  menu.preferences = FindItem(options, "&Preferences");
  menu.unitConversionInfo = FindItem(options, "Unit &Conversion Info");
  // Update Guesses is the one item here that starts disabled; it still gets its shortcut, which
  // begins to work once the item is enabled.
  menu.calculate = AddMenu(bar, nullptr, "&Calculate", 42,
                           {{"&Check/Format", 43, true},
                            {"&Solve", 44, true},
                            {"Solve &Table", 45, true},
                            {"-"},
                            {"Uncertainty Propagation", 203, true},
                            {"Uncertainty Propagation Table", 204, true},
                            {"-"},
                            {"&Min/Max", 46, true},
                            {"Min/Max Table", 47, true},
                            {"-"},
                            {"&Update Guesses", 48},
                            {"&Reset Guesses", 49, true},
                            {"Reset &Limits", 0, true},
                            {"-"},
                            {"Check &Units", 259, true}});
  const auto calculateItem = [&menu](const char* caption, QKeySequence shortcut) {
    QAction* item = FindItem(menu.calculate, caption);
    item->setShortcut(shortcut);
    return item;
  };
  menu.checkFormat = calculateItem("&Check/Format", QKeySequence(Qt::CTRL | Qt::Key_K));
  menu.solve = calculateItem("&Solve", QKeySequence(Qt::Key_F2));
  menu.solveTable = calculateItem("Solve &Table", QKeySequence(Qt::Key_F3));
  menu.minMax = calculateItem("&Min/Max", QKeySequence(Qt::Key_F4));
  menu.minMaxTable = calculateItem("Min/Max Table", QKeySequence(Qt::Key_F5));
  menu.uncertainty = calculateItem("Uncertainty Propagation", QKeySequence(Qt::Key_F6));
  menu.uncertaintyTable = calculateItem("Uncertainty Propagation Table", QKeySequence(Qt::Key_F7));
  menu.checkUnits = calculateItem("Check &Units", QKeySequence(Qt::Key_F8));
  menu.updateGuesses = calculateItem("&Update Guesses", QKeySequence(Qt::CTRL | Qt::Key_G));
  menu.resetGuesses = calculateItem("&Reset Guesses", {});
  menu.resetLimits = calculateItem("Reset &Limits", {});
  QMenu* tables = menu.tables = AddMenu(bar, nullptr, "&Tables", 50,
                                        {{"&New Parametric Table", 51, true},
                                         {"&Alter Values", 52},
                                         {"Retrieve Parametric Table", 0, true},
                                         {"Store Parametric Table", 0},
                                         {"&Insert/Delete Runs", 54},
                                         {"Insert/Delete &Vars", 55},
                                         {"&Delete Parametric Table", 56},
                                         {"-"},
                                         {"New &Lookup Table", 57, true},
                                         {"&Open Lookup Table", 58, true},
                                         {"Insert/Delete Lookup Rows", 60},
                                         {"Insert/Delete Lookup Cols", 61},
                                         {"De&lete Lookup Table", 62},
                                         {"-"},
                                         {"Save Table", 59},
                                         {"Linear Regression", 0}});
  menu.newParametricTable = FindItem(tables, "&New Parametric Table");
  menu.alterValues = FindItem(tables, "&Alter Values");
  menu.retrieveTable = FindItem(tables, "Retrieve Parametric Table");
  menu.storeTable = FindItem(tables, "Store Parametric Table");
  menu.insertDeleteRuns = FindItem(tables, "&Insert/Delete Runs");
  menu.insertDeleteVars = FindItem(tables, "Insert/Delete &Vars");
  menu.deleteParametricTable = FindItem(tables, "&Delete Parametric Table");
  menu.newLookupTable = FindItem(tables, "New &Lookup Table");
  menu.openLookupTable = FindItem(tables, "&Open Lookup Table");
  menu.insertDeleteLookupRows = FindItem(tables, "Insert/Delete Lookup Rows");
  menu.insertDeleteLookupCols = FindItem(tables, "Insert/Delete Lookup Cols");
  menu.deleteLookupTable = FindItem(tables, "De&lete Lookup Table");
  menu.saveTable = FindItem(tables, "Save Table");
  menu.linearRegression = FindItem(tables, "Linear Regression");
  // Made empty so that New Plot Window, added next, is its first item; the AddItems call further
  // down puts the others after it.
  QMenu* plots = menu.plots = AddMenu(bar, nullptr, "&Plots", 63, {});
  QMenu* newPlot = menu.newPlotWindow = AddMenu(bar, plots, "&New Plot Window", 64,
                                                {{"&X-Y Plot", 225, true},
                                                 {"&Bar Plot", 226, true},
                                                 {"&Polar Plot", 225, true},
                                                 {"X-Y-&Z Plot", 227}});
  menu.xyPlot = FindItem(newPlot, "&X-Y Plot");
  menu.barPlot = FindItem(newPlot, "&Bar Plot");
  menu.polarPlot = FindItem(newPlot, "&Polar Plot");
  menu.contourPlot = FindItem(newPlot, "X-Y-&Z Plot");
  AddItems(plots, {{"&Overlay Plot", 65},
                   {"&Modify Plot", 66},
                   {"Modify A&xes", 67, true},
                   {"Show &Tool Bar", 236, true},
                   {"&Delete Plot Window", 70},
                   {"-"},
                   {"&Property Plot", 71, true},
                   {"&Curve Fit", 72, true}});
  menu.modifyAxes = FindItem(plots, "Modify A&xes");
  menu.overlayPlot = FindItem(plots, "&Overlay Plot");
  menu.modifyPlot = FindItem(plots, "&Modify Plot");
  menu.showToolBar = FindItem(plots, "Show &Tool Bar");
  menu.deletePlotWindow = FindItem(plots, "&Delete Plot Window");
  menu.curveFit = FindItem(plots, "&Curve Fit");
  menu.propertyPlot = FindItem(plots, "&Property Plot");
  // Made once; Overlay Plot carries it only while a contour plot is shown.
  menu.overlayMenu = new QMenu(plots);
  // These two are added without AddItems, so they carry no topic property and MenuHelpTopic gives
  // 0 for them.
  menu.overlayXY = menu.overlayMenu->addAction(QStringLiteral("Overlay X-Y plot"));
  menu.overlayContour = menu.overlayMenu->addAction(QStringLiteral("Overlay contour"));
  menu.overlayContour->setEnabled(false);
  QMenu* windows = menu.windows = AddMenu(bar, nullptr, "&Windows", 77,
                                          {{"&Equations", 0, true},
                                           {"&Formatted Equations", 0, true},
                                           {"Sol&ution", 0},
                                           {"Arra&ys", 0},
                                           {"&Residuals", 0},
                                           {"&Diagram Window", 0, true},
                                           {"Parametric &Tables", 0},
                                           {"&Integral Tables", 0},
                                           {"&Plot Windows", 0},
                                           {"&Lookup Tables", 0},
                                           {"Report Window", 0, true},
                                           {"Macro Window", 0},
                                           {"De&bug Window", 0},
                                           {"Warnings", 0},
                                           {"-"},
                                           {"&Tile", 78, true},
                                           {"&Cascade", 79, true},
                                           {"-"},
                                           {"Calculator", 419, true}});
  // Reads menu.windows, so it serves only after that menu is made. Calculator goes through it too,
  // while Tile and Cascade have no shortcut and use FindItem.
  const auto windowItem = [&menu](const char* caption, QKeySequence shortcut) {
    QAction* item = FindItem(menu.windows, caption);
    item->setShortcut(shortcut);
    return item;
  };
  menu.equations = windowItem("&Equations", QKeySequence(Qt::CTRL | Qt::Key_E));
  menu.formattedEquations = windowItem("&Formatted Equations", QKeySequence(Qt::CTRL | Qt::Key_F));
  menu.solution = windowItem("Sol&ution", QKeySequence(Qt::CTRL | Qt::Key_U));
  menu.arrays = windowItem("Arra&ys", QKeySequence(Qt::CTRL | Qt::Key_Y));
  menu.residuals = windowItem("&Residuals", QKeySequence(Qt::CTRL | Qt::Key_R));
  menu.diagramWindow = windowItem("&Diagram Window", QKeySequence(Qt::CTRL | Qt::Key_D));
  menu.parametricTables = windowItem("Parametric &Tables", QKeySequence(Qt::CTRL | Qt::Key_1));
  menu.integralTables = windowItem("&Integral Tables", QKeySequence(Qt::CTRL | Qt::Key_I));
  menu.plotWindows = windowItem("&Plot Windows", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1));
  menu.lookupTables = windowItem("&Lookup Tables", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_1));
  menu.reportWindow = windowItem("Report Window", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  menu.macroWindow = windowItem("Macro Window", QKeySequence(Qt::CTRL | Qt::Key_M));
  menu.debugWindow = windowItem("De&bug Window", QKeySequence(Qt::CTRL | Qt::Key_B));
  menu.warnings = windowItem("Warnings", {});
  menu.tile = FindItem(windows, "&Tile");
  menu.cascade = FindItem(windows, "&Cascade");
  menu.calculator = windowItem("Calculator", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // Kept out of the menu: the main window takes it, so that its shortcut
  // works without an item to show.
  menu.showHideToolbars = new QAction(QStringLiteral("ShowHideToolbars"), windows);
  // The Windows menu is the action's parent, so it is deleted with that menu although it is not
  // listed there.
  menu.showHideToolbars->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  // Last, so that Help stands at the end of the bar.
  AddHelpMenu(bar, menu);
  return menu;
}

}  // namespace zol
