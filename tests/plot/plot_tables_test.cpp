#include "plot/plot_tables.h"

#include <gtest/gtest.h>

#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "tables/table_events.h"
#include "tests/support/recording_plot_view.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

class PlotTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPlotTableEvents();
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
  }
  void TearDown() override { TableEventHandlers().Set(nullptr); }
  static PlotInfoRec& AddCurve(int kind, int position) {
    PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
    while (*link) link = &(*link)->next;
    *link = new PlotInfoRec;
    (*link)->TableNo = static_cast<SmallInt>(kind);
    (*link)->PlotTableID = position;
    (*link)->NoTable = false;
    return **link;
  }
  test::RecordingPlotView view;
};

TEST_F(PlotTablesTest, CurvesFindTheirTablesAndFollowDeletions) {
  TableForm* lookup = nullptr;
  for (const char* name : {"L1", "L2", "L3"}) lookup = &test::MakeLookupTable(2, 2, name);
  for (int i = 0; i < 2; ++i)
    TableLists[ArraysKind].push_back(std::make_unique<MultipleTableRec>());
  TableLists[ParametricKind].push_back(std::make_unique<MultipleTableRec>());
  MultipleTableRec* second = TableLists[LookupKind][1].get();
  MultipleTableRec* third = TableLists[LookupKind][2].get();

  PlotInfoRec& onSecond = AddCurve(LookupKind, 2);
  PlotInfoRec& onThird = AddCurve(LookupKind, 3);
  PlotInfoRec& parametric = AddCurve(ParametricKind, 1);
  PlotInfoRec& arrays = AddCurve(ArraysKind, 7);
  PlotInfoRec& property = AddCurve(-12, 1);
  MPRFreshen(1);
  MakeUndo(UPlotPlots);
  EXPECT_EQ(ResolvePlotTable(onSecond), second);
  EXPECT_EQ(ResolvePlotTable(onThird), third);
  EXPECT_EQ(ResolvePlotTable(parametric), TableLists[ParametricKind][0].get());
  EXPECT_EQ(ResolvePlotTable(arrays), TableLists[ArraysKind][0].get())
      << "an Arrays curve falls back to the first Arrays table";
  EXPECT_EQ(ResolvePlotTable(property), nullptr);

  lookup->DeleteSingleTable(2);
  EXPECT_TRUE(onSecond.NoTable);
  EXPECT_EQ(ResolvePlotTable(onSecond), nullptr);
  EXPECT_EQ(onThird.PlotTableID, 2);
  EXPECT_EQ(ResolvePlotTable(onThird), third) << "the same table as before";
  EXPECT_EQ(parametric.PlotTableID, 1) << "another kind";
  const PlotInfoRec& undoThird = *WorkingPlot.UndoPlotPtr->next;
  EXPECT_EQ(undoThird.PlotTableID, 2) << "the undo copies follow too";
  EXPECT_TRUE(WorkingPlot.UndoPlotPtr->NoTable);
}

TEST_F(PlotTablesTest, CurvesFollowMovedColumnsOnce) {
  PlotInfoRec& curve = AddCurve(LookupKind, 1);
  curve.AxisVar = {0, 1, 2};
  PlotInfoRec& other = AddCurve(LookupKind, 2);
  other.AxisVar = {0, 1, 2};
  MPRFreshen(1);
  // Column 1 moved to position 2: columns 1 and 2 change places.
  TableEventHandlers().Get().TableColumnsMoved(LookupKind, 1, {{1, 2}, {2, 1}});
  EXPECT_EQ(curve.AxisVar[1], 2);
  EXPECT_EQ(curve.AxisVar[2], 1);
  EXPECT_EQ(other.AxisVar[1], 1) << "another table";
  // Column 3 moved to position 1 of three: every pair applied once.
  curve.AxisVar = {0, 1, 3};
  TableEventHandlers().Get().TableColumnsMoved(LookupKind, 1, {{1, 2}, {2, 3}, {3, 1}});
  EXPECT_EQ(curve.AxisVar[1], 2);
  EXPECT_EQ(curve.AxisVar[2], 1);
}

}  // namespace
}  // namespace zol
