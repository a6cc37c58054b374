/*
 * Shows the Home and Up-a-level push buttons over the client area and turns mouse events on them
 * into calls on the model. An event filter takes each press, move and release ahead of the button
 * itself and passes it on in client coordinates. Follow then copies the model's places, captions
 * and visibility back to the widgets. The dragged place lives in the window state, not here, so
 * Follow has to run after a model call for its effect to be seen.
 */
#include "windows/diagram/qt/navigation_buttons_view.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// QRect takes a width and a height, so the right and bottom edges are exclusive: Left 10 and Right
// 60 give a width of 50.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

NavigationButtonsView::NavigationButtonsView(DiagramModel& model, DiagramWindowState& state,
                                             QWidget* client)
    : QObject(client), model_(model), state_(state), client_(client) {
  home_ = new QPushButton(client);
  up_ = new QPushButton(client);
  for (QPushButton* button : {home_, up_}) {
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    // The filter answers the mouse events in the button's stead, so QPushButton does not set its
    // own pressed look for them; eventFilter does that with setDown.
    button->installEventFilter(this);
  }
  // The outline of a dragged button: a dotted frame the mouse passes through.
  outline_ = new QFrame(client);
  outline_->setStyleSheet(QStringLiteral("border: 1px dotted black; background: transparent;"));
  outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
  outline_->hide();
  Follow();
}

// PlaceNavButtons comes first because the rectangles read below are taken from state_.Nav. Raising
// keeps the buttons above their siblings in the client area, and the outline, raised last, lies
// above the buttons.
void NavigationButtonsView::Follow() {
  model_.PlaceNavButtons(state_);
  const NavigationButtons& nav = state_.Nav;
  const auto follow = [&](QPushButton* button, NavButton which, bool shown) {
    button->setText(ToQString(NavCaption(*state_.Record, which)));
    button->setGeometry(ToQRect(which == NavButton::Home ? nav.Home : nav.UpaLevel));
    button->setVisible(shown);
    if (shown) button->raise();
  };
  follow(home_, NavButton::Home, state_.GotoDBtnVisible);
  follow(up_, NavButton::UpaLevel, state_.UpaLevelBtnVisible);
  // A button that is pressed but not yet moved shows no outline: both flags must be set.
  outline_->setVisible(nav.MoveDBtn && nav.Moved);
  if (nav.MoveDBtn) {
    outline_->setGeometry(ToQRect(NavPlace(*state_.Record, nav.Dragged)));
    outline_->raise();
  }
}

bool NavigationButtonsView::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return QObject::eventFilter(watched, event);
  // The cast holds because the constructor installs the filter on the two push buttons and on
  // nothing else.
  auto* button = static_cast<QPushButton*>(watched);
  const NavButton which = button == home_ ? NavButton::Home : NavButton::UpaLevel;
  auto* mouse = static_cast<QMouseEvent*>(event);
  // The model gets client coordinates: a press at (5, 4) in a button placed at (100, 20) arrives
  // as (105, 24).
  const QPoint at = button->mapTo(client_, mouse->position().toPoint());
  if (type == QEvent::MouseButtonPress) {
    const MouseButton pressed =
        mouse->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
    model_.NavButtonMouseDown(state_, which, pressed, at.x(), at.y());
    if (pressed == MouseButton::Left) button->setDown(true);
  } else if (type == QEvent::MouseMove) {
    model_.NavButtonMouseMove(state_, at.x(), at.y());
  } else {
    button->setDown(false);
    const bool moved = model_.NavButtonMouseUp(state_);
    // A left click that did not drag goes where the button says.
    if (!moved && mouse->button() == Qt::LeftButton &&
        button->rect().contains(mouse->position().toPoint())) {
      // Follow comes before the click, and no member is used after it, so nothing here depends on
      // the window's state once NavButtonClick is done.
      Follow();
      model_.NavButtonClick(state_, which);
      return true;
    }
  }
  Follow();
  return true;
}

}  // namespace zol
