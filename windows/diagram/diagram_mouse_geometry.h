// How a drag changes an item's place: moving text items and graphic objects
// by the pointer's movement, a line's end snapped to 0, 45 or 90 degrees,
// and a box's handle with or without its aspect ratio.  Coordinates are
// computed in 32 bits and stored in 16 with a clamp to -32767 .. 32767.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "diagram/diagram_records.h"
#include "plot/object_handle.h"
#include "plot/plot_records.h"

namespace zol {

SmallInt Clamp16(std::int64_t value);
TRect Wide(const SmallRect& r);
// The point lies inside, the right and bottom edges excluded.
bool Contains(const TRect& r, PlotPoint p);
// The rectangle with Left <= Right and Top <= Bottom.
TRect Normalized(TRect r);
TRect OffsetRect(const TRect& r, std::int32_t dx, std::int32_t dy);

// A graphic object moves by (dx, dy): a poly-line by all its points, its
// bounds following; a group with its member objects and text items.
void MoveObjectBy(PlotObjectRec& object, std::int32_t dx, std::int32_t dy);
// A text item moves by (dx, dy) and stops at Left and Top 0 keeping its
// size; an edge not yet measured stays so.
void MoveTextBy(DiagramTextRec& item, std::int32_t dx, std::int32_t dy);
void MoveTextRect(SmallRect& rect, std::int32_t dx, std::int32_t dy);

// The end of a line that stays put at (fixedX, fixedY), for the moving end
// at pt: with lock the line is horizontal when |dx| > 2|dy|, vertical when
// |dy| > 2|dx|, else at 45 degrees in the direction of the pointer.
PlotPoint SnapLineEnd(PlotPoint fixed, PlotPoint pt, bool lock);
// A line's first (Corner1) or second end goes to pt.
void MoveLineEnd(PlotObjectRec& object, bool first, PlotPoint pt, bool lock);
// A box handle (Box1 .. Box8) takes its edges to pt; with lock the other
// dimension follows the aspect ratio (height / width).
void MoveBoxHandle(PlotObjectRec& object, TObjectID handle, PlotPoint pt, bool lock);

}  // namespace zol
