/*
 * Resizes the Equations window with the client area for as long as it still has the geometry of
 * the last fit. A mismatch ends this for good, except that a maximized or minimized window only
 * skips the resize.
 */
#include "app/qt/equations_window_fit.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zol {

EquationsWindowFit::EquationsWindowFit(QMdiArea& area, QMdiSubWindow& equations)
    : QObject(&area), viewport_(area.viewport()), equations_(&equations) {
  viewport_->installEventFilter(this);
  Fit();
}

bool EquationsWindowFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::Resize && equations_) {
    if (equations_->geometry() == fitted_) {
      Fit();
    } else if (!equations_->isMaximized() && !equations_->isMinimized()) {
      // Placed otherwise: the window keeps its place from now on.
      viewport_->removeEventFilter(this);
    }
  }
  return QObject::eventFilter(watched, event);
}

void EquationsWindowFit::Fit() {
  if (!equations_ || !viewport_ || equations_->isMaximized() || equations_->isMinimized()) return;
  equations_->setGeometry(QRect(QPoint(0, 0), viewport_->size()));
  // Read back from the window, as its size limits may have altered the requested rectangle; the
  // next comparison would then fail.
  fitted_ = equations_->geometry();
}

}  // namespace zol
