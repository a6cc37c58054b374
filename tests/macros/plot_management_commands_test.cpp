// The macro commands that rename, duplicate, delete, annotate and resize
// plots, run through RunMacro on two plots built in memory.
#include "macros/plot_management_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/font_numbers.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/plot_window.h"
#include "plot/plot_list.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/plot_rectangle.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/modify_axis_dialog.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

// Each test starts from the same two plots, and the tests with case tables call DisposeAll and
// SetUp again by hand to get back to them. A command can reach a plot in two places: its record in
// PlotList and WorkingPlot, the copy of the plot shown. Many checks therefore name which of the
// two they read.
class PlotManagementCommands : public ::testing::Test {
 protected:
  // Two plots with the rectangle (50, 50, 450, 350); the first has a curve,
  // a text at (150, 200) and a box, and is shown.
  void SetUp() override {
    MacroRunning = true;
    test::UseTestPlotRectangle();
    MultiplePlotRec& first = *CreateMPRPtr();
    auto* curve = new PlotInfoRec;
    // The point data and axis arrays are indexed by axis, 1 for X and 2 for Y, which is why
    // AxisName has an empty entry in front. The two points are (1, 1) and (2, 4).
    curve->NPts = 2;
    curve->XYData[1] = std::vector<Extended>{1, 2};
    curve->XYData[2] = std::vector<Extended>{1, 4};
    curve->AxisName = {"", "x", "y"};
    curve->PlotNo = 1;
    first.PlotWInfo.FirstPlotInfo = curve;
    first.PlotTextList.push_back(std::make_unique<PlotTextRec>());
    first.PlotTextList.back()->theText = "label";
    first.PlotTextList.back()->theRect = {150, 200, 190, 216};
    first.PlotTextList.back()->SizeNo = 12;
    first.PlotObjectList.push_back(std::make_unique<PlotObjectRec>());
    first.PlotObjectList.back()->ObjectType = PlotObjecttype::PBox;
    // The box fills the lower right quarter of the 400 by 300 rectangle, and the text starts a
    // quarter across and half way down. The resize test computes its expected places from these
    // fractions.
    first.PlotObjectList.back()->theRect = {250, 200, 450, 350};
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
  }
  test::MacroRun Run(const std::string& text) {
    CurrentFolder = folder.Text();
    return test::RunMacroText(folder, text);
  }
  // The log lines between the start line and the blank line before the stop.
  Lines Body(const std::string& text) {
    // Drops one trailing blank line, so that a test can compare the whole log of its macro, or
    // take back() as the last line a command logged.
    Lines body = Run(text).Body();
    if (!body.empty() && body.back().empty()) body.pop_back();
    return body;
  }
  static Lines Captions() {
    Lines captions;
    for (const auto& plot : PlotList) captions.push_back(plot->UserCaption);
    return captions;
  }
  static std::string Error() { return test::PendingErrorText(); }
  // Takes the plot number as macros write it, counted from 1, and needs a plot of that number to
  // exist. Numbers are places in PlotList, so deleting a plot moves the later ones down by one.
  static MultiplePlotRec& Plot(int n) { return *PlotList[static_cast<std::size_t>(n) - 1]; }

  test::TempFolder folder;
  test::RecordingPlotView view;
  test::RecordingDiagramButtons diagram;
};

TEST_F(PlotManagementCommands, RenamePlot) {
  EXPECT_EQ(Body("RENAMEPLOT 1 'New'"), Lines({"RENAMEPLOT 1 'New'"}));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Captions(), Lines({"New", "Plot 2"}));
  EXPECT_EQ(view.caption, "New") << "the plot shown";

  // The plot is addressed by the name the first line gave it, which shows that a renamed plot is
  // found under its new caption.
  Run("RENAMEPLOT 'New' ''");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Captions(), Lines({"New", "Plot 2"})) << "an empty name changes nothing";

  Run("S$ = 'Second'\nRENAMEPLOT 2 S$");
  EXPECT_EQ(Captions(), Lines({"New", "Second"}));

  Run("RENAMEPLOT 9 'x'");
  EXPECT_EQ(ErrorState, ErrNotFound);
  EXPECT_EQ(Error(), "Plot 9 was not found.");
  EXPECT_EQ(Captions(), Lines({"New", "Second"}));
}

