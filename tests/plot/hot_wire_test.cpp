/*
 * Changes table data behind plotted curves, calls CheckHotWire and checks what follows: the
 * points, error bars, axis limits, anchored texts and integral texts of the working plot. The
 * fixture builds an axis box with round numbers, AddCurve links curves with zero points into the
 * plot, and ParametricXY supplies a table to read. Points left at zero or at a planted value
 * therefore show that a curve was not read. The last tests check the integration behind the
 * integral texts directly.
 */
#include "plot/hot_wire.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/drawing_state.h"
#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "plot/plot_tables.h"
#include "plot/plot_undo.h"
#include "tables/table_events.h"
#include "tests/support/recording_plot_view.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// An array that was not allocated compares as an empty vector.
std::vector<Extended> Values(const ValueArray& a) {
  return a ? std::vector<Extended>(a->begin(), a->end()) : std::vector<Extended>{};
}

class HotWireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPlotTableEvents();
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
    // The axis box is 400 pixels wide and 300 high. Vertical pixels count downwards, so V0, the
    // bottom, is larger than VMax.
    WorkingPlot.H0 = 50;
    WorkingPlot.HMax = 450;
    WorkingPlot.V0 = 350;
    WorkingPlot.VMax = 50;
  }
  void TearDown() override { TableEventHandlers().Set(nullptr); }

  // A curve appended to the working copy's plot with n points (0, 0).
  static PlotInfoRec& AddCurve(int kind, int n) {
    // Walks to the null link at the end of the list, counting on the way, so PlotNo is the curve's
    // place from 1. The nodes are allocated one by one, so a reference returned earlier stays
    // valid when more curves are added.
    PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
    SmallInt number = 1;
    for (; *link; link = &(*link)->next) ++number;
    *link = new PlotInfoRec;
    PlotInfoRec& c = **link;
    c.PlotNo = number;
    c.TableNo = static_cast<SmallInt>(kind);
    c.PlotTableID = 1;
    c.NoTable = false;
    c.NPts = static_cast<SmallInt>(n);
    c.FirstRun = 1;
    c.LastRun = static_cast<SmallInt>(n);
    c.XYData[1] = std::vector<Extended>(n, 0);
    c.XYData[2] = std::vector<Extended>(n, 0);
    c.MaxV = {0, 1, 1};
    return c;
  }
  // A Parametric table of x = 1..rows and y = x^2 (row 0 unused).
  static TableForm& ParametricXY(int rows, PlotInfoRec* curve = nullptr) {
    // AxisVar gets the numbers of these variables, not column positions; the curve finds its
    // columns through them.
    const auto x = test::AddMainVariable("x");
    const auto y = test::AddMainVariable("y");
    TableForm& table = test::MakeParametricTable(rows, {(SmallInt)x, (SmallInt)y}, "Table 1");
    std::vector<Extended> xs, ys;
    for (int r = 1; r <= rows; ++r) {
      xs.push_back(r);
      ys.push_back(r * r);
    }
    test::EnterColumn(table, 1, xs);
    test::EnterColumn(table, 2, ys);
    if (curve) curve->AxisVar = {0, (SmallInt)x, (SmallInt)y};
    return table;
  }
  test::RecordingPlotView view;
};

TEST_F(HotWireTest, EmptyRowsAreSkippedAndLaterPointsKeepTheirValues) {
  PlotInfoRec& curve = AddCurve(ParametricKind, 10);
  curve.HotWire = true;
  (*curve.XYData[1])[9] = -7;
  TableForm& table = ParametricXY(10, &curve);
  // Rows count from 1 but points from 0. With row 4 empty, row 5 moves up to point 3, where y is
  // 25. Nine values then fill ten points, and the last keeps the -7 planted above.
  test::TableColumn(table, 2).Data[4] = UnsetValue;
  MPRFreshen(1);
  MakeUndo(UPlotText);
  const int repaints = view.repaints;
  DocumentSaved = true;

  CheckHotWire();
  EXPECT_EQ(Values(curve.XYData[1]), (std::vector<Extended>{1, 2, 3, 5, 6, 7, 8, 9, 10, -7}));
  EXPECT_EQ((*curve.XYData[2])[3], 25);
  EXPECT_EQ(WorkingPlot.UndoType, 0) << "the undo copies went";
  EXPECT_GT(view.repaints, repaints);
  EXPECT_TRUE(DocumentSaved) << "no axis was rescaled";
}

