/*
 * Runs the main window: it builds the menus, tool bar and MDI client area, binds commands to them,
 * and lets the rest of the program reach it through shells and makers that it registers at start
 * and takes back in the destructor. The constructor comes first, then CreateDocumentWindows, which
 * fills forms_; until then EquationForm() has no window to give. Commands work on program-wide
 * state such as EquationsText, and RefreshEquationsText carries the result to the editor and
 * caption. Leaving goes through Exit1Click, which sets didMenuExit_ so that closeEvent lets the
 * window close.
 */
#include "app/qt/main_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSessionManager>
#include <QThread>
#include <algorithm>
#include <filesystem>

#include "files/preferences_file.h"
#include "app/plots_menu.h"
#include "app/search_commands.h"
#include "app/main_caption.h"
#include "app/qt/auto_save_dialog.h"
#include "app/qt/book_menu.h"
#include "app/qt/help_menu.h"
#include "app/qt/highlight_button.h"
#include "app/qt/message_filter.h"
#include "app/distributable_start.h"
#include "app/qt/distributable_windows.h"
#include "app/qt/printer_setup.h"
#include "app/qt/speedbar.h"
#include "app/qt/window_cascade.h"
#include "app/recent_files.h"
#include "app/shell_state.h"
#include "app/window_geometry_file.h"
#include "compiler/model_reset.h"
#include "core/alerts.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/help_topic.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/qt/equation_qfonts.h"
#include "core/qt/idle_hold.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "core/variable_services.h"
#include "core/window_commands.h"
#include "core/windows/debug_window.h"
#include "files/model_document.h"
#include "files/model_text.h"
#include "info/constants_file.h"
#include "platform/codepage.h"
#include "platform/qt/qt_text.h"
#include "app/program_state.h"
#include "windows/debug/qt/debug_form.h"
#include "windows/dialogs/distributable/qt/standalone_dialog.h"
#include "windows/dialogs/find_replace/qt/find_dialog.h"
#include "windows/dialogs/find_replace/qt/replace_dialog.h"
#include "windows/dialogs/latex_report/qt/latex_dialog.h"
#include "windows/dialogs/print/qt/print_dialog.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/equations/qt/array_editor_dialog.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/formatted/qt/formatted_form.h"
#include "windows/plot/qt/curve_fit_dialog.h"
#include "plot/plot_list.h"
#include "windows/plot/qt/property_plot_dialog.h"
#include "windows/plot/qt/modify_axis_dialog.h"
#include "windows/plot/qt/plot_setup_dialog.h"
#include "windows/plot/qt/plot_form.h"
#include "windows/report/qt/report_form.h"
#include "windows/residuals/qt/residual_form.h"
#include "windows/solution/qt/solution_form.h"
#include "windows/dialogs/color/qt/color_dialog.h"
#include "windows/dialogs/units/qt/unit_conversion_dialog.h"
#include "windows/tables/qt/table_window.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {

namespace {

// The main window's own help topic (F1 outside a menu).
inline constexpr int MainWindowHelpTopic = 81;
// Pixels below the last whole line of an opened document's Equations window.
inline constexpr int ExtraEquationsClientHeight = 8;

// PreferencesFileName is where Exit1Click writes, in the user's own folder, even when the file
// read here was found elsewhere. With no file, or one that cannot be read, the factory defaults
// are set, so the settings are filled either way.
void ReadPreferencesAtStart() {
  PreferencesFileName = UserConfigFolder() + "/" + PreferencesLeafName;
  const std::string found = FindPreferencesFile();
  if (found.empty() || !ReadPreferencesFile(found)) SetFactoryDefaults();
}

}  // namespace