TEST_F(PlotManagementCommands, DuplicatePlotCopiesThePlotAsShown) {
  // A change made while Plot 1 is shown, not yet stored into its record.
  WorkingPlot.PlotWInfo.GridLineColorNo = 5;
  // The plot is found although the case differs from its caption "Plot 1", and the log keeps the
  // name as typed. The colour 5 set above must reach the copy, so the command has to take the
  // state of the shown plot and not just the stored record.
  EXPECT_EQ(Body("DUPLICATEPLOT 'plot 1' 'Copy'"), Lines({"DUPLICATEPLOT 'plot 1' 'Copy'"}));
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(Captions(), Lines({"Plot 1", "Plot 2", "Copy"}));
  EXPECT_EQ(CurrentPlotNo, 3);
  // The new plot becomes the one shown, and WorkingPlot must point back to the new record, or
  // later changes would be stored into the plot it was copied from.
  EXPECT_EQ(WorkingPlot.Source, &Plot(3));
  EXPECT_EQ(Plot(3).PlotWInfo.GridLineColorNo, 5);
  ASSERT_EQ(Plot(3).PlotTextList.size(), 1u);
  EXPECT_EQ(Plot(3).PlotObjectList.size(), 1u);

  // Deleting the source tests that the copy is deep: the curves hang on a plain pointer, so a
  // shared curve would go with Plot 1. The copy moves from number 3 to number 2, hence Plot(2)
  // below.
  Run("DELETEPLOT 1");
  ASSERT_EQ(Captions(), Lines({"Plot 2", "Copy"}));
  const PlotInfoRec* curve = Plot(2).PlotWInfo.FirstPlotInfo;
  ASSERT_NE(curve, nullptr) << "the copy keeps its own curve";
  EXPECT_EQ((*curve->XYData[2])[1], 4);
  EXPECT_EQ(Plot(2).PlotTextList[0]->theText, "label");

  Run("DUPLICATEPLOT NAME 'Copy'");
  EXPECT_EQ(Captions(), Lines({"Plot 2", "Copy", "Copy (copy)"})) << "without a new name";

  Run("DUPLICATEPLOT 'nosuch' 'x'");
  EXPECT_EQ(Error(), "Plot nosuch was not found.");
  EXPECT_EQ(PlotList.size(), 3u);
}

TEST_F(PlotManagementCommands, DeletePlot) {
  // After the deletion the old plot 2 is number 1, so its button must be renumbered too. The
  // expected list {1} is that button, not the one which belonged to the deleted plot.
  diagram.buttons = {{true, 1}, {false, 0}, {true, 2}};
  // The second line still runs after the first finds no plot. Unlike RENAMEPLOT and DUPLICATEPLOT,
  // the log shows the name in capitals.
  EXPECT_EQ(Body("DELETEPLOT 'NOSUCH'\nDELETEPLOT 'Plot 1'"),
            Lines({"DELETEPLOT 'NOSUCH' failed.  Plot not found", "DELETEPLOT 'PLOT 1'"}));
  EXPECT_EQ(ErrorState, 0) << "a missing plot is no error";
  EXPECT_EQ(Captions(), Lines({"Plot 2"}));
  EXPECT_EQ(diagram.PlotNumbers(), std::vector<std::int32_t>({1})) << "button of plot 1 gone";

  // The remaining plot still has the caption "Plot 2" but is number 1 by now. The word NAME is
  // accepted before a number and left out of the log.
  EXPECT_EQ(Body("DELETEPLOT NAME 1"), Lines({"DELETEPLOT 1"}));
  EXPECT_TRUE(PlotList.empty());
}

