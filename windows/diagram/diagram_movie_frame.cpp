/*
 * Sets the shared DrawScale to 1 before painting and does not restore the earlier scale.
 */
#include "windows/diagram/diagram_movie_frame.h"

#include "plot/plot_drawing_state.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

void PaintMovieFrame(DiagramModel& model, DiagramWindowState& window, PlotCanvas& canvas) {
  DrawScale = 1;
  model.FormPaint(window, canvas);
}

}  // namespace zol
