/*
 * Checks the list of plots and the single working copy through which a plot is edited: creating,
 * duplicating, switching tabs, adding text, moving and freeing. CreateMPRPtr makes a record in
 * PlotList, PlotTabControlChange loads one into WorkingPlot, and PlotTabControlChanging or
 * MPRFreshen writes the working copy back. They share global state, chiefly PlotList, WorkingPlot,
 * CurrentPlotNo and PlotTabIndex, so the order of calls within a test matters. A recording view
 * stands in for the plot window and keeps the tool bar, panel, caption, repaints and closes for
 * the checks.
 */
#include "plot/plot_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/small_rects.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_record_codecs.h"
#include "plot/plot_undo.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/plot_rectangle.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

// Encodes settings in the codec's whole form, so that one comparison of bytes covers the fields it
// writes, including those no test names.
std::vector<std::uint8_t> SettingsBytes(const PlotWInfoRec& settings) {
  ByteWriter out;
  WritePlotWInfoRec(out, settings, RecordForm::Whole);
  return out.Bytes();
}

// Appends a curve to the chain of a plot's settings.
PlotInfoRec& AddCurve(PlotWInfoRec& settings) {
  // The link is the slot that holds a pointer, not the curve itself, so an empty chain and a long
  // one are handled alike: the walk stops at the first null slot and fills it.
  PlotInfoRec** link = &settings.FirstPlotInfo;
  while (*link) link = &(*link)->next;
  *link = new PlotInfoRec;
  return **link;
}

class PlotListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestPlotRectangle();
    // The axis slots get values of their own, so a new plot that copied from the wrong axis or the
    // wrong array would fail the comparison.
    FormatInfo.AxisColorNo = {1, 2, 3, 4};
    FormatInfo.AxisSizeNo = {10, 11, 12, 13};
    FormatInfo.GridLineColorNo = 7;
    FormatInfo.MajorTickSize = -6;
  }
  // n plots, the first shown.
  void MakePlots(int n) {
    // PlotTabIndex must be set before PlotTabControlChange, which takes no argument and loads the
    // plot that the index names.
    for (int i = 0; i < n; ++i) CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
  }
  test::RecordingPlotView view;
};

TEST_F(PlotListTest, ANewPlotTakesItsRectangleAndSettingsFromThePreferences) {
  const MultiplePlotRec& p = *CreateMPRPtr();
  EXPECT_EQ(p.H0, 50);
  EXPECT_EQ(p.HMax, 450);
  EXPECT_EQ(p.VMax, 50);
  EXPECT_EQ(p.V0, 350);
  EXPECT_EQ(SettingsBytes(p.PlotWInfo).size(), 447u);
  const SmallRect& clip = p.PlotWInfo.PlotClipRect;
  EXPECT_EQ((std::vector<int>{clip.Left, clip.Top, clip.Right, clip.Bottom}),
            (std::vector<int>{50, 50, 450, 350}));
  EXPECT_EQ(p.UserCaption, "Plot 1");
  EXPECT_EQ(p.PlotWindowNo, 1);
  EXPECT_EQ(p.PlotWInfo.ToolBar_Left, 470);
  EXPECT_EQ(p.PlotWInfo.ToolBar_Top, 50);
  EXPECT_TRUE(view.toolBarVisible);
  EXPECT_EQ(p.PlotWInfo.PlotWindowWidth, 555);
  EXPECT_EQ(p.PlotWInfo.PlotWindowHeight, 460);
  EXPECT_EQ(p.PlotWInfo.TabColor, 0xFF00000Fu);
  EXPECT_EQ(p.PlotWInfo.TickWidth, 1);
  EXPECT_TRUE(p.PlotWInfo.BandedLegend && p.PlotWInfo.ShowToolBar &&
              p.PlotWInfo.ShowDescriptionHint);
  EXPECT_EQ(p.SelectedTextNo, -1);
  EXPECT_EQ(p.FirstSelected, -1);
  EXPECT_EQ(p.UndoType, 0);
  EXPECT_TRUE(p.PlotTextList.empty() && p.PlotObjectList.empty());
  EXPECT_EQ(p.PlotWInfo.FirstPlotInfo, nullptr);
  // The settings are compared with the preferences themselves, which SetUp has filled.
  EXPECT_EQ(p.PlotWInfo.AxisColorNo, FormatInfo.AxisColorNo);
  EXPECT_EQ(p.PlotWInfo.AxisSizeNo, FormatInfo.AxisSizeNo);
  EXPECT_EQ(p.PlotWInfo.GridLineColorNo, 7);
  EXPECT_EQ(p.PlotWInfo.MajorTickSize, -6);

  EXPECT_EQ(CreateMPRPtr()->UserCaption, "Plot 2");
  MakePolarPlot = true;
  const MultiplePlotRec& polar = *CreateMPRPtr();
  // A polar plot is square: the height becomes the width of 400, so V0 moves from 350 to 450, and
  // the window grows by the same 100, from 460 to 560.
  EXPECT_EQ(polar.V0, 450);
  EXPECT_EQ(polar.HMax, 450);
  EXPECT_EQ(polar.PlotWInfo.PlotWindowHeight, 560);
}

