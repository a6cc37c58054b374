/*
 * Gathers the visible, unminimized sub-windows from back to front, places them in steps of one
 * title bar's height, and finally activates the window that was active before.
 */
#include "app/qt/window_cascade.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace zol {

void CascadeWindows(QMdiArea& area) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder))
    if (window->isVisible() && !window->isMinimized()) windows.append(window);
  if (windows.isEmpty()) return;

  QStyleOptionTitleBar options;
  options.initFrom(windows.front());
  const int step =
      windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, windows.front());
  QMdiSubWindow* const front = area.activeSubWindow();
  const QSize client = area.viewport()->size();
  const int spread = step * static_cast<int>(windows.size() - 1);
  // Three windows with a step of 24 spread over 48: a client area of 800 by 600 gives 752 by 552,
  // and the last window ends at 48 + 752 = 800.
  const QSize largest(client.width() - spread, client.height() - spread);
  int offset = 0;
  for (QMdiSubWindow* window : windows) {
    if (window->isMaximized()) window->showNormal();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    window->setGeometry(QRect(QPoint(offset, offset), largest.expandedTo(least)));
    offset += step;
  }
  // Restoring windows can change the active one, so it is set again.
  if (front) area.setActiveSubWindow(front);
}

}  // namespace zol
