// Bounds and hit test of the poly-line and poly-box objects of plots and
// diagrams, given the object's point list and bounds rectangle.
#pragma once

#include <vector>

#include "core/types.h"

namespace zol {

// With at least two points, bounds becomes the smallest and largest x and y
// of the points; otherwise it stays as it is.
void UpdatePolyBounds(const std::vector<SmallPoint>& points, SmallRect& bounds);

// True when the point lies inside the polygon (closed from the last point to
// the first when they differ).  Outside bounds is a miss, its right and bottom
// edges excluded.  A ray to the right of the point hits an odd number of
// edges inside; a point exactly on an edge's line counts as lying to its
// right, so a point on the polygon's outline is a hit or a miss by the
// edge's direction.
bool PointInPolyObject(SmallPoint point, const std::vector<SmallPoint>& points,
                       const SmallRect& bounds);

}  // namespace zol
