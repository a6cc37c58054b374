// The Modify Axis dialog on screen, driven offscreen through its widgets.
#include "windows/plot/qt/modify_axis_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "plot/plot_list.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_plot_view.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/windows/plot/qt/retype_text.h"

namespace zol {
namespace {

using test::RetypeText;

// Looks up the head of the working plot's curve list at each call, so checks after OK see the
// current curve. A plot must have been made first, as the pointer is not tested.
PlotInfoRec& FirstCurve() { return *WorkingPlot.PlotWInfo.FirstPlotInfo; }

TEST(ModifyAxisDialogOnScreen, TwoAxesEditedAndAnIntervalRefused) {
  test::EnsureQtApplication();
  test::MakeAxisPlot();
  WorkingPlot.UserCaption = "Plot 1";
  test::RecordingPlotView view;
  ModifyAxisForm form;
  form.AxisNo = 2;
  TModAxisDlg dialog(form);
  test::ShowAndSettle(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Modify Axis for Plot 1");
  EXPECT_EQ(dialog.HelpContext, 67);
  EXPECT_TRUE(dialog.AxisRadio[2]->isChecked());
  EXPECT_FALSE(dialog.AxisRadio[3]->isEnabled());

  RetypeText(dialog.MinVE, "-50");
  RetypeText(dialog.MaxVE, "150");
  RetypeText(dialog.IntervalV, "50");
  // Going to another axis applies the entries typed for the one being left. That is why the Y
  // minimum is already -50 here, before OK, while the boxes now show the X limits.
  test::ClickBox(dialog.AxisRadio[1]);
  EXPECT_TRUE(dialog.AxisRadio[1]->isChecked());
  EXPECT_EQ(FirstCurve().MinV[2], -50) << "the Y entries were applied";
  EXPECT_EQ(dialog.MaxVE->text(), "10");
  RetypeText(dialog.MinVE, "1");
  RetypeText(dialog.MaxVE, "1000");
  // Both limits are above zero before the box is ticked, as a logarithmic scale needs.
  test::ClickBox(dialog.LogBox);
  EXPECT_FALSE(dialog.IntervalV->isVisible());
  EXPECT_TRUE(dialog.LogTicks->isVisible());
  test::ClickBox(dialog.GridBox);
  EXPECT_TRUE(dialog.GridsorTicksC->isEnabled());
  test::SaveScreenshot(dialog, "modify-axis");
  // Counted just before the click, so that only a repaint caused by OK satisfies the later check.
  const int repaints = view.repaints;
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(FirstCurve().MaxV[2], 150);
  // The range of 150 - (-50) = 200 divided by the interval of 50 gives 4.
  EXPECT_EQ(FirstCurve().MajorTicks[2], 4);
  EXPECT_EQ(FirstCurve().LogLinear[1], 1);
  EXPECT_EQ(FirstCurve().MaxV[1], 1000);
  EXPECT_TRUE(FirstCurve().GridLines[1]);
  // The stored plot in the list must carry the change as well as the working copy.
  EXPECT_EQ(PlotList[0]->PlotWInfo.FirstPlotInfo->MaxV[1], 1000);
  EXPECT_GT(view.repaints, repaints);

  ModifyAxisForm again;
  again.AxisNo = 2;
  TModAxisDlg refusing(again);
  test::ShowAndSettle(refusing);
  // The Y axis now spans 200, so this interval is as long as the whole axis and is refused. Focus
  // and selection then go to the entry, ready to be typed over.
  RetypeText(refusing.IntervalV, "200");
  QTest::mouseClick(refusing.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(refusing.isVisible()) << "the dialog stays open";
  EXPECT_EQ(QApplication::focusWidget(), refusing.IntervalV);
  EXPECT_EQ(refusing.IntervalV->selectedText(), "200");
  refusing.close();
  EXPECT_EQ(again.ModalResult, ModifyAxisForm::Result::Cancel) << "the caption's close cancels";
  EXPECT_EQ(FirstCurve().MaxV[2], 150);
}

TEST(ModifyAxisDialogOnScreen, PolarPlot) {
  test::EnsureQtApplication();
  test::MakeAxisPlot(1);
  // The plot type and axis values are set before the dialog is built, so that it opens with the
  // polar labels and limits.
  FirstCurve().PlotType = PlotTypeInd::PolarPlot;
  FirstCurve().LogLinear[1] = 1;
  FirstCurve().MajorTicks[1] = 12;
  ModifyAxisForm form;
  TModAxisDlg dialog(form);
  test::ShowAndSettle(dialog);
  EXPECT_EQ(dialog.AxisRadio[1]->text(), "Circumferential");
  EXPECT_EQ(dialog.AxisRadio[2]->text(), "Radial");
  EXPECT_FALSE(dialog.AxisRadio[0]->isVisible());
  test::ClickBox(dialog.AxisRadio[1]);
  EXPECT_EQ(dialog.LinearBox->text(), "Deg");
  // On the angle axis the LogLinear flag of 1 selects the second unit box instead of a logarithmic
  // scale, so the upper limit reads 2π and cannot be edited.
  EXPECT_TRUE(dialog.LogBox->isChecked());
  EXPECT_EQ(dialog.MaxVE->text(), QString::fromUtf8("2\u03C0"));
  EXPECT_FALSE(dialog.MaxVE->isEnabled());
  EXPECT_TRUE(dialog.SpinSegments->isVisible());
  EXPECT_EQ(dialog.SpinSegments->value(), 12);
  // The segment count comes from MajorTicks, and a step of 2 keeps an even count even: 12 goes to
  // 10 or 14.
  EXPECT_EQ(dialog.SpinSegments->singleStep(), 2);
  test::SaveScreenshot(dialog, "modify-axis-polar");
  dialog.reject();
}

}  // namespace
}  // namespace zol
