/*
 * Shows the animation bar over a diagram window and turns its clicks into calls on the model's
 * AnimationBar. The state lives in the model, and Follow copies it into the widgets, so Follow has
 * to run again after that state changes. In design mode an event filter takes mouse events before
 * the buttons see them, and they drag the bar or open its settings instead.
 */
#include "windows/diagram/qt/animation_bar_view.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include "platform/qt/qt_text.h"
#include "windows/diagram/animation_dialogs.h"
#include "windows/diagram/diagram_animation.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/qt/animation_dialogs_view.h"

namespace zol {

namespace {

QToolButton* BarButton(QWidget* parent, const QString& glyph, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setText(glyph);
  button->setToolTip(hint);
  button->setCheckable(true);
  button->setAutoRaise(false);
  button->setFixedSize(26, 24);
  return button;
}

QLineEdit* ReadOnlyBox(QWidget* parent, int width) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setFixedWidth(width);
  // Without focus the box takes no keys away from the diagram window.
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

}  // namespace

AnimationBarView::AnimationBarView(DiagramModel& model, DiagramWindowState& state, QWidget* parent)
    : QFrame(parent), model_(model), state_(state) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(3, 2, 3, 2);
  row->setSpacing(2);
  group_ = new QButtonGroup(this);
  // Exactly one of the four buttons stays down: checking one releases the others. Loop and Save
  // Movie stay outside the group and toggle on their own.
  group_->setExclusive(true);
  const QString glyphs[4] = {QString(QChar(0x25B6)), QStringLiteral("||"), QString(QChar(0x25A0)),
                             QStringLiteral(">|")};
  const QString hints[4] = {QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop"),
                            QStringLiteral("Step")};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = BarButton(this, glyphs[i], hints[i]);
    group_->addButton(buttons_[i], i);
    row->addWidget(buttons_[i]);
  }
  // The lambdas keep a reference to this object, so the model has to outlive the view.
  AnimationBar& bar = model_.Animation();
  connect(buttons_[0], &QToolButton::clicked, this, [&bar] { bar.PlayClick(); });
  connect(buttons_[1], &QToolButton::clicked, this, [&bar] { bar.PauseClick(); });
  connect(buttons_[2], &QToolButton::clicked, this, [&bar] { bar.StopClick(); });
  connect(buttons_[3], &QToolButton::clicked, this, [&bar] { bar.StepClick(); });
  loop_ = BarButton(this, QString(QChar(0x21BB)), QStringLiteral("Loop"));
  // toggled also fires when code changes the state, while clicked fires only for the user. Follow
  // therefore has to silence this button before it sets it.
  connect(loop_, &QToolButton::toggled, this, [&bar](bool down) { bar.LoopClick(down); });
  row->addWidget(loop_);
  loopEdit_ = ReadOnlyBox(this, 44);
  row->addWidget(loopEdit_);
  interval_ = new QSlider(Qt::Horizontal, this);
  interval_->setRange(1, 12);
  interval_->setPageStep(1);
  interval_->setFixedWidth(90);
  interval_->setToolTip(QStringLiteral("Pace"));
  connect(interval_, &QSlider::valueChanged, this,
          [&bar](int position) { bar.IntervalChange(position); });
  row->addWidget(interval_);
  runEdit_ = ReadOnlyBox(this, 64);
  row->addWidget(runEdit_);
  movie_ = BarButton(this, QString(QChar(0x25C9)), QStringLiteral("Save Movie"));
  connect(movie_, &QToolButton::clicked, this, [this] { SaveMovieClick(); });
  row->addWidget(movie_);
  // Qt sends a mouse event to the child under the pointer, so every child needs the filter for a
  // drag to start anywhere on the bar. This must stay after the last widget is created.
  for (QWidget* widget : findChildren<QWidget*>()) widget->installEventFilter(this);
  installEventFilter(this);
  adjustSize();
  // Read after adjustSize, so that the model gets the size the layout settled on.
  model_.AnimationBarSize = {width(), height()};
  Follow();
}

