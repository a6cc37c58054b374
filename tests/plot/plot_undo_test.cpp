/*
 * Checks that undo exchanges the working plot's content with the copies taken earlier, and that
 * the shown plot's entry in PlotList follows. A test calls MakeUndo, edits WorkingPlot, then calls
 * doUndo, which swaps the edited content with the copy, or ClearUndo, which drops the copies. The
 * state is global (WorkingPlot, PlotList, PlotTabIndex), so the fixture loads a plot before each
 * of its tests, while the last test starts without one.
 */
#include "plot/plot_undo.h"

#include <gtest/gtest.h>

#include "plot/plot_list.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

class PlotUndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second plot gives the tests a tab to change to and a place to move the first plot to.
    for (int i = 0; i < 2; ++i) CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
  }
  static void Show(int tabIndex) {
    // Must run while PlotTabIndex still names the tab being left; the call after the assignment
    // then loads the new one.
    PlotTabControlChanging();
    PlotTabIndex = tabIndex;
    PlotTabControlChange();
  }
  static PlotInfoRec& AddCurve() {
    // Following the links themselves rather than the records lets an empty list and a filled one
    // end alike, at the null pointer to overwrite.
    PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
    while (*link) link = &(*link)->next;
    *link = new PlotInfoRec;
    return **link;
  }
  test::RecordingPlotView view;
};

TEST_F(PlotUndoTest, UndoAndRedoAlternate) {
  ClearUndo();
  MakeUndo(UPlotObjects);
  WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
  // One copy of the empty list serves all three calls: the first brings back 0 objects and keeps
  // the list of 1, the second swaps them again, the third returns to 0.
  for (std::size_t expected : {0u, 1u, 0u}) {
    doUndo();
    EXPECT_EQ(WorkingPlot.PlotObjectList->size(), expected);
    EXPECT_EQ(PlotList[0]->PlotObjectList.size(), expected) << "the plot's own list";
  }
}

TEST_F(PlotUndoTest, TextCopiesShowEveryItem) {
  for (float mark : {-1.0f, 0.0f}) {
    auto text = std::make_unique<PlotTextRec>();
    text->MarkIt = mark;
    WorkingPlot.PlotTextList->push_back(std::move(text));
  }
  MakeUndo(UPlotText);
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText);
  ASSERT_EQ(WorkingPlot.UndoTextList->size(), 2u);
  // These are the live texts, not the copies: the one marked -1 must read 0 once MakeUndo has run.
  for (const auto& text : *WorkingPlot.PlotTextList) EXPECT_EQ(text->MarkIt, 0);
}

TEST_F(PlotUndoTest, SettingsComeBackOnlyWhileTheTabStays) {
  PlotInfoRec& curve = AddCurve();
  curve.MaxV[1] = 10;
  const SmallInt colour = WorkingPlot.PlotWInfo.AxisColorNo[1];
  MPRFreshen(1);
  for (bool changeTabs : {false, true}) {
    SCOPED_TRACE(changeTabs ? "after a tab change" : "on the same tab");
    ClearUndo();
    MakeUndo(UPlotPlots);
    // Reached through the list, as the undo of the first pass swapped the records and curve may no
    // longer name the live one.
    WorkingPlot.PlotWInfo.FirstPlotInfo->MaxV[1] = 20;
    WorkingPlot.PlotWInfo.AxisColorNo[1] = 3;
    if (changeTabs) {
      // Even a return to the same plot counts as a tab change: the curves are still restored, but
      // the axis colour keeps the edited 3.
      Show(1);
      Show(0);
    }
    doUndo();
    EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->MaxV[1], 10);
    EXPECT_EQ(WorkingPlot.PlotWInfo.AxisColorNo[1], changeTabs ? 3 : colour);
    // The same pointer, not an equal copy: the list entry and the working copy share one chain of
    // curves.
    EXPECT_EQ(PlotList[0]->PlotWInfo.FirstPlotInfo, WorkingPlot.PlotWInfo.FirstPlotInfo);
    WorkingPlot.PlotWInfo.AxisColorNo[1] = colour;
  }
}