// The order matters: the menus are built before the Connect calls bind them, and the preferences
// are read before the tool bar, the recent files and the auto-save timer take their settings from
// FormatInfo.
TZOL_D::TZOL_D(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setWindowTitle(QStringLiteral("ZOL"));
  // Every caption is the window's own: with an empty display name the window
  // system is given no " — name" suffix.
  QGuiApplication::setApplicationDisplayName(QString());
  // The form's own state, kept when no placement is stored.
  setWindowState(Qt::WindowMaximized);
  setCentralWidget(area_);
  // Windows that lie outside the client area are reached by scrolling.
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  menu_ = BuildMainMenu(*menuBar());
  connect(menu_.exit, &QAction::triggered, this, [this] { Exit1Click(); });
  connect(menu_.tile, &QAction::triggered, area_, &QMdiArea::tileSubWindows);
  connect(menu_.cascade, &QAction::triggered, this, [this] { CascadeWindows(*area_); });
  ConnectHelpMenu(*this, menu_);
  Book = std::make_unique<TBookMenu>(*this);
  connect(menu_.loadTextbook, &QAction::triggered, this, [this] { Book->LoadTextbook1Click(); });
  connect(menu_.unitConversionInfo, &QAction::triggered, this, [this] {
    if (!CalculateStopRequested()) OpenUnitConversionInfo(this);
  });
  ConnectCalculateCommands();
  ConnectOptionsCommands();
  ConnectTableCommands();
  ConnectPlotCommands();
  ConnectInformationCommands();
  ConnectWindowsCommands();
  ConnectEditingCommands();
  HiliteButton = new THiliteButton(*this);
  HiliteButton->setAutoRaise(true);
  BuildSpeedbar();
  ConnectFileCommands();
  qApp->installEventFilter(new MessageFilter(*this));
  // The idle pass runs when the main event loop is about to wait.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [this] {
            if (!IdleAllowed()) return;
            const IdleHold pass;
            Idle();
          });
  // The session manager's log-off question.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
    if (!CanClear()) session.cancel();
  });

  // The equation fonts and the PIXELSPERINCH# of models follow the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    ScreenPPI = static_cast<int>(screen->logicalDotsPerInch() + 0.5);
  InitProgramState(nullptr);
  if (!DistributableMode) ReadPreferencesAtStart();
  speedbar_->setVisible(!FormatInfo.HideSpeedbar);
  HiliteButton->setIcon(HiliteButtonIcon(HiliteColorIndex));
  FixFileNameList();
  // These globals get pointers to members of this window, so the destructor must set them back to
  // null.
  SetMacroShell(&macroShell_);
  SetMainWindowShell(&shell_);
  SetFileCommandShell(&fileCommands_);
  StartEquationFontMeasuring();
  CreateEquationFonts();
  LoadConstants(DataFolder);
  // The buttons as the program starts, before a window comes to the front.
  speedbar_->Apply(IdleToolBarState({}, editState_, {}));

  CalcInProgress = false;
  // The shortcuts of the File menu's items follow its state before it first
  // opens (a distributable program has no Save).
  File1Click();
  // Minutes to milliseconds: 5 gives 300000. With 0 the timer is not started, since an interval of
  // 0 would fire on each pass of the event loop.
  autoSave_.setInterval(FormatInfo.AutoSaveMinutes * 60000);
  connect(&autoSave_, &QTimer::timeout, this, [] {
    // A modal dialog of the program is up: the next tick tries again.
    if (QApplication::activeModalWidget() == nullptr) AutoSaveTimerTimer();
  });
  if (FormatInfo.AutoSaveMinutes > 0 && !DistributableMode) autoSave_.start();
  MainBlock->UseArrayTable = FormatInfo.UseArrayWindow;
}

