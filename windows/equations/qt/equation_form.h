// TEquationForm: the Equations window.  Two panes of the same text (the
// upper one shown when the split is opened), a status bar, the protection
// and the undo ring; the program reaches the text through its interface.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/palette.h"
#include "core/qt/window_bases.h"
#include "core/windows/equations_window.h"
#include "windows/equations/qt/equation_editor.h"
#include "windows/equations/tab_stops.h"
#include "windows/equations/undo_ring.h"

namespace zol {

class TPassWordDlg;

class TEquationForm : public TGForm {
 public:
  explicit TEquationForm(QWidget* parent = nullptr);

  // Commands of other windows that links and the status bar reach.
  struct Commands {
    std::function<void()> Solve, SolveTable, MinMax, MinMaxTable, UnitSystem, Calculator;
    std::function<void(WindowSlot)> ShowWindow;
    std::function<int()> PlotTabCount;
    std::function<void(int)> SelectPlotTab;  // from 0
    // Opens a document with the desktop; null uses QDesktopServices.
    std::function<void(const std::string&)> OpenDocument;
  };
  Commands Links;

  TOwnerDrawMemo* Editor;
  TOwnerDrawMemo* Editor2;
  QSplitter* Splitter;
  QWidget* StatusBar;
  std::array<QLabel*, 9> StatusPanels{};
  // The pop-up menu of the panes; bookmark items follow ProtectIt.
  QMenu* PopupMenu1;
  QAction* Comment1;
  QAction* Comment2;
  QAction* Hilite1;
  QAction* EnterUnits1;
  QAction* Cut1;
  QAction* Copy1;
  QAction* Paste1;
  QAction* VariableInfo1;
  QAction* Printselection1;
  QAction* ProtectIt;

  bool StatusOn = true;
  // The lock is the core's: a document opened without the window keeps it.
  bool& isReadOnly = EquationsReadOnly;
  bool didHide = false;
  bool CanSplit = true;
  QPoint PopupClickPt;
  std::string& Password = EquationsPassword;
  TabStopArray TabWidthA{};
  TabPreference HoldTabWidth{};
  UndoRing Ring;

  // The pane with the focus.
  TOwnerDrawMemo* theEditor() const;
  // Shows EquationsText in the panes, with no undo history.
  void ShowEquationsText();
  void SetSelection(int start, int stop);
  void HideSolution();
  void MakeReadOnly();
  void SetFontInfo();
  void UpdateEditor2();
  void RestartUndo();
  void Undo();
  void Redo();
  // The selection of the active pane carries a highlight.
  bool CheckUnhilite() const;
  // The next match from the selection's start (one past it when asked),
  // selected; nothing found plays the window's sound and leaves the
  // selection.
  bool Find(const std::string& findText, bool wholeWord, bool matchCase,
            bool pastSelection = false);
  void Replace(const std::string& findText, const std::string& replaceText, bool wholeWord,
               bool matchCase, bool all);
  void SetStatusBar();
  // Only the caret's line and column: what a caret move changes.
  void SetCaretPanel();
  // A click on the status bar at x (window client coordinates).
  void StatusBarClick(int x);
  void SplitteronMoved();
  void ProtectItClick();
  // The pop-up menu's items for the active pane's selection, and its
  // bookmark items.
  void PopupMenu1Popup();
  // The comment toggles of the pop-up menu, with braces and with double
  // quotation marks.
  void Comment1Click();
  void Comment2Click();
  // The pop-up "Highlight": removes a highlight, else gives the chosen one.
  void Hilite1Click();
  // "Units List": picked units into the text; "Variable Info": the format
  // dialog for the variable of the selected name, else the Variable
  // Information dialog.
  void EnterUnits1Click();
  void VariableInfo1Click();
  // The highlight button and its colours: the selection's background
  // becomes HiliteColors[HiliteColorIndex].
  void doHilite();
  // The Edit menu's commands on the active pane, each with one undo
  // snapshot; Copy records its macro line while recording.
  void Delete1Click();
  void Cut1Click();
  void Copy1Click();
  // Pastes the clipboard's plain text (whatever else it holds).
  void Paste1Click();
  // The pop-up "Paste": replaces the selection.
  void Paste2Click();
  void EditCommandClick(EditCommand command);
  // Selects bytes start to end (end excluded) of a pane.
  static void SetSelectionRange(TOwnerDrawMemo& pane, std::int32_t start, std::int32_t end);
  void RichEditUrlClick(const std::string& link);
  // Shows the window in front and gives its editor the focus.
  void ShowFocusForm();
  // The editor keeps its selection visible without the focus.
  void KeepSelectionShown();
  // The window side of the model reset.
  void ResetForNewModel();
  // The password dialog while it is up (for the window's tests).
  TPassWordDlg* PasswordDialog = nullptr;