TEST_F(PlotListTest, ADuplicateSharesNothingWithItsSource) {
  MakePlots(2);
  MultiplePlotRec* source = PlotList[1].get();
  // The source gets one of each kind of data held outside its plain fields: poly-line points,
  // picture bytes and the value arrays of a curve.
  auto line = std::make_unique<PlotObjectRec>();
  line->ObjectType = PlotObjecttype::PPolyLine;
  line->NPts = 2;
  line->Pts.emplace();
  (*line->Pts)[1] = {7, 8};
  source->PlotObjectList.push_back(std::move(line));
  auto picture = std::make_unique<PlotObjectRec>();
  picture->ObjectType = PlotObjecttype::PMeta;
  picture->aMeta = std::vector<std::uint8_t>{1, 2, 3};
  source->PlotObjectList.push_back(std::move(picture));
  PlotInfoRec& curve = AddCurve(source->PlotWInfo);
  curve.NPts = 2;
  curve.XYData[1] = std::vector<Extended>{1, 2};
  curve.XYData[2] = std::vector<Extended>{3, 4};
  curve.Uncertainty[2] = std::vector<Extended>{0.1L, 0.2L};
  curve.MUncertainty[2] = std::vector<Extended>{0.3L, 0.4L};
  // An undo and a selection are set on the source so that their reset in the copy can be seen.
  source->UndoType = UPlotObjects;
  source->FirstSelected = 0;

  test::RecordedMacroLines macro;
  MacroRecording = true;
  // MakeDuplicate changes the pointer it is given: it goes in as the source and comes back as the
  // new plot. Each call therefore starts from a fresh variable.
  MultiplePlotRec* copy = source;
  MakeDuplicate(copy, false);
  EXPECT_EQ(copy->UserCaption, "Plot 2 (copy)");
  EXPECT_EQ(copy->PlotWindowNo, 3);
  EXPECT_EQ(CurrentPlotNo, 3);
  EXPECT_EQ(copy->UndoType, 0);
  EXPECT_EQ(copy->UndoPlotPtr, nullptr);
  EXPECT_EQ(copy->FirstSelected, -1);
  EXPECT_EQ(copy->FirstSelectedType, PSelectType::pNone);
  EXPECT_EQ(macro.lines, std::vector<std::string>{"DuplicatePlot 'Plot 2' 'Plot 2 (copy)'"});

  MultiplePlotRec* zoom = source;
  MakeDuplicate(zoom, true);
  EXPECT_EQ(zoom->UserCaption, "Plot 2 (zoom)");
  EXPECT_EQ(macro.lines.size(), 1u) << "a zoom copy records nothing";

  // Captions are cut at 80 characters: 78 of them leave room for only the blank and the bracket of
  // " (copy)".
  source->UserCaption = std::string(78, 'c');
  MultiplePlotRec* longCopy = source;
  MakeDuplicate(longCopy, false);
  EXPECT_EQ(longCopy->UserCaption, std::string(78, 'c') + " (");

  // Freeing the source first gives the checks below their force: anything the copy still shared
  // would now be gone. From here on source must not be used.
  DisposePlot(2);
  ASSERT_EQ(copy->PlotObjectList.size(), 2u);
  EXPECT_EQ((*copy->PlotObjectList[0]->Pts)[1], (PlotPoint{7, 8}));
  EXPECT_EQ(*copy->PlotObjectList[1]->aMeta, (std::vector<std::uint8_t>{1, 2, 3}));
  const PlotInfoRec* copied = copy->PlotWInfo.FirstPlotInfo;
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(*copied->XYData[2], (std::vector<Extended>{3, 4}));
  EXPECT_EQ(*copied->Uncertainty[2], (std::vector<Extended>{0.1L, 0.2L}));
  EXPECT_EQ(*copied->MUncertainty[2], (std::vector<Extended>{0.3L, 0.4L}));
}

