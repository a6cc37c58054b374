// The grid tool of a diagram window's tool bar: down, it asks for the
// spacing and colour; the window's paint draws the grid in design mode.
#include "windows/diagram/diagram_grid_dialog.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

constexpr std::int32_t DefaultGridSpacing = 24;
constexpr std::int32_t DefaultGridColorNo = 9;

}  // namespace

void DiagramModel::DrawGridBClick(DiagramWindowState& window, bool down) {
  DiagramWindowRec& record = *window.Record;
  record.DrawGrid = down;
  if (down) {
    TDGridDlg dialog;
    dialog.SpinX = record.DiagramGridSpacing[0];
    dialog.SpinY = record.DiagramGridSpacing[1];
    dialog.GridColorBox = record.DiagramGridColorNo;
    if (dialog.SpinX == 0) {
      dialog.SpinX = DefaultGridSpacing;
      dialog.GridColorBox = DefaultGridColorNo;
    }
    if (dialog.SpinY == 0) dialog.SpinY = DefaultGridSpacing;
    if (view_ && view_->AskGrid(window, dialog)) {
      record.DiagramGridSpacing = {dialog.SpinX, dialog.SpinY};
      record.DiagramGridColorNo = dialog.GridColorBox;
    }
  }
  Refresh(window);
}

}  // namespace zol
