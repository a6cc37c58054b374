// The paint of a movie frame: the window's client area as it shows.
#pragma once

namespace zol {

class DiagramModel;
class PlotCanvas;
struct DiagramWindowState;

// The window's paint pass into a frame whose mapping makes a pixel of the
// window a pixel of the frame: drawn at DrawScale 1, whatever scale a
// picture copy left.
void PaintMovieFrame(DiagramModel& model, DiagramWindowState& window, PlotCanvas& canvas);

}  // namespace zol
