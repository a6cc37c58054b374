// PROPPLOT in macros without a display: the plot of a real substance found
// in any case, the log line, and the lines that draw nothing.
#include "macros/property_plot_command.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "core/substance_table.h"
#include "plot/plot_list.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/manual_clock.h"
#include "tests/support/temp_folder.h"
#include "windows/plot/property_plot_dialog.h"
#include "windows/plot/property_plot_memory.h"

namespace zol {
namespace {

class PropPlotCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildSubstanceTable(); }
  // The log of a one-line macro and the error text it ended with.
  std::vector<std::string> Run(const std::string& line) {
    return test::RunMacroText(folder, line + "\r\n").Body();
  }
  test::TempFolder folder;
};

std::vector<SmallInt> CurveCodes() {
  std::vector<SmallInt> codes;
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    codes.push_back(c->TableNo);
  return codes;
}

TEST_F(PropPlotCommandTest, DrawsTheTsPlotOfSteamInAnyCase) {
  for (const char* line :
       {"PROPPLOT STEAM TS 2 100 1000 0 DOQLINES", "PropPlot steam TS 2 100 1000 0 DoQLines"}) {
    SCOPED_TRACE(line);
    DisposeAll();
    const auto log = Run(line);
    ASSERT_EQ(PlotList.size(), 1u);
    EXPECT_EQ(PlotList[0]->UserCaption, "T-s: Steam");
    EXPECT_EQ(CurveCodes(), (std::vector<SmallInt>{-11, -12, -13, -13, -14, -14, -14, -14}));
    const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
    EXPECT_EQ(first->NPts, 18);
    EXPECT_NEAR(static_cast<double>((*first->XYData[1])[17]), 4.4298, 1e-4);
    const PlotInfoRec* isobar = first->next->next;
    EXPECT_EQ(isobar->NPts, 22);
    EXPECT_EQ((*isobar->XYData[2])[0], (*isobar->XYData[2])[1]);
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log[0].starts_with("PROPPLOT "));
    EXPECT_TRUE(log[0].ends_with("DOQLines"));
  }
}

TEST_F(PropPlotCommandTest, PsychrometricChartAtItsPressureAsTypedAndAsRecorded) {
  for (const char* line : {"PROPPLOT AIRH2O PSY 2 10 20 0 P 90 MOLLIER",
                           "PropPlot AirH2O PSY 2 10 20 0  P=90 Mollier"}) {
    SCOPED_TRACE(line);
    DisposeAll();
    Run(line);
    ASSERT_EQ(PlotList.size(), 1u);
    EXPECT_EQ(PlotList[0]->UserCaption, "Psychrometric Plot");
    EXPECT_EQ(CurveCodes(), (std::vector<SmallInt>{-59, -53, -53, -52, -52, -52, -52}));
    const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
    EXPECT_NEAR(static_cast<double>(first->ConstValue), 90, 1e-9);
    // Mollier format: the temperature, 0 to 40 C by default, runs upward.
    EXPECT_NEAR(static_cast<double>((*first->XYData[2])[0]), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(first->MaxV[2]), 40, 1e-9);
  }
}

TEST_F(PropPlotCommandTest, RecordedLineAndTheDialogDrawTheSamePlot) {
  auto curves = [] {
    std::vector<std::pair<SmallInt, SmallInt>> codeAndPoints;
    for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
      codeAndPoints.emplace_back(c->TableNo, c->NPts);
    return codeAndPoints;
  };
  const std::string line = "PropPlot Water PV 2 100 200 1 5 DoQLines";
  Run(line);
  ASSERT_EQ(PlotList.size(), 1u);
  const auto replayed = curves();
  EXPECT_EQ(replayed.size(), 9u);

  // The dialog opens on what the line drew, and OK draws it again.
  PropertyPlotDialogModel dialog;
  dialog.FormActivate();
  ASSERT_EQ(dialog.OKBtnClick().plot, 2);
  EXPECT_EQ(curves(), replayed);
  EXPECT_EQ(dialog.MacroLine(), line);
}

TEST_F(PropPlotCommandTest, LastValueMayEndTheLine) {
  Run("PROPPLOT STEAM TS 0 1 5");
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(CurveCodes(), (std::vector<SmallInt>{-11, -12, -16}));
  // The dialog opens on the plot drawn, until the units change.
  EXPECT_GE(LastPropPlotIndex, 0);
  Run("UNITS SI C KPA");
  EXPECT_EQ(LastPropPlotIndex, -1);
}

TEST_F(PropPlotCommandTest, UserStopEndsTheRunWithoutHalfBuiltPlots) {
  RecordingUserInterface ui;
  // Esc during the first plot's lines.
  ui.interruptAfterPolls = 5;
  SetUserInterface(&ui);
  // Every poll of the stop request comes after the poll interval.
  test::UseTickFunction([] {
    static std::uint32_t now = 0;
    return now += 1000;
  });
  std::string macro;
  for (int i = 0; i < 3; ++i) macro += "PROPPLOT STEAM TS 2 100 1000 0 DOQLINES\r\n";
  MacroRunning = true;
  const auto log = test::RunMacroText(folder, macro).Body();
  MacroRunning = false;
  SetTickClock(nullptr);
  SetUserInterface(nullptr);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  EXPECT_TRUE(PlotList.empty());
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(log.back().ends_with("line 1: Calculations cancelled by user.")) << log.back();
}

TEST_F(PropPlotCommandTest, LinesThatDrawNothing) {
  struct Case {
    std::string line;
    std::string error;  // the last log line, or "" for a silent end
  };
  const Case cases[] = {
      {"PROPPLOT NOSUCH TS 1 100 0", "NOSUCH is not a recognized substance name."},
      {"PROPPLOT STEAM TS 11 1 2 3 4 5 6 7 8 9 10 11 0",
       "Unrecognized plot option: PROPPLOT STEAM TS 11 1 2 3 4 5 6 7 8 9 10 11 0."},
      {"PROPPLOT STEAM TS 3 100 200", ""},
      {"PROPPLOT STEAM TS 1 abc 0 DOQLINES", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DisposeAll();
    const auto log = Run(c.line);
    EXPECT_TRUE(PlotList.empty());
    if (!c.error.empty()) {
      ASSERT_FALSE(log.empty());
      EXPECT_NE(log.back().find(c.error), std::string::npos) << log.back();
    }
  }
}

}  // namespace
}  // namespace zol
