#include "app/tool_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "tests/app/menu_fake_windows.h"
#include "tests/support/recorded_macro_lines.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

TEST(ToolBar, GuardedButtonsOnlyAskARunningCalculationToStop) {
  int guarded = 0;
  for (const ToolButtonSpec& spec : ToolButtons) {
    CalcInProgress = false;
    ErrorState = 0;
    EXPECT_FALSE(ToolButtonRefused(spec.button)) << spec.name;
    CalcInProgress = true;
    EXPECT_EQ(ToolButtonRefused(spec.button), spec.guarded) << spec.name;
    EXPECT_EQ(ErrorState, spec.guarded ? ErrUserCancelled : 0) << spec.name;
    guarded += spec.guarded;
  }
  CalcInProgress = false;
  AnimationRunning = true;
  EXPECT_TRUE(ToolButtonRefused(ToolButton::DiagramWindow));
  EXPECT_FALSE(ToolButtonRefused(ToolButton::EquationsWindow));
  EXPECT_EQ(guarded, 20);
}

TEST(ToolBar, TableButtonsShowTheirWindowsWhenTheyExist) {
  MacroRecording = true;
  test::RecordedMacroLines recorded;
  EXPECT_FALSE(ShowParametricWindowButton());
  EXPECT_FALSE(ShowLookupWindowButton());
  test::FakeParametricWindow parametric;
  test::FakeLookupWindow lookup;
  SetWindow<ParametricTableWindow>(&parametric);
  SetWindow<LookupTableWindow>(&lookup);
  EXPECT_TRUE(ShowParametricWindowButton());
  EXPECT_TRUE(ShowLookupWindowButton());
  EXPECT_EQ(parametric.calls, (Lines{"show"}));
  EXPECT_EQ(lookup.calls, (Lines{"show"}));
  EXPECT_EQ(recorded.lines, (Lines{"ShowWindow Parametric"}));
  SetWindow<ParametricTableWindow>(nullptr);
  SetWindow<LookupTableWindow>(nullptr);
}

TEST(ToolBar, PlotWindowButtonTogglesTheToolBarOfThePlotInFront) {
  struct Plot : test::FakePlotWindow {
    bool ToggleToolBar() override {
      calls.push_back("tool bar");
      return true;
    }
  } plot;
  SetWindow<PlotWindow>(&plot);
  PlotWindowButton({});
  EXPECT_TRUE(plot.calls.empty());
  plot.plots = {"Plot 1"};
  PlotWindowButton({1, nullptr});
  PlotWindowButton({PlotWindowSlot + 1, &plot});
  EXPECT_EQ(plot.calls, (Lines{"show", "tool bar"}));
  SetWindow<PlotWindow>(nullptr);
}

}  // namespace
}  // namespace zol