// Takes back the registered pointers first, while the objects they point to still exist, so later
// calls do not reach a window that is gone. The placement is stored after that.
TZOL_D::~TZOL_D() {
  SetSearchDialogShell(nullptr);
  SetFileCommandShell(nullptr);
  SetMainWindowShell(nullptr);
  SetMacroShell(nullptr);
  SetDebugWindowMaker(nullptr);
  TableViewMakers().Set(nullptr);
  ColorChoosers().Set(nullptr);
  DiagramShells().Set(nullptr);
  WindowGeometry placement;
  // A maximized or minimized window's geometry() is not the size to go back to; normalGeometry()
  // is.
  const QRect frame = isMinimized() || isMaximized() ? normalGeometry() : geometry();
  placement.state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
  placement.left = frame.left();
  placement.top = frame.top();
  placement.width = frame.width();
  placement.height = frame.height();
  SaveWindowGeometry(placement, isMaximized());
}

// Makes the lasting document windows, hidden, and the makers for those that are opened on demand.
// Call it once, after the constructor: a second call would overwrite the pointers in forms_ with
// new windows.
void TZOL_D::CreateDocumentWindows() {
  // A form's slot is its Tag minus one, so Tag 1 goes to forms_[0]; two forms with one Tag would
  // overwrite each other, and a Tag of 0 would fall outside the array.
  const auto add = [this](TGForm* form) {
    area_->addSubWindow(form);
    form->Hide();
    forms_[form->Tag() - 1] = form;
  };
  auto* equations = new TEquationForm;
  equations->Links.UnitSystem = [this] { UnitSystem1Click(); };
  add(equations);
  auto* solution = new TSolutionForm;
  solution->CheckUnitsCommand = [this] { CheckUnitsClick(); };
  add(solution);
  add(new TResidualForm);
  add(new TFormattedForm);
  add(new TDiagramForm);
  DiagramShells().Set(&diagramCommands_);
  add(new TPlotForm);
  add(new TReportForm);
  // The Debug window is made when something opens it.
  debugMaker_ = std::make_unique<TDebugForm::Maker>(area_);
  SetDebugWindowMaker(debugMaker_.get());
  tableMaker_ = std::make_unique<TTableForm::Maker>(area_, &forms_);
  TableViewMakers().Set(tableMaker_.get());
  colorChooser_ = std::make_unique<QtColorChooser>(this);
  ColorChoosers().Set(colorChooser_.get());
  // The Warnings window is a dialog made once; its list fills whether or
  // not it is shown.
  warnings_ = new TAddHelpDlg(this);
  warnings_->OpenLink = [this](const std::string& link) { EquationForm()->RichEditUrlClick(link); };
}

// The cast holds because CreateDocumentWindows puts the Equations form in this slot. Before that
// there is no form, which is why RefreshEquationsText tests the result.
TEquationForm* TZOL_D::EquationForm() const {
  return static_cast<TEquationForm*>(forms_[EquationsWindowSlot]);
}

// The zol:: prefix picks the free function; without it the method would call itself. ErrorState is
// cleared afterwards, so an error met in reading does not stay set for the next command.
void TZOL_D::ReadaFile(const std::string& fileName) {
  zol::ReadaFile(fileName);
  ErrorState = 0;
  RefreshEquationsText();
}

// A macro's exit takes the same road as the menu item; Exit1Click skips CanClear() and the writing
// of preferences while MacroRunning is set.
void TZOL_D::MacroExit::ExitProgram() { main_.Exit1Click(); }

void TZOL_D::Shell::ShowDocumentCaption(const std::string& fileName) {
  main_.ShowCaption(MainCaptionText(fileName));
}

// Text arrives in code page 1252 and Qt wants Unicode, hence the step through UTF-8, here and for
// captions below. "Save" becomes "&Save".
void TZOL_D::Shell::SetSaveItemText(const std::string& text) {
  // The item keeps its access key.
  if (main_.menu_.save)
    main_.menu_.save->setText(QStringLiteral("&") + QString::fromStdString(Cp1252ToUtf8(text)));
}

// The list outlives the current folder: it keeps the full name.
bool TZOL_D::Shell::InsertDeleteVars(std::int32_t addAfterColumn) {
  main_.InsertDeleteVars1Click(false, addAfterColumn);
  return true;
}

