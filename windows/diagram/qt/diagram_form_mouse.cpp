// The Diagram window's mouse and keys: events of the canvas and the tool bar
// become calls on the model's handlers in client coordinates, and the view
// then follows what the model asks (cursor, status panels, tool buttons,
// pop-up menus).
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>

#include "windows/diagram/qt/diagram_form.h"

namespace zol {

namespace {

// The braces fill MouseKeys by position, so the order Control, Shift, Alt has to match the order
// of its fields.
MouseKeys KeysOf(Qt::KeyboardModifiers held) {
  return {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
          held.testFlag(Qt::AltModifier)};
}

// The picture of a drawing tool (1 line, 2 rectangle, 3 ellipse, 4 open
// poly-line, 5 polygon): letters alone would repeat those of other tools.
QIcon DrawingToolIcon(int n) {
  QPixmap picture(16, 16);
  // A new QPixmap holds undefined pixels, so it is cleared before the strokes are drawn.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  const QPointF zigzag[] = {{2, 13}, {6, 3}, {10, 11}, {14, 4}};
  const QPointF pentagon[] = {{8, 2}, {14, 7}, {12, 14}, {4, 14}, {2, 7}};
  // The number is the button's index in BuildToolButtons; a number outside 1 to 4 gets the
  // pentagon.
  switch (n) {
    case 1: painter.drawLine(QPointF(2, 14), QPointF(14, 2)); break;
    case 2: painter.drawRect(QRectF(2, 4, 12, 9)); break;
    case 3: painter.drawEllipse(QRectF(2, 4, 12, 9)); break;
    case 4: painter.drawPolyline(zigzag, 4); break;
    default: painter.drawPolygon(pentagon, 5); break;
  }
  return QIcon(picture);
}

// A button other than the right or the middle one counts as the left.
MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

// Qt names the diagonals by slash direction: the "F" shape runs from top left to bottom right
// (NWSE), the "B" shape from bottom left to top right (NESW).
Qt::CursorShape ShapeOf(DiagramCursor cursor) {
  switch (cursor) {
    case DiagramCursor::Drag: return Qt::DragMoveCursor;
    case DiagramCursor::SizeAll: return Qt::SizeAllCursor;
    case DiagramCursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case DiagramCursor::SizeNS: return Qt::SizeVerCursor;
    case DiagramCursor::SizeNESW: return Qt::SizeBDiagCursor;
    case DiagramCursor::SizeWE: return Qt::SizeHorCursor;
    case DiagramCursor::HandPoint: return Qt::PointingHandCursor;
    case DiagramCursor::Cross: return Qt::CrossCursor;
    default: return Qt::ArrowCursor;
  }
}

// The key codes the model knows: Enter, Esc and the arrows.
int KeyCodeOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    // Qt numbers Left, Up, Right and Down consecutively, so Right becomes KeyLeft + 2. The model's
    // four arrow codes must run in that same order.
    case Qt::Key_Down: return KeyLeft + (key - Qt::Key_Left);
    case Qt::Key_Delete: return KeyDelete;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Control: return KeyControl;
    case Qt::Key_Alt: return KeyAlt;
    // 0 stands for a key the model has no code for; keyPressEvent tests for it.
    default: return 0;
  }
}

}  // namespace

// The canvas moves inside the viewport as the window scrolls, so mapTo takes the scroll offset
// out. With the canvas scrolled down by 100, canvas y 130 becomes client y 30.
QPoint TDiagramForm::ClientPoint(QPoint canvasPoint) const {
  return canvas_->mapTo(scroll_->viewport(), canvasPoint);
}

void DiagramCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = form_.ClientPoint(event->position().toPoint());
  // Takes the keyboard focus, so that the Enter, Esc and arrow keys that follow a click arrive at
  // keyPressEvent here.
  setFocus(Qt::MouseFocusReason);
  form_.Model().FormMouseDown(form_.State(), ButtonOf(event->button()), KeysOf(event->modifiers()),
                              at.x(), at.y());
  form_.FollowMouse();
  event->accept();
}

// A move event names no button of its own, so the model gets just the modifier keys and the point.
void DiagramCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = form_.ClientPoint(event->position().toPoint());
  form_.Model().FormMouseMove(form_.State(), KeysOf(event->modifiers()), at.x(), at.y());
  form_.FollowMouse();
  event->accept();
}