// The two numbers are fractions of the plot rectangle, measured from its lower left corner, while
// pixels count downward. The top is then raised by the text size. At 0.5 and 0.9 with size 14,
// left is 50 + 200 = 250 and top is 350 - 270 - 14 = 66.
TEST_F(PlotManagementCommands, AddPlotText) {
  struct Case {
    const char* line;
    SmallInt left, top, size, style, color;
  };
  // Without a size the text gets 16, so the second case has its top at 350 - 16 = 334. Positions
  // too large for a SmallInt stop at 32767; a height of -1E30 lies far below the rectangle and so
  // also ends at the positive limit. The last case takes its size from a macro variable.
  const Case cases[] = {
      // 350 + round(-300 * 0.9) - 14
      {"ADDPLOTTEXT 1 0.5 0.9 'Max' 14 BOLD RED", 250, 66, 14, 1, 2},
      {"ADDPLOTTEXT 2 0 0 'Max'", 50, 334, 16, 0, 0},
      {"ADDPLOTTEXT 2 1E30 -1E30 'Max'", 32767, 32767, 16, 0, 0},
      {"N = 10\nADDPLOTTEXT 'Plot 2' 1 1 'Max' N ITALIC 'Navy'", 450, 40, 10, 2, 12},
  };
  for (const Case& c : cases) {
    DisposeAll();
    SetUp();
    // Only the last log line is compared, because the fourth case has an assignment in front of
    // the command. The command logs its bare name without its arguments.
    EXPECT_EQ(Body(c.line).back(), "ADDPLOTTEXT") << c.line;
    ASSERT_EQ(ErrorState, 0) << c.line;
    // Reading the text through WorkingPlot also shows that the command brings the named plot up:
    // in the cases for plot 2, Plot 1 was the one shown before the line ran.
    const PlotTextRec& t = *WorkingPlot.PlotTextList->back();
    EXPECT_EQ(t.theText, "Max");
    EXPECT_EQ(t.theRect.Left, c.left) << c.line;
    EXPECT_EQ(t.theRect.Top, c.top) << c.line;
    EXPECT_EQ(t.theRect.Right, 999);
    EXPECT_EQ(t.theRect.Bottom, 999);
    EXPECT_EQ(t.SizeNo, c.size) << c.line;
    EXPECT_EQ(t.StyleNo, c.style) << c.line;
    EXPECT_EQ(t.ColorNo, c.color) << c.line;
    EXPECT_EQ(t.FontNo, 0);
    EXPECT_FALSE(t.Opaque);
  }

  DisposeAll();
  SetUp();
  // A position that is not a number makes the command do nothing, so the list still holds just the
  // label from SetUp. A plot number that does not exist is reported, as the next line shows.
  Run("ADDPLOTTEXT 1 x 0.5 'a'");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(Plot(1).PlotTextList.size(), 1u) << "no text, no error";
  Run("ADDPLOTTEXT 4 0.5 0.5 'a'");
  EXPECT_EQ(Error(), "Plot Window 4 does not currently exist.");
}