TEST_F(HotWireTest, ARunRangeStartingBeforeRowOneReadsFromRowOne) {
  PlotInfoRec& curve = AddCurve(ParametricKind, 3);
  curve.HotWire = true;
  // The 42s sit in the unused row 0 and would show up as the first point if the range were taken
  // as given.
  curve.FirstRun = 0;
  TableForm& table = ParametricXY(3, &curve);
  test::TableColumn(table, 1).Data[0] = 42;
  test::TableColumn(table, 2).Data[0] = 42;
  CheckHotWire();
  EXPECT_EQ(Values(curve.XYData[1]), (std::vector<Extended>{1, 2, 3}));
}

TEST_F(HotWireTest, AllRowsCurvesAreRebuiltWhenTheirCompleteRowsChange) {
  PlotInfoRec& curve = AddCurve(ParametricKind, 10);
  curve.HotWire = true;
  curve.PlotAllRowsinTable = true;
  // Both arrays have to grow with the points from 10 to 12: old entries keep their values and the
  // new ones are 0.
  curve.Uncertainty[2] = std::vector<Extended>(10, 0.5L);
  curve.MUncertainty[2] = std::vector<Extended>(10, 0.25L);
  ParametricXY(12, &curve);
  MPRFreshen(1);
  CheckHotWire();
  EXPECT_EQ(curve.NPts, 12);
  EXPECT_EQ(curve.LastRun, 12);
  EXPECT_EQ((*curve.XYData[2])[11], 144);
  EXPECT_EQ(Values(curve.Uncertainty[2]).size(), 12u);
  EXPECT_EQ((*curve.Uncertainty[2])[9], 0.5L);
  EXPECT_EQ((*curve.Uncertainty[2])[11], 0);
  EXPECT_EQ(Values(curve.MUncertainty[2]).size(), 12u);

  // One complete row left: the curve stays as it was.
  TableForm& table = *TableWindows[ParametricKind];
  // Emptying x alone is enough, as a row counts as complete only with both values. A single point
  // is too few, so the 12 old points stay.
  for (int r = 2; r <= 12; ++r) test::TableColumn(table, 1).Data[r] = UnsetValue;
  CheckHotWire();
  EXPECT_EQ(curve.NPts, 12);
  EXPECT_EQ((*curve.XYData[1])[11], 12);
}

