// The animation of a plot: its curves, text items and objects carry an
// order (PlotInfoRec, PlotTextRec, PlotObjectRec AnimateOrder) and are shown
// frame by frame in that order.  The keys are the distinct |order| values
// (0 too when an item has it), ascending, at most MaxAnimationFrames; frame
// i shows the items of key i, the items of order 0, and the items of a
// negative order whose |order| is below key i.  A hidden curve has negative
// SymbolNo and LineNo, a hidden text item MarkIt -1, a hidden object
// AnimateSkip set.
//
// PlotAnimation runs the frames on the screen: the view calls Tick from a
// timer with the time, so that the frame times are kept without waiting in
// a loop, and repaints when asked.  Stop ends the pause and draws the rest
// of the pass without pauses; Escape (HitEscape) ends the pass at once;
// Pause holds the frame; Loop (Animate 2) starts the pass again.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

inline constexpr std::size_t MaxAnimationFrames = 200;

// An animation is running (doingAnimation).
bool PlotAnimationRunning();
// The panel's Loop: Animate switches between 1 and 2; answers whether the
// plot now loops.
bool ToggleAnimationLoop();
// The panel's close box: the plot is no longer animated.
void CloseAnimation();
// The panel was dragged there: the shown plot keeps the place.
void AnimatePanelMoved(int left, int top);

// The Escape key was pressed while an animation runs (the keyboard handling
// sets it; the animation clears it).
extern bool HitEscape;
// The animation panel is being dragged.
extern bool MoveAnimatePanel;

enum class AnimationItemKind : std::uint8_t { Curve, Object, Text };

// An item by its place: the curve's place in the chain, the object's or
// text item's place in its list.
struct AnimationEntry {
  AnimationItemKind Kind;
  std::size_t Index;
  bool operator==(const AnimationEntry&) const = default;
};
using AnimationFrame = std::vector<AnimationEntry>;

// The frames of the working copy's plot: curves first, then objects, then
// text items, each in list order.
std::vector<AnimationFrame> BuildAnimationFrames();
// Every animated item hidden; those of order 0 shown.
void HideAnimatedItems();
// The frame's items shown (after HideAnimatedItems).
void ShowAnimationFrame(const AnimationFrame& frame);
// Every item shown again.
void ShowAllAnimatedItems();

// The pause after a frame, in milliseconds, for the plot's AnimateInterval
// (1 slow to 100 fast): round((5 - 2.49 log10(interval)) * 1000).
std::uint32_t AnimationFrameTime(SmallInt animateInterval);

class PlotAnimationView {
 public:
  virtual ~PlotAnimationView() = default;
  // Draws the frame now.
  virtual void RepaintNow() {}
  // The animation ended: Stop shows down.
  virtual void AnimationEnded() {}
};

class PlotAnimation {
 public:
  explicit PlotAnimation(PlotAnimationView& view) : view_(view) {}

  // Starts on the screen at time now; a start while one runs is ignored
  // (answers false).
  bool Start(std::uint32_t now);
  // The time is now: the next frame when the frame's time has passed, the
  // rest of the pass after Stop, the end after Escape.
  void Tick(std::uint32_t now);
  bool Running() const { return running_; }
  bool Paused() const { return paused_; }
  // Pause held down or released (a released pause gives the frame a fresh
  // pause).
  void SetPaused(bool paused, std::uint32_t now);
  // Stop: doingAnimation cleared.
  void Stop();
  // The frame shown (1-based; 0 before the first).
  std::size_t FrameShown() const { return next_; }

  // One pass to files, without pauses: write is called for frame numbers
  // 1, 2, ... with the frame's items shown; the items are all shown after.
  template <class Write>
  static void RunToFiles(Write write);

 private:
  void ShowNext(std::uint32_t now);
  void Finish();

  PlotAnimationView& view_;
  std::vector<AnimationFrame> frames_;
  std::size_t next_ = 0;
  std::uint32_t frameStart_ = 0;
  bool running_ = false;
  bool paused_ = false;
};

template <class Write>
void PlotAnimation::RunToFiles(Write write) {
  HitEscape = false;
  const std::vector<AnimationFrame> frames = BuildAnimationFrames();
  for (std::size_t p = 0; p < frames.size(); ++p) {
    HideAnimatedItems();
    ShowAnimationFrame(frames[p]);
    write(p + 1);
  }
  ShowAllAnimatedItems();
}

// Marks table run `run` on the curves that follow tables: the red moving
// point marker on point `run` of every curve with HotWire and at least that
// many points, on the point's own pixel, when it lies inside the plot
// rectangle.  Nothing while printing.
class PlotCanvas;
void DrawAnimationMarkers(PlotCanvas& canvas, std::int32_t run);
// The run whose markers the window's next paint draws (0: none).
extern std::int32_t AnimationMarkerRun;
// UpdateAnimate: the curves brought up to date with their tables and the
// window repainted at once with the markers of run `run`.
void UpdateAnimate(std::int32_t run);

}  // namespace zol
