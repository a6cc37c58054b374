// The Plot window's floating tool bar: the buttons that draw new objects,
// align the selection, add text, set 3-D curves, and the crosshairs, zoom
// and move-plot buttons, each with its hint; dragged by its grip and hidden
// by its close box.
#pragma once

#include <QFrame>
#include <QToolButton>
#include <functional>

namespace zol {

class PlotToolBar : public QFrame {
 public:
  explicit PlotToolBar(QWidget* parent);

  QToolButton* lineButton;
  QToolButton* PolylineButton;
  QToolButton* polygonButton;
  QToolButton* BoxButton;
  QToolButton* CircleButton;
  QToolButton* AlignButton;
  QToolButton* Text3DBtn;
  QToolButton* ModPlot3DBtn;
  QToolButton* CrossHairsButton;
  QToolButton* ZoomBtn;
  QToolButton* MovePlotBtn;
  QToolButton* CloseToolBar;

  // The bar was dragged to a new place (its top-left corner, in its
  // parent's coordinates).
  std::function<void(QPoint)> onMoved;
  // Releases every button that stays down.
  void ReleaseButtons();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QToolButton* AddButton(const QString& text, const QString& hint, bool checkable);
  // MoveToolBar: the bar follows the mouse from this offset.
  bool moving_ = false;
  QPoint grab_;
};

}  // namespace zol
