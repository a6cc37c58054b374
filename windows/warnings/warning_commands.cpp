/*
 * Runs each change of a setting and each equation selection inside a RunWindowCommand callback,
 * whose stated effect decides whether it may run.
 */
#include "windows/warnings/warning_commands.h"

#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/warning_list.h"
#include "core/window_commands.h"
#include "core/windows/equations_window.h"

namespace zol {

bool SetAlwaysDisplayWarnings(bool on) {
  return RunWindowCommand(CommandEffect::ChangesModel, [on] {
    AlwaysDisplayWarnings = on;
    // Both flags are set in one command so that they agree.
    FormatInfo.ShowWarnings = on;
  });
}

bool SetScrollToWarningLine(bool on) {
  return RunWindowCommand(CommandEffect::ChangesModel, [on] { ScrollToWarningLine = on; });
}

bool SelectWarningEquation(std::size_t i) {
  bool selected = false;
  RunWindowCommand(CommandEffect::ReadsModel, [&] {
    const EquationRec* eqn = WarningLineEquation(i);
    // Without an equation, selected stays false, as it does when the callback is not run.
    if (!eqn) return;
    WindowOf<EquationsWindow>().SelectEquation(eqn->SelBeg, eqn->SelEnd, eqn->LineNo);
    selected = true;
  });
  return selected;
}

}  // namespace zol
