// The main Diagram window's animation bar: Play, Pause, Stop and Step (one
// of them down), the loop and pace, the run and pass boxes, and the movie
// frames written after each run while a movie is being saved.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

enum class AnimationButton { Play, Pause, Stop, Step };

// The bar's action and table are those of Diagram.Animation, which the
// document keeps; the loop and the pace are AnimationLoop and
// AnimationSpeed of the table run, copied there when they change.
extern bool AnimationPaused;
// The frame format, kept while the program runs: 0 ".emf", 1 ".jpg",
// 2 ".bmp".
extern std::int32_t MovieFileType;

// The frame extension of a movie file type (".emf" for any unknown one).
std::string MovieExtension(std::int32_t type);

// What the bar asks of its window and of the calculation.
class AnimationHost {
 public:
  virtual ~AnimationHost() = default;
  virtual bool DesignMode() = 0;
  // The tabs of the Parametric table window; -1 when there is no window.
  virtual std::int32_t ParametricTabs() = 0;
  // Shows and loads tab n (1-based), then runs it from the diagram.
  virtual void RunTable(std::int32_t tab) = 0;
  // The main window's Solve command.
  virtual void Solve() = 0;
  // The child windows that are shown, then the main window, painted now.
  virtual void RepaintWindows() = 0;
  // On a pause: the Integral and Arrays table grids and the Solution window
  // that are shown draw the values reached so far.
  virtual void RepaintResultWindows() = 0;
  // Writes the window's picture as a frame file of the given type.
  virtual void WriteFrame(const std::string& fileName, std::int32_t type) = 0;
  // One pass of the event loop inside a wait; the bar's clicks arrive here.
  virtual void ProcessEvents() = 0;
  // The buttons' faces follow the bar's state.
  virtual void BarChanged() {}
};

class AnimationBar {
 public:
  explicit AnimationBar(AnimationHost& host) : host_(host) {}

  AnimationButton Down() const { return down_; }
  bool MovieDown() const { return movieDown_; }
  std::string RunText;
  std::string LoopText;
  // The pace slider's position, 1 to 12.
  std::int32_t IntervalPosition() const;

  // The bar's buttons.
  void PlayClick();
  void PauseClick();
  void StopClick();
  void StepClick();
  void LoopClick(bool down);
  void IntervalChange(std::int32_t position);
  // An animation as AnimationAction and AnimationTableNo set it; returns
  // when the calculation has ended, with Stop down.
  void StartDiagramAnimation();
  // After every run of an animation: the windows repaint, Step pauses, and
  // a movie frame may be written.
  void AnimateInvalidate();
  // An animation that a Calculate button runs while the bar shows: the bar
  // shows it running (a stopped bar would end it after its first run), and
  // when it ends, stopped, with the movie saved from it ended.
  void CalculationAnimates();
  void AnimationEnded();

  // Movie saving runs while FrameNo is not below 0.
  std::string MovieFolder;
  std::int32_t MovieSaveEvery = 1;
  std::int32_t FrameNo = -1;
  std::int32_t LastFrameNo = -1;
  std::int32_t MovieFrameNumber = -1;
  bool MovieSaving() const { return FrameNo >= 0; }
  // folder + "/Frame_" + number + the extension of MovieFileType.
  std::string FrameFileName(std::int32_t number) const;
  // The movie button's press in use mode: saves every saveEvery-th frame in
  // folder (trailing separator dropped) during one animation; a paused
  // animation goes on and is saved.  The folder must exist.
  void SaveMovie(const std::string& folder, std::int32_t saveEvery);
  // Movie saving ends: both counters -1, the movie button raised.
  void EndMovie();
  void SetMovieDown(bool down);

  // An animation of the bar runs (paused or not).
  bool Animating() const { return animating_; }
  // An animation runs and the pause button does not hold it: Play and the
  // movie dialog's OK then change nothing.
  bool RunsUnpaused() const;

  // The solve pass repeats while the loop button is down.
  bool LoopDown() const { return loopDown_; }

 private:
  void Press(AnimationButton button);
  void PauseWait();
  void WriteNextFrame();

  AnimationHost& host_;
  AnimationButton down_ = AnimationButton::Stop;
  bool movieDown_ = false;
  bool loopDown_ = false;
  bool waiting_ = false;
  bool animating_ = false;
};

}  // namespace zol
