// The "Modify 3D Points Plot" dialog on a plot of three curves of 3-D
// points from a Lookup table, with a legend item for each curve and an
// integral item of the third.
#include "windows/plot/plot_3d_dialog.h"

#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

// Each test works on the second of two plots, so that the dialog's plot number, 2, and its index
// in PlotList, 1, can't be confused. Helpers read the curve list and the text items back as plain
// strings for comparison.
class ModPlot3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMPRPtr();
    CreateMPRPtr();
    PlotList[1]->UserCaption = "Title";
    PlotTabIndex = 1;
    PlotTabControlChange();
    // link points at the pointer that the next curve goes into, so the curves are appended in
    // order without a special case for the first one.
    PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
    for (int i = 1; i <= 3; ++i) {
      auto* curve = new PlotInfoRec;
      curve->PlotType = PlotTypeInd::Plot3D;
      curve->YScale = 2;
      curve->TableNo = 2;
      // Ten points give the show-every tests an upper limit of 9.
      curve->NPts = 10;
      curve->ContourVarAxisName = "Z" + std::to_string(i);
      curve->AxisName = {"", "X", "Y"};
      curve->ColorNo = static_cast<SmallInt>(i);
      curve->DoSpline = 1;
      curve->SymbolShowEvery = 2;
      *link = curve;
      link = &curve->next;
    }
    // Just the first curve carries grid lines, which lets the deletion test see them handed on.
    WorkingPlot.PlotWInfo.FirstPlotInfo->GridLines = {false, true, true};
    for (int i = 1; i <= 3; ++i)
      AddText("legend " + std::to_string(i)).LegendPlotNo = static_cast<SmallInt>(i);
    // A negative VarNo refers to a curve by its negated number: -3 is the third curve, and it has
    // to follow that curve when the numbers shift.
    AddText("integral of 3").VarNo = -3;
    AddText("title");
    MPRFreshen(CurrentPlotNo);
  }
  PlotTextRec& AddText(const std::string& text) {
    WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
    WorkingPlot.PlotTextList->back()->theText = text;
    return *WorkingPlot.PlotTextList->back();
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& text : *WorkingPlot.PlotTextList) texts.push_back(text->theText);
    return texts;
  }
  static std::vector<std::string> CurveNames() {
    std::vector<std::string> names;
    for (PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
      names.push_back(c->ContourVarAxisName + "#" + std::to_string(c->PlotNo));
    return names;
  }
  // Deletes the curves of the given items (from 0).
  static void Delete(ModPlot3DDialog& dialog, std::vector<int> items) {
    // The selection is sized anew from Items on each call, since an earlier deletion has shortened
    // the list.
    dialog.ItemSelected.assign(dialog.Items.size(), false);
    for (int i : items) dialog.ItemSelected[static_cast<std::size_t>(i)] = true;
    dialog.DeleteClick();
  }
  test::RecordingPlotView view;
};

TEST_F(ModPlot3DTest, OpensOnThePlotsCurves) {
  ModPlot3DDialog dialog;
  dialog.FormActivate();
  ASSERT_TRUE(dialog.Active);
  EXPECT_EQ(dialog.Caption, "Modify Plot 2: Title");
  EXPECT_EQ(dialog.TitleEdit, "Title");
  EXPECT_EQ(dialog.Items, (std::vector<std::string>{"Z1 vs X and Y (Lookup table)",
                                                    "Z2 vs X and Y (Lookup table)",
                                                    "Z3 vs X and Y (Lookup table)"}));
  // ItemIndex counts from 0, so 2 is the third curve, while ColorNo 3 was given to it in SetUp.
  EXPECT_EQ(dialog.ItemIndex, 2);
  EXPECT_EQ(dialog.ColorBox, 3) << "the last curve is current";
  // Opening alone already records an undo state for texts, objects and curves, before anything is
  // changed.
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText | UPlotObjects | UPlotPlots);

  // There are two plots, so number 3 has none behind it and the dialog must stay inactive.
  CurrentPlotNo = 3;
  ModPlot3DDialog none;
  none.FormActivate();
  EXPECT_FALSE(none.Active);
}

