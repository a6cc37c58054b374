/*
 * Moves a scroll area's bars for a key or the wheel and then repaints its viewport. The bars keep
 * values within their range, so no step needs a check at the ends.
 */
#include "core/qt/scroll_keys.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace zol {

bool ScrollByKey(QAbstractScrollArea& area, int key, int lineHeight, int charWidth) {
  QScrollBar* v = area.verticalScrollBar();
  QScrollBar* h = area.horizontalScrollBar();
  // One line stays in view across a page: a height of 400 with lines of 16 moves by 384.
  const int page = area.viewport()->height() - lineHeight;
  switch (key) {
    case Qt::Key_PageUp: v->setValue(v->value() - page); break;
    case Qt::Key_PageDown: v->setValue(v->value() + page); break;
    case Qt::Key_End: v->setValue(v->maximum()); break;
    case Qt::Key_Home: v->setValue(0), h->setValue(0); break;
    case Qt::Key_Up: v->setValue(v->value() - lineHeight); break;
    case Qt::Key_Down: v->setValue(v->value() + lineHeight); break;
    case Qt::Key_Left: h->setValue(h->value() - charWidth); break;
    case Qt::Key_Right: h->setValue(h->value() + charWidth); break;
    // The caller can still handle the key.
    default: return false;
  }
  area.viewport()->update();
  return true;
}

void ScrollByWheel(QAbstractScrollArea& area, const QWheelEvent& event) {
  QScrollBar* v = area.verticalScrollBar();
  // Turning the wheel away from the user gives a positive delta and scrolls up.
  v->setValue(v->value() - event.angleDelta().y());
  area.viewport()->update();
}

}  // namespace zol
