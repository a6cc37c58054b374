// The macro commands that rename, duplicate, delete, annotate and resize
// plots, run through RunMacro on two plots built in memory.
#include "macros/plot_management_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "plot/plot_list.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/recording_plot_view.h"

namespace zol {
namespace {

using Lines = std::vector<std::string>;

class PlotManagementCommands : public ::testing::Test {
 protected:
  // Two plots with the rectangle (50, 50, 450, 350); the first has a curve,
  // a text at (150, 200) and a box, and is shown.
  void SetUp() override {
    MacroRunning = true;
    FormatInfo.PlotLeft = 50;
    FormatInfo.PlotTop = 30;
    FormatInfo.PlotWidth = 400;
    FormatInfo.PlotHeight = 300;
    PlotTabHeight = 20;
    MultiplePlotRec& first = *CreateMPRPtr();
    auto* curve = new PlotInfoRec;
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
    Lines body = Run(text).Body();
    if (!body.empty() && body.back().empty()) body.pop_back();
    return body;
  }
  static Lines Captions() {
    Lines captions;
    for (const auto& plot : PlotList) captions.push_back(plot->UserCaption);
    return captions;
  }
  static std::string Error() {
    return ErrorState == ErrPreparedText ? ErrorMessageText : GetMessageText(ErrorState);
  }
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
  EXPECT_EQ(Body("DUPLICATEPLOT 'plot 1' 'Copy'"), Lines({"DUPLICATEPLOT 'plot 1' 'Copy'"}));
  ASSERT_EQ(ErrorState, 0);
  ASSERT_EQ(Captions(), Lines({"Plot 1", "Plot 2", "Copy"}));
  EXPECT_EQ(CurrentPlotNo, 3);
  EXPECT_EQ(WorkingPlot.Source, &Plot(3));
  EXPECT_EQ(Plot(3).PlotWInfo.GridLineColorNo, 5);
  ASSERT_EQ(Plot(3).PlotTextList.size(), 1u);
  EXPECT_EQ(Plot(3).PlotObjectList.size(), 1u);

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
  diagram.buttons = {{true, 1}, {false, 0}, {true, 2}};
  EXPECT_EQ(Body("DELETEPLOT 'NOSUCH'\nDELETEPLOT 'Plot 1'"),
            Lines({"DELETEPLOT 'NOSUCH' failed.  Plot not found", "DELETEPLOT 'PLOT 1'"}));
  EXPECT_EQ(ErrorState, 0) << "a missing plot is no error";
  EXPECT_EQ(Captions(), Lines({"Plot 2"}));
  EXPECT_EQ(diagram.PlotNumbers(), std::vector<std::int32_t>({1})) << "button of plot 1 gone";

  EXPECT_EQ(Body("DELETEPLOT NAME 1"), Lines({"DELETEPLOT 1"}));
  EXPECT_TRUE(PlotList.empty());
}

TEST_F(PlotManagementCommands, AddPlotText) {
  struct Case {
    const char* line;
    SmallInt left, top, size, style, color;
  };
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
    EXPECT_EQ(Body(c.line).back(), "ADDPLOTTEXT") << c.line;
    ASSERT_EQ(ErrorState, 0) << c.line;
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
    WorkingPlot.PlotWInfo.GridLineColorNo = 0;
    MPRFreshen(1);
    EXPECT_EQ(Body(c.line).back(), UpperCase(c.line)) << c.line;
    ASSERT_EQ(ErrorState, 0) << c.line;
    const MultiplePlotRec& p = Plot(1);
    EXPECT_EQ(p.PlotWInfo.PlotClipRect.Right, c.right) << c.line;
    EXPECT_EQ(p.PlotWInfo.PlotClipRect.Bottom, c.bottom) << c.line;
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
  EXPECT_EQ(p.PlotTextList[0]->theRect.Left, 50 + 768 / 4);
  EXPECT_EQ(p.PlotTextList[0]->theRect.Top, 50 + 576 / 2);
  EXPECT_EQ(p.PlotTextList[0]->theRect.Right, 999);
  const SmallRect box = p.PlotObjectList[0]->theRect;
  EXPECT_EQ(box.Left, 50 + 768 / 2);
  EXPECT_EQ(box.Bottom, 626);
  EXPECT_EQ(box.Right, 818);
}

TEST_F(PlotManagementCommands, ModifyPlotFailuresChangeNothing) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"MODIFYPLOT NAME 1 GRIDCOLOR NAVY WIDTH 0.3 IN", "Unrecognized Width 0.3"},
      {"MODIFYPLOT NAME 1 WIDTH abc IN", "Unrecognized Width abc"},
      {"MODIFYPLOT NAME 1 HEIGHT 1.2 CM", "Unrecognized Height 1.2"},
      {"MODIFYPLOT NAME 1 HEIGHT 1E30 IN", "Unrecognized Height 1E30"},
      {"MODIFYPLOT NAME 5", "PLOT 5 is not defined"},
  };
  for (const Case& c : cases) {
    Run(c.line);
    EXPECT_EQ(ErrorState, ErrPreparedText) << c.line;
    EXPECT_EQ(ErrorMessageText, c.error) << c.line;
    EXPECT_EQ(Plot(1).PlotWInfo.PlotClipRect.Right, 450) << c.line;
    EXPECT_EQ(Plot(1).PlotWInfo.GridLineColorNo, FormatInfo.GridLineColorNo) << c.line;
  }
}

TEST_F(PlotManagementCommands, PlotSetUpCommandsStayUnavailable) {
  for (const char* keyword : {"NEWPLOT", "OVERLAYPLOT", "NEWXYPLOT", "MODIFYAXIS"}) {
    Run(std::string(keyword) + " 1");
    EXPECT_EQ(ErrorMessageText, "The macro command " + std::string(keyword) +
                                    " is not available in this version of ZOL.");
  }
}

}  // namespace
}  // namespace zol
