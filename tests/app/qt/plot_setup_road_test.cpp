// The New Plot set-up as a new user meets it: a Parametric table of x and
// y = x^2, Plots > New Plot Window > X-Y Plot, x and y chosen, OK; the Plot
// window shows the curve.
#include <QListWidget>
#include <QTest>

#include "plot/plot_list.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/tables/table_fixture.h"
#include "windows/plot/qt/plot_setup_dialog.h"

namespace zol {
namespace {

class PlotSetupRoad : public test::WindowedEquations {};

TEST_F(PlotSetupRoad, TheXYPlotItemMakesAPlot) {
  const auto x = static_cast<SmallInt>(test::AddMainVariable("x"));
  const auto y = static_cast<SmallInt>(test::AddMainVariable("y"));
  TableForm& table = test::MakeParametricTable(5, {x, y}, "Table 1");
  test::EnterColumn(table, 1, {1, 2, 3, 4, 5});
  test::EnterColumn(table, 2, {1, 4, 9, 16, 25});
  ASSERT_TRUE(main->Menu().xyPlot->isEnabled());
  int dialogs = 0;
  const test::ModalAnswerer answerer([&dialogs](QWidget& modal) {
    auto* dialog = dynamic_cast<TPlotSetupDlg*>(&modal);
    ASSERT_NE(dialog, nullptr) << modal.windowTitle().toStdString();
    ++dialogs;
    test::ClickRow(*dialog->ListBoxX, 0);
    test::ClickRow(*dialog->ListBoxY, 1);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  main->Menu().xyPlot->trigger();
  EXPECT_EQ(dialogs, 1);
  ASSERT_EQ(PlotList.size(), 1u);
  EXPECT_EQ(CurveCount(PlotList[0]->PlotWInfo.FirstPlotInfo), 1);
  QWidget* plots = main->FormInSlot(PlotWindowSlot);
  ASSERT_NE(plots, nullptr);
  EXPECT_TRUE(plots->isVisible());
}

}  // namespace
}  // namespace zol