TEST_F(PlotManagementCommands, ModifyPlotSizeAndGridColor) {
  struct Case {
    const char* line;
    SmallInt right, bottom, gridColor;
  };
  // The rectangle's left and top are 50; without a display 96 dots per inch.
  const Case cases[] = {
      {"MODIFYPLOT NAME 'Plot 1' WIDTH 6 IN HEIGHT 4 IN", 50 + 576, 50 + 384, 0},
      {"MODIFYPLOT NAME 1 WIDTH 15 CM HEIGHT 10 CM", 50 + 567, 50 + 378, 0},
      {"MODIFYPLOT NAME 1 WIDTH 5 IN", 50 + 480, 350, 0},
      {"modifyplot name 1 gridcolor navy", 450, 350, 12},
      {"MODIFYPLOT NAME 1 GRIDCOLOR WHITE", 450, 350, 0},
      {"MODIFYPLOT SIZE HEIGHT 1.3 CM", 450, 50 + 49, 0},
  };
  for (const Case& c : cases) {
    DisposeAll();
    SetUp();
    // Sets a known grid colour for the cases that name none. It is changed in the shown copy, so
    // MPRFreshen has to store it in record 1 before the command runs.
    WorkingPlot.PlotWInfo.GridLineColorNo = 0;
    MPRFreshen(1);
    EXPECT_EQ(Body(c.line).back(), UpperCase(c.line)) << c.line;
    ASSERT_EQ(ErrorState, 0) << c.line;
    const MultiplePlotRec& p = Plot(1);
    EXPECT_EQ(p.PlotWInfo.PlotClipRect.Right, c.right) << c.line;
    EXPECT_EQ(p.PlotWInfo.PlotClipRect.Bottom, c.bottom) << c.line;
    // The axis limits in pixels must follow the clip rectangle. V0 is the bottom edge and VMax the
    // top one, since pixels count downward.
    EXPECT_EQ(p.HMax, c.right);
    EXPECT_EQ(p.V0, c.bottom);
    EXPECT_EQ(p.H0, 50);
    EXPECT_EQ(p.VMax, 50);
    EXPECT_EQ(p.PlotWInfo.GridLineColorNo, c.gridColor) << c.line;
  }

  // The text and the box keep their places relative to the rectangle.
  DisposeAll();
  SetUp();
  Run("MODIFYPLOT NAME 1 WIDTH 8 IN HEIGHT 6 IN");  // (50, 50, 818, 626)
  const MultiplePlotRec& p = Plot(1);
  // The text stood a quarter across and half way down, so it moves to 50 + 192 = 242 and 50 + 288
  // = 338. Its right edge stays 999 and is not scaled, whereas the box has all its edges moved.
  EXPECT_EQ(p.PlotTextList[0]->theRect.Left, 50 + 768 / 4);
  EXPECT_EQ(p.PlotTextList[0]->theRect.Top, 50 + 576 / 2);
  EXPECT_EQ(p.PlotTextList[0]->theRect.Right, 999);
  const SmallRect box = p.PlotObjectList[0]->theRect;
  EXPECT_EQ(box.Left, 50 + 768 / 2);
  EXPECT_EQ(box.Bottom, 626);
  EXPECT_EQ(box.Right, 818);
}

TEST_F(PlotManagementCommands, ModifyPlotScalesByThePlotWindowsFactors) {
  // Physical inches of the screen twice the logical ones across, half down.
  struct ScaledPlotWindow : PlotWindow {
    ScaledPlotWindow() { SetWindow<PlotWindow>(this); }
    ~ScaledPlotWindow() override { SetWindow<PlotWindow>(nullptr); }
    Extended FudgeH() override { return 2; }
    Extended FudgeV() override { return 0.5L; }
  } scaled;
  // The factors multiply the dots: 3 inches across give 3 * 96 * 2 = 576, and 4 inches down give 4
  // * 96 * 0.5 = 192.
  Run("MODIFYPLOT NAME 1 WIDTH 3 IN HEIGHT 4 IN");
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(Plot(1).PlotWInfo.PlotClipRect.Right, 50 + 576);
  EXPECT_EQ(Plot(1).PlotWInfo.PlotClipRect.Bottom, 50 + 192);
}

TEST_F(PlotManagementCommands, ModifyPlotFailuresChangeNothing) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The first case has a valid colour before the bad width, so nothing may be applied until the
  // whole line is accepted. A height of 1.2 cm is refused although 1.3 cm passes in the size test,
  // which puts the lower limit between the two.
  const Case cases[] = {
      {"MODIFYPLOT NAME 1 GRIDCOLOR NAVY WIDTH 0.3 IN", "Unrecognized Width 0.3"},
      {"MODIFYPLOT NAME 1 WIDTH abc IN", "Unrecognized Width abc"},
      {"MODIFYPLOT NAME 1 HEIGHT 1.2 CM", "Unrecognized Height 1.2"},
      {"MODIFYPLOT NAME 1 HEIGHT 1E30 IN", "Unrecognized Height 1E30"},
      {"MODIFYPLOT NAME 5", "PLOT 5 is not defined"},
  };
  for (const Case& c : cases) {
    // The plots are not rebuilt between cases: each line must leave them as they were, so a change
    // that slipped through would also show in the cases after it.
    Run(c.line);
    EXPECT_EQ(ErrorState, ErrPreparedText) << c.line;
    EXPECT_EQ(ErrorMessageText, c.error) << c.line;
    EXPECT_EQ(Plot(1).PlotWInfo.PlotClipRect.Right, 450) << c.line;
    EXPECT_EQ(Plot(1).PlotWInfo.GridLineColorNo, FormatInfo.GridLineColorNo) << c.line;
  }
}

