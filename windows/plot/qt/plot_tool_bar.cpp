/*
 * Builds a small floating panel of drawing and view buttons that the user can drag about by its
 * free space. The buttons are public members for the owner to connect; the panel itself only lays
 * them out and releases them. A drag runs through the three mouse handlers, and onMoved reports
 * the final position.
 */
#include "windows/plot/qt/plot_tool_bar.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace zol {

namespace {

constexpr int Columns = 2;

}  // namespace

PlotToolBar::PlotToolBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto* grid = new QGridLayout(this);
  // The wide top margin leaves room for the close button, which is 11 pixels high.
  grid->setContentsMargins(3, 12, 3, 3);
  grid->setSpacing(1);
  lineButton = AddButton(QStringLiteral("\u2571"), QStringLiteral("Add line"), true);
  PolylineButton = AddButton(QStringLiteral("\u2307"),
                             QStringLiteral("Add polyline.  Terminate with a double-click"), true);
  polygonButton =
      AddButton(QStringLiteral("\u2b20"),
                QStringLiteral("Add polygon.  Terminate by clicking on the first point"), true);
  BoxButton = AddButton(QStringLiteral("\u25ad"), QStringLiteral("Add rectangle "), true);
  CircleButton = AddButton(QStringLiteral("\u25ef"), QStringLiteral("Add ellipse"), true);
  AlignButton = AddButton(QStringLiteral("\u2261"), QStringLiteral("Align"), true);
  Text3DBtn = AddButton(QStringLiteral("A"), QStringLiteral("Add text"), true);
  ModPlot3DBtn = AddButton(QStringLiteral("3D"), QStringLiteral("3-D settings"), false);
  CrossHairsButton = AddButton(QStringLiteral("+"), QStringLiteral("Crosshairs"), true);
  ZoomBtn = AddButton(QStringLiteral("\u2295"), QStringLiteral("Zoom Selection"), true);
  MovePlotBtn = AddButton(QStringLiteral("\u2725"), QStringLiteral("Move Plot"), true);
  AlignButton->setEnabled(false);
  CloseToolBar = new QToolButton(this);
  CloseToolBar->setText(QStringLiteral("\u00d7"));
  CloseToolBar->setToolTip(QStringLiteral("Close"));
  CloseToolBar->setAutoRaise(true);
  CloseToolBar->setFixedSize(12, 11);
  CloseToolBar->move(0, 0);
  // The close button is in no layout, so the panel must have its final width before the button can
  // go to the right corner.
  adjustSize();
  CloseToolBar->move(width() - CloseToolBar->width() - 1, 1);
  CloseToolBar->raise();
}

QToolButton* PlotToolBar::AddButton(const QString& text, const QString& hint, bool checkable) {
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setToolTip(hint);
  button->setCheckable(checkable);
  button->setFixedSize(26, 24);
  auto* grid = static_cast<QGridLayout*>(layout());
  // The count before adding gives the next free cell: the fifth button finds 4 and goes to row 2,
  // column 0.
  const int n = grid->count();
  grid->addWidget(button, n / Columns, n % Columns);
  return button;
}

void PlotToolBar::ReleaseButtons() {
  // The crosshairs button keeps its state, and the buttons that cannot be checked are passed over.
  for (QToolButton* button : findChildren<QToolButton*>())
    if (button->isCheckable() && button != CrossHairsButton) button->setChecked(false);
}

void PlotToolBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  moving_ = true;
  grab_ = event->position().toPoint();
}

void PlotToolBar::mouseMoveEvent(QMouseEvent* event) {
  if (!moving_) return;
  // Keeps the grabbed point under the pointer: grabbed at x 5 and now at x 8, the panel moves 3 to
  // the right.
  move(mapToParent(event->position().toPoint() - grab_));
}

void PlotToolBar::mouseReleaseEvent(QMouseEvent* /*event*/) {
  if (!moving_) return;
  moving_ = false;
  if (onMoved) onMoved(pos());
}

}  // namespace zol
