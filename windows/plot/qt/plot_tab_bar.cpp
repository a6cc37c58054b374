#include "windows/plot/qt/plot_tab_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>

#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "plot/plot_list.h"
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
    if (syncing_ || index < 0) return;
    PlotTabControlChanging();
    PlotTabIndex = index;
    PlotTabControlChange();
  });
}

void PlotTabBar::Sync() {
  syncing_ = true;
  const int plots = static_cast<int>(PlotList.size());
  while (count() > plots) removeTab(count() - 1);
  while (count() < plots) addTab(QString());
  for (int i = 0; i < plots; ++i) {
    setTabText(i, ToQString(PlotList[i]->UserCaption));
    setTabToolTip(i, ToQString(PlotTabHint(i)));
  }
  if (PlotTabIndex >= 0 && PlotTabIndex < plots) setCurrentIndex(PlotTabIndex);
  syncing_ = false;
}

void PlotTabBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  for (int i = 0; i < count() && i < static_cast<int>(PlotList.size()); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    QRect r = tabRect(i);
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
    if (r.height() > 20) r.setBottom(r.bottom() - 1);
    painter.fillRect(r.adjusted(2, 2, -2, 0), TColorToColor(PlotList[i]->PlotWInfo.TabColor));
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
  if (at.y() < 0 || at.y() > DropBand) return;
  model_.DropTab(tabAt(at));
  Sync();
}

}  // namespace zol
