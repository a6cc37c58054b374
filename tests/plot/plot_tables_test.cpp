/*
 * Checks that curves keep naming the right tables and columns while tables are deleted or moved
 * and columns change places. A curve names its table by a kind and a position from 1, which
 * ResolvePlotTable turns into a table. The handlers installed in SetUp renumber the curves when a
 * table event arrives, undo copies included. The tests raise events through a TableForm or call
 * the handlers directly.
 */
#include "plot/plot_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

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
  // The handlers are global, so they are taken out again before the next test.
  void TearDown() override { TableEventHandlers().Set(nullptr); }
  // Walks the links rather than the curves, so an empty chain needs no special case: the new curve
  // goes wherever the null pointer is, at the head or in the last next.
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
  // The undo copy is taken before the deletion, so it starts with positions 2 and 3 and has to be
  // renumbered as well.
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
  curve.ContourVarNo = 1;
  curve.ContourColorVarNo = -1;
  // Bars 1 and 4 read this curve's table, bar 2 another Lookup table and bar 3 an Arrays table, so
  // swapping columns 1 and 2 must change bars 1 and 4 alone.
  curve.ErrorBarTableNo = {0, LookupKind, LookupKind, ArraysKind, LookupKind};
  curve.ErrorBarTableIDNo = {0, 1, 2, 0, 1};
  curve.ErrorBarColumnNo = {0, 1, 1, 1, 2};
  PlotInfoRec& other = AddCurve(LookupKind, 2);
  other.AxisVar = {0, 1, 2};
  MPRFreshen(1);
  // Column 1 moved to position 2: columns 1 and 2 change places.
  TableEventHandlers().Get().TableColumnsMoved(LookupKind, 1, {{1, 2}, {2, 1}});
  // Both pairs are matched against the old number; applied in turn, 1 would become 2 and then 1
  // again.
  EXPECT_EQ(curve.AxisVar[1], 2);
  EXPECT_EQ(curve.AxisVar[2], 1);
  EXPECT_EQ(curve.ContourVarNo, 2);
  EXPECT_EQ(curve.ContourColorVarNo, -1) << "not a column";
  EXPECT_EQ(curve.ErrorBarColumnNo, (std::array<SmallInt, 5>{0, 2, 1, 1, 1}))
      << "bars on this table follow; bars on another table or kind do not";
  EXPECT_EQ(other.AxisVar[1], 1) << "another table";
  // Column 3 moved to position 1 of three: every pair applied once.
  curve.AxisVar = {0, 1, 3};
  TableEventHandlers().Get().TableColumnsMoved(LookupKind, 1, {{1, 2}, {2, 3}, {3, 1}});
  // In turn the pairs would carry 1 to 2, to 3 and back to 1.
  EXPECT_EQ(curve.AxisVar[1], 2);
  EXPECT_EQ(curve.AxisVar[2], 1);
  // An Arrays bar names no table: it reads the first Arrays table.
  TableEventHandlers().Get().TableColumnsMoved(ArraysKind, 1, {{1, 4}});
  EXPECT_EQ(curve.ErrorBarColumnNo[3], 4);
}

// Curves and error bars keep their tables when a table moves to another
// tab, whichever way it moves.
TEST_F(PlotTablesTest, CurvesFollowMovedTables) {
  TableForm* lookup = nullptr;
  for (const char* name : {"L1", "L2", "L3", "L4"}) lookup = &test::MakeLookupTable(2, 2, name);
  std::vector<PlotInfoRec*> curves;
  for (int position = 1; position <= 4; ++position) {
    PlotInfoRec& curve = AddCurve(LookupKind, position);
    curve.ErrorBarTableNo[1] = LookupKind;
    curve.ErrorBarTableIDNo[1] = static_cast<SmallInt>(position);
    curves.push_back(&curve);
  }
  PlotInfoRec& parametric = AddCurve(ParametricKind, 2);
  MPRFreshen(1);
  std::vector<MultipleTableRec*> tables;
  for (int position = 1; position <= 4; ++position)
    tables.push_back(ResolvePlotTable(*curves[position - 1]));

  // MoveTable counts from 0, curves from 1. The moves add up, since nothing is put back between
  // rounds: the four curves start at positions 1, 2, 3, 4, hold 3, 1, 2, 4 after 0 -> 2 and 4, 2,
  // 3, 1 after 3 -> 0, and 1 -> 1 leaves them so.
  for (auto [from, to] : {std::pair{0, 2}, std::pair{3, 0}, std::pair{1, 1}}) {
    lookup->ShowTable(from + 1);  // the shown table moves
    lookup->MoveTable(from, to);
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(ResolvePlotTable(*curves[c]), tables[c])
          << "curve " << c << " after " << from << " -> " << to;
      EXPECT_EQ(curves[c]->ErrorBarTableIDNo[1], curves[c]->PlotTableID);
    }
  }
  EXPECT_EQ(parametric.PlotTableID, 2) << "another kind";
}

// A curve put at the head of the working copy's chain before the record is
// stored shares the record's chain: the curves after it change once.
TEST_F(PlotTablesTest, SharedTailsChangeOnce) {
  PlotInfoRec& stored = AddCurve(LookupKind, 3);
  MPRFreshen(1);
  auto* added = new PlotInfoRec;
  added->TableNo = LookupKind;
  added->PlotTableID = 3;
  added->NoTable = false;
  added->next = WorkingPlot.PlotWInfo.FirstPlotInfo;
  WorkingPlot.PlotWInfo.FirstPlotInfo = added;
  // Removing position 1 turns 3 into 2; a second pass over the shared curve would make it 1.
  TableEventHandlers().Get().TableRemoved(LookupKind, 1);
  EXPECT_EQ(added->PlotTableID, 2);
  EXPECT_EQ(stored.PlotTableID, 2);
  // Moving 3 to 1 pushes 2 up to 3; a second pass would take that 3 for the moved table and give
  // 1.
  TableEventHandlers().Get().TableMoved(LookupKind, 3, 1);
  EXPECT_EQ(added->PlotTableID, 3);
  EXPECT_EQ(stored.PlotTableID, 3);
  MPRFreshen(1);
}

}  // namespace
}  // namespace zol
