/*
 * Shows a small movable panel whose Start, Pause, Stop and Loop buttons control a plot animation.
 * Clicks set the buttons and pass the command to animation_; while it runs, a timer calls Tick,
 * which gives it the current time. The timer stops once the animation no longer runs. The panel
 * can be dragged with the left mouse button, and its new place is reported through onMoved on
 * release.
 */
#include "windows/plot/qt/plot_animation_panel.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <initializer_list>

#include "core/ticks.h"

namespace zol {

namespace {

constexpr int ButtonSize = 22;
// Leaves the top 10 pixels free for the close button.
constexpr int ButtonTop = 10;
constexpr int GripWidth = 6;
// The timer's step: well below the shortest frame time of 20 ms.
constexpr int TimerStepMs = 5;

}  // namespace

PlotAnimationPanel::PlotAnimationPanel(QWidget* parent, std::function<void()> repaintNow)
    : QFrame(parent), repaintNow_(std::move(repaintNow)), animation_(*this) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  setFixedSize(PanelWidth, PanelHeight);
  setCursor(Qt::SizeAllCursor);
  StartAnimationB = AddButton(QStringLiteral("\u25b6"), QStringLiteral("Start animation"), 0);
  PauseAnimationB = AddButton(QStringLiteral("\u2016"), QStringLiteral("Pause animation"), 1);
  StopAnimationB = AddButton(QStringLiteral("\u25a0"), QStringLiteral("Stop animation"), 2);
  LoopB = AddButton(QStringLiteral("\u21bb"), QStringLiteral("Loop"), 3);
  auto* group = new QButtonGroup(this);
  for (QToolButton* b : {StartAnimationB, PauseAnimationB, StopAnimationB}) group->addButton(b);
  // An exclusive group would not let a second click release Pause. PressOnly keeps the buttons in
  // step instead.
  group->setExclusive(false);
  AnimateX = new QToolButton(this);
  AnimateX->setText(QStringLiteral("\u00d7"));
  AnimateX->setToolTip(QStringLiteral("Close"));
  AnimateX->setAutoRaise(true);
  AnimateX->setGeometry(PanelWidth - 12, 0, 11, 10);
  connect(StartAnimationB, &QToolButton::clicked, this, [this] { StartAnimationBClick(); });
  connect(PauseAnimationB, &QToolButton::clicked, this, [this] { PauseAnimationBClick(); });
  connect(StopAnimationB, &QToolButton::clicked, this, [this] { StopAnimationBClick(); });
  connect(LoopB, &QToolButton::clicked, this, [this] { LoopBClick(); });
  connect(AnimateX, &QToolButton::clicked, this, [this] { AnimateXClick(); });
  timer_.setInterval(TimerStepMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  ShowButtons(false);
}

// The buttons are checkable, so Qt has already toggled one when its click handler runs. Places 0
// to 3 start at x = 7, 29, 51 and 73.
QToolButton* PlotAnimationPanel::AddButton(const QString& text, const QString& hint, int place) {
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setToolTip(hint);
  button->setCheckable(true);
  button->setGeometry(GripWidth + 1 + place * ButtonSize, ButtonTop, ButtonSize, ButtonSize);
  return button;
}

// At most one of Start, Pause and Stop is down.
static void PressOnly(QToolButton* down, std::initializer_list<QToolButton*> group) {
  for (QToolButton* b : group) b->setChecked(b == down);
}

void PlotAnimationPanel::StartAnimationBClick() {
  if (animation_.Running()) {
    // A start while one runs is ignored: the buttons go on showing it, a
    // pause included.
    PressOnly(animation_.Paused() ? PauseAnimationB : StartAnimationB,
              {StartAnimationB, PauseAnimationB, StopAnimationB});
    return;
  }
  // Pressed before Start, so that an end reported during Start can still put the Stop button down.
  PressOnly(StartAnimationB, {StartAnimationB, PauseAnimationB, StopAnimationB});
  animation_.Start(TickCount());
  // The timer is left off if the animation did not get going.
  if (animation_.Running()) timer_.start();
}

void PlotAnimationPanel::PauseAnimationBClick() {
  // This is the state after the click: true when Pause has just gone down.
  const bool paused = PauseAnimationB->isChecked();
  // Released: the animation goes on with a fresh pause for its frame.
  PressOnly(paused ? PauseAnimationB : StartAnimationB,
            {StartAnimationB, PauseAnimationB, StopAnimationB});
  animation_.SetPaused(paused, TickCount());
}

void PlotAnimationPanel::StopAnimationBClick() {
  PressOnly(StopAnimationB, {StartAnimationB, PauseAnimationB, StopAnimationB});
  animation_.Stop();
  animation_.SetPaused(false, TickCount());
  // Handles the stop at once instead of at the next timeout, and stops the timer if nothing runs
  // any more.
  Tick();
}

// The button shows the state ToggleAnimationLoop returns, whatever Qt's own toggle did.
void PlotAnimationPanel::LoopBClick() { LoopB->setChecked(ToggleAnimationLoop()); }

void PlotAnimationPanel::AnimateXClick() {
  animation_.Stop();
  // The animation is wound up before CloseAnimation; the panel is only hidden, not deleted.
  Tick();
  CloseAnimation();
  hide();
}

void PlotAnimationPanel::ShowButtons(bool loop) {
  PressOnly(StopAnimationB, {StartAnimationB, PauseAnimationB, StopAnimationB});
  LoopB->setChecked(loop);
}

void PlotAnimationPanel::Tick() {
  animation_.Tick(TickCount());
  // Checked after the tick, since that tick may have been the last.
  if (!animation_.Running()) timer_.stop();
}

void PlotAnimationPanel::RepaintNow() {
  if (repaintNow_) repaintNow_();
}

void PlotAnimationPanel::AnimationEnded() {
  timer_.stop();
  PressOnly(StopAnimationB, {StartAnimationB, PauseAnimationB, StopAnimationB});
}

void PlotAnimationPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  MoveAnimatePanel = true;
  // The grabbed point, in the panel's own coordinates.
  grab_ = event->position().toPoint();
}

void PlotAnimationPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!MoveAnimatePanel) return;
  // Keeps the grabbed point under the mouse: with the panel at (100, 50), a grab at (10, 5) and
  // the mouse now at (14, 8), the panel moves to (104, 53).
  move(mapToParent(event->position().toPoint() - grab_));
}

void PlotAnimationPanel::mouseReleaseEvent(QMouseEvent* /*event*/) {
  if (!MoveAnimatePanel) return;
  MoveAnimatePanel = false;
  // Reported once per drag, with the final position, and not for each move.
  if (onMoved) onMoved(pos());
}

}  // namespace zol