TEST_F(PlotListTest, TabChangesStoreThePlotLeftAndLoadTheOneChosen) {
  MakePlots(2);
  MultiplePlotRec& first = *PlotList[0];
  // With two plots, 0 and 3 are the nearest numbers on either side of the valid range 1 to 2.
  const std::vector<std::uint8_t> stored = SettingsBytes(first.PlotWInfo);
  MPRFreshen(0);
  MPRFreshen(3);
  EXPECT_EQ(SettingsBytes(first.PlotWInfo), stored) << "numbers outside the list";

  // The edits are made only in the working copy and the view, so they can reach the first plot's
  // record only by being stored when its tab is left.
  WorkingPlot.PlotWInfo.Description = "left";
  view.ShowToolBar(false, 300, 40);
  // The order is that of a real tab change: store while PlotTabIndex still names the plot being
  // left, then move the index, then load.
  PlotTabControlChanging();
  PlotTabIndex = 1;
  // Both coordinates lie outside the client area, 700 to the right and -5 above, so loading has to
  // bring the panel back to 503 and 0. The corrected place must also reach the working copy.
  PlotList[1]->PlotWInfo.AnimatePanelLeft = 700;
  PlotList[1]->PlotWInfo.AnimatePanelTop = -5;
  PlotTabControlChange();
  EXPECT_EQ(first.PlotWInfo.Description, "left");
  EXPECT_FALSE(first.PlotWInfo.ShowToolBar);
  EXPECT_EQ(first.PlotWInfo.ToolBar_Left, 300);
  EXPECT_EQ(CurrentPlotNo, 2);
  EXPECT_EQ(WorkingPlot.PlotWindowNo, 2);
  EXPECT_EQ(WorkingPlot.PlotTextList, &PlotList[1]->PlotTextList);
  EXPECT_TRUE(view.toolBarVisible);
  EXPECT_EQ(view.panel.X, 503) << "inside the client area of 600";
  EXPECT_EQ(view.panel.Y, 0);
  EXPECT_EQ(WorkingPlot.PlotWInfo.AnimatePanelLeft, 503);
  EXPECT_EQ(WorkingPlot.PlotWInfo.AnimatePanelTop, 0);
  EXPECT_EQ(SettingsBytes(WorkingPlot.UndoPlotWInfo), SettingsBytes(PlotList[1]->PlotWInfo))
      << "the undo settings are the settings loaded";
  EXPECT_EQ(view.caption, "Plot 2");

  // An empty caption falls back to a name built from the window number, here 2.
  SetCaption("");
  EXPECT_EQ(PlotWindowCaption, "Plot Window 2");
  EXPECT_EQ(view.caption, "Plot Window 2");
}

TEST_F(PlotListTest, SecondAxesCountOnlyCurvesAfterTheFirst) {
  struct Case {
    std::vector<int> scales;
    bool exists;
  };
  // The scale of the first curve does not count: 2 alone or 2 then 1 gives no second axis, while a
  // 2 in any later place does.
  const Case cases[] = {
      {{}, false}, {{2}, false}, {{2, 1}, false}, {{1, 2}, true}, {{1, 1, 2}, true}};
  for (const Case& c : cases) {
    MakePlots(1);
    for (int scale : c.scales) {
      PlotInfoRec& curve = AddCurve(WorkingPlot.PlotWInfo);
      curve.XScale = static_cast<SmallInt>(scale);
      curve.YScale = static_cast<SmallInt>(scale);
    }
    EXPECT_EQ(X2ScaleExists(), c.exists) << c.scales.size() << " curves";
    EXPECT_EQ(Y2ScaleExists(), c.exists) << c.scales.size() << " curves";
    // The curves were added to the working copy, so it is stored in its plot before all plots are
    // freed and the next case starts from an empty list.
    MPRFreshen(WorkingPlot.PlotWindowNo);
    DisposeAll();
  }
}

