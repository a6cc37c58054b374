// The Curve Fit dialog on screen, tried as a new user would: a plot of
// points shown, the dialog opened, a fit chosen, made, looked at and
// plotted; the document saved with the fitted curve is listed by
// `zoldoc plots` and compared with a kept text.
#include "windows/plot/qt/curve_fit_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>

#include "core/curve_fit_info.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "files/document_writer.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_plot_view.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zoldoc_plots.h"

namespace zol {
namespace {

// The polynomial points as a Lookup-table curve of the only plot, shown.
void MakePointsPlot() {
  test::MakeAxisPlot(1);
  PlotInfoRec& c = *WorkingPlot.PlotWInfo.FirstPlotInfo;
  c.NPts = 6;
  c.XYData[1] = std::vector<Extended>{1, 2, 3, 4, 5, 6};
  c.XYData[2] = std::vector<Extended>{2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L};
  c.MinV = {0, 0, 0};
  c.MaxV = {0, 7, 14};
  c.TableNo = 2;
  c.AxisName = {"", "X", "Y"};
  WorkingPlot.UserCaption = "Plot 1";
  CurrentPlotNo = 1;
  MPRFreshen(1);
}

// Runs check on the next modal dialog that opens, then closes it with
// close (the dialog's own OK or Cancel).
template <class Dialog, class Check>
void OnNextDialog(Check check) {
  QTimer::singleShot(50, [check] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dialog = dynamic_cast<Dialog*>(w); dialog && dialog->isVisible()) {
        check(*dialog);
        return;
      }
    }
    ADD_FAILURE() << "no dialog opened";
  });
}

TEST(CurveFitDialogOnScreen, OrderTwoFittedAndPlottedAndSaved) {
  test::EnsureQtApplication();
  MakePointsPlot();
  FormatInfo.AxisSizeNo = {9, 9, 9, 9};
  test::RecordingPlotView view;
  test::TempFolder folder;
  {
    TCurveFitDlg dialog;
    test::ShowAndSettle(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Curve Fit Plotted Data");
    EXPECT_EQ(dialog.HelpContext, 72);
    ASSERT_EQ(dialog.ListBox->count(), 1);
    EXPECT_EQ(dialog.ListBox->item(0)->text().toStdString(),
              PlotLineName(WorkingPlot.PlotWInfo.FirstPlotInfo));
    EXPECT_EQ(dialog.XName->text(), "X");
    EXPECT_TRUE(dialog.KindButtons[0]->isChecked());
    EXPECT_FALSE(dialog.StatsBtn->isEnabled());
    QTest::mouseClick(dialog.SpinUp, Qt::LeftButton);
    EXPECT_EQ(dialog.PaintDIG->text().trimmed(), "2");

    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.OKBtn->text(), "Plot");
    EXPECT_TRUE(dialog.LegendBox->isEnabled());
    EXPECT_TRUE(dialog.StatsBtn->isEnabled());
    test::SaveScreenshot(dialog, "curve-fit");

    OnNextDialog<TCFStatsDlg>([](TCFStatsDlg& stats) {
      EXPECT_EQ(stats.NoPts->text(), "No. points = 6");
      EXPECT_EQ(stats.R2->text(), "R^2 = 99.86%");
      EXPECT_EQ(stats.Grid->item(0, 0)->text(), "  2.300000E-01");
      stats.Grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
      EXPECT_TRUE(stats.Clipbox->isChecked()) << "a selection of several cells ticks the box";
      test::SaveScreenshot(stats, "curve-fit-stats");
      QTest::mouseClick(stats.OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.StatsBtn, Qt::LeftButton);
    EXPECT_EQ(test::FakeUI().clipboard.back(),
              "  2.300000E-01\t  2.545135E-01\r  1.832500E+00\t  1.665097E-01\r");

    test::ClickBox(dialog.CopyBox);
    EXPECT_TRUE(dialog.LegendBox->isChecked());
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(test::FakeUI().clipboard.back(), "Y=0.23 + 1.8325*X + 0.0267857143*X^2");
  EXPECT_EQ(CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo), 2);
  EXPECT_GT(view.repaints, 0);

  // The user equation's guesses, looked at and cancelled: no fit.
  {
    TCurveFitDlg dialog;
    test::ShowAndSettle(dialog);
    test::ClickBox(dialog.KindButtons[4]);
    EXPECT_TRUE(dialog.UserEqn->isVisible());
    dialog.UserEqn->setPlainText("y = a0*exp(a1*x)");
    OnNextDialog<TcfGuessDlg>([](TcfGuessDlg& guesses) {
      EXPECT_EQ(guesses.windowTitle(), "y = a0*exp(a1*x)");
      EXPECT_EQ(guesses.MaxIt->text(), "100");
      guesses.MaxIt->setText("1");
      QTest::mouseClick(guesses.OKBtn, Qt::LeftButton);
      EXPECT_TRUE(guesses.isVisible()) << "an iteration limit of 1 is refused";
      EXPECT_EQ(QApplication::focusWidget(), guesses.MaxIt);
      test::SaveScreenshot(guesses, "curve-fit-guesses");
      QTest::mouseClick(guesses.CancelBtn, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.OKBtn->text(), "Fit") << "Cancel makes no fit";
    EXPECT_TRUE(dialog.RetryBtn->isVisible());
    dialog.reject();
  }
  EXPECT_EQ(CurveFitInfo.Button, 5) << "the kind is kept for the next opening";

  // The whole document: the fitted curve of 31 points from x = 1 to 6,
  // with the legend, as `zoldoc plots` lists it.
  const std::string saved = folder.Text() + "/fit.zol";
  ASSERT_TRUE(SaveDocument(saved, false, false));
  test::ExpectZoldocPlots(saved, "curve_fit_plots.txt");
}

TEST(CurveFitDialogOnScreen, MenuCommandRefusedWhileCalculatingOrWithoutPlot) {
  test::EnsureQtApplication();
  MakePointsPlot();
  CalcInProgress = true;
  ShowCurveFitDialog(nullptr);
  EXPECT_EQ(ErrorState, 58);
  CalcInProgress = false;
  ErrorState = 0;
  DisposeAll();
  ShowCurveFitDialog(nullptr);
  EXPECT_EQ(CurrentPlotNo, 0) << "no plot, no dialog";
}

}  // namespace
}  // namespace zol
