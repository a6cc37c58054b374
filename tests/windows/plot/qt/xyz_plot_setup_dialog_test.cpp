// The X-Y-Z Plot set-up on screen, tried as a new user would: a Lookup table
// of x and y on the 5 x 5 lattice 0 .. 4 with z = x + y, its three columns
// chosen, the kind picked, OK pressed and the plot looked at.
#include "windows/plot/qt/xyz_plot_setup_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "core/settings.h"
#include "plot/plot_list.h"
#include "plot/qt/plot_picture_export.h"
#include "tests/support/fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "tests/tables/table_fixture.h"
#include "windows/plot/qt/modify_plot_dialog.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace {

// Each test fills a Lookup table with Lattice, mostly makes a plot of it through the real set-up
// dialog with MakePlot, and looks at the result in window_ through PlotInside. The plot itself
// passes between these steps in the global PlotList and WorkingPlot.
class ContourSetupDialogView : public ::testing::Test {
 protected:
  void SetUp() override { PlotPictureRenderers().Set(&renderer_); }
  // The renderer is a member of the fixture, so the global pointer to it is cleared before the
  // fixture is destroyed.
  void TearDown() override { PlotPictureRenderers().Set(nullptr); }
  // The lattice of side n over 0 .. 4 with z = x + y.
  static void Lattice(int n = 5) {
    TableForm& t = test::MakeLookupTable(n * n, 3, "Lookup 1");
    std::vector<Extended> x, y, z;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        // The n points span 0 to 4 with both ends included: n = 5 gives steps of 1, n = 30 steps
        // of 4/29. n must be at least 2, or this divides by zero.
        x.push_back(4.0L * i / (n - 1));
        y.push_back(4.0L * j / (n - 1));
        z.push_back(x.back() + y.back());
      }
    const char* titles[] = {"x", "y", "z"};
    for (int c = 1; c <= 3; ++c) test::TableColumn(t, c).Title = titles[c - 1];
    test::EnterColumn(t, 1, x);
    test::EnterColumn(t, 2, y);
    test::EnterColumn(t, 3, z);
  }
  // Chooses the three columns and the kind, and presses OK.
  void MakePlot(QRadioButton* TContourSetupDlg::*kind, const char* screenshot) {
    // Declared before the dialog built on it, so it is destroyed after the dialog.
    ContourSetupForm setup;
    TContourSetupDlg dialog(setup);
    test::ShowAndSettle(dialog);
    EXPECT_EQ(dialog.windowTitle(), "X-Y-Z Plot Setup");
    EXPECT_EQ(dialog.HelpContext, 227);
    // A failed ASSERT here leaves MakePlot but not the calling test, so the callers assert the
    // size of PlotList themselves.
    ASSERT_EQ(dialog.WhichTableBox->count(), 1);
    ASSERT_EQ(dialog.ListBoxZ->count(), 3);
    test::ClickListRow(dialog.ListBoxX, 0);
    test::ClickListRow(dialog.ListBoxY, 1);
    test::ClickListRow(dialog.ListBoxZ, 2);
    // The kind is a pointer to member, so one helper serves each radio button. The click lands 5
    // pixels from the left edge at half height, on the button's indicator, since a wide button may
    // not react in its empty part.
    QTest::mouseClick(dialog.*kind, Qt::LeftButton, {}, QPoint(5, (dialog.*kind)->height() / 2));
    EXPECT_TRUE((dialog.*kind)->isChecked());
    // The largest height of the lattice is 4 + 4 = 8.
    EXPECT_EQ(dialog.MaxZV->text(), "8");
    if (screenshot) test::SaveScreenshot(dialog, screenshot);
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  QImage PlotInside() {
    // The size is fixed before the plot is shown, because the golden image compares with a picture
    // of these dimensions.
    window_.resize(860, 560);
    window_.PlotModel().ShowFocus();
    test::ShowAndSettle(window_);
    const TRect r = WorkingPlot.PlotRect();
    // Leaves out the frame lines themselves: with Left 100 and Right 500 the copy starts at 101
    // and is 399 wide, ending at 499.
    return window_.Client->grab().toImage().copy(r.Left + 1, r.Top + 1, r.Right - r.Left - 1,
                                                 r.Bottom - r.Top - 1);
  }

  QtPlotPictureRenderer renderer_;
  // Must stay above window_, which cannot be constructed before the application exists.
  bool app_ = (test::EnsureQtApplication(), true);
  TPlotForm window_;
};

TEST_F(ContourSetupDialogView, ColourBandsWithTheirLegend) {
  Lattice();
  MakePlot(&TContourSetupDlg::BandsB, "xyz-plot-setup");
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType, PlotTypeInd::BandedPlot);
  EXPECT_TRUE(WorkingPlot.PlotWInfo.BandedLegend);
  // Lays out and shows the window, so it comes before the tool bar's position is checked.
  const QImage inside = PlotInside();
  EXPECT_GE(window_.ToolBar->x(), WorkingPlot.HMax + 90) << "the tool bar leaves the legend free";
  test::SaveScreenshot(window_, "xyz-bands");
  EXPECT_TRUE(test::MatchesGolden(inside, "xyz-bands"));
}

