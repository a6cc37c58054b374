// The Diagram's animated Solve: the solve repeats while the loop button is
// down, each pass numbered in the loop box and drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/progress_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/window_slots.h"
#include "tests/support/solve_text.h"

namespace zol::test {
namespace {

// The loop button stays down for passesDown passes; each pass is drawn.
struct LoopingDiagram : DiagramWindow {
  // Registering in the constructor and leaving in the destructor keeps the window table free of a
  // dead address even when an ASSERT ends the test early.
  LoopingDiagram() { SetWindow<DiagramWindow>(this); }
  ~LoopingDiagram() override { SetWindow<DiagramWindow>(nullptr); }
  int passesDown = 3;
  std::vector<std::string> loopTexts;
  std::vector<Extended> drawn;
  // Counts drawn passes, not questions asked, so asking twice in one pass changes nothing. With 3
  // passes the button is down after 0, 1 and 2 drawings and up after the third.
  bool LoopButtonDown() override { return static_cast<int>(drawn.size()) < passesDown; }
  void SetLoopText(const std::string& text) override { loopTexts.push_back(text); }
  std::vector<Extended> doubled;
  // Takes both values at the same drawing, so entries with the same index belong to one pass.
  void AnimateInvalidate() override {
    drawn.push_back(MainValue("r"));
    doubled.push_back(MainValue("x"));
  }
};

TEST(AnimatedSolve, RepeatsWhileTheLoopButtonIsDownWithANewDrawEachPass) {
  LoopingDiagram diagram;
  AnimationRunning = true;
  SolveText("r = RANDOM(0,1)\r\nx = 2*r");
  EXPECT_EQ(0, ErrorState);
  EXPECT_EQ((std::vector<std::string>{"#1", "#2", "#3"}), diagram.loopTexts);
  ASSERT_EQ(3u, diagram.drawn.size());
  EXPECT_FALSE(AnimationRunning);
  for (size_t pass = 0; pass < diagram.drawn.size(); ++pass) {
    SCOPED_TRACE(pass);
    const Extended r = diagram.drawn[pass];
    EXPECT_TRUE(r >= 0 && r < 1);
    EXPECT_NEAR(static_cast<double>(2 * r), static_cast<double>(diagram.doubled[pass]), 1E-12);
    if (pass > 0) {
      EXPECT_NE(diagram.drawn[pass - 1], r);
    }
  }
}

TEST(AnimatedSolve, AnErrorOrNoAnimationSolvesOnce) {
  LoopingDiagram diagram;
  // High enough that the button stays down throughout, so only the error can end the loop.
  diagram.passesDown = 100;
  AnimationRunning = true;
  // The divisor r - r is 0, so the first pass fails: its number is already in the loop box, but
  // nothing is drawn.
  SolveText("r = RANDOM(0,1)\r\nx = 1/(r - r)");
  EXPECT_NE(0, ErrorState);
  EXPECT_EQ(std::vector<std::string>{"#1"}, diagram.loopTexts);
  EXPECT_TRUE(diagram.drawn.empty());

  AnimationRunning = false;
  diagram.loopTexts.clear();
  SolveText("r = RANDOM(0,1)");
  EXPECT_TRUE(diagram.loopTexts.empty());
  EXPECT_GE(MainValue("r"), 0);
}

}  // namespace
}  // namespace zol::test
