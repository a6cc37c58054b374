/*
 * Shows the plots of a PlotWindowModel as tabs and passes the user's choices back to it. Sync
 * copies captions, hints and the shown tab from the model, while clicks, right clicks and drags go
 * out through ChooseTab, onTabDialog and DropTab. A left press decides between choosing and
 * dragging, and the move and release handlers then follow dragging_.
 */
#include "windows/plot/qt/plot_tab_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>

#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/plot/plot_window_model.h"

namespace zol {

namespace {

// A drop is taken only this far below the strip's top.
constexpr int DropBand = 25;

}  // namespace

PlotTabBar::PlotTabBar(PlotWindowModel& model, QWidget* parent) : QTabBar(parent), model_(model) {
  setDrawBase(false);
  setExpanding(false);
  setMouseTracking(true);
  connect(this, &QTabBar::currentChanged, this, [this](int index) {
    // Sync adds, removes and selects tabs itself, which emits this signal too; syncing_ keeps that
    // from reaching the model as a choice. The index is -1 once no tab is left.
    if (syncing_ || index < 0) return;
    model_.ChooseTab(index);
  });
}

void PlotTabBar::Sync() {
  syncing_ = true;
  const int plots = model_.PlotCount();
  while (count() > plots) removeTab(count() - 1);
  while (count() < plots) addTab(QString());
  for (int i = 0; i < plots; ++i) {
    setTabText(i, ToQString(model_.TabCaption(i)));
    setTabToolTip(i, ToQString(model_.TabHint(i)));
  }
  const int shown = model_.ShownTab();
  if (shown >= 0 && shown < plots) setCurrentIndex(shown);
  syncing_ = false;
}

void PlotTabBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The strip and the model may differ in count until the next Sync, so the loop stops at the
  // shorter one.
  for (int i = 0; i < count() && i < model_.PlotCount(); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    QRect r = tabRect(i);
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
    if (r.height() > 20) r.setBottom(r.bottom() - 1);
    painter.fillRect(r.adjusted(2, 2, -2, 0), TColorToColor(model_.TabColor(i)));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text(r.left(), r.top() + 3, r.width(), r.height() - 3);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, tabText(i));
  }
}

void PlotTabBar::mousePressEvent(QMouseEvent* event) {
  const int tab = tabAt(event->position().toPoint());
  if (event->button() == Qt::RightButton) {
    if (tab >= 0 && onTabDialog) onTabDialog(tab);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // A press on the tab already chosen drags it; on another tab it chooses.
  if (tab >= 0 && tab == model_.OnTab && tab == currentIndex()) {
    dragging_ = true;
    return;
  }
  // Set before the base class handles the press, since that can change the current tab and so call
  // ChooseTab. A press beside the tabs stores -1.
  model_.OnTab = tab;
  QTabBar::mousePressEvent(event);
}

void PlotTabBar::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    const int y = event->position().toPoint().y();
    setCursor(y >= 0 && y <= DropBand ? Qt::SizeHorCursor : Qt::ForbiddenCursor);
    return;
  }
  QTabBar::mouseMoveEvent(event);
}

void PlotTabBar::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) {
    QTabBar::mouseReleaseEvent(event);
    return;
  }
  dragging_ = false;
  unsetCursor();
  const QPoint at = event->position().toPoint();
  // Both ends count: a release at y 25 is taken, one at 26 leaves the order alone.
  if (at.y() < 0 || at.y() > DropBand) return;
  model_.DropTab(tabAt(at));
  Sync();
}

}  // namespace zol