void AnimationBarView::Follow() {
  const AnimationBar& bar = model_.Animation();
  // The value of Down() is used as an index, so its order has to match the constructor's: Play,
  // Pause, Stop, Step.
  QToolButton* down = buttons_[static_cast<int>(bar.Down())];
  if (!down->isChecked()) down->setChecked(true);
  {
    // Without the blocker, setChecked would emit toggled and call LoopClick as if the user had
    // pressed the button. The slider below needs the same for IntervalChange.
    const QSignalBlocker quiet(loop_);
    loop_->setChecked(bar.LoopDown());
  }
  movie_->setChecked(bar.MovieDown());
  {
    const QSignalBlocker quiet(interval_);
    interval_->setValue(bar.IntervalPosition());
  }
  loopEdit_->setText(ToQString(bar.LoopText));
  runEdit_->setText(ToQString(bar.RunText));
  // The model keeps the place without the scroll: an X of 250 with ScrollX 100 puts the bar at
  // 150.
  move(model_.AnimationBarPlace.X - state_.ScrollX, model_.AnimationBarPlace.Y - state_.ScrollY);
  setVisible(model_.AnimationBarVisible);
  if (model_.AnimationBarVisible) raise();
}

bool AnimationBarView::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Answering true keeps the event from the widget, so a press on Play in design mode moves the
  // bar and starts nothing.
  if (widget && state_.DesignMode() && DesignMouse(widget, event)) return true;
  return QFrame::eventFilter(watched, event);
}

bool AnimationBarView::DesignMouse(QWidget* widget, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) {
    return false;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
    OpenSettings();
    return true;
  }
  // The window's mouse editing drags the bar, in client coordinates.
  const QPoint at = widget->mapTo(parentWidget(), mouse->position().toPoint());
  const Qt::KeyboardModifiers held = mouse->modifiers();
  const MouseKeys keys{held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
                       held.testFlag(Qt::AltModifier)};
  if (type == QEvent::MouseButtonPress) {
    model_.FormMouseDown(state_, MouseButton::Left, keys, at.x(), at.y());
  } else if (type == QEvent::MouseMove) {
    // A move with no button held is no drag and goes on to the widget.
    if (mouse->buttons() == Qt::NoButton) return false;
    model_.FormMouseMove(state_, keys, at.x(), at.y());
  } else if (type == QEvent::MouseButtonRelease) {
    model_.FormMouseUp(state_, MouseButton::Left, keys, at.x(), at.y());
  }
  // The bar is put at its new place after each step. A double click matches none of the branches
  // above but is still taken here.
  Follow();
  return true;
}

void AnimationBarView::OpenSettings() {
  TAnimButtonDlg dialog;
  LoadAnimationSettings(dialog, model_);
  int result = 0;
  {
    // The block destroys the view before the result is applied. dialog stands outside it because
    // its values are still needed afterwards.
    AnimButtonDialogView view(dialog, ParametricTabCaptions(), ParametricTabShown(), this);
    result = view.exec();
  }
  model_.AnimationSettingsClosed(dialog, result);
  Follow();
}

void AnimationBarView::SaveMovieClick() {
  AnimationBar& bar = model_.Animation();
  // The event filter keeps the mouse away from this button in design mode, but a key press can
  // still click it.
  if (state_.DesignMode()) {
    bar.SetMovieDown(false);
    return;
  }
  TSaveMovieDlg dialog(bar.MovieFolder, bar.MovieSaveEvery);
  int result = 0;
  {
    SaveMovieDialogView view(dialog, this);
    result = view.exec();
  }
  // Closing the dialog by its frame counts as a cancel too, and the movie is ended in the model.
  if (result != QDialog::Accepted) {
    bar.EndMovie();
    return;
  }
  SaveMovieOK(bar, dialog);
}

}  // namespace zol
