// The Plot window's tab strip: one tab per plot, each filled with its tab
// colour, the plot's hint as the tab's tip, and tabs reordered by dragging
// the tab already chosen onto another.
#pragma once

#include <QTabBar>
#include <functional>

namespace zol {

class PlotWindowModel;

class PlotTabBar : public QTabBar {
 public:
  PlotTabBar(PlotWindowModel& model, QWidget* parent);

  // The tabs as the plot list has them, the selected one current.
  void Sync();
  // A right click on a tab: the tab dialog's request.
  std::function<void(int tab)> onTabDialog;
  // A drag of a tab is under way.
  bool Dragging() const { return dragging_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PlotWindowModel& model_;
  bool syncing_ = false;
  bool dragging_ = false;
};

}  // namespace zol
