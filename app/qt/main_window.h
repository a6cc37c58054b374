// TZOL_D, the main window: the frame of the document windows, with the menus,
// the caption, the recent files and the way the program ends.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "app/analysis_commands.h"
#include "app/edit_menu.h"
#include "app/file_commands.h"
#include "app/search_commands.h"
#include "app/table_plot_menus.h"
#include "app/tool_bar.h"
#include "app/windows_menu.h"
#include "app/qt/main_menu.h"
#include "core/main_window_shell.h"
#include "macros/macro_shell.h"
#include "core/qt/window_bases.h"
#include "core/windows/debug_window.h"
#include "tables/table_view.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/dialogs/color/color_choice.h"
#include "core/windows/window_slots.h"

namespace zol {

class TAddHelpDlg;
class TBookMenu;

class TEquationForm;
class TFindDialog;
class THiliteButton;
class TOwnerDrawMemo;
class TReplaceDialog;
class TMacroWindow;
class TSpeedbar;

class TZOL_D : public QMainWindow {
 public:
  // The form's creation: the program state, the preferences, the fonts and
  // the constants.
  explicit TZOL_D(QWidget* parent = nullptr);
  // Stores the window's placement in "ZOL.ini" (see SaveWindowGeometry).
  ~TZOL_D() override;

  QMdiArea& ClientArea() { return *area_; }
  const MainMenu& Menu() const { return menu_; }

  // Creates the document windows, hidden: Equations, Solution, Residuals,
  // Formatted Equations, Diagram, the first Plot window and Report.
  void CreateDocumentWindows();
  // The form in a slot of WindowTable; null when the slot is empty.
  TGForm* FormInSlot(int slot) const { return forms_[slot]; }
  TAddHelpDlg* WarningsDialog() const { return warnings_; }
  TEquationForm* EquationForm() const;

  // Opens a document by name: the Equations pane shows it and the file
  // becomes the newest recent file.  A file that cannot be read is reported.
  void ReadaFile(const std::string& fileName);
  // Whether the open document may be dropped: a changed one asks first.
  bool CanClear();

  // Sets the caption from DocumentFileName and DocumentSaved (its "*" mark)
  // when it changed.  Every idle pass runs it; a command that sets
  // DocumentSaved (Save, New) may run it at once.
  void SetCaption();
  // Shows a caption and remembers it, so SetCaption knows what is shown.
  void ShowCaption(const std::string& caption);
  // Rebuilds the recent-file items of the File menu.
  void FixFileNameList();

  // The Exit command (Ctrl+Q).  During a calculation only a stop request.
  void Exit1Click();
  // Exit went through: the window is closed or closing.
  bool ExitWentThrough() const { return didMenuExit_; }

  // The Calculate menu's commands.  During a calculation each is only a
  // stop request (ErrorState 58); Solve Table first needs its table.
  void Solve1Click();
  void CheckFormat1Click();
  void SolveTable1Click();
  // Min/Max (F4), Min/Max Table (F5), Uncertainty Propagation (F6) and
  // Uncertainty Propagation Table (F7), each around its dialog.  Started
  // from the Diagram window, Min/Max shows no dialog: it takes the stored
  // settings.
  void MinMax1Click(CommandSender sender = CommandSender::Menu);
  void MinMaxTable1Click();
  void UncertaintyPropagation1Click(CommandSender sender = CommandSender::Menu);
  void UncertaintyPropagationTable1Click();
  void CheckUnitsClick();
  void UpdateGuesses1Click();
  void ResetGuesses1Click();
  void ResetLimits1Click();
  // Brings the Diagram window's values up to date: compiles with evaluation
  // and solves the single-unknown equations, keeping the editor's view.
  void DoDiagramUpdate();

  // The Options menu's Unit System, Stop Criteria and Preferences, each
  // around the Preferences dialog.
  void UnitSystem1Click();
  void StopCriteria1Click();
  void Preferences1Click();
  // The tool bar, the recent-file items and the auto-save timer follow the
  // preferences in force (a preferences file read outside the dialog).
  void TakePreferences();

