/*
 * Passes the Warnings window's calls on to the core's warning list.
 */
#include "core/windows/warnings_window.h"

#include "core/warning_list.h"

namespace zol {

// Unqualified, this call would find the method itself and recurse without end.
void WarningsWindow::AddWarning(const std::string& text) { zol::AddWarning(text); }

void WarningsWindow::Clear() { SetupForWarnings(); }

}  // namespace zol
