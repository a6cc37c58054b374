/*
 * Hands out the installed shell, or a shared do-nothing one while the pointer is null; the reset
 * hook here restores only the title.
 */
#include "core/main_window_shell.h"

#include "core/global_reset.h"

namespace zol {

std::string InstanceName = "ZOL";

namespace {
MainWindowShell* installedShell = nullptr;

void ResetInstanceName() { InstanceName = "ZOL"; }
ZOL_RESET_HOOK(ResetInstanceName)
}  // namespace

MainWindowShell& MainShell() {
  static MainWindowShell none;
  return installedShell ? *installedShell : none;
}

void SetMainWindowShell(MainWindowShell* shell) { installedShell = shell; }

}  // namespace zol