TEST_F(ModPlot3DTest, DeletingCurvesRenumbersTheRest) {
  ModPlot3DDialog dialog;
  dialog.FormActivate();
  Delete(dialog, {1});
  // The name stays with its curve and the number closes the gap: Z3 was number 3 and is now number
  // 2.
  EXPECT_EQ(CurveNames(), (std::vector<std::string>{"Z1#1", "Z3#2"}));
  EXPECT_EQ(dialog.Items.size(), 2u);
  // The legend item of the deleted curve goes with it. The other items keep their wording, so
  // "legend 3" now belongs to curve 2.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"legend 1", "legend 3", "integral of 3", "title"}));
  const TextItemList& texts = *WorkingPlot.PlotTextList;
  EXPECT_EQ(texts[1]->LegendPlotNo, 2);
  EXPECT_EQ(texts[2]->VarNo, -2);

  // The first curve goes: its grid lines pass to the new first one.
  Delete(dialog, {0});
  EXPECT_EQ(CurveNames(), (std::vector<std::string>{"Z3#1"}));
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->GridLines,
            (std::array<bool, 3>{false, true, true}));

  // Cancel keeps the removal; Undo in the Plot window brings it all back.
  doUndo();
  // One undo reverts both deletions, as the state it returns to holds all three curves and all
  // five text items.
  EXPECT_EQ(CurveNames().size(), 3u);
  EXPECT_EQ(Texts().size(), 5u);
}

TEST_F(ModPlot3DTest, SettingsReachOnlyTheCurrentCurve) {
  ModPlot3DDialog dialog;
  dialog.FormActivate();
  dialog.PlotListBoxClick(0);
  dialog.ColorBox = 9;
  // Moving to another list entry stores the controls in the curve being left and then loads those
  // of the new one. So 9 lands in the first curve and the box shows the second curve's 2.
  dialog.PlotListBoxClick(1);
  const PlotInfoRec* first = WorkingPlot.PlotWInfo.FirstPlotInfo;
  EXPECT_EQ(first->ColorNo, 9);
  EXPECT_EQ(first->next->ColorNo, 2);
  EXPECT_EQ(dialog.ColorBox, 2);

  // Show every: 1 to NPts - 1.
  struct Spin {
    const char* typed;
    int downs, ups;
    int shown;
  };
  // With ten points the value is held within 1 to 9: "0" rises to 1 and "50" falls to 9. Five
  // downs from 2 stop at 1, and four ups from 8 stop at 9. The empty entry follows a case that
  // ended on 9 and shows 9.
  for (const Spin& s : {Spin{"0", 0, 0, 1}, Spin{"50", 0, 0, 9}, Spin{"2", 5, 0, 1},
                        Spin{"8", 0, 4, 9}, Spin{"", 0, 0, 9}}) {
    SCOPED_TRACE(s.typed);
    dialog.ShowSymbolEdit = s.typed;
    dialog.ShowSymbolEditExit();
    for (int i = 0; i < s.downs; ++i) dialog.SpinShowDownClick();
    for (int i = 0; i < s.ups; ++i) dialog.SpinShowUpClick();
    EXPECT_EQ(dialog.ShowEvery, s.shown);
  }
  // One point makes the upper limit NPts - 1 equal to 0, below the lower limit, and the lower
  // limit has to win.
  first->next->NPts = 1;
  dialog.ShowSymbolEdit = "0";
  dialog.ShowSymbolEditExit();
  EXPECT_EQ(dialog.ShowEvery, 1) << "at least 1 for a curve of one point too";
}

TEST_F(ModPlot3DTest, OK) {
  ModPlot3DDialog dialog;
  dialog.FormActivate();
  // Clearing the flags set on opening proves that OK sets them itself.
  WorkingPlot.UndoType = 0;
  dialog.TitleEdit = "Points";
  DocumentSaved = true;
  dialog.OKBtnClick();
  // OK writes the spline setting to the current curve, the last one, and leaves the first curve's
  // alone.
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->next->next->DoSpline, 0);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->DoSpline, 1);
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText | UPlotObjects | UPlotPlots);
  EXPECT_EQ(PlotList[1]->UserCaption, "Points");
  EXPECT_EQ(PlotWindowCaption, "Points");
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(ModPlot3DTest, NoCurveLeftRemovesThePlot) {
  ModPlot3DDialog dialog;
  dialog.FormActivate();
  Delete(dialog, {0, 1, 2});
  dialog.OKBtnClick();
  // OK takes the emptied plot out of the list, but the window stays open because another plot
  // remains.
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(view.closes, 0);

  // The only plot: the window closes.
  ASSERT_EQ(CurrentPlotNo, 1);
  // The remaining plot was created without curves, so it gets one for the dialog to list and
  // delete.
  WorkingPlot.PlotWInfo.FirstPlotInfo = new PlotInfoRec;
  MPRFreshen(1);
  ModPlot3DDialog only;
  only.FormActivate();
  Delete(only, {0});
  only.OKBtnClick();
  EXPECT_TRUE(PlotList.empty());
  EXPECT_EQ(view.closes, 1);
}

}  // namespace
}  // namespace zol