void TZOL_D::Shell::DocumentOpened(const std::string& fullName) {
  RememberRecentFile(fullName);
  main_.FixFileNameList();
}

void TZOL_D::Shell::ProgramModelOpened() { AddDistributableHelpMenu(main_); }

// Cheap enough for repeated calls: the window title is set only when the text differs from
// lastCaption_, which ShowCaption keeps for captions from either road.
void TZOL_D::SetCaption() {
  const std::string caption = MainCaptionText();
  if (caption != lastCaption_) ShowCaption(caption);
}

void TZOL_D::ShowCaption(const std::string& caption) {
  lastCaption_ = caption;
  setWindowTitle(QString::fromStdString(Cp1252ToUtf8(caption)));
}

// Rebuilds the part of the File menu after the fixed items. Old items go first, the separator
// among them, so the menu ends up without recent files when the list is empty or its length is set
// to 0.
void TZOL_D::FixFileNameList() {
  QList<QAction*> items = menu_.file->actions();
  // With 18 fixed items, a separator and 4 files, indexes 22 down to 18 are removed.
  for (int n = static_cast<int>(items.size()) - 1; n >= menu_.fixedFileItems; --n) {
    menu_.file->removeAction(items[n]);
    items[n]->deleteLater();
  }
  if (FormatInfo.NFileList == 0) return;
  if (RecentFiles.empty()) return;
  menu_.file->addSeparator();
  for (const RecentFileItem& item : RecentFileItems()) {
    QString caption = QString::fromStdString(Cp1252ToUtf8(item.caption));
    // A single & would mark an access key: "R&D" must be "R&&D" to show as typed.
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* action = menu_.file->addAction(caption);
    action->setData(item.tag);
    const int tag = item.tag;
    // The list may be rebuilt while its item runs: the command runs later.
    connect(action, &QAction::triggered, this, [this, tag] {
      QTimer::singleShot(0, this, [this, tag] {
        const IdleHold fileCommand;
        OpenFileItem(tag);
        RefreshEquationsText();
      });
    });
  }
}

bool TZOL_D::CanClear() { return zol::CanClear(); }

// EquationsText is the side that wins, so call this after a command may have changed it. The
// editor is left alone when it already holds the same text.
void TZOL_D::RefreshEquationsText() {
  // An export file's text comes without the window.
  TEquationForm* equations = EquationForm();
  if (equations && equations->Editor->Text() != EquationsText) equations->ShowEquationsText();
  SetCaption();
}

void TZOL_D::ConnectFileCommands() {
  // Wraps a command so that editor and caption catch up after it, whatever it did to the text. The
  // command is copied into the slot and outlives this call.
  const auto bind = [this](QAction* action, auto command) {
    connect(action, &QAction::triggered, this, [this, command] {
      // A command's compile times its passes of the event loop from here.
      const IdleHold fileCommand;
      command();
      RefreshEquationsText();
    });
  };
  bind(menu_.open, [] { Open1Click(); });
  bind(menu_.newItem, [] { New1Click(); });
  bind(menu_.merge, [] { Merge1Click(); });
  bind(menu_.save, [] { Save1Click(); });
  bind(menu_.saveAs, [] { SaveAs1Click(); });
  bind(menu_.loadLibrary, [] { LoadLibrary1Click(); });
  bind(menu_.printSetup, [] { PrintSetup1Click(); });
  bind(menu_.print, [] { Print1Click(); });
  bind(menu_.latexReport, [] { CreateLaTEXreport1Click(); });
  bind(menu_.makeMacro, [] { MakeMacro1Click(); });
  bind(menu_.distributable, [] { StandAlone1Click(); });
  connect(menu_.file, &QMenu::aboutToShow, this, [this] { File1Click(); });
}

