/*
 * Wraps a compile so that the values of the last solution survive it. The command parks each
 * listed value in HoldValue, compiles, copies the values back and opens the window only when
 * ErrorState is still 0. The tool button reaches the same command through a registered opener.
 */
#include "windows/formatted/formatted_command.h"

#include <vector>

#include "compiler/compile_driver.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/window_commands.h"
#include "core/windows/equations_window.h"
#include "core/windows/formatted_equations_window.h"
#include "windows/pending_dialogs.h"

namespace zol {

namespace {

// The values of every block's listed variables, which the compile would
// otherwise replace: the Solution window keeps showing them.
template <typename F>
void ForEachListedVariable(F f) {
  for (BlockRec* block : BlockList) {
    if (!block) continue;
    // Entries count from 1, so slot 0 is skipped, and NAlphaVar is checked against the real size
    // of the vector.
    for (int k = 1; k <= block->NAlphaVar && static_cast<size_t>(k) < block->AlphaVar.size(); ++k) {
      const SmallInt n = block->AlphaVar[static_cast<size_t>(k)];
      if (n > 0 && static_cast<size_t>(n) < block->Variable.size() && block->Variable[n])
        f(*block->Variable[n]);
    }
  }
}

class ButtonOpener : public DialogOpener {
 public:
  void Open(const DialogRequest&) override { FormattedEquations1Click(); }
};

}  // namespace

void InstallFormattedEquationsButton(bool install) {
  // Static, because the registry keeps a pointer to it after this call returns.
  static ButtonOpener opener;
  RegisterDialogOpener(PendingDialog::FormattedEquations, install ? &opener : nullptr);
}

void FormattedEquations1Click() {
  RunWindowCommand(CommandEffect::ChangesModel, [] {
    const bool solved = SolveSucceeded;
    ForEachListedVariable([](VariableRec& v) { v.HoldValue = v.Value; });
    ErrorState = 0;
    CompileIfChanged(false);
    // Runs after a failed compile too, so an error does not cost the shown values.
    ForEachListedVariable([](VariableRec& v) { v.Value = v.HoldValue; });
    if (ErrorState == 0) {
      SolveSucceeded = solved;
      WindowOf<FormattedEquationsWindow>().ShowAtCaret();
    }
    WindowOf<EquationsWindow>().ClearUndo();
    MacroMemoAdd("ShowWindow Formatted");
  });
}

}  // namespace zol
