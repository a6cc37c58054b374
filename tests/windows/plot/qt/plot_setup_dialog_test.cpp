// The New Plot set-up on screen, tried as a new user would: a solved
// Parametric table of x and y, x chosen, y clicked, limits typed, OK.
#include "windows/plot/qt/plot_setup_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "core/qt/palette_colors.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "plot/plot_list.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_paint_device.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/plot/qt/retype_text.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace test {
// The Ctrl key is simulated through this pointer, by setting ctrlDown on the fake it points to.
extern RecordingUserInterface* CurrentFakeUI;
}
namespace {

using test::RetypeText;

// x = 1 .. 10 and y = x^2 in "Table 1".
void SolvedTable() {
  const auto x = static_cast<SmallInt>(test::AddMainVariable("x", "m"));
  const auto y = static_cast<SmallInt>(test::AddMainVariable("y", "m^2"));
  TableForm& table = test::MakeParametricTable(10, {x, y}, "Table 1");
  std::vector<Extended> xs, ys;
  for (int r = 1; r <= 10; ++r) {
    xs.push_back(r);
    // The largest y is 10 * 10 = 100, the value the set-up test expects as the automatic upper
    // limit.
    ys.push_back(r * r);
  }
  test::EnterColumn(table, 1, xs);
  test::EnterColumn(table, 2, ys);
}

TEST(PlotSetupDialogOnScreen, ANewPlotFromTypedLimits) {
  test::EnsureQtApplication();
  // Declared outside the dialog's block, so the window outlives the dialog and can show the
  // finished plot.
  TPlotForm window;
  SolvedTable();
  {
    PlotSetupForm form;
    TPlotSetupDlg dialog(form);
    test::ShowAndSettle(dialog);
    EXPECT_EQ(dialog.windowTitle(), "New Plot Setup");
    EXPECT_EQ(dialog.HelpContext, 225);
    // One row for each table column: row 0 is x, row 1 is y. The later clicks rely on this order,
    // so the count must hold before they run.
    ASSERT_EQ(dialog.ListBoxX->count(), 2);
    EXPECT_FALSE(dialog.OKBtn->isEnabled()) << "no Y column yet";
    test::ClickListRow(dialog.ListBoxX, 0);
    test::ClickListRow(dialog.ListBoxY, 1);
    EXPECT_TRUE(dialog.OKBtn->isEnabled());
    EXPECT_EQ(dialog.MaxYV->text(), "100") << "automatic limits of y";
    RetypeText(dialog.MinXV, "0");
    RetypeText(dialog.MaxXV, "12");
    // Limits 0 and 12 at an interval of 2 give (12 - 0) / 2 = 6 major ticks, checked below on the
    // stored curve.
    RetypeText(dialog.IntervalVX, "2");
    test::SaveScreenshot(dialog, "new-plot-setup");
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  ASSERT_EQ(PlotList.size(), 1u);
  const PlotInfoRec& curve = *PlotList[0]->PlotWInfo.FirstPlotInfo;
  EXPECT_EQ(curve.NPts, 10);
  // Index 1 holds the x axis here: 12 is the limit typed into MaxXV.
  EXPECT_EQ(curve.MaxV[1], 12);
  EXPECT_EQ(curve.MajorTicks[1], 6);
  ASSERT_EQ(PlotList[0]->PlotTextList.size(), 2u);
  EXPECT_EQ(PlotList[0]->PlotTextList[0]->theText, "x  \\[m]");
  EXPECT_EQ(PlotList[0]->PlotTextList[1]->theText, "y  [m\\u2\\]");
  window.resize(700, 500);
  test::ShowAndSettle(window);
  test::SaveScreenshot(window, "xy-plot");

  // With Ctrl held the limits typed stay while another column is chosen.
  test::CurrentFakeUI->ctrlDown = true;
  PlotSetupForm again;
  TPlotSetupDlg second(again);
  test::ShowAndSettle(second);
  RetypeText(second.MaxXV, "50");
  // Row 1 is the y column, whose values run up to 100, so a limit taken from the data would not
  // read 50.
  test::ClickListRow(second.ListBoxX, 1);
  EXPECT_EQ(second.MaxXV->text(), "50");
  // The flag is cleared before the dialog is cancelled, so Ctrl counts as held only for the column
  // change.
  test::CurrentFakeUI->ctrlDown = false;
  second.reject();
  EXPECT_EQ(PlotList.size(), 1u) << "Cancel disposed the tab it made";
}

TEST(PlotSetupDialogOnScreen, TheListsDrawTheirSamples) {
  test::EnsureQtApplication();
  // Draws a single list entry on a fresh recording device and returns what was recorded, so items
  // from one entry never mix with those of another.
  const auto drawn = [](SetupListKind kind, int entry) {
    test::RecordingPaintDevice device;
    QPainter painter(&device);
    DrawSetupListEntry(painter, kind, entry, QString(), QRect(0, 0, 64, 16), false);
    painter.end();
    return device.Items();
  };
  const auto thick = drawn(SetupListKind::Line, 3);
  // Stops the test on an empty recording, since back() needs at least one item.
  ASSERT_FALSE(thick.empty());
  EXPECT_EQ(thick.back().Pen.style(), Qt::SolidLine);
  EXPECT_EQ(thick.back().Pen.width(), 2);
  const auto dotted = drawn(SetupListKind::Line, 2);
  ASSERT_FALSE(dotted.empty());
  EXPECT_NE(dotted.back().Pen.style(), Qt::SolidLine);
  EXPECT_EQ(dotted.back().Pen.width(), 1);
  for (int symbol = 1; symbol <= 15; ++symbol)
    EXPECT_FALSE(drawn(SetupListKind::Symbol, symbol).empty()) << symbol;
  const auto red = drawn(SetupListKind::Color, 2);
  ASSERT_FALSE(red.empty());
  EXPECT_EQ(red.back().Brush.color(), ColorNoToColor(2));
}

TEST(PlotSetupDialogOnScreen, StringLabels) {
  test::EnsureQtApplication();
  TableForm& table = test::MakeLookupTable(4, 2, "Lookup 1");
  TDataLink& names = test::TableColumn(table, 1);
  names.Title = "fuel";
  names.isStrVar = true;
  const char* fuels[] = {"Coal", "Gas", "Oil", "Wood"};
  // Data rows count from 1 and the array from 0, so row 1 takes fuels[0], "Coal". The column
  // stores what InternString returns, not the text itself.
  for (int r = 1; r <= 4; ++r) names.Data[r] = InternString(fuels[r - 1]);
  test::TableColumn(table, 2).Title = "cost\r[$]";
  test::EnterColumn(table, 2, {3, 5, 8, 2});
  PlotSetupForm form;
  TPlotSetupDlg dialog(form);
  test::ShowAndSettle(dialog);
  test::ClickListRow(dialog.ListBoxX, 0);
  test::ClickListRow(dialog.ListBoxY, 1);
  // isVisible() is true only once the dialog itself is shown, so this check depends on
  // ShowAndSettle above.
  EXPECT_TRUE(dialog.AxisLabelsBoxX->isVisible());
  test::SaveScreenshot(dialog, "string-label-setup");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  ASSERT_EQ(PlotList.size(), 1u);
  int labels = 0;
  // Each text that is not an axis title adds 1, so the titles drop out and the four fuel names
  // leave a count of 4.
  for (const auto& t : PlotList[0]->PlotTextList) labels += t->IsAxisTitle == 0;
  EXPECT_EQ(labels, 4);
}

}  // namespace
}  // namespace zol
