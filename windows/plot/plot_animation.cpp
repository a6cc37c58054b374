/*
 * Splits the plot's items into frames by their AnimateOrder and shows the frames one after
 * another. Start builds the frames; Tick calls ShowNext when a frame's time is over, which hides
 * the items, reveals one frame and has the view repaint. Visibility is kept in the records of
 * WorkingPlot itself, so a run has to end in Finish, which shows everything again. The globals
 * doingAnimation and HitEscape carry the requests to stop.
 */
#include "windows/plot/plot_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "core/drawing_state.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "plot/plot_canvas.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_drawing_state.h"
#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "plot/plot_symbols.h"

namespace zol {

bool HitEscape = false;
bool MoveAnimatePanel = false;
std::int32_t AnimationMarkerRun = 0;

namespace {

void ResetAnimationState() {
  HitEscape = MoveAnimatePanel = false;
  AnimationMarkerRun = 0;
}
ZOL_RESET_HOOK(ResetAnimationState)

std::vector<PlotInfoRec*> Curves() {
  std::vector<PlotInfoRec*> curves;
  for (PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next) curves.push_back(c);
  return curves;
}

// Calls f(kind, index, order) for every item in frame order.
template <class F>
void ForEachItem(F f) {
  const std::vector<PlotInfoRec*> curves = Curves();
  for (std::size_t i = 0; i < curves.size(); ++i)
    f(AnimationItemKind::Curve, i, curves[i]->AnimateOrder);
  const ObjectItemList& objects = *WorkingPlot.PlotObjectList;
  for (std::size_t i = 0; i < objects.size(); ++i)
    f(AnimationItemKind::Object, i, objects[i]->AnimateOrder);
  const TextItemList& texts = *WorkingPlot.PlotTextList;
  for (std::size_t i = 0; i < texts.size(); ++i)
    f(AnimationItemKind::Text, i, texts[i]->AnimateOrder);
}

// The sign holds the visibility and the magnitude the number: 3 becomes -3 when hidden and 3 again
// when shown. Taking the absolute value first lets a call be repeated without effect; 0 stays 0
// either way.
void SetCurveShown(PlotInfoRec& c, bool shown) {
  const auto sign = [shown](SmallInt v) {
    const SmallInt a = static_cast<SmallInt>(std::abs(v));
    return shown ? a : static_cast<SmallInt>(-a);
  };
  c.SymbolNo = sign(c.SymbolNo);
  c.LineNo = sign(c.LineNo);
}

}  // namespace

bool PlotAnimationRunning() { return doingAnimation; }

bool ToggleAnimationLoop() {
  std::uint8_t& animate = WorkingPlot.PlotWInfo.Animate;
  // Any value but 2 turns into 2, so Animate 0 also switches to looping.
  animate = animate == 2 ? 1 : 2;
  return animate == 2;
}

void CloseAnimation() {
  WorkingPlot.PlotWInfo.Animate = 0;
  DocumentSaved = false;
}

void AnimatePanelMoved(int left, int top) {
  WorkingPlot.PlotWInfo.AnimatePanelLeft = static_cast<SmallInt>(left);
  WorkingPlot.PlotWInfo.AnimatePanelTop = static_cast<SmallInt>(top);
}

// Orders 0, 1, -2 and 3 give the keys 0, 1, 2, 3 and frames with the orders {0}, {0, 1}, {0, -2},
// {0, -2, 3}. A positive order is seen in its own frame only, a negative one from its frame
// onward.
std::vector<AnimationFrame> BuildAnimationFrames() {
  std::set<int> keySet;
  ForEachItem(
      [&](AnimationItemKind, std::size_t, SmallInt order) { keySet.insert(std::abs(order)); });
  std::vector<int> keys(keySet.begin(), keySet.end());
  // The keys are ascending, so the highest are dropped, and items with those orders appear in no
  // frame.
  if (keys.size() > MaxAnimationFrames) keys.resize(MaxAnimationFrames);
  std::vector<AnimationFrame> frames;
  for (const int key : keys) {
    AnimationFrame frame;
    ForEachItem([&](AnimationItemKind kind, std::size_t i, SmallInt order) {
      if (std::abs(order) == key || order == 0 || (order < 0 && -order < key))
        frame.push_back({kind, i});
    });
    frames.push_back(std::move(frame));
  }
  return frames;
}

void HideAnimatedItems() {
  // Curves are hidden whatever their order; those of order 0 come back through ShowAnimationFrame,
  // since each frame lists them.
  for (PlotInfoRec* c : Curves()) SetCurveShown(*c, false);
  for (auto& object : *WorkingPlot.PlotObjectList) object->AnimateSkip = object->AnimateOrder != 0;
  for (auto& text : *WorkingPlot.PlotTextList) text->MarkIt = text->AnimateOrder != 0 ? -1 : 0;
}

void ShowAnimationFrame(const AnimationFrame& frame) {
  const std::vector<PlotInfoRec*> curves = Curves();
  ObjectItemList& objects = *WorkingPlot.PlotObjectList;
  TextItemList& texts = *WorkingPlot.PlotTextList;
  // The lists may have changed while the animation ran: places beyond them
  // are passed over.
  for (const AnimationEntry& e : frame) {
    if (e.Kind == AnimationItemKind::Curve && e.Index < curves.size())
      SetCurveShown(*curves[e.Index], true);
    if (e.Kind == AnimationItemKind::Object && e.Index < objects.size())
      objects[e.Index]->AnimateSkip = false;
    if (e.Kind == AnimationItemKind::Text && e.Index < texts.size()) texts[e.Index]->MarkIt = 0;
  }
}

void ShowAllAnimatedItems() {
  for (PlotInfoRec* c : Curves()) SetCurveShown(*c, true);
  for (auto& object : *WorkingPlot.PlotObjectList) object->AnimateSkip = false;
  for (auto& text : *WorkingPlot.PlotTextList) text->MarkIt = 0;
}

std::uint32_t AnimationFrameTime(SmallInt animateInterval) {
  // Interval 1 gives 5000 ms, 10 gives 2510 and 100 gives 20. Above 101 the formula turns
  // negative, and the maximum with 0 keeps that from becoming a huge unsigned time.
  const long double seconds = 5 - 2.49L * PlotLog10(animateInterval);
  return static_cast<std::uint32_t>(std::max(0.0L, std::nearbyint(seconds * 1000)));
}

bool PlotAnimation::Start(std::uint32_t now) {
  if (running_) return false;
  HitEscape = false;
  frames_ = BuildAnimationFrames();
  doingAnimation = true;
  running_ = true;
  paused_ = false;
  next_ = 0;
  // A plot without items ends at once, yet the view still gets its repaint and AnimationEnded, and
  // the answer is true.
  if (frames_.empty()) {
    Finish();
    return true;
  }
  ShowNext(now);
  return true;
}

void PlotAnimation::ShowNext(std::uint32_t now) {
  // next_ counts the frames shown, so a pass ends one call after its last frame, when that frame
  // has had its full time.
  if (next_ == frames_.size()) {
    // The end of a pass: Animate is read here, so Loop takes effect now.
    if (HitEscape || !doingAnimation || WorkingPlot.PlotWInfo.Animate == 1) {
      Finish();
      return;
    }
    next_ = 0;
  }
  HideAnimatedItems();
  ShowAnimationFrame(frames_[next_++]);
  view_.RepaintNow();
  frameStart_ = now;
}

void PlotAnimation::Tick(std::uint32_t now) {
  if (!running_) return;
  // Escape and Stop are tested before the pause, so both also end a paused animation.
  if (HitEscape) return Finish();
  if (!doingAnimation) {
    // Stopped: the rest of the pass without pauses, and no further pass.
    while (running_ && next_ < frames_.size()) ShowNext(now);
    return Finish();
  }
  if (paused_) {
    frameStart_ = now;
    return;
  }
  // Unsigned subtraction stays right when the clock wraps: from 4294967290 to 4 counts as 10. The
  // interval is read afresh, so a new speed already applies to the frame on screen.
  if (now - frameStart_ >= AnimationFrameTime(WorkingPlot.PlotWInfo.AnimateInterval)) ShowNext(now);
}

void PlotAnimation::SetPaused(bool paused, std::uint32_t now) {
  paused_ = paused;
  frameStart_ = now;
}

void PlotAnimation::Stop() { doingAnimation = false; }

void PlotAnimation::Finish() {
  HitEscape = false;
  // Items are shown before the repaint, so the last picture is the whole plot. AnimationEnded
  // comes at the end, when Running is already false.
  ShowAllAnimatedItems();
  frames_.clear();
  running_ = false;
  paused_ = false;
  doingAnimation = false;
  view_.RepaintNow();
  view_.AnimationEnded();
}

void DrawAnimationMarkers(PlotCanvas& canvas, std::int32_t run) {
  if (Printing || run < 1) return;
  const PlotWorkingCopy& w = WorkingPlot;
  const SmallRect& clip = w.PlotWInfo.PlotClipRect;
  for (PlotInfoRec* c : Curves()) {
    // run counts from 1, so run 5 uses element 4 of both columns; their lengths are checked as
    // well as NPts before that element is read.
    if (!c->HotWire || c->NPts < run || !c->XYData[1] || !c->XYData[2]) continue;
    if (static_cast<std::size_t>(run) > c->XYData[1]->size() ||
        static_cast<std::size_t>(run) > c->XYData[2]->size())
      continue;
    const int x = ValueToPixel(*c, 1, (*c->XYData[1])[run - 1]);
    const int y = ValueToPixel(*c, 2, (*c->XYData[2])[run - 1]);
    // Inside: on or right of the left edge and below the top, left of the
    // right edge and above the bottom.
    if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom)
      DrawPlotSymbol(canvas, x, y, MovingPointSymbol, c->ColorNo, c->SymbolSize, 0, {}, 0);
  }
}

void UpdateAnimate(std::int32_t run) {
  if (Printing) return;
  CheckHotWire();
  AnimationMarkerRun = run;
  PlotView().Repaint();
}

}  // namespace zol