// The free function of the same name works out the states; when it returns false the items stay as
// they were. It runs at start, and each time the menu opens.
void TZOL_D::File1Click() {
  FileMenuState state;
  if (!zol::File1Click(state)) return;
  // A checkable item flips its tick when clicked, so the tick is set here from the document's
  // state.
  menu_.save->setChecked(state.saveChecked);
  menu_.open->setEnabled(state.open);
  menu_.newItem->setEnabled(state.newItem);
  menu_.merge->setEnabled(state.merge);
  menu_.saveAs->setEnabled(state.saveAs);
  menu_.loadLibrary->setEnabled(state.loadLibrary);
  menu_.loadTextbook->setEnabled(state.loadTextbook);
  menu_.save->setEnabled(state.save);
  menu_.latexReport->setEnabled(state.latexReport);
  menu_.makeMacro->setEnabled(state.makeMacro);
  menu_.distributable->setEnabled(state.distributable);
  menu_.makeMacro->setText(QString::fromStdString(Cp1252ToUtf8(state.makeMacroCaption)));
}

// A hidden Diagram window shows nothing to refresh: the opening's own
// compile follows.
void TZOL_D::FileCommands::UpdateDiagram() {
  const TGForm* diagram = main_.forms_[DiagramWindowSlot];
  if (diagram != nullptr && diagram->IsVisible) main_.DoDiagramUpdate();
}

// Resizes to whole lines plus 8 pixels. With a 430 pixel window, 400 of them inside the frame, and
// 18 pixel lines, 22 lines take 396, so the height becomes 430 - 400 + 396 + 8 = 434. If only 430
// pixels are left below the window's top, it takes 434 - 18 = 416.
void TZOL_D::FileCommands::CutEquationsWindowToLines() {
  TEquationForm* equations = main_.EquationForm();
  if (equations == nullptr || equations->widget() == nullptr || equations->isMaximized() ||
      equations->isMinimized())
    return;
  // A window that fills the client area follows its size (the start's fit).
  const QWidget& client = *main_.ClientArea().viewport();
  if (equations->geometry() == QRect(QPoint(0, 0), client.size())) return;
  // At least 1, since it is a divisor below.
  const int lineHeight = std::max(EquationLineHeight, 1);
  const int shown = equations->widget()->height();
  int height =
      equations->height() - shown + shown / lineHeight * lineHeight + ExtraEquationsClientHeight;
  // A window that grows past the client area's foot would make the main
  // window scroll: it takes a line less.
  const int room = client.height() - equations->y();
  if (height > equations->height() && height > room) height -= lineHeight;
  if (height != equations->height()) equations->resize(equations->width(), height);
}

// Pairs with BringBackFrontWindow: call this before a dialog takes the front and the other after
// it. front_ is null when no window was in front, and then nothing is brought back.
void TZOL_D::FileCommands::KeepFrontWindow() { front_ = FrontWindow; }

void TZOL_D::FileCommands::BringBackFrontWindow() {
  if (front_ == nullptr) return;
  main_.ClientArea().setActiveSubWindow(front_);
  front_->raise();
  FrontWindow = front_;
}

// An interval of 0 means auto-save is off. start() on a running timer begins the wait anew.
void TZOL_D::FileCommands::StartAutoSaveTimer() {
  if (main_.autoSave_.interval() > 0) main_.autoSave_.start();
}

bool TZOL_D::FileCommands::AskAutoSaveSaveAs() {
  TAutoSaveDlg dialog(&main_);
  // Points at a dialog on the stack, so it is set for the length of the question only.
  main_.AutoSaveDialog = &dialog;
  const bool saveAs = dialog.AskSaveAs();
  main_.AutoSaveDialog = nullptr;
  return saveAs;
}

bool TZOL_D::FileCommands::ResultWindowsShown() {
  for (const int slot : {SolutionWindowSlot, ResidualsWindowSlot})
    if (main_.forms_[slot] != nullptr && main_.forms_[slot]->IsVisible) return true;
  return false;
}

