// The Linear Regression dialog on screen, tried as a new user would: a
// Lookup table of X1, X2 and Y, Y chosen on X1, order 1, Fit, Stats, Plot
// and Copy.
#include "windows/tables/qt/linear_regression_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string>

#include "core/equation_fonts.h"
#include "core/recording_user_interface.h"
#include "plot/plot_list.h"
#include "tables/table_store.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/qt/list_item_texts.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace test {
extern RecordingUserInterface* CurrentFakeUI;
}
namespace {

using test::ListItemTexts;

// X1 and Y hold the regression tests' six points, X2 a second column.
void LookupTable() {
  TableForm& table = test::MakeLookupTable(6, 3, "Lookup 1");
  const char* names[] = {"X1", "X2", "Y"};
  const Extended y[] = {2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L};
  for (std::int32_t c = 1; c <= 3; ++c) {
    TDataLink* link = table.theDataLink(c);
    link->Title = std::string(names[c - 1]) + "\r[m]";
    for (std::int32_t r = 1; r <= 6; ++r) link->Data[r] = c == 1 ? r : c == 2 ? r * r : y[r - 1];
  }
}

// The equation line of the corpus case that the copied text must match.
std::string CorpusEquation() {
  std::ifstream in(ZOL_SOURCE_DIR "/tests/models/regression_copy.txt");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Y=", 0) == 0) return line;
  return {};
}

TEST(LinearRegressionOnScreen, FitStatsPlotAndCopy) {
  test::EnsureQtApplication();
  TPlotForm plotWindow;
  LookupTable();
  LinearRegressionForm model;
  model.FormActivate(TableKindToWindowNo(LookupKind));
  TLinearRegressionDlg dialog(model);
  test::ShowAndSettle(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Linear Regression");
  EXPECT_EQ(dialog.HelpContext, 175);
  ASSERT_EQ(dialog.WhichTableBox->count(), 1);
  EXPECT_EQ(dialog.TableIDBox->currentText(), "Lookup 1");
  EXPECT_EQ(ListItemTexts(*dialog.ListBox1), (std::vector<std::string>{"X1", "X2", "Y"}));
  EXPECT_EQ(ListItemTexts(*dialog.ListBox2), ListItemTexts(*dialog.ListBox1));
  EXPECT_EQ(dialog.ListBox1->currentRow(), 0);
  EXPECT_EQ(dialog.SpinFirst->value(), 1);
  EXPECT_EQ(dialog.SpinLast->value(), 6);
  EXPECT_EQ(dialog.SpinDIG->value(), 2);
  EXPECT_FALSE(dialog.CrossTermsBox->isChecked());
  EXPECT_EQ(dialog.OKBtn->text(), "Fit");
  EXPECT_EQ(dialog.Cancel->text(), "Cancel");
  EXPECT_FALSE(dialog.ExcludeBtn->isEnabled());
  EXPECT_FALSE(dialog.StatsBtn->isEnabled());

  test::ClickListRow(dialog.ListBox1, 2);
  test::ClickListRow(dialog.ListBox2, 0);
  test::ClickListRow(dialog.ListBox2, 1);
  dialog.CrossTermsBox->click();
  EXPECT_EQ(model.Fit.Buffer, "Y=a0+a1*X1+a2*X1^2+a3*X2+a4*X2^2+a5*X1*X2");
  // a3 crossed out and a1 picked, as the picture shows them.
  const TRect a3 = model.TermRect[3];
  QTest::mouseClick(dialog.Image, Qt::LeftButton, {}, QPoint(a3.Left + 2, a3.Top + 5));
  dialog.ExcludeBtn->click();
  const TRect a1 = model.TermRect[1];
  QTest::mouseClick(dialog.Image, Qt::LeftButton, {}, QPoint(a1.Left + 2, a1.Top + 5));
  EXPECT_EQ(model.SelectedTerm, 1);
  EXPECT_TRUE(dialog.ExcludeBtn->isEnabled());
  test::SaveScreenshot(dialog, "regression-terms");

  dialog.CrossTermsBox->click();
  test::ClickListRow(dialog.ListBox2, 1);
  dialog.SpinDIG->setValue(1);
  EXPECT_EQ(model.Fit.Buffer, "Y=a0+a1*X1");
  dialog.OKBtn->click();
  EXPECT_EQ(model.Fit.Buffer, "Y=-2.00000000E-02+2.02000000E+00*X1");
  EXPECT_EQ(dialog.OKBtn->text(), "Copy");
  EXPECT_EQ(dialog.Cancel->text(), "Done");
  EXPECT_EQ(dialog.ExcludeBtn->text(), "Plot");
  EXPECT_TRUE(dialog.StatsBtn->isEnabled());
  test::SaveScreenshot(dialog, "linear-regression");

  bool statsSeen = false;
  QTimer::singleShot(0, [&] {
    auto* stats = dynamic_cast<TLinRegressStatsDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(stats, nullptr);
    statsSeen = true;
    EXPECT_EQ(stats->windowTitle(), "Linear Regression Coefficients");
    EXPECT_EQ(stats->HelpContext, 175);
    EXPECT_EQ(stats->R2->text(), "R^2 = 99.82%");
    EXPECT_EQ(stats->Grid->item(1, 1)->text(), "  -2.000000E-02");
    test::SaveScreenshot(*stats, "regression-stats");
    stats->Clipbox->setChecked(true);
    stats->OKBtn->click();
  });
  dialog.StatsBtn->click();
  EXPECT_TRUE(statsSeen);
  ASSERT_FALSE(test::CurrentFakeUI->clipboard.empty());
  EXPECT_EQ(test::CurrentFakeUI->clipboard.back(),
            "  -2.000000E-02\t  1.359739E-01\r\n  2.020000E+00\t  3.491486E-02");

  // Its sizes are those of a 96 pixels-per-inch screen, scaled to this one.
  const int heldPPI = ScreenPPI;
  ScreenPPI = 192;
  {
    TLinRegressStatsDlg large(model);
    EXPECT_EQ(large.Grid->columnWidth(0), 104);
    EXPECT_EQ(large.Grid->columnWidth(1), 216);
    EXPECT_EQ(large.Grid->rowHeight(0), 40);
    EXPECT_EQ(large.Grid->width(), 584);
    EXPECT_EQ(large.Bevel->width(), 274);
    EXPECT_EQ(large.width(), 956);
  }
  ScreenPPI = heldPPI;

  dialog.ExcludeBtn->click();
  ASSERT_EQ(PlotList.size(), 1U);
  plotWindow.resize(700, 500);
  test::ShowAndSettle(plotWindow);
  test::SaveScreenshot(plotWindow, "regression-plot");

  dialog.OKBtn->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(test::CurrentFakeUI->clipboard.back(), CorpusEquation());
}

// The symbolic form of Y on X1 and X2 of order 2 with cross terms, a3
// crossed out and a1 picked, in a picture 400 pixels wide, compared with
// the picture a person checked.  ZOL_UPDATE_GOLDEN=1 writes it anew.
TEST(LinearRegressionOnScreen, TheEquationPictureDrawsAsChecked) {
  test::EnsureQtApplication();
  LookupTable();
  LinearRegressionForm model;
  model.FormActivate(TableKindToWindowNo(LookupKind));
  model.ListBox1Click(2);
  model.ListBox2Click(0);
  model.ListBox2Click(1);
  model.CrossTermsBoxClick(true);
  RegressionPicture picture(model, nullptr);
  picture.Relayout(400);
  const TRect a3 = model.TermRect[3];
  model.ImageMouseDown(a3.Left + 1, a3.Top + 1);
  model.ExcludeBtnClick();
  picture.Relayout(400);
  const TRect a1 = model.TermRect[1];
  model.ImageMouseDown(a1.Left + 1, a1.Top + 1);
  picture.Relayout(400);
  const QImage drawn = picture.grab().toImage();
  test::SaveScreenshot(drawn, "regression-equation");
  EXPECT_TRUE(test::MatchesGolden(drawn, "regression-equation", 0.005, 48));
}

}  // namespace
}  // namespace zol