// Plot 1's curve on the axes X 0 .. 10 and Y 0 .. 10, with a second curve
// on the right axis (Y 0 .. 50) when asked; plot 2 gets a curve too.
void GiveAxes(bool rightAxis) {
  auto axes = [](PlotInfoRec& c, Extended yMax) {
    c.MinV = {0, 0, 0};
    c.MaxV = {10, 10, yMax};
    c.MajorTicks = {5, 5, 5};
    c.Style = {FixedDecimal, FixedDecimal, FixedDecimal};
  };
  axes(*WorkingPlot.PlotWInfo.FirstPlotInfo, 10);
  if (rightAxis) {
    auto* right = new PlotInfoRec;
    axes(*right, 50);
    // A YScale of 2 puts the curve on the right axis, which macros call Y2. Its limits are still
    // kept under index 2, in its own curve record.
    right->YScale = 2;
    WorkingPlot.PlotWInfo.FirstPlotInfo->next = right;
  }
  WorkingPlot.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
  MPRFreshen(1);
  // Plot 2 is not shown, so its record is filled directly, with no shown copy to store.
  MultiplePlotRec& second = *PlotList[1];
  second.PlotWInfo.FirstPlotInfo = new PlotInfoRec;
  axes(*second.PlotWInfo.FirstPlotInfo, 10);
  second.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
}

TEST_F(PlotManagementCommands, ModifyAxisFillsTheHiddenDialog) {
  struct Case {
    const char* line;
    int plot, curve, axis;  // the curve (1 or 2) and axis (1 X, 2 Y) to check
    Extended min, max, interval;
    std::uint8_t logLinear;
    bool grids;
    std::uint8_t style;
    SmallInt digits;
  };
  // Format F2 means fixed decimals with 2 digits, and E means floating notation. Keywords may be
  // in either case and may be followed by a space or an equals sign. The third case names plot 2
  // while Plot 1 is shown, so the command has to switch plots first.
  const Case cases[] = {
      // A log axis starts above 0; it has no interval of its own.
      {"MODIFYAXIS Y MIN 0 MAX 100 INT 20 LOG GRIDS ON", 1, 1, 2, 0.001L, 100, 0, 1, true, Auto, 0},
      {"MODIFYAXIS Y MIN -5 MAX 15 INT 4", 1, 1, 2, -5, 15, 4, 0, false, FixedDecimal, 0},
      {"modifyaxis x plot 2 format f2", 2, 1, 1, 0, 10, 2, 0, false, FixedDecimal, 2},
      {"MODIFYAXIS X FORMAT E", 1, 1, 1, 0, 10, 2, 0, false, FloatDecimal, 0},
      {"MODIFYAXIS Y2 NAME 'Plot 1' MAX=80 INT=20", 1, 2, 2, 0, 80, 20, 0, false, FixedDecimal, 0},
  };
  for (const Case& c : cases) {
    DisposeAll();
    SetUp();
    GiveAxes(true);
    EXPECT_EQ(Body(c.line), Lines({UpperCase(c.line)})) << c.line;
    ASSERT_EQ(ErrorState, 0) << c.line << ": " << ErrorMessageText;
    EXPECT_EQ(CurrentPlotNo, c.plot) << "the plot changed is shown";
    const PlotInfoRec* curve = Plot(c.plot).PlotWInfo.FirstPlotInfo;
    if (c.curve == 2) curve = curve->next;
    const int a = c.axis;
    EXPECT_EQ(curve->MinV[a], c.min) << c.line;
    EXPECT_EQ(curve->MaxV[a], c.max) << c.line;
    EXPECT_EQ(curve->Interval[a], c.interval) << c.line;
    EXPECT_EQ(curve->LogLinear[a], c.logLinear) << c.line;
    EXPECT_EQ(curve->GridLines[a], c.grids) << c.line;
    EXPECT_EQ(curve->Style[a], c.style) << c.line;
    EXPECT_EQ(curve->PlotDigits[a], c.digits) << c.line;
  }
  EXPECT_EQ(Plot(1).PlotWInfo.FirstPlotInfo->MaxV[2], 10) << "the left axis stays";

  DisposeAll();
  SetUp();
  GiveAxes(false);
  // Both lines change the same plot, the first only the font of X and the second only the scaling
  // of Y, so the checks can tell whether a setting leaks to the other axis.
  Run("MODIFYAXIS X STYLE BOLDITALIC SIZE 14 COLOR NAVY\nMODIFYAXIS Y AUTOSCALE");
  ASSERT_EQ(ErrorState, 0) << ErrorMessageText;
  const PlotWInfoRec& info = Plot(1).PlotWInfo;
  EXPECT_EQ(info.AxisStyleNo[1], PackTextStyle({true, true, false}));
  EXPECT_EQ(info.AxisSizeNo[1], 14);
  EXPECT_EQ(info.AxisColorNo[1], 12);
  EXPECT_EQ(info.AxisStyleNo[2], 0) << "the other axis keeps its font";
  EXPECT_TRUE(info.AutoAxisScaling[2]);
  EXPECT_FALSE(info.AutoAxisScaling[1]);
}

