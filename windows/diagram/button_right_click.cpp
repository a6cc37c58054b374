// The right click on a button in design mode opens the properties dialog
// of its kind.
#include "windows/diagram/calc_button.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_plot_picture.h"
#include "windows/diagram/movie_button.h"

namespace zol {

void DiagramModel::ButtonRightButtonDown(DiagramWindowState& window, DiagramButtonRec& button) {
  if (!window.DesignMode()) return;
  switch (button.ButtonType) {
    case TButtonType::PlotBButton: EditPlotButton(*this, window, button); return;
    case TButtonType::MovieBButton: EditMovieButton(*this, window, button); return;
    case TButtonType::CalcBButton: EditCalcButton(*this, window, button); return;
    default: return;
  }
}

}  // namespace zol
