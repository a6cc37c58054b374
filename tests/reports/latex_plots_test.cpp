/*
 * Checks the plots section of the LaTeX report: which plots are written, the picture files
 * requested for them and the LaTeX text around each picture. WritePlots appends to a string, while
 * the picture requests are caught by a recording writer, so no image has to be drawn. The fixture
 * sets up three plots and known copy settings, which must be the same again after the call.
 */
#include "reports/latex_plots.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "plot/plot_list.h"
#include "tests/support/recording_picture_writer.h"

namespace zol {
namespace {

class LatexPlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* caption : {"Plot 1", "Pressure", "Plot 3"})
      CreateMPRPtr()->UserCaption = caption;
    for (auto& plot : PlotList) plot->PlotWInfo.PrintSelected = true;
    // Index 1 is plot number 2, "Pressure", the one plot with a description; this holds if the
    // list was empty before SetUp.
    PlotList[1]->PlotWInfo.PrintDescription = true;
    PlotList[1]->PlotWInfo.Description = "p_in & out\r\nsecond";
    ShowPlot(3);
    FormatInfo.PlotCopyRes = 1;
    FormatInfo.CopyPlotInColor = true;
  }
  test::RecordingPictureWriter writer;
};

TEST_F(LatexPlotsTest, ChosenPlotsArePicturesUnderTheirCaptions) {
  PlotList[0]->PlotWInfo.PrintSelected = false;
  LatexReportOptions options;
  options.LatexFileName = "/reports/Pump-Test 1.2.tex";
  options.JPGQuality = 75;
  options.doColor = false;
  std::string out;
  WritePlots(options, out);
  ASSERT_EQ(writer.calls.size(), 2u);
  EXPECT_EQ(writer.calls[0].plot, 2);
  // The hyphen and the blank are dropped and the dot inside the name becomes an underscore, giving
  // PumpTest1_2.
  EXPECT_EQ(writer.calls[0].file, "/reports/PumpTest1_2_P2.jpg");
  EXPECT_EQ(writer.calls[1].file, "/reports/PumpTest1_2_P3.jpg");
  EXPECT_EQ(writer.calls[0].quality, 75);
  // The writer sees resolution 3 and no colour while the picture is made, although the settings
  // hold 1 and colour.
  EXPECT_EQ(writer.calls[0].copyRes, 3);
  EXPECT_FALSE(writer.calls[0].color);
  // The settings and the plot shown as before.
  EXPECT_EQ(FormatInfo.PlotCopyRes, 1);
  EXPECT_TRUE(FormatInfo.CopyPlotInColor);
  EXPECT_EQ(CurrentPlotNo, 3);
  EXPECT_FALSE(PlotList[0]->PlotWInfo.HoldPrintSelected);
  // The choice made for this report is kept in HoldPrintSelected: false for the plot left out,
  // true for this one.
  EXPECT_TRUE(PlotList[1]->PlotWInfo.HoldPrintSelected);
  // The caption's blanks are LaTeX's thick spaces, as in the tables' headings.
  EXPECT_EQ(
      out,
      "\\subsection*{Plot Window 2:\\;Pressure}\r\n"
      "p\\_in \\& out \\newline second\r\n"
      "\\newline\r\n"
      "{\\centerline{\\includegraphics[width=5.0in,keepaspectratio]{PumpTest1_2_P2.jpg}}\r\n"
      "\\subsection*{Plot Window 3:\\;Plot\\;3}\r\n"
      "{\\centerline{\\includegraphics[width=5.0in,keepaspectratio]{PumpTest1_2_P3.jpg}}\r\n");
}

TEST_F(LatexPlotsTest, NoPlotsWriteNothing) {
  DisposeAll();
  std::string out;
  WritePlots(LatexReportOptions{}, out);
  EXPECT_EQ(out, "");
  EXPECT_TRUE(writer.calls.empty());
}

}  // namespace
}  // namespace zol
