// A curve that follows a Parametric table through a macro's SOLVETABLE, and
// the Modify Axis dialog driven as the macro command MODIFYAXIS drives it,
// all without a view.
#include <gtest/gtest.h>

#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "plot/plot_tables.h"
#include "tables/table_events.h"
#include "tables/table_store.h"
#include "tests/macros/macro_test_support.h"
#include "windows/plot/modify_axis_dialog.h"

namespace zol {
namespace {

// Solving the table changes its cells, the table events pass this on to the plot, and the curve
// reads its points again before its axis is scaled anew.
TEST(HotWireMacro, SolveTableReadsTheCurveAgainAndTheAxisFollows) {
  MacroRunning = true;
  // Must come before the table is solved, or no event would reach the curve. The handlers are
  // global and are taken out on the last line.
  InstallPlotTableEvents();
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  folder.Write("model.txt", "y = x^2\r\n");
  test::RunMacroText(folder,
                     "OPEN model.txt\nNEWTABLE 'T1' 10 x y\nALTERVAL 'T1' x FIRST 1 LAST 10");
  ASSERT_EQ(ErrorState, 0);

  CreateMPRPtr();
  PlotTabIndex = 0;
  PlotTabControlChange();
  auto* curve = new PlotInfoRec;
  WorkingPlot.PlotWInfo.FirstPlotInfo = curve;
  curve->TableNo = ParametricKind;
  curve->PlotTableID = 1;
  curve->NoTable = false;
  // Entry 0 is a filler: axis 1 is x and axis 2 is y.
  curve->AxisVar = {0, (SmallInt)FindVariable("x"), (SmallInt)FindVariable("y")};
  curve->HotWire = true;
  curve->FirstRun = 1;
  curve->LastRun = curve->NPts = 10;
  // The points start as zeros, so the values checked later can only have come from the table.
  curve->XYData[1] = std::vector<Extended>(10, 0);
  curve->XYData[2] = std::vector<Extended>(10, 0);
  curve->MaxV = {0, 1, 1};
  WorkingPlot.PlotWInfo.AutoAxisScaling[2] = true;
  MPRFreshen(1);

  test::RunMacroText(folder, "SOLVETABLE");
  ASSERT_EQ(ErrorState, 0);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ((*curve->XYData[1])[k - 1], k);
    EXPECT_NEAR((double)(*curve->XYData[2])[k - 1], k * k, 1E-12);
  }
  EXPECT_EQ(curve->MinV[2], 0);
  // The largest y is 10^2, and the axis from 0 to 100 is divided into 5 steps of 20.
  EXPECT_EQ(curve->MaxV[2], 100);
  EXPECT_EQ(curve->MajorTicks[2], 5);
  EXPECT_EQ(curve->Interval[2], 20);
  EXPECT_EQ(PlotList[0]->PlotWInfo.FirstPlotInfo, curve) << "stored in the plot";

  ModifyAxisForm form;
  // Axis 1 is the x axis; the y axis was the one scaled automatically above.
  form.AxisNo = 1;
  form.FormActivate();
  ModifyAxisForm::TypeText(form.MinVE, "0");
  ModifyAxisForm::TypeText(form.MaxVE, "20");
  ModifyAxisForm::TypeText(form.IntervalV, "5");
  form.TakeAutoScalingFromPlot();
  form.OKBtnClick();
  EXPECT_EQ(form.ModalResult, ModifyAxisForm::Result::OK);
  // The typed limits 0 and 20 with a step of 5 give 20 / 5 = 4 ticks, stored in the curve once OK
  // is clicked.
  EXPECT_EQ(curve->Interval[1], 5);
  EXPECT_EQ(curve->MajorTicks[1], 4);
  EXPECT_EQ(curve->MaxV[1], 20);
  TableEventHandlers().Set(nullptr);
}

}  // namespace
}  // namespace zol
