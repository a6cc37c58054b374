// Where the parts of an arrow head stand, for every device that draws one
// (the screen's painter and the print job's page).
#pragma once

namespace zol {

struct ArrowPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const ArrowPoint&) const = default;
};

// The head at tip of the line from start, for a line of the given width
// (below 1 counts as 1) at scale: it is Length = round(3 × width × scale)
// long and 2 × HalfWidth wide, HalfWidth = round(width × scale).  The two
// wings stand at the base; a notched head's notch lies Length/2 back from
// the tip on a horizontal or vertical line, 0.7 Length back on a slanted one.
struct ArrowHeadPoints {
  ArrowPoint Wing1, Wing2, Notch;
  int Length = 0;
  int HalfWidth = 0;
};
ArrowHeadPoints ArrowHeadGeometry(ArrowPoint start, ArrowPoint tip, int width, double scale);

}  // namespace zol
