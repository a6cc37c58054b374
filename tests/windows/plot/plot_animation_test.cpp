/*
 * These tests cover the animation of a plot, which shows its curves, objects and text items in
 * frames chosen by each item's AnimateOrder. BuildAnimationFrames turns the orders into lists of
 * items, and hiding everything before showing one list gives the picture of that frame.
 * PlotAnimation steps through the frames on times passed to Start, Tick and SetPaused, so the
 * tests need no real clock. It reports repaints and the end of the run to a view, which here just
 * counts them. The last test covers the markers drawn on a curve at the point of a given run.
 */
#include "windows/plot/plot_animation.h"

#include <gtest/gtest.h>

#include "core/drawing_state.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/recording_canvas.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/animated_items_shown.h"

namespace zol {
namespace {

// Repaints and ends are counted separately, because a looping animation repaints with each pass
// but ends once.
struct CountingView : PlotAnimationView {
  int repaints = 0, ended = 0;
  void RepaintNow() override { ++repaints; }
  void AnimationEnded() override { ++ended; }
};

class PlotAnimationTest : public ::testing::Test {
 protected:
  // One curve (order 0) and text items of the given orders.
  void SetUp() override { test::MakeAxisPlot(1); }
  static void AddTexts(std::initializer_list<int> orders) {
    for (const int order : orders) {
      auto text = std::make_unique<PlotTextRec>();
      text->AnimateOrder = static_cast<SmallInt>(order);
      WorkingPlot.PlotTextList->push_back(std::move(text));
    }
  }
  // The orders of the text items shown.
  static std::vector<int> ShownOrders() {
    std::vector<int> shown;
    for (const auto& text : *WorkingPlot.PlotTextList)
      if (text->MarkIt == 0) shown.push_back(text->AnimateOrder);
    return shown;
  }
  static bool AllShown() { return test::AnimatedItemsAllShown(); }
  CountingView view;
  // The animation is declared after the view it refers to, so it is constructed later and
  // destroyed first.
  PlotAnimation animation{view};
};

TEST_F(PlotAnimationTest, FramesShowTheirOrders) {
  // Order 0 is shown in each frame and a positive order in its own frame. A negative order appears
  // at that step and stays, so -1 is in frames 1, 2 and 3, and -3 comes in at the last.
  AddTexts({0, 1, 2, -3, -1});
  auto object = std::make_unique<PlotObjectRec>();
  object->AnimateOrder = 2;
  WorkingPlot.PlotObjectList->push_back(std::move(object));
  WorkingPlot.PlotWInfo.FirstPlotInfo->SymbolNo = 3;
  WorkingPlot.PlotWInfo.FirstPlotInfo->LineNo = 1;
  const std::vector<AnimationFrame> frames = BuildAnimationFrames();
  // The highest step is 3, and the items of order 0 add a frame of their own at the front, which
  // makes four.
  ASSERT_EQ(frames.size(), 4u);
  // Curves first, then objects, then text items.
  EXPECT_EQ(frames[2], (AnimationFrame{{AnimationItemKind::Curve, 0},
                                       {AnimationItemKind::Object, 0},
                                       {AnimationItemKind::Text, 0},
                                       {AnimationItemKind::Text, 2},
                                       {AnimationItemKind::Text, 4}}));
  // Row p lists the orders visible in frames[p], in the order in which the texts were added.
  const std::vector<std::vector<int>> shown = {{0}, {0, 1, -1}, {0, 2, -1}, {0, -3, -1}};
  for (std::size_t p = 0; p < frames.size(); ++p) {
    // Hiding comes first, since showing a frame brings in its own items and the previous frame's
    // would otherwise remain.
    HideAnimatedItems();
    ShowAnimationFrame(frames[p]);
    EXPECT_EQ(ShownOrders(), shown[p]) << "frame " << p + 1;
    // AnimateSkip is true while the object is hidden, and its order 2 puts it in frames[2] alone.
    EXPECT_EQ((*WorkingPlot.PlotObjectList)[0]->AnimateSkip, p != 2);
    EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->SymbolNo, 3) << "order 0 in every frame";
  }
  ShowAllAnimatedItems();
  EXPECT_TRUE(AllShown());
}

TEST_F(PlotAnimationTest, AtMost200Frames) {
  for (int order = 1; order <= 250; ++order) AddTexts({order});
  // The curve of order 0 and 250 further orders would make 251 frames.
  EXPECT_EQ(BuildAnimationFrames().size(), 200u);
}

TEST_F(PlotAnimationTest, FrameTimes) {
  // The time falls as the setting rises, but not evenly: 33 ms a step between 20 and 50, then 15
  // ms a step up to 100.
  for (const auto& [interval, ms] :
       std::vector<std::pair<SmallInt, std::uint32_t>>{{1, 5000}, {20, 1760}, {50, 770}, {100, 20}})
    EXPECT_EQ(AnimationFrameTime(interval), ms) << interval;
}

TEST_F(PlotAnimationTest, PausesStopAndLoop) {
  // No item of order 0: three frames.
  WorkingPlot.PlotWInfo.FirstPlotInfo->AnimateOrder = 1;
  AddTexts({1, 2, 3});
  WorkingPlot.PlotWInfo.AnimateInterval = 20;  // 1760 ms
  WorkingPlot.PlotWInfo.Animate = 2;           // looping
  // The first frame appears at the start itself, and its pause of 1760 ms runs from 1000 to 2760.
  ASSERT_TRUE(animation.Start(1000));
  EXPECT_TRUE(doingAnimation);
  EXPECT_EQ(ShownOrders(), std::vector<int>{1});
  EXPECT_FALSE(animation.Start(1000)) << "a second start is ignored";
  animation.Tick(1000 + 1759);
  EXPECT_EQ(ShownOrders(), std::vector<int>{1});
  animation.Tick(1000 + 1760);
  EXPECT_EQ(ShownOrders(), std::vector<int>{2});
  // Pause holds the frame however long; released, the frame gets a fresh
  // pause.
  animation.SetPaused(true, 3000);
  animation.Tick(90000);
  EXPECT_EQ(ShownOrders(), std::vector<int>{2});
  animation.SetPaused(false, 90000);
  animation.Tick(91000);
  EXPECT_EQ(ShownOrders(), std::vector<int>{2});
  // The fresh pause counts from the release at 90000, so the change is due at 91760 and not yet at
  // 91000.
  animation.Tick(91760);
  EXPECT_EQ(ShownOrders(), std::vector<int>{3});
  // The end of the pass loops.
  animation.Tick(93520);
  EXPECT_EQ(ShownOrders(), std::vector<int>{1});
  // Loop off takes effect at the end of the pass.
  WorkingPlot.PlotWInfo.Animate = 1;
  // The pass that has begun still plays to its end: frame 2 here, frame 3 at 97040, and the finish
  // after that frame's pause at 98800.
  animation.Tick(95280);
  animation.Tick(97040);
  EXPECT_TRUE(animation.Running());
  animation.Tick(98800);
  EXPECT_FALSE(animation.Running());
  EXPECT_FALSE(doingAnimation);
  EXPECT_TRUE(AllShown());
  // The earlier loop back to the first frame was not reported as an end.
  EXPECT_EQ(view.ended, 1);

  // Stop: the rest of the pass at once, and no further pass.
  WorkingPlot.PlotWInfo.Animate = 2;
  view.repaints = 0;
  animation.Start(0);
  animation.Stop();
  // One millisecond is far less than a pause, so the remaining frames can't have waited for their
  // times.
  animation.Tick(1);
  EXPECT_FALSE(animation.Running());
  EXPECT_EQ(view.repaints, 3 + 1) << "three frames and the end";
  EXPECT_TRUE(AllShown());

  // Escape ends the pass at once.
  animation.Start(0);
  HitEscape = true;
  animation.Tick(1);
  EXPECT_FALSE(animation.Running());
  // The key flag is cleared once it has been acted on, or it would end the next animation too.
  EXPECT_FALSE(HitEscape);
  EXPECT_TRUE(AllShown());
}

TEST_F(PlotAnimationTest, MarkersSitOnTheRunsPoint) {
  PlotInfoRec& curve = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  curve.HotWire = true;
  curve.NPts = 3;
  curve.XYData[1] = std::vector<Extended>{0, 5, 10};
  curve.XYData[2] = std::vector<Extended>{0, 50, 100};
  curve.SymbolSize = 8;
  const auto markers = [](std::int32_t run) {
    RecordingCanvas canvas;
    DrawAnimationMarkers(canvas, run);
    std::vector<std::string> ellipses;
    for (const std::string& line : canvas.Lines)
      if (line.starts_with("ellipse")) ellipses.push_back(line);
    return ellipses;
  };
  // Runs count from 1, so run 2 is the point (5, 50), drawn at (250, 201). The symbol size of 8
  // gives 4 pixels to each side.
  EXPECT_EQ(markers(2), std::vector<std::string>{"ellipse 246 197 254 205"});
  EXPECT_EQ(markers(3), std::vector<std::string>{"ellipse 446 47 454 55"});
  EXPECT_TRUE(markers(4).empty()) << "the curve has three points";
  // The top edge is now at 60. The centre for run 3 lies at 51, outside, and the one for run 2 at
  // 201, inside.
  WorkingPlot.PlotWInfo.PlotClipRect = {0, 60, 500, 400};
  EXPECT_TRUE(markers(3).empty()) << "outside the plot rectangle";
  EXPECT_EQ(markers(2).size(), 1u);
  Printing = true;
  EXPECT_TRUE(markers(2).empty());
  // Printing is global, so it is put back before the HotWire check and for the tests that follow.
  Printing = false;
  curve.HotWire = false;
  EXPECT_TRUE(markers(2).empty());
}

}  // namespace
}  // namespace zol
