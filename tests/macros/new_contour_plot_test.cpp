// NEWCONTOURPLOT run through RunMacro: a Lookup table of x and y on the 5 x 5
// lattice 0 .. 4 with z = x + y, and a solved Parametric table of A, B and C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "macros/plot_commands.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tables/table_store.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/plot_rectangle.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/xyz_plot_setup.h"

namespace zol {
namespace {

// The Lookup table "Data" of the lattice, made by macro commands.
const char* const LatticeMacro =
    "NEWLOOK 'Data' ROWS 25 COLS 3\n"
    "LOOKUPCOLINFO 'Data' 1 x\n"
    "LOOKUPCOLINFO 'Data' 2 y\n"
    "LOOKUPCOLINFO 'Data' 3 z\n"
    "R = 0\n"
    "REPEAT\n"
    "R = R + 1\n"
    "I = TRUNC((R - 1) / 5)\n"
    "LOOKUP['Data', R, 1] = I\n"
    "J = R - 1 - 5 * I\n"
    "LOOKUP['Data', R, 2] = J\n"
    "K = I + J\n"
    "LOOKUP['Data', R, 3] = K\n"
    "UNTIL R >= 25\n";

// Macro lines build the tables, NEWCONTOURPLOT turns them into entries of the global PlotList, and
// the tests read the linked curves of those plots. Before each test a model with B = 2*A and C = A
// + B is opened and solved over 25 rows, which gives the Parametric table its values; tests that
// need the Lookup table call Lattice first. Plots pile up in PlotList within a test, so the plot
// numbers follow the order of the commands. One test drives the set-up form and replays the line
// it records, and another sends a plot through a saved file.
class NewContourPlot : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseTestPlotRectangle();
    CurrentFolder = folder.Text();
    folder.Write("model.txt", "B = 2*A\r\nC = A + B\r\n");
    Run("OPEN model.txt\nNEWTABLE 'Table 1' 25 A B C\nALTERVAL 'Table 1' A FIRST 1 LAST 25\n"
        "SOLVETABLE 'Table 1'");
    ASSERT_EQ(ErrorState, 0) << Error();
  }
  test::MacroRun Run(const std::string& text) { return test::RunMacroText(folder, text); }
  void Lattice() {
    Run(LatticeMacro);
    // A failed ASSERT in a helper returns from the helper alone; the calling test would go on
    // without its table.
    ASSERT_EQ(ErrorState, 0) << Error();
  }
  static std::string Error() { return test::PendingErrorText(); }
  // Plots are counted from 1 and the number is not checked, so callers first assert the size of
  // PlotList. The result is the head of a list linked by next.
  static const PlotInfoRec* FirstCurve(int plot) {
    return PlotList[static_cast<std::size_t>(plot) - 1]->PlotWInfo.FirstPlotInfo;
  }
  test::TempFolder folder;
  test::RecordingPlotView view;
};

TEST_F(NewContourPlot, MakesPlotsFromTablesAndBlocks) {
  Lattice();
  // A Parametric table as a block of cells.
  Run("NEWCONTOURPLOT TABLE PAR1 X A Y B");
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(PlotList.size(), 1u);
  const PlotInfoRec* block = FirstCurve(1);
  EXPECT_EQ(block->PlotType, PlotTypeInd::ContourPlot);
  // With no Z column there is no contour variable, which is marked by -99; the next plot names Z
  // and must not have it.
  EXPECT_EQ(block->ContourVarNo, -99);

  // Every row, whatever runs the table last solved.
  FirstRun = 3;
  LastRun = 5;
  Run("NEWCONTOURPLOT TABLE PAR1 X A Y B Z C");
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(PlotList.size(), 2u);
  EXPECT_EQ(FirstCurve(2)->AxisName[1], "A");
  // Rows 1 to 25 are used although the globals were just set to 3 and 5.
  EXPECT_EQ(FirstCurve(2)->FirstRun, 1);
  EXPECT_EQ(FirstCurve(2)->LastRun, 25);
  EXPECT_NE(FirstCurve(2)->ContourVarNo, -99);

  Run("NEWCONTOURPLOT NAME 'Map' TABLE LOOK1 X x Y y Z z TYPE GRADIENT LEGEND NO RESOLUTION 101");
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(PlotList.size(), 3u);
  EXPECT_EQ(PlotList[2]->UserCaption, "Map");
  const PlotInfoRec& bands = *FirstCurve(3);
  // TYPE GRADIENT gives a banded plot.
  EXPECT_EQ(bands.PlotType, PlotTypeInd::BandedPlot);
  EXPECT_EQ((*bands.XYData[1])[0], 100);
  EXPECT_EQ((*bands.XYData[2])[11], 5);
  EXPECT_FALSE(PlotList[2]->PlotWInfo.BandedLegend);
  // The resolution is kept in a global, not in the plot, so it outlives the command.
  EXPECT_EQ(ContourResolution, 101);
}