TEST_F(PlotListTest, TheHintOfATab) {
  struct Case {
    const char* name;
    std::string description, y, x;
    PlotTypeInd type;
    bool distributable;
    std::string hint;
  };
  // A description wins and is trimmed. Without one the hint is "Y vs X", which needs a name for X
  // and a curve that is not 3-D. Distributable mode gives no hint, even where there is a
  // description.
  const Case cases[] = {
      {"description", "  Flow  ", "P", "T", PlotTypeInd::Both, false, "Flow"},
      {"names of the first curve", "", "P", "T", PlotTypeInd::Both, false, "P vs T"},
      {"no X name", "", "P", "", PlotTypeInd::Both, false, ""},
      {"a 3-D curve", "", "P", "T", PlotTypeInd::Plot3D, false, ""},
      {"distributable", "Flow", "P", "T", PlotTypeInd::Both, true, ""},
  };
  for (const Case& c : cases) {
    MultiplePlotRec& plot = *CreateMPRPtr();
    plot.PlotWInfo.Description = c.description;
    PlotInfoRec& curve = AddCurve(plot.PlotWInfo);
    curve.AxisName = {"", c.x, c.y};
    curve.PlotType = c.type;
    DistributableMode = c.distributable;
    EXPECT_EQ(PlotTabHint(0), c.hint) << c.name;
    DisposeAll();
  }
  EXPECT_EQ(PlotTabHint(0), "") << "no tab";
}

TEST_F(PlotListTest, NewTextItems) {
  MakePlots(2);
  WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
  // Without a plot number, NewText hands the record to the caller, who owns it, and both lists
  // stay empty.
  const std::unique_ptr<PlotTextRec> free =
      NewText("x 10\\u3", OrientationType::Vertical, 4, 2, 14, 1, 5, true);
  EXPECT_TRUE(PlotList[0]->PlotTextList.empty() && PlotList[1]->PlotTextList.empty());
  const SmallRect& r = free->theRect;
  EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}),
            (std::vector<int>{225, 65, 999, 999}));
  EXPECT_EQ(free->myCopyRect.Left, 225);
  EXPECT_EQ(free->myCopyRect.Bottom, 999);
  EXPECT_EQ(free->theText, "x 10\\u3");
  EXPECT_EQ(free->Orientation, OrientationType::Vertical);
  EXPECT_EQ(free->LegendPlotNo, 4);
  EXPECT_EQ(free->FontNo, 2);
  EXPECT_EQ(free->SizeNo, 14);
  EXPECT_EQ(free->StyleNo, 1);
  EXPECT_EQ(free->ColorNo, 5);
  EXPECT_TRUE(free->Opaque);
  EXPECT_TRUE(free->ShowVarName && free->ShowVarUnits);
  EXPECT_FALSE(free->Box || free->Selected || free->AutoVarUpdate || free->isAppend);
  EXPECT_EQ(free->MarkIt, 0);
  EXPECT_EQ(free->VarNo, 0);
  EXPECT_EQ(free->Angle, 0);
  EXPECT_EQ(free->PointNo, 0);

  // With a plot number, the list of that plot owns the record and the pointer returned only refers
  // to it. Number 2 is PlotList[1], since plots count from 1.
  PlotTextRec* second = NewText(2, "b", OrientationType::Horizontal, 0, 1, 12, 0, 1, false);
  ASSERT_EQ(PlotList[1]->PlotTextList.size(), 1u);
  EXPECT_EQ(PlotList[1]->PlotTextList[0].get(), second);
  NewText(0, "c", OrientationType::Horizontal, 0, 1, 12, 0, 1, false);
  EXPECT_EQ(PlotList[0]->PlotTextList.size(), 1u) << "the working copy's plot";
  EXPECT_EQ(NewText(-999, "e", OrientationType::Horizontal, 0, 1, 12, 0, 1, false), nullptr);
  EXPECT_EQ(PlotList[0]->PlotTextList.size() + PlotList[1]->PlotTextList.size(), 2u)
      << "-999 puts a record in no list";

  // With window number 0 the text starts at another corner, 25, 50 instead of 225, 65, although
  // the clip rectangle is unchanged.
  WorkingPlot.PlotWindowNo = 0;
  const auto outside = NewText("d", OrientationType::Horizontal, 0, 1, 12, 0, 1, false);
  EXPECT_EQ(outside->theRect.Left, 25);
  EXPECT_EQ(outside->theRect.Top, 50);
}