TEST_F(PlotManagementCommands, ModifyAxisFailuresChangeNothing) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"MODIFYAXIS Z", "Unrecognized AXIS=Z"},
      {"MODIFYAXIS X MIN abc", "Illegal MIN=abc"},
      {"MODIFYAXIS Y MAX 50 INT x", "Illegal INT=x"},
      {"MODIFYAXIS X MIN 5 PLOT 9", "PLOT 9 is not defined."},
      {"MODIFYAXIS X NAME 'nosuch'", "Plot 'nosuch' was not found."},
      {"MODIFYAXIS Y2 MIN 1", "Plot 1 has no Y2 axis."},
      // Refused by the dialog: the minimum typed first is taken back.
      {"MODIFYAXIS Y MIN 100 MAX 50", "Illegal MAX=50"},
      {"MODIFYAXIS X SIZE 0", "Illegal SIZE=0"},
  };
  GiveAxes(false);
  for (const Case& c : cases) {
    const Lines body = Body(c.line);
    // A refused line is not logged as done. Only its error is left, with the offending value as
    // typed.
    EXPECT_EQ(std::count(body.begin(), body.end(), UpperCase(c.line)), 0) << c.line;
    EXPECT_EQ(Error(), c.error) << c.line;
    const PlotInfoRec& curve = *Plot(1).PlotWInfo.FirstPlotInfo;
    // Both the record and the shown copy are checked, because a minimum of 100 accepted before the
    // refused maximum of 50 could otherwise remain in either of them.
    EXPECT_EQ(curve.MinV[2], 0) << c.line;
    EXPECT_EQ(curve.MaxV[2], 10) << c.line;
    EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->MinV[2], 0) << c.line;
    EXPECT_EQ(Plot(1).PlotWInfo.AxisSizeNo[1], 10) << c.line;
    EXPECT_EQ(CurrentPlotNo, 1) << c.line;
  }
}

