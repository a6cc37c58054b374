/*
 * Plays a plot's items as timed frames through the animation panel and writes the same frames out
 * as picture files. The fixture opens a stored document, adds three titles with orders 1 to 3, and
 * puts the animation on a clock that moves only when a test moves it. A test then clicks a button
 * or advances the clock, calls Tick, and reads from the texts' marks which titles are showing. The
 * panel, the global doingAnimation flag and the working plot's Animate value have to agree
 * throughout. Whatever was hidden for a frame has to be showing again once playing or exporting
 * ends.
 */
#include "windows/plot/qt/plot_animation_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>
#include <filesystem>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "files/document_reader.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "tests/support/animated_items_shown.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "plot/qt/plot_picture_export.h"
#include "plot/plot_picture_renderer.h"
#include "windows/plot/plot_copy_to_clip.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace {

// The window must show the plot before the titles are added, because they go into the working
// plot. The panel is opened after the animation values are set.
class PlotAnimationPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenModelFile(false, test::FixturePath("documents/plots.zol")));
    CurrentPlotNo = 1;
    form.PlotModel().ShowFocus();
    QApplication::processEvents();
    // Titles that take turns: orders 1, 2 and 3.
    for (int order = 1; order <= 3; ++order) {
      PlotTextRec* text = NewText(0, "Frame " + std::to_string(order), OrientationType::Horizontal,
                                  0, 1, 14, 1, 0, false);
      // Each title starts 70 pixels right of the one before, at 130, 200 and 270, so a screenshot
      // tells the frames apart.
      text->theRect = {SmallInt(60 + 70 * order), 60, 999, 999};
      text->AnimateOrder = static_cast<SmallInt>(order);
    }
    WorkingPlot.PlotWInfo.Animate = 1;
    WorkingPlot.PlotWInfo.AnimateInterval = 20;  // 1760 ms a frame
    ShowAnimatePanel(true);
    // The clock starts at 1000 ms and stands still. Tests add to ManualNow and call Tick
    // themselves, so no test waits in real time.
    test::UseManualClock(1000);
    // Set last among the document's changes, since adding titles and animation values are changes
    // too. A later false then comes from the test's own actions.
    DocumentSaved = true;
    PlotPictureRenderers().Set(&renderer);
  }
  // The renderer is a member of the fixture and dies with it, so the global registry must let go
  // of it first.
  void TearDown() override { PlotPictureRenderers().Set(nullptr); }
  // Names the titles whose MarkIt is 0, which means showing. Items of order 0 are left out because
  // they do not take turns, so an empty result means that none of the three titles shows.
  static std::vector<std::string> ShownTexts() {
    std::vector<std::string> shown;
    for (const auto& text : *WorkingPlot.PlotTextList)
      if (text->AnimateOrder != 0 && text->MarkIt == 0) shown.push_back(text->theText);
    return shown;
  }
  static bool AllShown() { return test::AnimatedItemsAllShown(); }
  bool app_ = (test::EnsureQtApplication(), true);
  TPlotForm form;
  QtPlotPictureRenderer renderer;
};

