// The animation bar over the main Diagram window's client area: Play, Pause,
// Stop and Step in one exclusive group, the loop button and pass box, the
// pace slider, the run box and the movie button.
#pragma once

#include <QFrame>

class QButtonGroup;
class QLineEdit;
class QSlider;
class QToolButton;

namespace zol {

class DiagramModel;
struct DiagramWindowState;

class AnimationBarView : public QFrame {
 public:
  AnimationBarView(DiagramModel& model, DiagramWindowState& state, QWidget* parent);
  // Buttons, boxes, place and visibility follow the model.
  void Follow();

  QToolButton* PlayButton() const { return buttons_[0]; }
  QToolButton* PauseButton() const { return buttons_[1]; }
  QToolButton* StopButton() const { return buttons_[2]; }
  QToolButton* StepButton() const { return buttons_[3]; }
  QToolButton* LoopButton() const { return loop_; }
  QToolButton* SaveMovieButton() const { return movie_; }
  QLineEdit* LoopEdit() const { return loopEdit_; }
  QLineEdit* RunEdit() const { return runEdit_; }
  QSlider* IntervalBar() const { return interval_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Design mode: a press drags the bar, a right press opens its settings.
  bool DesignMouse(QWidget* widget, QEvent* event);
  void OpenSettings();
  void SaveMovieClick();

  DiagramModel& model_;
  DiagramWindowState& state_;
  QToolButton* buttons_[4] = {};
  QButtonGroup* group_ = nullptr;
  QToolButton* loop_ = nullptr;
  QToolButton* movie_ = nullptr;
  QLineEdit* loopEdit_ = nullptr;
  QLineEdit* runEdit_ = nullptr;
  QSlider* interval_ = nullptr;
};

}  // namespace zol