// Qt keeps sending the mouse to the widget that was pressed, so a drag released outside the canvas
// still ends here, and its point may be negative or beyond the window.
void DiagramCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = form_.ClientPoint(event->position().toPoint());
  form_.Model().FormMouseUp(form_.State(), ButtonOf(event->button()), KeysOf(event->modifiers()),
                            at.x(), at.y());
  form_.FollowMouse();
  event->accept();
}

// Qt gives a double click in place of the second press: the model handles
// the double click, then the press that follows it.
void DiagramCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = form_.ClientPoint(event->position().toPoint());
  const MouseKeys keys = KeysOf(event->modifiers());
  // Only the left button has a double-click action, but the press below is passed on for whichever
  // button was used, so the model sees a press for each release.
  if (event->button() == Qt::LeftButton)
    form_.Model().DoubleClick(form_.State(), keys, at.x(), at.y());
  form_.Model().FormMouseDown(form_.State(), ButtonOf(event->button()), keys, at.x(), at.y());
  form_.FollowMouse();
  event->accept();
}

void DiagramCanvas::keyPressEvent(QKeyEvent* event) {
  const int key = KeyCodeOf(event->key());
  // A key without a code goes to the base class, which ignores it and so lets the parent widget
  // have it.
  if (key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  form_.Model().FormKeyDown(form_.State(), key, KeysOf(event->modifiers()));
  form_.FollowMouse();
  event->accept();
}

// Unlike a press, the release of an unknown key also reaches the model, as code 0, and the event
// then goes on to the base class in each case.
void DiagramCanvas::keyReleaseEvent(QKeyEvent* event) {
  const int key = KeyCodeOf(event->key());
  form_.Model().FormKeyUp(form_.State(), key);
  form_.FollowMouse();
  QWidget::keyReleaseEvent(event);
}

// The index n ties together the names here, the pictures of DrawingToolIcon, the entries of tools_
// and the list of tools in FollowMouse. A new or moved button has to change in all four.
void TDiagramForm::BuildToolButtons(QGridLayout* tools) {
  const char* const names[] = {"Text", "Line", "Rectangle", "Ellipse", "Polyline", "Polygon"};
  for (int n = 0; n < 6; ++n) {
    auto* tool = new QToolButton;
    if (n == 0) {
      tool->setText(QStringLiteral("T"));
    } else {
      tool->setIcon(DrawingToolIcon(n));
    }
    tool->setToolTip(QString::fromLatin1(names[n]));
    tool->setFixedSize(22, 22);
    // A click toggles a checkable button by itself; the FollowMouse call that ends each click
    // handler then sets it from the tool the model really runs.
    tool->setCheckable(true);
    tools->addWidget(tool, 1, n);
    tools_[n] = tool;
  }
  // The line and poly buttons pressed with the right button repeat their
  // tool until they are clicked again.
  for (int n : {1, 4, 5}) {
    tools_[n]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tools_[n], &QWidget::customContextMenuRequested, this, [this, n] {
      // While a tool runs, a right press on these buttons does nothing.
      if (state_->Tool != DrawingTool::None) return;
      // Set before click(), because click() runs the button's handler at once and the model must
      // find the flag there.
      state_->LineRightButtonDown = true;
      tools_[n]->click();
    });
  }
  connect(tools_[0], &QToolButton::clicked, this, [this] {
    // Holds the button down while TextButtonClick runs, whatever the click toggled it to.
    // FollowMouse lifts it again, since it does not keep button 0 checked.
    tools_[0]->setChecked(true);
    model_.TextButtonClick(*state_);
    FollowMouse();
  });
  connect(tools_[1], &QToolButton::clicked, this, [this] {
    model_.lineButtonClick(*state_);
    FollowMouse();
  });
  connect(tools_[2], &QToolButton::clicked, this, [this] {
    model_.BoxButtonClick(*state_);
    FollowMouse();
  });
  connect(tools_[3], &QToolButton::clicked, this, [this] {
    model_.CircleButtonClick(*state_);
    FollowMouse();
  });
  // Poly-line and polygon share one handler of the model; true asks for the open form, false for
  // the closed one.
  connect(tools_[4], &QToolButton::clicked, this, [this] {
    model_.PolylineButtonClick(*state_, true);
    FollowMouse();
  });
  connect(tools_[5], &QToolButton::clicked, this, [this] {
    model_.PolylineButtonClick(*state_, false);
    FollowMouse();
  });
}

