// The Property Plot dialog on screen, tried as a new user would: steam
// chosen, T-s kept with its defaults, OK pressed and the plot looked at.
#include "windows/plot/qt/property_plot_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "core/help_topic.h"
#include "core/substance_table.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "plot/plot_list.h"
#include "plot/qt/plot_picture_export.h"
#include "tests/support/fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace {

class PropertyPlotDialogView : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildSubstanceTable();
    // The titles stand clear of the axis numbers as the screen's fonts
    // measure them.
    PlotPictureRenderers().Set(&renderer_);
  }
  void TearDown() override { PlotPictureRenderers().Set(nullptr); }
  QtPlotPictureRenderer renderer_;
  bool app_ = (test::EnsureQtApplication(), true);
  TPlotForm form;
  static void Choose(TPropPlotDlg& dialog, const char* name) {
    const auto found = dialog.ListBox1->findItems(QString::fromLatin1(name), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    dialog.ListBox1->setCurrentItem(found[0]);
  }
};

TEST_F(PropertyPlotDialogView, SteamTsWithTheDefaults) {
  TPropPlotDlg dialog;
  Choose(dialog, "Steam_IAPWS");
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.RowEdits[0][0]->text(), QStringLiteral("12000"));
  EXPECT_TRUE(dialog.KindButtons[0]->isChecked());
  EXPECT_EQ(dialog.Groups[0]->title(), QStringLiteral("[X] Include lines of "));
  test::SaveScreenshot(dialog, "property-plot-dialog");

  // A click below the caption strip changes nothing; one in it unticks
  // every row with a value.
  QTest::mouseClick(dialog.Groups[0], Qt::LeftButton, {}, QPoint(40, 60));
  EXPECT_TRUE(dialog.RowChecks[0][0]->isChecked());
  QTest::mouseClick(dialog.Groups[0], Qt::LeftButton, {}, QPoint(40, 4));
  EXPECT_FALSE(dialog.RowChecks[0][0]->isChecked());
  EXPECT_EQ(dialog.Groups[0]->title(), QStringLiteral("[ ] Include lines of "));
  QTest::mouseClick(dialog.Groups[0], Qt::LeftButton, {}, QPoint(40, 4));
  EXPECT_TRUE(dialog.RowChecks[0][3]->isChecked());

  dialog.OKBtnClick();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(PlotList.size(), 1u);
  // The dome (two lines), four isobars, six isochores and four quality
  // lines.
  EXPECT_EQ(CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo), 16);
  form.PlotModel().ShowFocus();
  QApplication::processEvents();
  test::SaveScreenshot(form, "property-plot-ts");
  // The inside of the plot rectangle, as a person checked it once.
  const TRect r = WorkingPlot.PlotRect();
  const QImage inside = form.Client->grab().toImage().copy(
      r.Left + 1, r.Top + 1, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
  EXPECT_TRUE(test::MatchesGolden(inside, "property-plot-ts"));
}

TEST_F(PropertyPlotDialogView, ReferenceStateAndFluidInfo) {
  TPropPlotDlg dialog;
  Choose(dialog, "Steam_IAPWS");
  dialog.show();
  QApplication::processEvents();
  ASSERT_TRUE(dialog.ReferenceBox->isVisible());
  EXPECT_EQ(dialog.ReferenceList->currentText(), QStringLiteral("DFT"));
  dialog.ReferenceList->setFocus();
  QTest::keyClick(dialog.ReferenceList, Qt::Key_Down);
  EXPECT_EQ(dialog.ReferenceList->currentText(), QStringLiteral("NBP"));
  const std::int32_t steam = dialog.Model.items[dialog.Model.selected].number;
  EXPECT_EQ(SubstanceTable[steam].RefState, 1);
  // The defaults are those of the new reference, shown again.
  EXPECT_EQ(dialog.RowEdits[0][0]->text(), QStringLiteral("12000"));

  LastHelpTopic = 0;
  QTest::mouseClick(dialog.FluidInfo, Qt::LeftButton);
  EXPECT_EQ(LastHelpTopic, SubstanceTable[steam].InfoNo);
  dialog.ReferenceList->setFocus();
  QTest::keyClick(dialog.ReferenceList, Qt::Key_F1);
  EXPECT_EQ(LastHelpTopic, 409);

  // The quality box is remembered as soon as it is clicked.
  QTest::mouseClick(dialog.doQualityB, Qt::LeftButton, {},
                    QPoint(5, dialog.doQualityB->height() / 2));
  EXPECT_FALSE(DoQLines);

  Choose(dialog, "N2");
  EXPECT_FALSE(dialog.ReferenceBox->isVisible());
  EXPECT_FALSE(dialog.doQualityB->isVisible());
}

