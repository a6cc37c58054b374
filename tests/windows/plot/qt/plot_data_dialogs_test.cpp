// The Error bars and Automatic plot data dialogs on screen, reached from the
// Modify Plot dialog as a user reaches them: "Data" moves the curve to other
// rows, Apply; the Y error-bar box opens the Error bars dialog, "Relative
// uncertainty =" 0.05, OK, OK; the Plot window draws the bars.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>

#include "files/document_writer.h"
#include "plot/plot_list.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zoldoc_plots.h"
#include "tests/tables/table_fixture.h"
#include "windows/plot/qt/automatic_plot_data_dialog.h"
#include "windows/plot/qt/error_bar_dialog.h"
#include "windows/plot/qt/modify_plot_dialog.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace {

// The next modal dialog of kind Dialog, once it shows, is handed to drive.
template <class Dialog, class Drive>
void WhenShown(bool& driven, Drive drive) {
  QTimer::singleShot(0, [&driven, drive] {
    auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
    if (!d) return;
    driven = true;
    drive(*d);
  });
}

TEST(PlotDataDialogsOnScreen, ErrorBarsAndNewRowsFromTheModifyPlotDialog) {
  test::EnsureQtApplication();
  const auto x = static_cast<SmallInt>(test::AddMainVariable("x"));
  const auto y = static_cast<SmallInt>(test::AddMainVariable("y"));
  TableForm& table = test::MakeParametricTable(10, {x, y}, "Table 1");
  std::vector<Extended> xs, ys;
  for (int r = 1; r <= 10; ++r) {
    xs.push_back(r - 1);
    ys.push_back((r - 1) * (r - 1));
  }
  test::EnterColumn(table, 1, xs);
  test::EnterColumn(table, 2, ys);
  TPlotForm window;
  test::MakeAxisPlot(1);
  // The window draws the plot rectangle where its clip rectangle says:
  // margins for the axes' numbers.
  WorkingPlot.PlotWInfo.PlotClipRect = {50, 50, 450, 350};
  PlotInfoRec& curve = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  curve.TableNo = ParametricKind;
  curve.NoTable = false;
  curve.PlotTableID = 1;
  curve.HotWire = true;
  curve.NPts = 10;
  curve.FirstRun = 1;
  curve.LastRun = 10;
  curve.AxisVar = {0, x, y};
  curve.AxisName = {"", "x", "y"};
  curve.XYData[1] = xs;
  curve.XYData[2] = ys;
  curve.LineNo = 1;
  curve.ColorNo = 2;
  curve.SymbolNo = 1;
  curve.SymbolSize = 6;
  curve.SymbolShowEvery = 1;
  curve.IdenticalUpperandLowerUncertainty = true;
  MPRFreshen(1);
  window.resize(760, 560);
  test::ShowAndSettle(window);

  ModifyPlotForm form;
  TModPlot dialog(form, &window);
  test::ShowAndSettle(dialog);
  ASSERT_TRUE(dialog.HotWirePropsB->isEnabled());
  ASSERT_TRUE(dialog.ErrorBarsYCB->isEnabled());

  bool driven = false;
  WhenShown<THotWirePropDlg>(driven, [](THotWirePropDlg& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Modify Automatic Plot Data"));
    EXPECT_EQ(d.ListBoxX->count(), 2);
    EXPECT_EQ(d.ListBoxY->currentRow(), 1);
    d.SpinFirst->setValue(2);
    d.SpinLast->setValue(9);
    test::SaveScreenshot(d, "automatic-plot-data");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    if (d.isVisible()) d.reject();
  });
  QTest::mouseClick(dialog.HotWirePropsB, Qt::LeftButton);
  ASSERT_TRUE(driven);
  QTest::mouseClick(dialog.Apply, Qt::LeftButton);
  EXPECT_EQ(curve.NPts, 8);
  EXPECT_EQ(curve.XYData[1]->front(), 1);
  EXPECT_EQ(curve.XYData[2]->back(), 64);

  driven = false;
  WhenShown<TErrorBarDlg>(driven, [](TErrorBarDlg& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Specify Error Bar Information for y"));
    QTest::mouseClick(d.Upper.RelativeRB, Qt::LeftButton);
    d.Upper.RelEdit->setText(QStringLiteral("0.05"));
    // Narrow with one group, wide with both; Cancel keeps 30 pixels from
    // the right edge.
    const auto cancelGap = [&d] { return d.width() - d.CancelBtn->geometry().right() - 1; };
    EXPECT_EQ(d.width(), ErrorBarForm::NarrowWidth);
    EXPECT_EQ(cancelGap(), 30);
    QTest::mouseClick(d.IdenticalCB, Qt::LeftButton, {}, QPoint(8, d.IdenticalCB->height() / 2));
    EXPECT_EQ(d.width(), ErrorBarForm::WideWidth);
    EXPECT_EQ(cancelGap(), 30);
    test::SaveScreenshot(d, "error-bars-dialog-wide");
    QTest::mouseClick(d.IdenticalCB, Qt::LeftButton, {}, QPoint(8, d.IdenticalCB->height() / 2));
    EXPECT_EQ(d.width(), ErrorBarForm::NarrowWidth);
    test::SaveScreenshot(d, "error-bars-dialog");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    if (d.isVisible()) d.reject();
  });
  ASSERT_TRUE(dialog.ErrorBarsYCB->isEnabled());
  ASSERT_FALSE(dialog.ErrorBarsYCB->isChecked());
  // On the box itself: a wide check box toggles only over its mark and text.
  QTest::mouseClick(dialog.ErrorBarsYCB, Qt::LeftButton, {},
                    QPoint(8, dialog.ErrorBarsYCB->height() / 2));
  EXPECT_TRUE(dialog.ErrorBarsYCB->isChecked());
  ASSERT_TRUE(driven);
  EXPECT_EQ(curve.ErrorBarButtonNo[2], 2);
  ASSERT_TRUE(curve.Uncertainty[2]);
  // 5% of the points' y values 1, 4, ..., 64.
  EXPECT_NEAR(static_cast<double>(curve.Uncertainty[2]->front()), 0.05, 1e-15);
  EXPECT_NEAR(static_cast<double>(curve.Uncertainty[2]->back()), 3.2, 1e-15);
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(WorkingPlot.PlotWInfo.FirstPlotInfo->DoUncertainty[2]);
  window.update();
  test::ShowAndSettle(window);
  test::SaveScreenshot(window, "plot-with-error-bars");

  test::TempFolder folder;
  const std::string saved = folder.Text() + "/error_bars.zol";
  ASSERT_TRUE(SaveDocument(saved, false, false));
  test::ExpectZoldocPlots(saved, "error_bars_plots.txt");

  // The saved plot drawn without a display carries its error bars.
  const std::string picture = folder.Text() + "/error_bars.png";
  QProcess zol;
  zol.setWorkingDirectory(QString::fromStdString(folder.Text()));
  zol.start(QStringLiteral(ZOL_BINARY_DIR "/zol"),
            {QString::fromStdString(saved), QStringLiteral("/SAVEPLOT"), QStringLiteral("1"),
             QString::fromStdString(picture)});
  ASSERT_TRUE(zol.waitForFinished(60000));
  EXPECT_EQ(zol.exitCode(), 0) << zol.readAllStandardError().toStdString();
  const QImage drawn(QString::fromStdString(picture));
  ASSERT_FALSE(drawn.isNull());
  EXPECT_TRUE(test::MatchesGolden(drawn, "plot-with-error-bars"));
}

}  // namespace
}  // namespace zol