TEST_F(HotWireTest, StringColumnsArraysNamesAndDeletedTables) {
  // A string column is plotted against the row number.
  PlotInfoRec& strings = AddCurve(ParametricKind, 3);
  strings.HotWire = true;
  strings.Style[1] = StrVar;
  ParametricXY(3, &strings);
  // An Arrays curve finds its column by name, case counting, and falls back
  // to the first Arrays table.
  TableNR[ArraysKind] = 3;
  TableNC[ArraysKind] = 2;
  TableForm& arrays = NewTable(ArraysKind);
  test::TableColumn(arrays, 1).Title = "a[i]";
  // The title has its units after a line break; just the part before it is matched with the axis
  // name "B[i]".
  test::TableColumn(arrays, 2).Title = "B[i]\r[m]";
  test::EnterColumn(arrays, 1, {10, 20, 30});
  test::EnterColumn(arrays, 2, {1, 2, 3});
  PlotInfoRec& onArrays = AddCurve(ArraysKind, 3);
  onArrays.HotWire = true;
  // The flag starts set so that the test can see it cleared once the table is found.
  onArrays.NoTable = true;
  onArrays.AxisName = {"", "a[i]", "B[i]"};
  PlotInfoRec& wrongCase = AddCurve(ArraysKind, 3);
  wrongCase.HotWire = true;
  wrongCase.AxisName = {"", "A[i]", "B[i]"};
  // A Lookup curve whose table went is not read again.
  TableForm& lookup = test::MakeLookupTable(3, 2, "L1");
  test::EnterColumn(lookup, 1, {4, 5, 6});
  test::EnterColumn(lookup, 2, {7, 8, 9});
  PlotInfoRec& onLookup = AddCurve(LookupKind, 3);
  onLookup.HotWire = true;
  onLookup.AxisVar = {0, 1, 2};
  MPRFreshen(1);
  CheckHotWire();
  EXPECT_EQ(Values(strings.XYData[1]), (std::vector<Extended>{1, 2, 3}));
  EXPECT_EQ(Values(onArrays.XYData[1]), (std::vector<Extended>{10, 20, 30}));
  EXPECT_FALSE(onArrays.NoTable);
  EXPECT_EQ(Values(wrongCase.XYData[1]), (std::vector<Extended>{0, 0, 0}));
  EXPECT_EQ(Values(onLookup.XYData[2]), (std::vector<Extended>{7, 8, 9}));

  // Once the table is gone the curve is flagged and keeps its points, including the -1 planted
  // below.
  lookup.DeleteSingleTable(1);
  (*onLookup.XYData[2])[0] = -1;
  CheckHotWire();
  EXPECT_TRUE(onLookup.NoTable);
  EXPECT_EQ((*onLookup.XYData[2])[0], -1);
}

TEST_F(HotWireTest, ErrorBarsComeFromTheColumnsUncertainties) {
  PlotInfoRec& curve = AddCurve(ParametricKind, 3);
  curve.HotWire = true;
  curve.DoUncertainty[2] = true;
  // The starting 9s differ from both results, so the first pass must fill in the column's
  // uncertainties and the second must overwrite them with zeros. DoUncertainty stays set, which
  // lets the bars come back when the table shows uncertainties again.
  curve.Uncertainty[2] = std::vector<Extended>(3, 9);
  TableForm& table = ParametricXY(3, &curve);
  TDataLink& y = test::TableColumn(table, 2);
  y.UncertaintyPos = 0;
  y.UncertData = {0, 0.1L, 0.2L, 0.3L};
  VariableRec& yVar = *MainBlock->Variable[y.VarNo];
  yVar.UncertaintyPos = 0;
  yVar.Uncertainty = 0.1L;
  MPRFreshen(1);
  for (const bool shown : {true, false}) {
    table.ShowUncertainty = shown;
    CheckHotWire();
    EXPECT_EQ(Values(curve.Uncertainty[2]),
              shown ? (std::vector<Extended>{0.1L, 0.2L, 0.3L}) : (std::vector<Extended>(3, 0)));
    EXPECT_TRUE(curve.DoUncertainty[2]);
  }
}

TEST_F(HotWireTest, AnIntegralCurveReadsItsRunAndTheTableReturnsToItsTab) {
  NewTableKind = IntegralKind;
  TableNR[IntegralKind] = 2;
  TableNC[IntegralKind] = 2;
  TableForm& table = *CreateTableWindow();
  TDataLink& t = *table.FirstDataLink;
  TDataLink& f = *t.Next;
  t.VarNo = 1;
  f.VarNo = 2;
  // Run index r holds y = 10r and 10r + 1, so the values tell which run was read. With FirstPRun
  // 2, run 3 is index 3 - 2 = 1 and gives 10 and 11.
  for (int run = 0; run < 4; ++run) {
    t.IntegralDataList.push_back({0, 0, 1});
    f.IntegralDataList.push_back({0, 10.0L * run, 10.0L * run + 1});
  }
  table.FirstPRun = 2;
  table.Tabs = {"Run 2", "Run 3", "Run 4", "Run 5"};
  // Leaves the table on its fourth tab, index 3, away from the run the curve needs. Reading the
  // curve must not leave another run's data in the columns.
  table.ShowTable(4);
  PlotInfoRec& curve = AddCurve(IntegralKind, 2);
  curve.HotWire = true;
  curve.PlotTableID = 3;
  curve.AxisVar = {0, 1, 2};
  MPRFreshen(1);
  CheckHotWire();
  EXPECT_EQ(Values(curve.XYData[2]), (std::vector<Extended>{10, 11})) << "tab index 1";
  EXPECT_EQ(table.TabIndex, 3);
  EXPECT_EQ(f.Data[1], 30);
}

