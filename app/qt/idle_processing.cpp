// The main window's idle pass: the front window, the items that apply to it
// and to the program's state, the caption, and the variable hint of the
// Equations editor.
#include <QAction>
#include <QMdiArea>
#include <QStyle>
#include <QToolTip>

#include "app/qt/main_window.h"
#include "app/qt/speedbar.h"
#include "app/shell_state.h"
#include "app/table_plot_menus.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/window_slots.h"
#include "platform/qt/qt_text.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/equations/variable_hint.h"
#include "windows/macro/qt/macro_window_form.h"
#include "windows/pending_dialogs.h"

namespace zol {

void TZOL_D::Idle() {
  ++IdlePasses;
  // The caption's changed-model mark follows every edit, with or without a
  // front window or the tool bar.
  SetCaption();
  // The Windows items' shortcuts (Ctrl+Y, Ctrl+1, ...) work as soon as
  // their window exists, before the menu is first opened.
  TMacroWindow* macro = MacroWindow();
  const WindowsMenuState windows = OpenWindowsMenu(macro != nullptr);
  if (!(windows == windowsState_)) ApplyWindowsMenu(windows);
  FrontWindow = dynamic_cast<TGForm*>(area_->activeSubWindow());
  if (FrontWindow == nullptr) return;
  // The Edit items' shortcuts act on their states, tool bar or not.
  UpdateEditingItems();
  // A command that failed to clear CalcInProgress would turn every later
  // command into a stop request: the flag is cleared also while the
  // preferences hide the tool bar.
  if (!FormatInfo.HideSpeedbar) {
    ApplySearchItems(OpenSearchMenu(Front()));
    if (FrontWindow == EquationForm()) VariableHint(*EquationForm()->Editor);
    SetItemEnabled(menu_.updateGuesses, !DialogActive && MainBlock->NVars > 0 && SolveSucceeded);
    SetItemEnabled(menu_.solution, SolutionCommandEnabled());
    SetItemEnabled(menu_.residuals, ResidualsCommandEnabled());
    // The information items' shortcuts and buttons work once their dialogs
    // are there, before the Options menu first opens.
    SetItemEnabled(menu_.variableInfo, DialogOpenerRegistered(PendingDialog::VariableInfo));
    SetItemEnabled(menu_.functionInfo, DialogOpenerRegistered(PendingDialog::FunctionInfo));
    SetItemEnabled(menu_.constants, ConstantsItemEnabled());
    speedbar_->Apply(
        IdleToolBarState(Front(), editState_, {macro != nullptr, macro && macro->isVisible()}));
    // A Parametric table made since the Calculate menu last opened (and
    // disabled them): F3, F5 and F7 work again.
    if (WindowOpen<ParametricTableWindow>()) {
      SetItemEnabled(menu_.solveTable, true);
      SetItemEnabled(menu_.minMaxTable, true);
      SetItemEnabled(menu_.uncertaintyTable, true);
    }
  }
  CalcInProgress = false;
}

void TZOL_D::VariableHint(TOwnerDrawMemo& editor) {
  const auto hintsOff = [&editor] {
    if (editor.HintText.empty()) return;
    editor.HintText.clear();
    QToolTip::hideText();
  };
  const QTextCursor cursor = editor.textCursor();
  const std::string name = HintedName(FromQString(cursor.selectedText()));
  if (name.empty()) {
    hintsOff();
    return;
  }
  const std::uint32_t now = TickCount();
  const int hintPause = style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
  if (now - editor.LastHintTime <= static_cast<std::uint32_t>(hintPause)) return;

  const bool inSelection =
      cursor.selectionStart() <= cursor.position() && cursor.position() <= cursor.selectionEnd();
  const std::string hint =
      inSelection ? VariableHintAt(name, editor.ToBytes(cursor.position())) : std::string();
  if (hint.empty()) {
    hintsOff();
    return;
  }
  editor.HintText = hint;
  editor.LastHintTime = now;
  QToolTip::showText(QCursor::pos(), ToQString(hint), &editor);
}

}  // namespace zol
