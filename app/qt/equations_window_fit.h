// The Equations window's start size: it fills the main window's client area.
// A window manager may maximize the main window only after it is shown, so
// the fit follows the client area's resizes until the window is placed
// otherwise (by the user, a document or a window command).
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;

namespace zol {

class EquationsWindowFit : public QObject {
 public:
  // Fits equations into area at once; a child of area.
  EquationsWindowFit(QMdiArea& area, QMdiSubWindow& equations);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();

  // Kept apart from the area: resize events still come while it is torn down.
  QPointer<QWidget> viewport_;
  QPointer<QMdiSubWindow> equations_;
  // The geometry the fit gave the window last.
  QRect fitted_;
};

}  // namespace zol