  // The idle pass: runs when the main event loop has nothing to do (never
  // while a calculation lets input through).  Records the front window,
  // sets the items that apply to it and to the program's state, refreshes
  // the caption and clears CalcInProgress.
  void Idle();
  // Idle passes that ran (for the tests).
  int IdlePasses = 0;

  // The window in front as the Edit and Search menus see it.
  FrontWindowRef Front() const;
  // The Edit items as the menu model has them for the window in front (at
  // each opening of the menu and each idle pass).
  void UpdateEditingItems();
  // The Search menu as it opens: its items and the bookmark items.
  void Search1Click();
  THiliteButton* HiliteButton = nullptr;
  // The Find and Replace dialogs while they are up (for the tests).
  TFindDialog* FindDialogShown = nullptr;
  TReplaceDialog* ReplaceDialogShown = nullptr;

  // The Tables menu's New Parametric Table, and Insert/Delete Vars from the
  // menu (every table, the name box on) or from a Parametric column's
  // pop-up (the shown table, new variables after addAfterColumn).
  void NewParametricTable1Click();
  void InsertDeleteVars1Click(bool fromMenu, std::int32_t addAfterColumn);
  // The menus' states as they open.
  void Tables1Click();
  void Calculate1Click();
  void Plot1Click();
  void Options1Click();
  void Window1Click();
  // Overlay Plot and its sub-menu's "Overlay X-Y plot"; contour: the
  // sub-menu's "Overlay contour", which adds to the plot in the X-Y-Z set-up.
  void OverlayPlot1Click(bool contour = false);
  // A text item for the Diagram window: the model is compiled for the
  // dialog, the editor's undo history emptied and SolveSucceeded kept.
  void AddDiagramText1Click();
  // The Options menu's Show Diagram Tool Bar.
  void ShowDiagramToolBarClick();
  // The Calculator: made on first use, then shown again.
  void Calculator1Click();
  // A button of the tool bar.
  void ToolButtonClick(ToolButton button);
  TSpeedbar* Speedbar() const { return speedbar_; }
  // The Macro window while there is one.
  TMacroWindow* MacroWindow() const;

  // The textbook's menu after the other menus.
  std::unique_ptr<TBookMenu> Book;

  QTimer& AutoSaveTimer() { return autoSave_; }
  // The auto-save dialog while it is up (for the tests).
  QDialog* AutoSaveDialog = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CloseVisibleWindows();
  // The editor shows EquationsText, and the caption the document.
  void RefreshEquationsText();
  void ConnectCalculateCommands();
  void ConnectOptionsCommands();
  void ConnectFileCommands();
  // The File menu's items as it opens.
  void File1Click();
  void ConnectEditingCommands();
  void ConnectTableCommands();
  void ConnectPlotCommands();
  void ConnectInformationCommands();
  void ConnectWindowsCommands();
  void BuildSpeedbar();
  // The Diagram Window button: the diagram in front has its tool bar
  // switched, else the Diagram window is brought up to date and shown.
  void DiagramWindowButtonClick();
  bool FrontIsPlot() const;
  // A Windows item's sub-menu as the menu model gives it.
  void SetSubMenu(QAction* action, const WindowMenuItem& item, void (*handler)(std::int32_t));
  // The Windows items as the menu model gives them, kept so that the idle
  // pass rebuilds the sub-menus only when the windows change.
  void ApplyWindowsMenu(const WindowsMenuState& state);
  void ApplySearchItems(const SearchMenuState& state);
  void VariableHint(TOwnerDrawMemo& editor);