TEST_F(PlotAnimationPanelTest, ThePanelRunsTheFrames) {
  PlotAnimationPanel& panel = *form.AnimatePanel;
  ASSERT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.size(), QSize(97, 34));
  EXPECT_EQ(panel.StartAnimationB->toolTip(), "Start animation");
  EXPECT_EQ(panel.PauseAnimationB->toolTip(), "Pause animation");
  EXPECT_EQ(panel.StopAnimationB->toolTip(), "Stop animation");
  EXPECT_EQ(panel.LoopB->toolTip(), "Loop");
  EXPECT_TRUE(panel.StopAnimationB->isChecked());

  // The plot's own items have order 0: the first frame shows only them.
  QTest::mouseClick(panel.StartAnimationB, Qt::LeftButton);
  EXPECT_TRUE(doingAnimation);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{});
  // One millisecond short of the interval must change nothing, and the next one completes it: 1759
  // + 1 = 1760. This pins the frame change to the exact boundary.
  test::ManualNow += 1759;
  panel.Tick();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{});
  test::ManualNow += 1;
  panel.Tick();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Frame 1"});
  test::ManualNow += 1760;
  panel.Tick();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Frame 2"});
  test::SaveScreenshot(form, "plot-animation");
  // A second start changes nothing.
  QTest::mouseClick(panel.StartAnimationB, Qt::LeftButton);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Frame 2"});
  EXPECT_TRUE(panel.StartAnimationB->isChecked());

  // Pause holds the frame.
  QTest::mouseClick(panel.PauseAnimationB, Qt::LeftButton);
  EXPECT_TRUE(panel.PauseAnimationB->isChecked());
  EXPECT_FALSE(panel.StartAnimationB->isChecked());
  // A minute is about 34 intervals of 1760 ms, so a pause that let time run on would be noticed at
  // the next Tick.
  test::ManualNow += 60000;
  panel.Tick();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Frame 2"});
  // Start during the pause is ignored, and the buttons still show the pause.
  QTest::mouseClick(panel.StartAnimationB, Qt::LeftButton);
  EXPECT_TRUE(panel.PauseAnimationB->isChecked());
  EXPECT_FALSE(panel.StartAnimationB->isChecked());
  test::ManualNow += 60000;
  panel.Tick();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Frame 2"});
  // A second click on Pause resumes playing, and the Start button shows as down again.
  QTest::mouseClick(panel.PauseAnimationB, Qt::LeftButton);
  EXPECT_TRUE(panel.StartAnimationB->isChecked());

  // Escape stops, and everything shows again.
  QTest::keyClick(form.Client, Qt::Key_Escape);
  EXPECT_FALSE(doingAnimation);
  EXPECT_TRUE(AllShown());
  EXPECT_TRUE(panel.StopAnimationB->isChecked());

  // Loop switches between playing once and looping.
  QTest::mouseClick(panel.LoopB, Qt::LeftButton);
  EXPECT_EQ(WorkingPlot.PlotWInfo.Animate, 2);
  EXPECT_TRUE(panel.LoopB->isChecked());
  QTest::mouseClick(panel.LoopB, Qt::LeftButton);
  EXPECT_EQ(WorkingPlot.PlotWInfo.Animate, 1);
  EXPECT_FALSE(panel.LoopB->isChecked());

  // Stop draws the rest of the pass and starts no other.
  WorkingPlot.PlotWInfo.Animate = 2;
  QTest::mouseClick(panel.StartAnimationB, Qt::LeftButton);
  QTest::mouseClick(panel.StopAnimationB, Qt::LeftButton);
  EXPECT_FALSE(doingAnimation);
  // The global flag and the panel's own animation are checked separately, since clearing one would
  // not prove that the other has stopped.
  EXPECT_FALSE(panel.Animation().Running());
  EXPECT_TRUE(AllShown());

  // The close box ends the animation of the plot.
  QTest::mouseClick(panel.AnimateX, Qt::LeftButton);
  EXPECT_EQ(WorkingPlot.PlotWInfo.Animate, 0);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(PlotAnimationPanelTest, AnimationsSaveOnePictureAFrame) {
  test::TempFolder folder;
  for (const char* extension : {".jpg", ".png", ".bmp", ".tif", ".emf"}) {
    SCOPED_TRACE(extension);
    // A result of 0 means success. The frame number goes between the name and the extension, so
    // movie.png becomes movie_1.png to movie_4.png.
    ASSERT_EQ(AnimateToFiles(folder.Text() + "/movie" + extension, 99), 0);
    // Four frames: the items of order 0, then orders 1, 2 and 3.
    for (int frame = 1; frame <= 4; ++frame)
      EXPECT_TRUE(
          std::filesystem::exists(folder.Text() + "/movie_" + std::to_string(frame) + extension));
    EXPECT_FALSE(std::filesystem::exists(folder.Text() + "/movie_5" + std::string(extension)));
  }
  // An extension of no picture kind writes nothing.
  EXPECT_EQ(AnimateToFiles(folder.Text() + "/movie.wmf", 99), ErrPictureTypeUnknown);
  // The message argument holds the extension in capitals and without its dot.
  EXPECT_EQ(ErrorArgs[1], "WMF");
  EXPECT_FALSE(std::filesystem::exists(folder.Text() + "/movie_1.wmf"));
  // Exporting hides items frame by frame, so the titles have to be back after the five exports and
  // after the refused one.
  EXPECT_TRUE(AllShown());
}

}  // namespace
}  // namespace zol