// Called after each model call made by the mouse, key and tool handlers. It copies the window
// state to the widgets first and opens a requested menu last, because a menu blocks until it is
// closed.
void TDiagramForm::FollowMouse() {
  DiagramWindowState& state = *state_;
  canvas_->setCursor(ShapeOf(state.Cursor));
  // Outside design mode the two panels keep the text they have.
  if (state.DesignMode()) {
    panels_[0]->setText(QString::fromLatin1(state.CursorPanel.c_str()));
    panels_[2]->setText(QString::fromLatin1(state.ActionPanel.c_str()));
  }
  // A tool's button stays down while its tool runs.
  const DrawingTool down[] = {DrawingTool::None,    DrawingTool::Line,     DrawingTool::Rectangle,
                              DrawingTool::Ellipse, DrawingTool::PolyLine, DrawingTool::Polygon};
  // With the ellipse tool running, just button 3 is down. setChecked does not emit clicked, so
  // this cannot start a tool again.
  for (int n = 0; n < 6; ++n)
    tools_[n]->setChecked(n > 0 && state.Tool != DrawingTool::None && state.Tool == down[n]);
  toolBar_->move(state.Record->ToolBarLeft, state.Record->ToolBarTop);
  FollowArrangeTools();
  canvas_->update();
  if (state.Popup == DiagramPopup::None) return;
  if (state.Popup == DiagramPopup::Window) {
    FollowWindowPopup();
    return;
  }
  const DiagramPopup popup = state.Popup;
  // The request is cleared before the menu opens: exec runs its own event loop, and a FollowMouse
  // call made from there would otherwise open the menu a second time.
  state.Popup = DiagramPopup::None;
  QMenu menu(this);
  for (const DiagramPopupEntry& entry : DiagramModel::PopupEntries(popup)) {
    const std::string_view name = entry.Caption;
    QAction* action =
        menu.addAction(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // Entries are recognised by caption here, and the chosen caption is also what PopupCommand
    // receives, so a renamed entry must be renamed in the model too.
    if (name == "Ungroup") action->setEnabled(state.UngroupEnabled);
    if (name == "Add Point") action->setEnabled(state.AddPointEnabled);
    if (name == "Delete Point") action->setEnabled(state.DeletePointEnabled);
    if (name == "Group") action->setEnabled(state.GroupEnabled);
    if (entry.SeparatorAfter) menu.addSeparator();
  }
  // PopupPoint is in client coordinates, as ClientPoint gives them, and the menu wants screen
  // coordinates.
  const QPoint at =
      scroll_->viewport()->mapToGlobal(QPoint(state.PopupPoint.X, state.PopupPoint.Y));
  // exec answers null when the menu is dismissed, and then no command runs.
  if (QAction* chosen = menu.exec(at)) model_.PopupCommand(state, chosen->text().toStdString());
}

void TDiagramForm::FollowWindowPopup() {
  DiagramWindowState& state = *state_;
  // Cleared before exec for the same reason as in FollowMouse.
  state.Popup = DiagramPopup::None;
  QMenu menu(this);
  QAction* properties = menu.addAction(QStringLiteral("Properties"));
  QAction* resize = menu.addAction(QStringLiteral("Resize window"));
  const QPoint at =
      scroll_->viewport()->mapToGlobal(QPoint(state.PopupPoint.X, state.PopupPoint.Y));
  // A dismissed menu gives null, which equals neither action, so nothing is called.
  QAction* chosen = menu.exec(at);
  if (chosen == properties) model_.ChildWindowProperties(state);
  if (chosen == resize) model_.doResize(state);
}

// Resizes the whole window by what the viewport lacks, since frame and bars around it keep their
// size. If the model wants a width of 600 and the viewport has 580, a window 620 wide becomes 640.
// A negative difference shrinks it.
void TDiagramForm::FollowClientSize() {
  const QSize view = scroll_->viewport()->size();
  const int dw = state_->ClientWidth() - view.width();
  const int dh = state_->ClientHeight() - view.height();
  if (dw != 0 || dh != 0) resize(width() + dw, height() + dh);
}

}  // namespace zol