  QMdiArea* area_;
  MainMenu menu_;
  std::array<TGForm*, WindowSlotCount> forms_{};
  TAddHelpDlg* warnings_ = nullptr;
  std::string lastCaption_;
  WindowsMenuState windowsState_;
  // What opening a document shows on the main window.
  class Shell : public MainWindowShell {
   public:
    explicit Shell(TZOL_D& main) : main_(main) {}
    void ShowDocumentCaption(const std::string& fileName) override;
    void SetSaveItemText(const std::string& text) override;
    void DocumentOpened(const std::string& fullName) override;
    bool InsertDeleteVars(std::int32_t addAfterColumn) override;
    void AddDiagramText() override { main_.AddDiagramText1Click(); }
    void ProgramModelOpened() override;

   private:
    TZOL_D& main_;
  };
  Shell shell_{*this};
  // QUIT of a macro outside the Macro window runs Exit.
  class MacroExit : public MacroShell {
   public:
    explicit MacroExit(TZOL_D& main) : main_(main) {}
    void ExitProgram() override;

   private:
    TZOL_D& main_;
  };
  MacroExit macroShell_{*this};
  // What the File commands ask of the main window.
  class FileCommands : public FileCommandShell {
   public:
    explicit FileCommands(TZOL_D& main) : main_(main) {}
    void FixFileNameList() override { main_.FixFileNameList(); }
    void UpdateDiagram() override;
    void CutEquationsWindowToLines() override;
    void KeepFrontWindow() override;
    void BringBackFrontWindow() override;
    void StopAutoSaveTimer() override { main_.autoSave_.stop(); }
    void StartAutoSaveTimer() override;
    bool AskAutoSaveSaveAs() override;
    bool ResultWindowsShown() override;
    void HideResultWindows() override;
    bool RunPrintSetupDialog() override;
    void ShowPrintDialog() override;
    void ShowLatexReportDialog() override;
    void ShowDistributableDialog() override;
    void FollowModelSwitches() override;

   private:
    TZOL_D& main_;
    TGForm* front_ = nullptr;
  };
  FileCommands fileCommands_{*this};
  // What the Diagram window asks of the main window.
  class DiagramCommands : public DiagramShell {
   public:
    explicit DiagramCommands(TZOL_D& main) : main_(main) {}
    void DoDiagramUpdate() override { main_.DoDiagramUpdate(); }
    void Solve() override { main_.Solve1Click(); }
    void SolveTable() override { main_.SolveTable1Click(); }
    void MinMax() override { main_.MinMax1Click(CommandSender::Diagram); }
    void MinMaxTable() override { main_.MinMaxTable1Click(); }
    void UncertaintyPropagation() override {
      main_.UncertaintyPropagation1Click(CommandSender::Diagram);
    }
    void UncertaintyPropagationTable() override { main_.UncertaintyPropagationTable1Click(); }
    int FrontSlot() override;
    void BringToFront(int slot) override;
    void CheckShowWindow() override;
    void CheckHideWindow() override;
    void RestartEquationsUndo() override;

   private:
    TZOL_D& main_;
  };
  DiagramCommands diagramCommands_{*this};
  // The Find and Replace dialogs, made on first use and kept.
  class SearchDialogs : public SearchDialogShell {
   public:
    explicit SearchDialogs(TZOL_D& main) : main_(main) {}
    void ShowFindDialog() override;
    void ShowReplaceDialog() override;

   private:
    TZOL_D& main_;
    TFindDialog* find_ = nullptr;
    TReplaceDialog* replace_ = nullptr;
  };
  SearchDialogs searchDialogs_{*this};
  EditMenuState editState_;
  TablesMenuState tablesState_;
  PlotsMenuState plotsState_;
  OptionsMenuState optionsState_;
  TSpeedbar* speedbar_ = nullptr;
  std::unique_ptr<DebugWindowMaker> debugMaker_;
  // Makes the table windows' views as the tables come and go.
  std::unique_ptr<TableViewMaker> tableMaker_;
  // The colour dialog that the windows share.
  std::unique_ptr<ColorChooser> colorChooser_;
  bool didMenuExit_ = false;
  QTimer autoSave_;
};

}  // namespace zol