TEST_F(PlotUndoTest, WithoutCopiesUndoOnlyStoresTheWorkingCopy) {
  WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
  WorkingPlot.PlotWInfo.Description = "kept";
  // With nothing to swap, the call must still carry the description over to PlotList[0].
  doUndo();
  EXPECT_EQ(WorkingPlot.PlotObjectList->size(), 1u);
  EXPECT_EQ(WorkingPlot.PlotWInfo.Description, "kept");
  EXPECT_EQ(PlotList[0]->PlotWInfo.Description, "kept");

  // Two kinds of copies are held at once, and a single ClearUndo has to drop both.
  MakeUndo(UPlotText);
  MakeUndo(UPlotPlots);
  WorkingPlot.PlotWInfo.Description = "cleared";
  ClearUndo();
  EXPECT_EQ(WorkingPlot.UndoType, 0);
  EXPECT_TRUE(WorkingPlot.UndoTextList->empty());
  EXPECT_EQ(WorkingPlot.UndoPlotPtr, nullptr);
  EXPECT_EQ(PlotList[0]->UndoType, 0);
  EXPECT_EQ(PlotList[0]->PlotWInfo.Description, "cleared");
}

// The copies own every array, so an undo after the live curve's arrays
// were replaced restores arrays of its own.
TEST_F(PlotUndoTest, RestoredCurvesOwnTheirErrorBars) {
  PlotInfoRec& curve = AddCurve();
  curve.NPts = 2;
  curve.XYData[1] = std::vector<Extended>{1, 2};
  curve.XYData[2] = std::vector<Extended>{3, 4};
  curve.Uncertainty[1] = std::vector<Extended>{0.1L, 0.1L};
  curve.MUncertainty[1] = std::vector<Extended>{0.2L, 0.2L};
  MakeUndo(UPlotPlots);
  curve.MUncertainty[1] = std::vector<Extended>{9, 9, 9};
  curve.Uncertainty[1].reset();
  // The swap keeps the edited arrays on the undo side, where the last check finds the 9s.
  doUndo();
  const PlotInfoRec& restored = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  EXPECT_EQ(*restored.MUncertainty[1], (std::vector<Extended>{0.2L, 0.2L}));
  EXPECT_EQ(*restored.Uncertainty[1], (std::vector<Extended>{0.1L, 0.1L}));
  EXPECT_EQ(*WorkingPlot.UndoPlotPtr->MUncertainty[1], (std::vector<Extended>{9, 9, 9}));
}

// The shown plot moved to another place in the list (its number not yet
// renumbered) still holds the undo copies the working copy holds, so none
// is freed twice.
TEST_F(PlotUndoTest, AMovedPlotKeepsTheWorkingCopysUndoChain) {
  AddCurve().MaxV[1] = 10;
  MakeUndo(UPlotPlots);
  MovePlotTab(0, 1);
  // The moved plot sits at index 1 but still has number 1, which used to match index 0; an entry
  // looked up by number would be the other plot.
  ASSERT_EQ(WorkingPlot.PlotWindowNo, 1) << "not renumbered";
  ClearUndo();
  EXPECT_EQ(PlotList[1]->UndoPlotPtr, nullptr);
  MakeUndo(UPlotPlots);
  EXPECT_EQ(PlotList[1]->UndoPlotPtr, WorkingPlot.UndoPlotPtr);
  EXPECT_EQ(PlotList[1]->UndoType, UPlotPlots);
  WorkingPlot.PlotWInfo.FirstPlotInfo->MaxV[1] = 20;
  doUndo();
  EXPECT_EQ(PlotList[1]->PlotWInfo.FirstPlotInfo, WorkingPlot.PlotWInfo.FirstPlotInfo);
  EXPECT_EQ(PlotList[1]->PlotWInfo.FirstPlotInfo->MaxV[1], 10);
  EXPECT_EQ(PlotList[1]->UndoPlotPtr, WorkingPlot.UndoPlotPtr);
  EXPECT_EQ(PlotList[0]->UndoPlotPtr, nullptr) << "the other plot";
  EXPECT_EQ(PlotList[1]->PlotWindowNo, 1) << "renumbered only with its buttons";
}

// Copies made while no plot was shown belong to the working copy: loading a
// plot frees them (the leak detector of the sanitizer build sees a loss).
TEST(PlotUndoWithoutAPlot, LoadingAPlotFreesTheWorkingCopysOwnChains) {
  test::RecordingPlotView view;
  WorkingPlot.PlotWInfo.FirstPlotInfo = new PlotInfoRec;
  MakeUndo(UPlotPlots);
  // Without a copy here, the null check at the end would prove nothing.
  ASSERT_NE(WorkingPlot.UndoPlotPtr, nullptr);
  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo, nullptr);
  EXPECT_EQ(WorkingPlot.UndoPlotPtr, nullptr);
  EXPECT_EQ(WorkingPlot.UndoType, 0);
}

}  // namespace
}  // namespace zol