TEST_F(HotWireTest, NothingChangesWhilePrintingOrReadingAModel) {
  PlotInfoRec& curve = AddCurve(ParametricKind, 3);
  curve.HotWire = true;
  ParametricXY(3, &curve);
  MPRFreshen(1);
  // Either flag alone has to stop the update, so they are raised one at a time.
  for (bool* flag : {&Printing, &ReadingModel}) {
    *flag = true;
    CheckHotWire();
    *flag = false;
    EXPECT_EQ(Values(curve.XYData[1]), (std::vector<Extended>(3, 0)));
  }
}

TEST_F(HotWireTest, AutomaticAxesTakeRoundedLimitsAndShareThem) {
  PlotInfoRec& first = AddCurve(LookupKind, 2);
  PlotInfoRec& second = AddCurve(LookupKind, 2);
  PlotInfoRec& right = AddCurve(LookupKind, 2);
  // YScale 2 puts this curve on the second y axis, which has no automatic scaling, so its limits
  // must stay as they are.
  right.YScale = 2;
  right.MinV[2] = -1;
  first.AxisVar = second.AxisVar = right.AxisVar = {0, 1, 2};
  TableForm& lookup = test::MakeLookupTable(2, 2, "L1");
  test::EnterColumn(lookup, 1, {1, 2});
  // The values 0.3 to 7.2 widen to the round limits 0 and 8, with 8 divisions of 1. The curves on
  // the axis then share the first one's limits, ticks, zero line and linear scale.
  test::EnterColumn(lookup, 2, {0.3L, 7.2L});
  first.HotWire = true;
  second.XYData[2] = std::vector<Extended>{1, 2};  // its own points count too
  first.ZeroLine[2] = 1;
  second.LogLinear[2] = 1;
  WorkingPlot.PlotWInfo.AutoAxisScaling[2] = true;
  MPRFreshen(1);
  DocumentSaved = true;
  CheckHotWire();
  EXPECT_EQ(first.MinV[2], 0);
  EXPECT_EQ(first.MaxV[2], 8);
  EXPECT_EQ(first.MajorTicks[2], 8);
  EXPECT_EQ(first.Interval[2], 1);
  EXPECT_EQ(first.Style[2], Auto);
  EXPECT_EQ(second.MaxV[2], 8);
  EXPECT_EQ(second.LogLinear[2], 0);
  EXPECT_EQ(second.ZeroLine[2], 1);
  EXPECT_EQ(second.MajorTicks[2], 8);
  EXPECT_EQ(second.Interval[2], 0) << "the interval is the first curve's only";
  EXPECT_EQ(right.MinV[2], -1) << "the right axis is not automatic";
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(Values(second.XYData[2]), (std::vector<Extended>{1, 2})) << "no hot wire";
}