TEST_F(NewContourPlot, Failures) {
  struct Case {
    const char* command;
    const char* error;
  };
  // Without a Lookup table first.
  const Case before[] = {
      {"NEWCONTOURPLOT TABLE LOOK1 X x Y y Z z",
       "Can not plot because Lookup table does not exist."},
  };
  for (const Case& c : before) {
    SCOPED_TRACE(c.command);
    // Must run before Lattice, since the message depends on there being no Lookup table.
    Run(c.command);
    EXPECT_EQ(Error(), c.error);
  }
  Lattice();
  // The interval case divides a range of 1 by 0.0001, which would be 10000 steps; the limit of
  // 0.001001 allows about 999.
  const Case cases[] = {
      {"NEWCONTOURPLOT TABLE LOOK1 X x",
       "The NEWCONTOURPLOT command requires both an X and a Y column."},
      {"NEWCONTOURPLOT TABLE LOOK2 X x Y y Z z", "Table LOOK2 was not found."},
      {"NEWCONTOURPLOT TABLE LOOK1 X q Y y Z z", "q is not in the Lookup table."},
      {"NEWCONTOURPLOT TABLE PAR1 X Q Y B", "Q is not in the Parametric table."},
      {"NEWCONTOURPLOT TABLE LOOK1 X x Y y Z z ZMIN 0 ZMAX 1 ZINT 0.0001",
       "The interval is too small.  For the specified range, the lower limit for the interval is "
       "0.001001."},
      {"NEWCONTOURPLOT TABLE LOOK1 X x Y y Z z XMIN abc", "Illegal XMIN=abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const test::MacroRun run = Run(c.command);
    EXPECT_EQ(Error(), c.error);
    // No plot was made before this loop, so a single failed command that left one behind would
    // show here.
    EXPECT_TRUE(PlotList.empty());
  }
  // The log names the faulty axis, in addition to the error text checked above for the same
  // mistake.
  const test::MacroRun run = Run("NEWCONTOURPLOT TABLE LOOK1 X q Y y Z z");
  bool logged = false;
  for (const std::string& line : run.log)
    logged = logged || line == "error in X variable for contour = q";
  EXPECT_TRUE(logged);
}

TEST_F(NewContourPlot, ARecordedLineReplaysTheSamePlot) {
  Lattice();
  std::string line;
  {
    test::RecordedMacroLines recorded;
    MacroRecording = true;
    ContourSetupForm form;
    form.FormActivate();
    // The Lookup window: the set-up starts on the Parametric table.
    for (int i = 0; i < form.WhichTableBox.Count(); ++i)
      if (form.WhichTableKinds[static_cast<std::size_t>(i)] == LookupKind)
        form.WhichTableBox.ItemIndex = i;
    // The selection was set from code, so the handler is called by hand to make the form load the
    // Lookup columns.
    form.WhichTableBoxChange();
    // The largest y in the table is 4, so 5 is a limit the recorded line has to carry for the
    // replay to match.
    form.MaxYV.Text = "5";
    form.EditChanged(2, 1);
    form.OKBtnClick();
    MacroRecording = false;
    ASSERT_EQ(form.ModalResult, ContourSetupForm::Result::OK);
    ASSERT_EQ(recorded.lines.size(), 1u);
    // Copied out because recorded ends with this block, before the line is replayed.
    line = recorded.lines[0];
  }
  EXPECT_EQ(line.substr(0, 45), "NEWCONTOURPLOT  TABLE=LOOK1  X=x  Y=y  Z=z  T");
  // Plot 1 came from the form's OK button, and this run adds plot 2 beside it for comparison.
  Run(line);
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(PlotList.size(), 2u);
  const PlotInfoRec* a = FirstCurve(1);
  const PlotInfoRec* b = FirstCurve(2);
  int curves = 0;
  for (; a && b; a = a->next, b = b->next, ++curves) {
    ASSERT_EQ(a->NPts, b->NPts);
    for (int axis = 1; axis <= 2; ++axis)
      for (int k = 0; k < a->NPts; ++k)
        ASSERT_NEAR((*a->XYData[axis])[k], (*b->XYData[axis])[k], 1E-12);
  }
  // The loop stops when either list ends. Both pointers are null only if the plots have the same
  // number of curves.
  EXPECT_EQ(a, b);
  // Guards against a comparison that passed because there was next to nothing to compare.
  EXPECT_GT(curves, 3);
}

TEST_F(NewContourPlot, SavedIsolinesFollowThePlane) {
  Lattice();
  // Saving, clearing and reopening means the curves checked below are those read from the file.
  Run("NEWCONTOURPLOT TABLE LOOK1 X x Y y Z z ZMIN 1 ZMAX 7 ZINT 1\nSAVE contour.zol\nNEW\n"
      "OPEN contour.zol");
  ASSERT_EQ(ErrorState, 0) << Error();
  ASSERT_EQ(PlotList.size(), 1u);
  // Curve numbers start at 2 here, and curve k lies on x + y = k - 1: number 2 on level 1, up to
  // number 8 on level 7. The points may be off by 0.15.
  int k = 2;
  for (const PlotInfoRec* c = FirstCurve(1); c; c = c->next, ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(c->PlotNo, k);
    for (int p = 0; p < c->NPts; ++p)
      EXPECT_NEAR((*c->XYData[1])[p] + (*c->XYData[2])[p], k - 1, 0.15);
  }
  // Seven levels take k from 2 to 9, so a missing or extra isoline shows here.
  EXPECT_EQ(k, 9);
}

}  // namespace
}  // namespace zol
