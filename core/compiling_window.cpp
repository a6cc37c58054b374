/*
 * Runs the line-number window of a compile pass. OpenCompilingWindow decides whether the window is
 * in use, and later updates and hiding follow that flag. UpdateCompilingWindow polls for an
 * interrupt even when no window is shown.
 */
#include "core/compiling_window.h"

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"

namespace zol {

bool CompilingShowIt = false;

static void ResetCompilingWindow() { CompilingShowIt = false; }
ZOL_RESET_HOOK(ResetCompilingWindow)

void OpenCompilingWindow() {
  CompilingShowIt =
      !LoadingLibrary && ProgressDlg == nullptr && !MacroRunning && !DDERequestRunning;
  if (CompilingShowIt) UpdateCompilingWindow(0);
}

void UpdateCompilingWindow(std::int32_t lineNo) {
  if (CompilingShowIt) {
    UI().ShowCompilingLine(lineNo);
    UI().ProcessMessages();
  }
  PollUserInterrupt();  // Esc
  // An error already set is kept: a stop request is looked for only without one.
  if (ErrorState == 0) CheckStopRequest();
}

void HideCompilingWindow() {
  if (CompilingShowIt) UI().HideCompilingWindow();
  CompilingShowIt = false;
}

}  // namespace zol