TEST_F(PlotListTest, ANewModelFreesEveryPlot) {
  MakePlots(2);
  // The curve is stored in the plot as well, so both the record and the working copy know the
  // chain. The reset must clear the working copy's pointer too, or it would point to freed memory.
  AddCurve(WorkingPlot.PlotWInfo).NPts = 1;
  MPRFreshen(1);
  RunModelResetHooks();
  EXPECT_TRUE(PlotList.empty());
  EXPECT_EQ(CurrentPlotNo, 0);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo, nullptr);
  EXPECT_EQ(view.closes, 1);

  // The full reset is a second way to the same end, and also returns the drawing scale to 1.
  MakePlots(1);
  DrawScale = 3;
  ResetAllGlobalState();
  EXPECT_TRUE(PlotList.empty());
  EXPECT_EQ(CurrentPlotNo, 0);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo, nullptr);
  EXPECT_EQ(DrawScale, 1);
}

TEST_F(PlotListTest, MovingThePlotCarriesItsItemsAndStopsAtTheCoordinateRange) {
  MakePlots(1);
  WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
  WorkingPlot.PlotTextList->back()->theRect = {60, 40, 100, 56};
  WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
  PlotObjectRec& poly = *WorkingPlot.PlotObjectList->back();
  poly.ObjectType = PlotObjecttype::PPolyLine;
  // The right edge is 7 short of the 16-bit limit 32767, so moving by 10 would give 32770, while
  // the left edge still moves in full to 32710.
  poly.theRect = {32700, 10, 32760, 20};
  poly.NPts = 2;
  poly.Pts.emplace();
  (*poly.Pts)[0] = {1, 2};
  (*poly.Pts)[1] = {3, 4};
  // Setting up may already have repainted, so only the increase caused by the move is checked.
  const int repaints = view.repaints;

  MovePlot(10, -5);

  EXPECT_EQ(SmallRectToRect(WorkingPlot.PlotTextList->front()->theRect), (TRect{70, 35, 110, 51}));
  EXPECT_EQ(SmallRectToRect(poly.theRect), (TRect{32710, 5, 32767, 15})) << "clamped, not wrapped";
  // Points move by the same 10 and -5 as the rectangles and may become negative: 2 - 5 is -3.
  EXPECT_EQ((*poly.Pts)[0], (PlotPoint{11, -3}));
  EXPECT_EQ((*poly.Pts)[1], (PlotPoint{13, -1}));
  EXPECT_EQ(SmallRectToRect(WorkingPlot.PlotWInfo.PlotClipRect), (TRect{60, 45, 460, 345}));
  EXPECT_EQ(WorkingPlot.PlotRect(), (TRect{60, 45, 460, 345}));
  EXPECT_EQ(view.repaints, repaints + 1);
}

TEST_F(PlotListTest, TheExtentGrowsOnlyOnTheScreen) {
  const auto extent = [] {
    return std::vector<int>{PlotMinMax.Left, PlotMinMax.Top, PlotMinMax.Right, PlotMinMax.Bottom};
  };
  // The extent starts inside out, with the minimums above the maximums, so the first point sets
  // all four sides to 30, 40, 30, 40. The second then lowers the top to 20 and raises the right to
  // 70.
  PlotMinMax = {1000, 1000, 0, 0};
  FillPlotMinMax(30, 40);
  FillPlotMinMax(70, 20);
  EXPECT_EQ(extent(), (std::vector<int>{30, 20, 70, 40}));
  // Each point tried under a flag would widen the extent if it counted. Printing is cleared again
  // before the bitmap flag is set, so each is tested alone.
  Printing = true;
  FillPlotMinMax(0, 0);
  Printing = false;
  doingBitMap = true;
  FillPlotMinMax(500, 500);
  EXPECT_EQ(extent(), (std::vector<int>{30, 20, 70, 40}));
}

}  // namespace
}  // namespace zol
