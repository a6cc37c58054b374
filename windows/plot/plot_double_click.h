// The double click in the Plot window (the right button runs it too): it
// picks what lies under the point and answers what the view opens there:
// the Plot text dialog for a text item, the item menu for graphic objects,
// the Modify Axis dialog over an axis and the Modify Plot dialog inside the
// plot rectangle.  On empty space the tool bar is shown or hidden.  The
// view opens the answer and then calls the matching After... step, which
// runs what follows the dialog.
#pragma once

#include <cstdint>

#include "windows/plot/plot_mouse_editing.h"

namespace zol {

enum class PlotDoubleClickTarget : std::uint8_t {
  None,        // nothing to open (the tool bar may have been toggled)
  PlotText,    // the Plot text dialog on the selected text item
  ItemMenu,    // the item menu over the selected objects
  ModifyAxis,  // the Modify Axis dialog on axis AxisNo
  ModifyPlot,  // the Modify Plot dialog
};

struct DoubleClickAnswer {
  PlotDoubleClickTarget Target = PlotDoubleClickTarget::None;
  int AxisNo = 0;  // 0 upper X, 1 lower X, 2 left Y (polar: radial), 3 right Y
  // The item menu's entries: the four move entries, Add Point and Delete
  // Point.
  bool MoveEntries = false;
  bool AddPoint = false;
  bool DeletePoint = false;
  // Where the menu pops up (plot coordinates).
  PlotPoint At;
};

// The double click at editor.LastClickPt.
DoubleClickAnswer PlotDoubleClick(PlotMouseEditor& editor);

// The item menu's Properties (and a tool-bar button of the selected
// object's kind): the dialog of the selected text items, else of the
// selected object's kind.
enum class ItemDialog : std::uint8_t { None, PlotText, Line, Box, PolyLine };
ItemDialog PropertiesDialog();

// What follows each dialog: the text dialog clears the selection; Modify
// Axis re-reads the curves that follow tables after OK (and on a polar plot
// ends as an empty click does, without toggling); Modify Plot re-reads them
// and clears the selection unless it deleted the last plot.
void AfterPlotTextDialog();
void AfterModifyAxis(bool accepted);
void AfterModifyPlot();

}  // namespace zol
