// Plot templates (".EPT"): the look of a plot as hand-editable text, one
// line a characteristic with its values first and a comment behind them,
// written from and applied to the working copy of the shown plot.
#pragma once

#include "core/message_ids.h"

#include <istream>
#include <ostream>

#include "core/types.h"

namespace zol {

// What a template asks of the Plot window beyond the plot's records.
class PlotTemplateWindow {
 public:
  virtual ~PlotTemplateWindow() = default;
  // The Plot window takes the template's size.
  virtual void SetWindowSize(int /*width*/, int /*height*/) {}
  // The plot gets a new plot rectangle; without a window only the record.
  virtual void SetPlotRect(const SmallRect& rect);
};

// Writes the working copy's plot as a template (lines end with CR LF).
void WritePlotTemplate(std::ostream& out);
// Reads a template and applies it to the working copy's plot.  A value that
// is not an integer leaves its characteristic as it is; missing values at
// the end read as 0; a size of zero or less is not applied.  A plot
// rectangle reaching past the coordinates a plot holds refuses the whole
// template, the plot left as it was: answers that line, else 0.
int ReadPlotTemplate(std::istream& in, PlotTemplateWindow& window);

}  // namespace zol
