// The drawing of isolines, colour bands and polar plots, to which the curve
// drawing and DisplayPlot hand these curves.  Until that drawing is built
// the defaults draw nothing; tests register a handler to see the calls.
#pragma once

#include "core/handler_slot.h"
#include "plot/plot_canvas.h"
#include "plot/plot_records.h"

namespace zol {

class SpecialCurveDrawing {
 public:
  virtual ~SpecialCurveDrawing() = default;
  // The circle, radius circles, radial lines and labels of a polar plot.
  virtual void DrawPolarGrid(PlotCanvas& /*canvas*/) {}
  virtual void DrawPolarCurve(PlotCanvas& /*canvas*/, PlotInfoRec& /*curve*/) {}
  virtual void DrawPolarSymbols(PlotCanvas& /*canvas*/, PlotInfoRec& /*curve*/) {}
  // The isolines of a contour curve.
  virtual void DrawContourSegments(PlotCanvas& /*canvas*/, PlotInfoRec& /*curve*/) {}
  // The colour bands, gradient arrows and legend of a banded curve.
  virtual void DrawBandedCurve(PlotCanvas& /*canvas*/, PlotInfoRec& /*curve*/) {}
};

HandlerSlot<SpecialCurveDrawing>& SpecialCurveDrawers();

}  // namespace zol
