// SAVEPLOT and COPY PLOTWINDOW in macros without a display: the plot each
// names, the file name as written, the plot shown afterwards and the
// errors that end the run.
#include "macros/save_plot_command.h"

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "plot/plot_list.h"
#include "plot/picture_kinds.h"
#include "plot/plot_picture_writer.h"
#include "tests/support/recording_picture_writer.h"
#include "tests/macros/macro_test_support.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Each test starts with three plots, "Pressure" being number 2, and plot 1 shown. The writer
// records the requests it receives and returns its answer field, so a test can make a save fail.
class SavePlotCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* caption : {"Plot 1", "Pressure", "Plot 3"})
      CreateMPRPtr()->UserCaption = caption;
    ShowPlot(1);
  }
  std::vector<std::string> Run(const std::string& lines) {
    return test::RunMacroText(folder, lines).log;
  }
  static bool Holds(const std::vector<std::string>& log, const std::string& text) {
    // A part of a line is enough, since the log puts other text around an error message.
    for (const std::string& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  test::RecordingPictureWriter writer;
  test::TempFolder folder;
};

TEST_F(SavePlotCommandTest, SavePlotWritesTheNamedPlot) {
  Run("SAVEPLOT 'Pressure' Out.jpg\nSAVEPLOT 3 p.png\nS$ = 'pressure'\nSAVEPLOT S$ 'q.svg'");
  EXPECT_EQ(ErrorState, 0);
  ASSERT_EQ(writer.calls.size(), 3u);
  EXPECT_EQ(writer.calls[0].plot, 2);
  EXPECT_EQ(writer.calls[0].file, "Out.jpg") << "the name keeps its case";
  EXPECT_EQ(writer.calls[0].quality, 99);
  // The plot named is already the one shown when the writer is called, although plot 1 was shown
  // before the run.
  EXPECT_EQ(writer.calls[0].shown, 2);
  EXPECT_EQ(writer.calls[1].plot, 3);
  EXPECT_EQ(writer.calls[1].file, "p.png");
  EXPECT_EQ(writer.calls[2].plot, 2) << "captions compare ignoring case";
  EXPECT_EQ(writer.calls[2].file, "q.svg");
  EXPECT_EQ(CurrentPlotNo, 2) << "the plot saved last stays shown";
}

TEST_F(SavePlotCommandTest, SavePlotErrorsEndTheRun) {
  // Had the run gone on, the second line would have reached the writer with plot 1.
  EXPECT_TRUE(Holds(Run("SAVEPLOT 'Flow' a.jpg\nSAVEPLOT 1 b.jpg"), "Plot 'Flow' was not found."));
  EXPECT_TRUE(writer.calls.empty()) << "the run ended at the first line";
  // As the picture writer answers a.wmf.
  writer.answer = ErrPictureTypeUnknown;
  Run("SAVEPLOT 1 a.wmf\nSAVEPLOT 2 b.jpg");
  // The refused request is itself recorded; plot 2 on the next line is not reached.
  EXPECT_EQ(writer.calls.size(), 1u);
}

TEST_F(SavePlotCommandTest, CopyPlotWindowCopiesAndShowsThePlotBefore) {
  ShowPlot(3);
  Run("COPY PLOTWINDOW 2\nCOPY PLOTWINDOW 'Plot 1'\nCOPY PLOTWINDOW 7");
  // Plot 7 does not exist, so its line makes no request.
  ASSERT_EQ(writer.calls.size(), 2u);
  EXPECT_EQ(writer.calls[0].plot, 2);
  EXPECT_EQ(writer.calls[0].shown, 2);
  EXPECT_EQ(writer.calls[1].plot, 1);
  // Copying showed plot 2 on the way, yet plot 3 is back at the end, unlike SAVEPLOT, which leaves
  // its plot shown.
  EXPECT_EQ(CurrentPlotNo, 3);

  // Without pictures there is no clipboard: the run ends with 105.
  PlotPictureWriters().Set(nullptr);
  // The message alone does not show which line failed, but the first COPY already finds no writer.
  EXPECT_TRUE(Holds(Run("COPY PLOTWINDOW 1\nCOPY PLOTWINDOW 2"), "Can not write to CLIPBOARD."));
}

}  // namespace
}  // namespace zol
