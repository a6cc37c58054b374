// The scrolling keys and the wheel of the painted result windows (the Debug
// and Formatted Equations windows): Page Up and Down by a page less a line,
// Home and End to the ends, the arrows by a line or a character.
#pragma once

class QAbstractScrollArea;
class QWheelEvent;

namespace zol {

// Scrolls the area for the key; false for a key that does not scroll.
bool ScrollByKey(QAbstractScrollArea& area, int key, int lineHeight, int charWidth);
// The wheel moves the vertical position by its delta.
void ScrollByWheel(QAbstractScrollArea& area, const QWheelEvent& event);

}  // namespace zol
