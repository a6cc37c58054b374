// Lines, arrow heads and line-style samples of plots, diagrams and their
// dialogs, drawn through a QPainter.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include "core/arrow_head_type.h"

class QPainter;

namespace zol {

// A pen position for drawing figures as a run of lines: DrawMoveTo sets it,
// DrawLineTo draws a line from it and moves it to the line's end.  There is
// one position for the program, since every figure starts with DrawMoveTo.
void DrawMoveTo(QPainter& painter, int x, int y);
void DrawLineTo(QPainter& painter, int x, int y);

// The head of the line start-end at its end, in palette colour colorNo, for
// a line of the given width at scale, shaped by ArrowHeadGeometry
// (core/arrow_head_geometry.h).  Filled and Stick (notched) heads are filled
// in the colour, an Open head white, and a Simple head is a filled circle of
// radius HalfWidth.  none draws nothing.
void DrawArrowHead(QPainter& painter, QPoint start, QPoint end, int width, int colorNo,
                   ArrowHeadType kind, double scale);
// The same in any colour (graphic objects keep colour values, not numbers).
void DrawArrowHead(QPainter& painter, QPoint start, QPoint end, int width, const QColor& color,
                   ArrowHeadType kind, double scale);

// A line-style sample across the middle of a list item's rectangle, from 5
// pixels inside its left edge to 5 inside its right: style 0 "None" (only
// with showNone), 1 and 3 solid, 2 and 5 dotted, 4 and 6 dashed, 7 and 8
// dash-dotted, the first of each pair 1 pixel wide, the second 2.  Styles
// above 0 fill the rectangle white first, and item state 17 (selected and
// focused) draws their line black; other styles draw nothing.
void DrawLineStyleSample(QPainter& painter, int style, const QRect& rect, bool showNone,
                         int itemState);

}  // namespace zol
