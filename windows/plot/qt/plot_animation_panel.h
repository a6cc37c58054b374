// The Plot window's floating animation panel (97 by 34 pixels): Start,
// Pause and Stop (one group, at most one down), Loop, the close box and
// the grip strip it is dragged by.  A timer on the event loop moves the
// animation on; it reads the tick clock, so tests move the clock and call
// Tick themselves.
#pragma once

#include <QFrame>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "windows/plot/plot_animation.h"

namespace zol {

class PlotAnimationPanel : public QFrame, public PlotAnimationView {
 public:
  static constexpr int PanelWidth = 97, PanelHeight = 34;

  // repaintNow draws the plot at once.
  PlotAnimationPanel(QWidget* parent, std::function<void()> repaintNow);

  QToolButton* StartAnimationB;
  QToolButton* PauseAnimationB;
  QToolButton* StopAnimationB;
  QToolButton* LoopB;
  QToolButton* AnimateX;

  void StartAnimationBClick();
  void PauseAnimationBClick();
  void StopAnimationBClick();
  void LoopBClick();
  void AnimateXClick();
  // Stop down, Loop down when the plot loops.
  void ShowButtons(bool loop);
  // One step of the timer.
  void Tick();
  PlotAnimation& Animation() { return animation_; }

  // The panel was dragged to a new place (its top-left corner).
  std::function<void(QPoint)> onMoved;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void RepaintNow() override;
  void AnimationEnded() override;
  QToolButton* AddButton(const QString& text, const QString& hint, int x);

  std::function<void()> repaintNow_;
  PlotAnimation animation_;
  QTimer timer_;
  QPoint grab_;
};

}  // namespace zol