TEST_F(PropertyPlotDialogView, PsychrometricChartWithTheDefaults) {
  TPropPlotDlg dialog;
  Choose(dialog, "AirH2O");
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.KindButtons[0]->isVisible());
  EXPECT_TRUE(dialog.TemperatureGB->isVisible());
  EXPECT_EQ(dialog.TLowEB->text(), QStringLiteral("0.0"));
  EXPECT_EQ(dialog.THighEB->text(), QStringLiteral("40.0"));
  EXPECT_EQ(dialog.PressureUnits->text(), QStringLiteral(" [kPa]"));
  EXPECT_EQ(dialog.TempUnits1->text(), QString::fromUtf8("[\u00B0C]"));
  test::SaveScreenshot(dialog, "property-plot-dialog-psychrometric");
  dialog.OKBtnClick();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(PlotList[0]->UserCaption, "Psychrometric Plot");
  form.PlotModel().ShowFocus();
  QApplication::processEvents();
  test::SaveScreenshot(form, "psychrometric-chart");

  // Opened again on the chart, in Mollier format: the temperature upward.
  TPropPlotDlg mollier;
  mollier.show();
  QApplication::processEvents();
  EXPECT_TRUE(mollier.MollierCB->isVisible());
  QTest::mouseClick(mollier.MollierCB, Qt::LeftButton, {},
                    QPoint(5, mollier.MollierCB->height() / 2));
  mollier.OKBtnClick();
  ASSERT_EQ(PlotList.size(), 2u);
  EXPECT_EQ(WorkingPlot.PlotWInfo.FirstPlotInfo->TableNo, -59);
  form.PlotModel().ShowFocus();
  QApplication::processEvents();
  test::SaveScreenshot(form, "psychrometric-chart-mollier");
}

TEST_F(PropertyPlotDialogView, ARefusedValueKeepsTheDialogOpen) {
  TPropPlotDlg dialog;
  dialog.show();
  dialog.RowChecks[0][0]->setChecked(true);
  dialog.RowEdits[0][0]->setText(QStringLiteral("abc"));
  dialog.OKBtnClick();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.RowEdits[0][0]->selectedText(), QStringLiteral("abc"));
  EXPECT_TRUE(PlotList.empty());
}

TEST_F(PropertyPlotDialogView, ARefusedSecondFamilyValueIsShownAndTheRestDrawn) {
  FormatInfo.Sounds[1] = 1;
  LastBeepTime = 0;
  TPropPlotDlg dialog;
  Choose(dialog, "Steam_IAPWS");
  dialog.show();
  dialog.RowEdits[1][2]->setText(QStringLiteral("abc"));
  const std::size_t sounds = test::FakeUI().sounds.size();
  dialog.OKBtnClick();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_GT(dialog.BuiltPlot, 0);
  EXPECT_EQ(dialog.RowEdits[1][2]->selectedText(), QStringLiteral("abc"));
  EXPECT_EQ(test::FakeUI().sounds.size(), sounds + 1);
  // The isochores of rows 1 and 2 are drawn, not those after the bad one.
  int isochores = 0;
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    isochores += c->TableNo == -16;
  EXPECT_EQ(isochores, 2);
}

}  // namespace
}  // namespace zol