// A polar plot: X is its circumferential axis, a full turn in degrees or
// radians (LINEAR or LOG), and Y its radial axis, which starts at 0.  What
// the dialog does not offer on an axis is passed over.
TEST_F(PlotManagementCommands, ModifyAxisOnAPolarPlot) {
  struct Case {
    const char* line;
    std::uint8_t xLogLinear;
    Extended yMax, yInterval;
  };
  // The first case has its minimum of 5 passed over but its maximum and interval taken. In the
  // last one even "INT x" is no error, as a circumferential axis has no interval to set. A
  // yInterval of 0 means that the interval is not checked.
  const Case cases[] = {
      {"MODIFYAXIS Y MIN 5 MAX 50 INT 10", 0, 50, 10},
      {"MODIFYAXIS Y LOG", 0, 10, 0},
      {"MODIFYAXIS X LOG", 1, 10, 0},
      {"MODIFYAXIS X MIN 1 MAX 2p INT x LINEAR", 0, 10, 0},
  };
  // The plot type is set in the shown copy and then stored, so that the record and the copy agree
  // before a command or the dialog reads them.
  const auto polar = [this] {
    DisposeAll();
    SetUp();
    GiveAxes(false);
    WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType = PlotTypeInd::PolarPlot;
    MPRFreshen(1);
  };
  for (const Case& c : cases) {
    polar();
    EXPECT_EQ(Body(c.line), Lines({UpperCase(c.line)})) << c.line;
    ASSERT_EQ(ErrorState, 0) << c.line << ": " << ErrorMessageText;
    const PlotInfoRec& curve = *Plot(1).PlotWInfo.FirstPlotInfo;
    EXPECT_EQ(curve.LogLinear[1], c.xLogLinear) << c.line;
    EXPECT_EQ(curve.MinV[1], 0) << c.line;
    EXPECT_EQ(curve.MaxV[1], 10) << c.line;
    EXPECT_EQ(curve.LogLinear[2], 0) << c.line;
    EXPECT_EQ(curve.MinV[2], 0) << c.line;
    EXPECT_EQ(curve.MaxV[2], c.yMax) << c.line;
    if (c.yInterval != 0) {
      EXPECT_EQ(curve.Interval[2], c.yInterval) << c.line;
    }
  }

  // The line the dialog records for the circumferential axis in radians
  // ("Max=2p") plays back.
  polar();
  std::string recorded;
  {
    test::RecordedMacroLines lines;
    MacroRecording = true;
    // The form has to be activated before an axis is chosen, and recording must be on by the time
    // OK is clicked, since the line is taken from what was recorded last.
    ModifyAxisForm form;
    form.FormActivate();
    form.XaxisClick();
    form.ChooseLog();
    form.OKBtnClick();
    MacroRecording = false;
    ASSERT_FALSE(lines.lines.empty());
    recorded = lines.lines.back();
  }
  EXPECT_NE(recorded.find(" Max=2p "), std::string::npos) << recorded;
  // Builds the plot afresh, because the dialog has already made the axis logarithmic; without this
  // the last check would hold even if the recorded line did nothing.
  polar();
  Run(recorded);
  ASSERT_EQ(ErrorState, 0) << recorded << ": " << ErrorMessageText;
  EXPECT_EQ(Plot(1).PlotWInfo.FirstPlotInfo->LogLinear[1], 1) << recorded;
}

TEST_F(PlotManagementCommands, ModifyAxisRefusesA3DPlot) {
  GiveAxes(false);
  WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType = PlotTypeInd::Plot3D;
  // The type must be stored in the record as well, so that the command meets a 3-D plot wherever
  // it looks. The refusal must leave both copies unchanged.
  MPRFreshen(1);
  const Lines body = Body("MODIFYAXIS Y MIN 1");
  EXPECT_EQ(std::count(body.begin(), body.end(), "MODIFYAXIS Y MIN 1"), 0);
  EXPECT_EQ(Error(), "Plot 1 is a 3-D plot, whose axes cannot be changed.");
  EXPECT_EQ(Plot(1).PlotWInfo.FirstPlotInfo->MinV[2], 0);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->MinV[2], 0);
}

}  // namespace
}  // namespace zol
