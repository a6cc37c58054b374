/*
 * Checks the printing of a plot: its scale on the page, the print lines it takes up, the wrapping
 * of its description, and that PrintPlot leaves the working plot as it was. The page globals set
 * in the fixture are the input to these calculations, and CurrentLine is both where the plot
 * starts and what printing advances.
 */
#include "windows/plot/plot_print.h"

#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/print_job.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_record_codecs.h"
#include "plot/recording_canvas.h"
#include "tests/support/recording_plot_view.h"
#include "tests/support/working_plot_bytes.h"
#include "windows/plot/plot_items.h"

namespace zol {
namespace {

class PlotPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMPRPtr();
    PlotTabIndex = 0;
    PlotTabControlChange();
    // At 600 dots an inch this is a page of 8.5 by 11 inches with side margins of half an inch.
    PrintPageWidth = 5100;
    PrintPageHeight = 6600;
    PrintLeftMargin = PrintRightMargin = 300;
    OutputPPI = 600;
    PrintLineHeight = 100;
    CurrentLine = 5;
  }
  static std::string Bytes() { return test::WorkingPlotBytes(); }
  test::RecordingPlotView view;
};

TEST_F(PlotPrint, TheScaleFillsThePageUpToThePhysicalSize) {
  EXPECT_NEAR(static_cast<double>(PlotPrintScale(400, 96)), 5.426875, 1e-12);
  // The usable width is 5100 - 3 * 300 = 4200 dots, so a plot 1000 wide gets 4.2. A plot 400 wide
  // would get 10.5 that way and is held to the smaller physical scale above.
  EXPECT_NEAR(static_cast<double>(PlotPrintScale(1000, 96)), 4.2, 1e-12);
}

TEST_F(PlotPrint, DescriptionsTakeUpToThreeLines) {
  const auto width = [](const std::string& s) { return static_cast<int>(s.size()) * 40; };
  std::string words;
  while (words.size() < 300) words += "pressure ";
  words.resize(300);
  const std::vector<std::string> lines = PlotDescriptionLines(words, width);
  ASSERT_EQ(lines.size(), 3u);
  // At 40 dots a character 4200 dots hold 105, and a line breaks only once it has passed that
  // width.
  EXPECT_GT(width(lines[0]), PrintPageWidth - 3 * PrintLeftMargin);
  EXPECT_EQ(lines[0] + lines[1] + " " + lines[2], words);
  EXPECT_EQ(PlotDescriptionLines(std::string(40, 'x'), width).size(), 1u);
  EXPECT_EQ(PlotDescriptionLines("first\rsecond", width),
            (std::vector<std::string>{"first", "second"}));
  // The room for a description is 3 lines whatever its text. Without one, 300 dots make 3 lines of
  // 100, and 2 more are added.
  EXPECT_EQ(PlotPrintLines(300, 1, true), PlotPrintLines(300, 1, false) + 3);
  EXPECT_EQ(PlotPrintLines(300, 1, false), 5);
  const PrintTextStyle font = PlotDescriptionStyle();
  EXPECT_EQ(font.Face, "Times New Roman");
  EXPECT_EQ(font.PixelSize, 83) << "10 points at 600 dots an inch";
  EXPECT_FALSE(font.Bold || font.Italic || font.Underline);
}

// The plot goes below the room it made, is centred on the page, and after
// the printout every record is byte for byte what it was.
TEST_F(PlotPrint, PrintingLeavesThePlotAsItWas) {
  PlotWorkingCopy& w = WorkingPlot;
  w.PlotWInfo.PlotClipRect = {100, 50, 500, 350};
  auto text = std::make_unique<PlotTextRec>();
  text->theRect = {150, 20, 260, 40};
  text->theText = "title";
  w.PlotTextList->push_back(std::move(text));
  auto poly = std::make_unique<PlotObjectRec>();
  poly->ObjectType = PlotObjecttype::PPolyLine;
  poly->Pts.emplace();
  poly->NPts = 2;
  (*poly->Pts)[0] = {120, 60};
  (*poly->Pts)[1] = {300, 200};
  // Must follow the points and NPts, from which it works out the bounds.
  UpdatePolyBounds(*poly);
  w.PlotObjectList->push_back(std::move(poly));
  w.PlotWInfo.PrintDescription = true;
  w.PlotWInfo.Description = "A plot";
  const std::string before = Bytes();

  RecordingCanvas canvas;
  std::vector<std::pair<int, std::string>> written;
  PlotPrintText writer{[](const std::string& s) { return static_cast<int>(s.size()) * 20; },
                       [&](int, int y, const std::string& line) { written.emplace_back(y, line); }};
  // The height is 330, not 300, because the title's top at 20 lies 30 above the plot's top at 50.
  const int n = PlotPrintLines(330, PlotPrintScale(400, 96), true);
  PrintPlot(canvas, writer, 96, 1024, 768);
  EXPECT_EQ(CurrentLine, 5 + n);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].first, (CurrentLine - n + 2) * PrintLineHeight - PrintLineHeight);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(DrawScale, 1);
}

}  // namespace
}  // namespace zol