  // The text with its highlights (backgrounds other than black or white),
  // and showing a text with its highlights in both panes.
  void GetContent(std::string& text, std::vector<HighlightRun>& highlights) const;
  void SetContent(const std::string& text, const std::vector<HighlightRun>& highlights);
  // Plain text at the caret of the active pane.
  void InsertAtCaret(const std::string& text);
  std::int32_t Caret() const;
  void SetCaret(std::int32_t position);
  std::int32_t FirstVisibleLine() const;
  void SetFirstVisibleLine(std::int32_t line);
  void FreezeDrawing();
  void ReleaseDrawing();
  // Bytes selected in the active pane, from the caret's side of it.
  std::int32_t SelectionStart() const;
  std::int32_t SelectionLength() const;
  // The editor's mark of a change since it was last cleared.
  bool Modified() const;
  void SetModified(bool modified);
  // Prints the whole text on the print job's page.
  void Print();
  // "Print Selection": the active pane's selection in a print job of its own.
  void Printselection1Click();
  // Print Selection (and its Ctrl+Shift+P) works while text is selected.
  void UpdatePrintSelectionItem();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class EquationsModel : public FormModel<EquationsWindow> {
   public:
    using FormModel::FormModel;
    TEquationForm& Form() { return static_cast<TEquationForm&>(form_); }
    void ClearForNewModel() override { Form().ResetForNewModel(); }
    void ShowErrorPlace(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) override {
      ShowFocus();
      SelectEquation(selBeg, selEnd, lineNo);
    }
    void SelectEquation(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) override {
      // The compiler's statement start counts from 0; its end comes one past.
      Form().Editor->myScrollTo(selBeg, selEnd - 1, lineNo);
    }
    void ShowFocus() override { Form().ShowFocusForm(); }
    void KeepSelectionShown() override { Form().KeepSelectionShown(); }
    EquationsEditorLines* Editor() override { return Form().Editor; }
    void ApplyFontSettings() override { Form().SetFontInfo(); }
    void HideSolution() override { Form().HideSolution(); }
    void MakeReadOnly() override { Form().MakeReadOnly(); }
    void GetContent(std::string& text, std::vector<HighlightRun>& highlights) override {
      Form().GetContent(text, highlights);
    }
    void SetContent(const std::string& text, const std::vector<HighlightRun>& highlights) override {
      Form().SetContent(text, highlights);
    }
    void InsertAtCaret(const std::string& text) override { Form().InsertAtCaret(text); }
    std::int32_t Caret() override { return Form().Caret(); }
    void SetCaret(std::int32_t position) override { Form().SetCaret(position); }
    std::int32_t FirstVisibleLine() override { return Form().FirstVisibleLine(); }
    void SetFirstVisibleLine(std::int32_t line) override { Form().SetFirstVisibleLine(line); }
    void FreezeDrawing() override { Form().FreezeDrawing(); }
    void ReleaseDrawing() override { Form().ReleaseDrawing(); }
    void Show() override { Form().Show(); }
    std::int32_t SelectionStart() override { return Form().SelectionStart(); }
    std::int32_t SelectionLength() override { return Form().SelectionLength(); }
    void SetSelection(std::int32_t start, std::int32_t length) override {
      Form().SetSelection(start, start + length - 1);
    }
    void ClearUndo() override { Form().RestartUndo(); }
    EditFacts EditState() override;
    void Edit(EditCommand command) override { Form().EditCommandClick(command); }
    std::string SelectedText() override;
    void CaretOneOn() override;
    void CaretToTop() override { Form().SetCaret(0); }
    bool Find(const std::string& text, SearchOptions options) override {
      return Form().Find(text, options.wholeWord, options.matchCase, options.pastSelection);
    }
    void Replace(const std::string& findText, const std::string& replaceText, SearchOptions options,
                 bool all) override {
      Form().Replace(findText, replaceText, options.wholeWord, options.matchCase, all);
    }
    void GoToBookmark(std::int32_t line) override { Form().theEditor()->doBookmark(line); }
    bool Modified() override { return Form().Modified(); }
    void SetModified(bool modified) override { Form().SetModified(modified); }
    void Print() override { Form().Print(); }
  };

  void FormActivate();
  TOwnerDrawMemo* MakePane(int tag);
  void PaneChanged(TOwnerDrawMemo* pane);
  bool AskPassword(bool confirm, std::string& entry);
  void ApplyTabStops(TOwnerDrawMemo* pane);
  void FitStatusPanels();
  // " Line: n    Char: m" of the active pane's caret.
  QString CaretPlace() const;
  // The whole text with its formats, keeping the receiving pane's place.
  void CopyPane(TOwnerDrawMemo& from, TOwnerDrawMemo& to);
  void ToggleComment(char open, char close);
  // Runs an edit of the text unless it is protected, a calculation runs
  // (which is asked to stop instead) or a print job; whether it ran.
  bool EditText(const std::function<void()>& edit);
  // The selection's background; the selection collapses.
  void SetSelectionBackground(RgbColor colour);

  EquationsModel model_{*this};
  std::vector<EditorSnapshot> snapshots_;
  bool doingSplitUpdate = false;
  bool splitOpen_ = false;
  // The panes that show the text: the second only while the split is open.
  std::vector<TOwnerDrawMemo*> ShownPanes() const;
  int frozen_ = 0;
};

}  // namespace zol
