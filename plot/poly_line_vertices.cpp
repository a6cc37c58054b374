/*
 * Shifts vertices within the object's own array to open or close a gap.
 */
#include "plot/poly_line_vertices.h"

#include <algorithm>

namespace zol {

bool InsertVertexBesideSelected(PlotObjectRec& object) {
  if (object.NPts >= MaxPolyPoints) return false;
  PtArrayType& pts = *object.Pts;
  const int k = object.SelectedPt;
  // 0-based: the new vertex goes to index `at`, between at - 1 and at.
  const int at = k == 1 ? 1 : k - 1;
  const PlotPoint a = pts[static_cast<std::size_t>(at - 1)];
  // A lone vertex has no neighbour, so b is then a itself.
  const PlotPoint b = pts[static_cast<std::size_t>(std::min<int>(at, object.NPts - 1))];
  // Copies from the end, because the ranges overlap. With vertex 3 of 5 selected, vertices 3 to 5
  // move up one place.
  std::copy_backward(pts.begin() + at, pts.begin() + object.NPts, pts.begin() + object.NPts + 1);
  pts[static_cast<std::size_t>(at)] = {(a.X + b.X) / 2 + 10, (a.Y + b.Y) / 2 + 10};
  ++object.NPts;
  return true;
}

void RemoveSelectedVertex(PlotObjectRec& object) {
  PtArrayType& pts = *object.Pts;
  std::copy(pts.begin() + object.SelectedPt, pts.begin() + object.NPts,
            pts.begin() + object.SelectedPt - 1);
  --object.NPts;
}

}  // namespace zol