void TZOL_D::FileCommands::HideResultWindows() {
  for (const int slot : {SolutionWindowSlot, ResidualsWindowSlot})
    if (main_.forms_[slot] != nullptr && main_.forms_[slot]->IsVisible) main_.forms_[slot]->Hide();
}

bool TZOL_D::FileCommands::RunPrintSetupDialog() { return RunPrinterSetup(&main_); }

void TZOL_D::FileCommands::ShowPrintDialog() {
  KeepFrontWindow();
  TPrintDlg dialog(&main_);
  dialog.RunPrinterSetup = [this] { return RunPrinterSetup(&main_); };
  dialog.exec();
  BringBackFrontWindow();
}

void TZOL_D::FileCommands::ShowLatexReportDialog() {
  TMakeLatexDlg dialog(DocumentFileName, &main_);
  dialog.exec();
}

void TZOL_D::FileCommands::ShowDistributableDialog() {
  ShowDistributableSetup(DocumentFileName, DistributableCompanionFiles(), &main_);
}

void TZOL_D::FileCommands::FollowModelSwitches() { zol::FollowModelSwitches(main_); }

// May return without leaving: a running calculation is only told to stop through ErrorState, and
// the user must ask again; a refused CanClear() leaves all as it was. Past those two tests there
// is no way back, so any new question must stand above didMenuExit_.
void TZOL_D::Exit1Click() {
  if (CalcInProgress) {
    ErrorState = ErrUserCancelled;
    return;
  }
  if (!DistributableMode && !MacroRunning && !CanClear()) return;
  // Set before close(), whose closeEvent would otherwise start this method again.
  didMenuExit_ = true;
  UnloadLibraries = true;
  if (!DistributableMode && !MacroRunning && DefaultsWritable)
    WritePreferencesFile(PreferencesFileName);
  // The Debug window goes with the model.
  WindowTable[DebugWindowSlot] = nullptr;
  ClearCallStack();
  ResetModel();
  CloseVisibleWindows();
  DropAutoSaveFile();
  close();
  // Only a running loop is ended: exit() with none marks the thread's next
  // loops to end at once, and a later dialog (another start of the program
  // in the same process) would never show.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// An empty reference when no window is in front. It is a snapshot, so the slots call it when they
// run, not when they are bound.
FrontWindowRef TZOL_D::Front() const {
  if (FrontWindow == nullptr) return {};
  return {FrontWindow->Tag(), FrontWindow->Model()};
}

void TZOL_D::ConnectEditingCommands() {
  const auto bind = [this](QAction* action, EditCommand command) {
    connect(action, &QAction::triggered, this, [this, command] {
      RunEditCommand(command, Front());
      // Paste, Cut and Undo change the text the program keeps.
      RefreshEquationsText();
    });
  };
  bind(menu_.undo, EditCommand::Undo);
  bind(menu_.redo, EditCommand::Redo);
  bind(menu_.cut, EditCommand::Cut);
  bind(menu_.copy, EditCommand::Copy);
  bind(menu_.copyWithHeaders, EditCommand::CopyWithHeaders);
  bind(menu_.paste, EditCommand::Paste);
  bind(menu_.clear, EditCommand::Delete);
  bind(menu_.selectAll, EditCommand::SelectAll);
  connect(menu_.edit, &QMenu::aboutToShow, this, [this] { UpdateEditingItems(); });
  // The editor's undo steps would not know the text the dialog changed.
  connect(menu_.arrayEditor, &QAction::triggered, this, [this] {
    OpenArrayEditor(this);
    EquationForm()->RestartUndo();
  });
  connect(menu_.find, &QAction::triggered, this, [this] { Find1Click(Front()); });
  connect(menu_.replace, &QAction::triggered, this, [this] { Replace1Click(Front()); });
  connect(menu_.next, &QAction::triggered, this, [this] { Next1Click(Front()); });
  connect(menu_.search, &QMenu::aboutToShow, this, [this] { Search1Click(); });
  SetSearchDialogShell(&searchDialogs_);
}

// Runs before the menu shows. The bookmark items are thrown away and made again, so they match the
// front window's bookmarks at this moment.
void TZOL_D::Search1Click() {
  const SearchMenuState state = OpenSearchMenu(Front());
  ApplySearchItems(state);
  // Every item after the first three is made anew.
  const QList<QAction*> items = menu_.search->actions();
  // Indexes 0 to 2 are Find, Replace and Next from BuildMainMenu; the old separator at 3 goes too.
  for (qsizetype n = items.size() - 1; n >= 3; --n) {
    menu_.search->removeAction(items[n]);
    items[n]->deleteLater();
  }
  if (state.bookmarks.empty()) return;
  menu_.search->addSeparator();
  for (const BookmarkItem& mark : state.bookmarks) {
    QString caption = ToQString(mark.caption);
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* item = menu_.search->addAction(caption);
    item->setData(mark.line);
    const std::int32_t line = mark.line;
    connect(item, &QAction::triggered, this, [this, line] { BookmarkItemClick(Front(), line); });
  }
}

void TZOL_D::ApplySearchItems(const SearchMenuState& state) {
  SetItemEnabled(menu_.find, state.find);
  SetItemEnabled(menu_.replace, state.replace);
  SetItemEnabled(menu_.next, state.next);
}

// OpenEditMenu fills editState_ for the front window; the menu items and the three tool buttons
// are then set from that one state, so they agree.
void TZOL_D::UpdateEditingItems() {
  OpenEditMenu(editState_, Front());
  const auto apply = [](QAction* action, const MenuItemState& state) {
    const QString caption = ToQString(state.caption);
    if (action->text() != caption) action->setText(caption);
    SetItemEnabled(action, state.enabled);
  };
  apply(menu_.undo, editState_.undo);
  apply(menu_.redo, editState_.redo);
  apply(menu_.cut, editState_.cut);
  apply(menu_.copy, editState_.copy);
  apply(menu_.copyWithHeaders, editState_.copyWithHeaders);
  apply(menu_.paste, editState_.paste);
  apply(menu_.clear, editState_.clear);
  apply(menu_.selectAll, editState_.selectAll);
  // The tool bar's Cut, Copy and Paste follow the Edit items.
  SetItemEnabled(speedbar_->Button(ToolButton::Cut), editState_.cut.enabled);
  SetItemEnabled(speedbar_->Button(ToolButton::Copy), editState_.copy.enabled);
  SetItemEnabled(speedbar_->Button(ToolButton::Paste), editState_.paste.enabled);
  apply(menu_.arrayEditor, editState_.arrayEditor);
}

// The dialog is made at the first call and used again after that. exec() waits until it closes, so
// FindDialogShown is set only while it is up.
void TZOL_D::SearchDialogs::ShowFindDialog() {
  if (!find_) find_ = new TFindDialog(&main_);
  main_.FindDialogShown = find_;
  find_->exec();
  main_.FindDialogShown = nullptr;
}

void TZOL_D::SearchDialogs::ShowReplaceDialog() {
  if (!replace_) replace_ = new TReplaceDialog(&main_);
  main_.ReplaceDialogShown = replace_;
  replace_->exec();
  main_.ReplaceDialogShown = nullptr;
}

void TZOL_D::CloseVisibleWindows() {
  for (TGForm* form : forms_)
    if (form != nullptr && form->IsVisible) form->Hide();
}

// Closing by the window's frame takes the road of the Exit item. If Exit1Click refuses,
// didMenuExit_ stays false and the event is ignored, so the window stays; if Exit1Click came
// first, it is not run twice.
void TZOL_D::closeEvent(QCloseEvent* event) {
  if (!didMenuExit_) Exit1Click();
  if (didMenuExit_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TZOL_D::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelpTopic(MainWindowHelpTopic);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace zol
