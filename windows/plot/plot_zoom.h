// Changing the shown plot's axis limits with the mouse: a band drawn in
// zoom mode makes a zoomed copy of the plot on a new tab, and an edge of
// the plot rectangle dragged to another pixel makes the value shown there
// the new limit.  Pixels are plot coordinates; values follow the axes'
// logarithmic and reversed scales.
#pragma once

#include <functional>

#include "core/types.h"
#include "windows/dialogs/yes_no_check/yes_no_check.h"

namespace zol {

// Ask before the zoom that the hidden tool bar allows; true again after
// every reset of the model.
extern bool AskZoomDuplicate;

// Answers the question (YesNoChkYes, YesNoChkNo or another result) and
// leaves the check box in Chked.
using ZoomQuestion = std::function<int(YesNoChkQuestion&)>;

// The zoom of the band (normalised): with the tool bar hidden the question
// may come first; then a copy of the plot is appended and shown, its curves
// span the band with their tick intervals halved to fit, and on a plot that
// is not polar its items follow the new axes (text items that would leave
// the plot rectangle are dropped from the copy).  Answers whether a copy
// was made; nothing happens to a plot without curves.
bool ZoomPlot(const TRect& band, bool toolBarHidden, const ZoomQuestion& ask);

// The edge zoomIt (1 left, 2 right, 3 bottom, 4 top) of the plot rectangle
// was dragged to pixel: the limit that edge shows becomes the value at the
// pixel on every curve, text items and objects follow, and the document is
// changed.  Nothing on a polar plot or a plot without curves.
void DragAxisEdge(int zoomIt, int pixel);

}  // namespace zol
