#include "app/qt/equations_window_fit.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zol {

EquationsWindowFit::EquationsWindowFit(QMdiArea& area, QMdiSubWindow& equations)
    : QObject(&area), area_(area), equations_(equations) {
  area_.viewport()->installEventFilter(this);
  Fit();
}

bool EquationsWindowFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_.viewport() && event->type() == QEvent::Resize) {
    if (equations_.geometry() == fitted_) {
      Fit();
    } else if (!equations_.isMaximized() && !equations_.isMinimized()) {
      // Placed otherwise: the window keeps its place from now on.
      area_.viewport()->removeEventFilter(this);
    }
  }
  return QObject::eventFilter(watched, event);
}

void EquationsWindowFit::Fit() {
  if (equations_.isMaximized() || equations_.isMinimized()) return;
  equations_.setGeometry(QRect(QPoint(0, 0), area_.viewport()->size()));
  fitted_ = equations_.geometry();
}

}  // namespace zol
