// The main window's idle pass: the front window, the items that apply to it
// and to the program's state, the caption, and the variable hint of the
// Equations editor.
#include <QAction>
#include <QMdiArea>
#include <QStyle>
#include <QToolTip>

#include "app/qt/main_window.h"
#include "app/shell_state.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/types.h"
#include "core/ticks.h"
#include "core/user_interface.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "platform/qt/qt_text.h"
#include "windows/equations/qt/equation_form.h"

namespace zol {

namespace {

std::string StripOperators(std::string text) {
  const char* const operators = "+-*/^<>()= ";
  const size_t first = text.find_first_not_of(operators);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(operators) - first + 1);
}

// The hint of a block's variable: after a solve its value and units,
// before one its units alone; empty when the name is no referenced variable.
std::string BlockVariableHint(BlockRec& block, const std::string& name) {
  BlockRec* const heldBlock = CurrentBlock;
  const int heldError = ErrorState;
  CurrentBlock = &block;
  const std::int32_t n = FindVariable(name);
  CurrentBlock = heldBlock;
  ErrorState = heldError;
  if (n < 1 || n >= static_cast<std::int32_t>(block.Variable.size())) return {};
  const VariableRec& var = *block.Variable[n];
  if (var.InUse == 0) return {};
  if (!SolveSucceeded) return var.Units;
  return name + "=" + ValueToText(var.DisplayF, var.Value) + " " + var.Units;
}

std::string RoutineVariableHint(const UserFunctionRec& routine, const std::string& name) {
  const std::string upper = UpperCase(name);
  for (const ParRec* par = routine.FirstParHndl; par; par = par->next) {
    if (UpperCase(par->Name) != upper) continue;
    if (!SolveSucceeded) return par->Units;
    return name + "=" + ValueToText(par->DisplayF, par->Value) + " " + par->Units;
  }
  return {};
}

bool Holds(std::int32_t start, std::int32_t end, std::int64_t position) {
  return start <= position && position <= end;
}

}  // namespace

void TZOL_D::Idle() {
  ++IdlePasses;
  // The caption's changed-model mark follows every edit, with or without a
  // front window or the tool bar.
  SetCaption();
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
  }
  CalcInProgress = false;
}

void TZOL_D::VariableHint(TOwnerDrawMemo& editor) {
  const auto hintsOff = [&editor] {
    if (editor.HintText.empty()) return;
    editor.HintText.clear();
    QToolTip::hideText();
  };
  if (FormatInfo.doComplex) {
    hintsOff();
    return;
  }
  const QTextCursor cursor = editor.textCursor();
  const std::string name = StripOperators(FromQString(cursor.selectedText()));
  if (name.empty()) {
    hintsOff();
    return;
  }
  const std::uint32_t now = TickCount();
  const int hintPause = style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
  if (now - editor.LastHintTime <= static_cast<std::uint32_t>(hintPause)) return;

  const std::int64_t caret = editor.ToBytes(cursor.position());
  const bool inSelection =
      cursor.selectionStart() <= cursor.position() && cursor.position() <= cursor.selectionEnd();
  std::string hint;
  for (size_t b = 0; b < BlockList.size() && hint.empty(); ++b) {
    BlockRec* block = BlockList[b];
    const bool searched = b == 0 || (block && block->isSubProgram && block->inUse);
    if (!searched || block->isExternal || !Holds(block->StartPos, block->EndPos, caret)) continue;
    if (inSelection) hint = BlockVariableHint(*block, name);
  }
  for (std::int32_t n = 1; n <= NUserFunctions && n <= MaxUserFunctions && hint.empty(); ++n) {
    const UserFunctionRec* routine = UserFunctions[n];
    if (!routine || !routine->Used || routine->TextStart < 0) continue;
    if (Holds(routine->TextStart, routine->TextEnd, caret) && inSelection)
      hint = RoutineVariableHint(*routine, name);
  }
  if (hint.empty()) {
    hintsOff();
    return;
  }
  editor.HintText = hint;
  editor.LastHintTime = now;
  QToolTip::showText(QCursor::pos(), ToQString(hint), &editor);
}

}  // namespace zol