TEST_F(HotWireTest, AnchoredAndIntegralItemsFollowTheirCurves) {
  // Table number 0 and no hot wire: the points are never read again, yet items tied to the curve
  // are still updated.
  PlotInfoRec& curve = AddCurve(0, 5);
  curve.XYData[1] = std::vector<Extended>{0, 1, 2, 3, 4};
  curve.XYData[2] = std::vector<Extended>{0, 50, 2, 3, 4};
  curve.MaxV = {0, 10, 100};
  auto& texts = *WorkingPlot.PlotTextList;
  for (const char* text : {"anchored", "Area= 3 [m^2]", "3 [m^2]"}) {
    texts.push_back(std::make_unique<PlotTextRec>());
    texts.back()->theText = text;
  }
  PlotTextRec& anchored = *texts[0];
  // PointNo counts from 1, so 2 means index 1, at x = 2 and y = 50 once x is changed below. On the
  // axes that is 50 + 400 * 0.2 = 130 and 350 - 300 * 0.5 = 200, and the item's corner lands 6
  // pixels right of it and 10 above.
  anchored.PointNo = 2;
  anchored.LegendPlotNo = -1;
  texts[1]->VarNo = texts[2]->VarNo = -1;
  (*curve.XYData[1])[1] = 2;
  CheckHotWire();
  EXPECT_EQ(anchored.theRect.Left, 136);
  EXPECT_EQ(anchored.theRect.Top, 190);
  EXPECT_EQ(anchored.theRect.Right, 999);
  EXPECT_EQ(anchored.theRect.Bottom, 999);
  WorkingPlot.PlotWInfo.ReverseScale[1] = true;
  anchored.PointNo = 99;  // beyond the curve: stays
  CheckHotWire();
  EXPECT_EQ(anchored.theRect.Left, 136);
  anchored.PointNo = 2;
  CheckHotWire();
  // On a reversed axis the point is measured from the right: 450 - 80 = 370, plus the same 6
  // pixels.
  EXPECT_EQ(anchored.theRect.Left, 376);

  *curve.XYData[1] = {0, 1, 2, 3, 4};
  *curve.XYData[2] = {0, 1, 2, 3, 4};
  CheckHotWire();
  // Just the number is replaced; the words before it and the bracketed units after it are kept.
  // The area under y = x from 0 to 4 is 8.
  EXPECT_EQ(texts[1]->theText, "Area= 8 [m^2]");
  EXPECT_EQ(texts[2]->theText, "8 [m^2]");

  WorkingPlot.PlotWInfo.ReverseScale[1] = false;
  (*curve.XYData[1])[1] = 1E6;
  anchored.PointOffsetX = 30000;
  CheckHotWire();
  EXPECT_EQ(anchored.theRect.Left, 32600) << "far off the plot: held at the edge, not wrapped";
}

TEST(IntegralTest, SimpsonThreeEighthsAndTrapezoidRules) {
  struct Case {
    std::vector<Extended> x, y;
    Extended integral;
  };
  // The third case tells the rules apart: x squared over 0 to 3 is exactly 9 by the three-eighths
  // rule, where trapezoids would give 9.5. Likewise the cubic gives 20.25 and not 20.8125. Falling
  // x makes the area negative, and a single point has area 0 and still counts as a success.
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 8},
      {{0, 1, 2, 4}, {0, 1, 2, 4}, 8},
      {{0, 1, 2, 3}, {0, 1, 4, 9}, 9},
      {{4, 3, 2, 1, 0}, {4, 3, 2, 1, 0}, -8},
      {{0, 0.5L, 1, 1.5L, 2, 2.5L, 3}, {0, 0.125L, 1, 3.375L, 8, 15.625L, 27}, 20.25L},
      {{3}, {1}, 0},
  };
  for (const Case& c : cases) {
    PlotInfoRec curve;
    curve.NPts = static_cast<SmallInt>(c.x.size());
    curve.XYData[1] = c.x;
    curve.XYData[2] = c.y;
    bool ok = false;
    EXPECT_NEAR((double)IntegralValue(curve, ok), (double)c.integral, 1E-12) << c.x.size();
    EXPECT_TRUE(ok);
  }
  // The y array is left out, so there is nothing to integrate and the text form gives a question
  // mark instead of a number.
  PlotInfoRec broken;
  broken.NPts = 3;
  broken.XYData[1] = std::vector<Extended>{0, 1, 2};
  EXPECT_EQ(Integral(broken), "?");
}

}  // namespace
}  // namespace zol
