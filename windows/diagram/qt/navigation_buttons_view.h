// The Home and Up-a-level buttons of a child diagram window over its client
// area, and the outline that follows a button while it is dragged.
#pragma once

#include <QObject>

#include "windows/diagram/diagram_model.h"

class QFrame;
class QPushButton;
class QWidget;

namespace zol {

class NavigationButtonsView : public QObject {
 public:
  NavigationButtonsView(DiagramModel& model, DiagramWindowState& state, QWidget* client);

  // Places, captions and visibility follow the model.
  void Follow();
  QPushButton* Button(NavButton which) const { return which == NavButton::Home ? home_ : up_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DiagramModel& model_;
  DiagramWindowState& state_;
  QWidget* client_;
  QPushButton* home_;
  QPushButton* up_;
  QFrame* outline_;
};

}  // namespace zol
