// Text items and graphic objects that lie on the plot area keep their places
// relative to the data when an axis's limits change: each coordinate along
// the axis is read as a value on the old limits and placed again on the
// new ones (the first curve's limits now).  The Modify Axis dialog and the
// zoom of the Plot window use them.
#pragma once

#include "core/types.h"

namespace zol {

// The direction of an axis (0 top, 1 bottom, 2 left, 3 right): 1 X, 2 Y.
int AxisDirection(int axisNo);

// A pixel of axis axisNo of the working copy's plot as a value between the
// limits min and max, on the first curve's scale kind along the axis; a
// logarithmic axis whose minimum is not positive gives 1.
Extended AxisPixelToValue(int axisNo, int pixel, Extended min, Extended max);
// A value's pixel between the limits min and max; a logarithmic axis whose
// minimum is not positive gives pixel 0.  Both honour a reversed axis.
int AxisValueToPixel(int axisNo, Extended value, Extended min, Extended max);

// Moves the text items whose top-left corner lies on the plot rectangle
// from the limits oldMin .. oldMax of axis axisNo to the first curve's
// limits; a polar plot only lets its label be placed again.
void MapPlotText(int axisNo, Extended oldMin, Extended oldMax);
// The same for the unlocked graphic objects on the plot's clip rectangle,
// the points of a poly-line each by its own value.
void MapPlotObjects(int axisNo, Extended oldMin, Extended oldMax);

}  // namespace zol
