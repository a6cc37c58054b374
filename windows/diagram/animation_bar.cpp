#include "windows/diagram/animation_bar.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/progress_window.h"
#include "core/program_flags.h"
#include "core/user_interrupt.h"
#include "diagram/diagram_items.h"
#include "tables/table_run_settings.h"

namespace zol {

bool AnimationPaused = false;
std::int32_t MovieFileType = 0;

namespace {

// Restores a flag however the scope ends.
struct FlagFor {
  bool& flag;
  bool before;
  FlagFor(bool& f, bool on) : flag(f), before(f) { flag = on; }
  ~FlagFor() { flag = before; }
};

}  // namespace

std::string MovieExtension(std::int32_t type) {
  if (type == 1) return ".jpg";
  if (type == 2) return ".bmp";
  return ".emf";
}

std::int32_t AnimationBar::IntervalPosition() const {
  return static_cast<std::int32_t>(ValidAnimationSpeed(AnimationSpeed));
}

void AnimationBar::Press(AnimationButton button) {
  down_ = button;
  host_.BarChanged();
}

void AnimationBar::SetMovieDown(bool down) {
  movieDown_ = down;
  host_.BarChanged();
}

void AnimationBar::EndMovie() {
  FrameNo = LastFrameNo = MovieFrameNumber = -1;
  SetMovieDown(false);
}

bool AnimationBar::RunsUnpaused() const {
  return (AnimationRunning || animating_) && !AnimationPaused;
}

void AnimationBar::PlayClick() {
  // A press while an animation runs would start a second one inside it, and
  // must not end the movie being saved; a stepping animation plays on.
  if (RunsUnpaused() && !host_.DesignMode()) {
    Press(AnimationButton::Play);
    return;
  }
  FrameNo = MovieFrameNumber = -1;
  if (host_.DesignMode()) {
    Press(AnimationButton::Stop);
    return;
  }
  Press(AnimationButton::Play);
  if (AnimationPaused) {
    // The pause wait sees Play down and lets the animation go on.
    AnimationPaused = false;
    return;
  }
  if (host_.ParametricTabs() < 0) Diagram.Animation.Action = 0;
  StartDiagramAnimation();
}

void AnimationBar::StepClick() {
  FrameNo = MovieFrameNumber = -1;
  if (host_.DesignMode()) {
    Press(AnimationButton::Stop);
    return;
  }
  Press(AnimationButton::Step);
  if (!AnimationRunning) StartDiagramAnimation();
}

void AnimationBar::PauseClick() {
  if (host_.DesignMode()) {
    Press(AnimationButton::Stop);
    return;
  }
  Press(AnimationRunning ? AnimationButton::Pause : AnimationButton::Stop);
  PauseWait();
}

void AnimationBar::PauseWait() {
  // A click inside the wait must not nest a second wait.
  if (waiting_) return;
  AnimationPaused = down_ == AnimationButton::Pause;
  host_.RepaintResultWindows();
  const FlagFor waiting(waiting_, true);
  // The click that paused settles before the wait takes clicks.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  while (down_ == AnimationButton::Pause && ErrorState == 0) host_.ProcessEvents();
  AnimationPaused = false;
}

void AnimationBar::StopClick() {
  ErrorState = ErrUserCancelled;  // the run drivers end
  AnimationPaused = false;
  FrameNo = LastFrameNo = MovieFrameNumber = -1;
  movieDown_ = false;
  InterruptRequested = true;
  Press(AnimationButton::Stop);
}

void AnimationBar::LoopClick(bool down) {
  loopDown_ = down;
  AnimationLoop = Diagram.Animation.Loop = down;
}

void AnimationBar::IntervalChange(std::int32_t position) {
  AnimationSpeed = static_cast<std::uint32_t>(std::clamp(position, 1, 12));
  Diagram.Animation.Interval = static_cast<SmallInt>(AnimationSpeed);
}

void AnimationBar::StartDiagramAnimation() {
  // Clicks inside the waits must not start a second animation inside one.
  if (animating_) return;
  const FlagFor animating(animating_, true);
  AnimationPaused = false;
  ErrorState = 0;
  InterruptRequested = false;
  LoopText.clear();
  const std::int32_t tabs = host_.ParametricTabs();
  if (Diagram.Animation.Action == 0) {
    AnimationRunning = true;
    const FlagFor skip(SkipConfirmations, true);
    host_.Solve();
  } else if (Diagram.Animation.Action == 1 && tabs >= 0) {
    const FlagFor skip(SkipConfirmations, true);
    for (std::int32_t tab = 1; tab <= tabs && ErrorState <= 0; ++tab) {
      if (Diagram.Animation.Table != 0 && Diagram.Animation.Table != tab) continue;
      // The table run clears it when it ends: every table is drawn run by run.
      AnimationRunning = true;
      UseDiagramInput = true;
      host_.RunTable(tab);
    }
  }
  AnimationEnded();
}

void AnimationBar::CalculationAnimates() {
  if (down_ == AnimationButton::Stop) Press(AnimationButton::Play);
}

void AnimationBar::AnimationEnded() {
  AnimationRunning = false;
  AnimationPaused = false;
  // Saving ends with the animation it was asked for: later runs write no
  // frames.
  if (MovieSaving() || movieDown_) EndMovie();
  Press(AnimationButton::Stop);
}

void AnimationBar::AnimateInvalidate() {
  host_.RepaintWindows();
  if (down_ == AnimationButton::Step) {
    Press(AnimationButton::Pause);
    PauseWait();
  } else if (down_ != AnimationButton::Pause) {
    Press(AnimationButton::Play);
  }
  if (FrameNo < 0) return;
  ++FrameNo;
  if (FrameNo - LastFrameNo >= MovieSaveEvery || LastFrameNo < 0) WriteNextFrame();
}

void AnimationBar::WriteNextFrame() {
  ++MovieFrameNumber;
  LastFrameNo = FrameNo;
  host_.WriteFrame(FrameFileName(MovieFrameNumber), MovieFileType);
}

std::string AnimationBar::FrameFileName(std::int32_t number) const {
  return MovieFolder + "/Frame_" + std::to_string(number) + MovieExtension(MovieFileType);
}

void AnimationBar::SaveMovie(const std::string& folder, std::int32_t saveEvery) {
  MovieFolder = folder;
  while (MovieFolder.size() > 1 && (MovieFolder.back() == '/' || MovieFolder.back() == '\\')) {
    MovieFolder.pop_back();
  }
  MovieSaveEvery = std::max(saveEvery, 1);
  LoopClick(false);
  FrameNo = LastFrameNo = MovieFrameNumber = 0;
  SetMovieDown(true);
  Press(AnimationButton::Play);
  if (AnimationPaused) {
    // The pause wait sees Play down and the paused animation goes on.
    AnimationPaused = false;
    return;
  }
  if (host_.ParametricTabs() < 0) Diagram.Animation.Action = 0;
  StartDiagramAnimation();
  EndMovie();
}

}  // namespace zol
