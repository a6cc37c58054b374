/*
 * Keeps the shared DialogActive flag set while a TDGridDlg exists.
 */
#include "windows/diagram/diagram_grid_dialog.h"

#include "core/dialog_state.h"

namespace zol {

TDGridDlg::TDGridDlg() { DialogActive = true; }

TDGridDlg::~TDGridDlg() { DialogActive = false; }

}  // namespace zol