TEST_F(ContourSetupDialogView, Isolines) {
  Lattice();
  MakePlot(&TContourSetupDlg::LinesB, nullptr);
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType, PlotTypeInd::ContourPlot);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->PlotNo, 2);
  // Called to show the plot for the screenshot; the image it returns is not compared.
  PlotInside();
  test::SaveScreenshot(window_, "xyz-isolines");
}

// The band plot's options in the Modify Plot dialog, and "Update Contours",
// which opens this set-up in update mode on the band curve.
TEST_F(ContourSetupDialogView, ModifyPlotUpdatesTheColourBands) {
  Lattice();
  MakePlot(&TContourSetupDlg::BandsB, nullptr);
  ASSERT_EQ(PlotList.size(), 1u);
  // Reads element e, counted from 1, of the curve's y values. It goes through WorkingPlot at each
  // call, so after the update it reads the new curve and not the replaced one.
  const auto bandY = [](std::size_t e) {
    return (*WorkingPlot.PlotWInfo.FirstPlotInfo->XYData[2])[e - 1];
  };
  // The sign of element 12 tells the two styles apart: negative for bands, positive for a
  // gradient.
  ASSERT_LT(bandY(12), 0);
  PlotInside();
  ModifyPlotForm form;
  TModPlot dialog(form, &window_);
  test::ShowAndSettle(dialog);
  EXPECT_FALSE(dialog.GroupBox3->isVisible());
  EXPECT_FALSE(dialog.XChange->isVisible());
  EXPECT_TRUE(dialog.BandedLegendBox->isChecked());
  EXPECT_TRUE(dialog.FullSpectrumCB->isVisible());
  // The box acts on the curve at once, before OK is pressed.
  test::ClickBox(dialog.GradientCB);
  EXPECT_TRUE(dialog.GradientBox->isVisible());
  EXPECT_GT(bandY(12), 0);
  dialog.DensitySB->setValue(3);
  // Position 3 is stored as 11 - 3 = 8, with the sign still positive for a gradient.
  EXPECT_EQ(bandY(12), 8) << "position p stores 11 - p";
  dialog.LengthSB->setValue(90);
  EXPECT_EQ(bandY(14), 90);
  test::SaveScreenshot(dialog, "modify-plot-bands");

  // The update rebuilds the curve as colour bands: the gradient goes.
  bool updated = false;
  // Queued before the click on the update button, which does not return while the set-up is open.
  // If another widget is modal, updated stays false and the test fails.
  QTimer::singleShot(0, [&updated] {
    auto* setup = dynamic_cast<TContourSetupDlg*>(QApplication::activeModalWidget());
    if (!setup) return;
    EXPECT_TRUE(setup->BandsB->isChecked() || setup->GradientRB->isChecked());
    // Either kind may be preselected, so bands are chosen explicitly.
    QTest::mouseClick(setup->BandsB, Qt::LeftButton, {}, QPoint(5, setup->BandsB->height() / 2));
    QTest::mouseClick(setup->OKBtn, Qt::LeftButton);
    updated = setup->result() == QDialog::Accepted;
    // A refused OK would leave the set-up open and the update click waiting for ever.
    if (setup->isVisible()) setup->reject();
  });
  QTest::mouseClick(dialog.BandedUpdateButton, Qt::LeftButton);
  ASSERT_TRUE(updated);
  ASSERT_EQ(PlotList.size(), 1u);
  // The update replaces the curve, so the dialog's pointer has to move to the new one before it is
  // used again.
  EXPECT_EQ(form.aPlotLinePtr, WorkingPlot.PlotWInfo.FirstPlotInfo) << "the new band curve";
  EXPECT_LT(bandY(12), 0);
  EXPECT_FALSE(dialog.GradientCB->isChecked());
  EXPECT_FALSE(dialog.GradientBox->isVisible());
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->PlotType, PlotTypeInd::BandedPlot);
}

TEST_F(ContourSetupDialogView, AbortAndCancelEndALongGridding) {
  // 900 samples at the finest resolution: seconds of radial basis work.
  Lattice(30);
  struct Case {
    const char* name;
    // The lambdas below capture nothing, so they convert to plain function pointers.
    void (*press)(TContourSetupDlg&);
  };
  const Case cases[] = {
      {"Abort", [](TContourSetupDlg& d) { d.AbortBtn->click(); }},
      {"Cancel", [](TContourSetupDlg& d) { d.CancelBtn->click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContourSetupForm setup;
    TContourSetupDlg dialog(setup);
    test::ShowAndSettle(dialog);
    dialog.ResolutionInd->setValue(ContourResolutionMax);
    bool pressed = false;
    // The timer can fire during the gridding only because the gridding processes events. With the
    // dialog as context, a timer still pending is dropped when the dialog is destroyed.
    QTimer::singleShot(0, &dialog, [&] {
      // Noted before the press, since the panel is hidden again once the gridding ends.
      pressed = dialog.ProgressPanel->isVisible();
      c.press(dialog);
    });
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(pressed) << "pressed while the gridding ran";
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // During the gridding Cancel stops the work as Abort does and leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(PlotList.empty());
    EXPECT_FALSE(dialog.ProgressPanel->isVisible());
    // OK can be pressed again after the interrupted run.
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
  }
}

}  // namespace
}  // namespace zol
