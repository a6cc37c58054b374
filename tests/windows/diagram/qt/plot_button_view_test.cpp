// Diagram buttons on screen: real buttons pressed, dragged and released
// offscreen, in design and use mode.
#include "windows/diagram/qt/plot_button_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <tuple>

#include "core/model.h"
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"

namespace zol {
namespace {

class PlotButtonViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(700, 450);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
  }
  void TearDown() override {
    Diagram.ButtonList.clear();
    Diagram.HotAreaList.clear();
    form.Controls().Sync();
    area.removeSubWindow(&form);
  }
  DiagramButtonRec& AddButton(const std::string& caption, std::int32_t left, std::int32_t top) {
    auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
    button.ButtonType = TButtonType::LinkBButton;
    button.LinkButtonNo = 4;
    button.LinkButtonFileName = "1";
    button.Caption = caption;
    button.HoldLeft = left;
    button.HoldTop = top;
    button.Width = 90;
    button.Height = 30;
    return button;
  }
  void Settle() {
    test::ShowAndSettle(area);
    form.Show();
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  TPlotButton& View(const DiagramButtonRec& button) { return *form.Controls().ButtonOf(button); }
  QString StatusPanel(int n) { return form.StatusBar()->findChildren<QLabel*>().at(n)->text(); }
  void Mouse(QWidget& widget, QEvent::Type type, QPoint p, QPoint screen) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, screen, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, {});
    QApplication::sendEvent(&widget, &event);
  }

  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
};

TEST_F(PlotButtonViewTest, DesignModeSelectsDragsAndFramesTheButton) {
  DiagramButtonRec& open = AddButton("Pump", 20, 20);
  DiagramButtonRec& other = AddButton("Valve", 140, 20);
  Settle();
  ASSERT_TRUE(form.State().DesignMode());
  TPlotButton& view = View(open);
  Mouse(view, QEvent::MouseButtonPress, {5, 5}, {100, 100});
  Mouse(view, QEvent::MouseMove, {15, 25}, {110, 120});
  EXPECT_EQ(" Open child window 1", StatusPanel(2));
  Mouse(view, QEvent::MouseButtonRelease, {15, 25}, {110, 120});
  EXPECT_TRUE(open.Selected);
  EXPECT_FALSE(other.Selected);
  EXPECT_EQ(30, open.HoldLeft);
  EXPECT_EQ(40, open.HoldTop);
  EXPECT_FALSE(DocumentSaved);

  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_EQ(QRect(30, 40, 90, 30), view.geometry());
  // The red dotted frame runs from (2, 2) to (Width - 2, Height - 2).
  const QImage image = view.grab().toImage();
  const double ratio = image.width() / double(view.width());
  auto red = [&](int x, int y) {
    const QColor c = image.pixelColor(int(x * ratio), int(y * ratio));
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
  };
  // Each side of the rectangle is dotted red, and nothing else is red.
  auto redAlong = [&](QPoint from, QPoint step, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += red(from.x() + i * step.x(), from.y() + i * step.y());
    return count;
  };
  for (const auto& [from, step, n] :
       {std::tuple{QPoint(2, 2), QPoint(1, 0), 87}, std::tuple{QPoint(2, 28), QPoint(1, 0), 87},
        std::tuple{QPoint(2, 2), QPoint(0, 1), 27}, std::tuple{QPoint(88, 2), QPoint(0, 1), 27}}) {
    const int count = redAlong(from, step, n);
    EXPECT_GT(count, n / 4);
    EXPECT_LT(count, n);
  }
  EXPECT_EQ(0, redAlong({3, 3}, {1, 1}, 24));
  EXPECT_EQ(0, redAlong({0, 0}, {1, 0}, 90) + redAlong({1, 1}, {1, 0}, 89));
  EXPECT_FALSE(red(10, 10));
  EXPECT_TRUE(test::SaveScreenshot(area, "diagram-buttons"));
}

TEST_F(PlotButtonViewTest, UseModeReleaseRunsTheLink) {
  AddHotArea("Pump", {200, 100, 260, 140}, 0);
  DiagramButtonRec& open = AddButton("Pump", 20, 20);
  Settle();
  model.HideorShowToolBar(form.State());
  form.Canvas()->repaint();
  QApplication::processEvents();
  QTest::mouseClick(&View(open), Qt::LeftButton, {}, QPoint(10, 10));
  QApplication::processEvents();
  DiagramWindowState* child = model.Window(1);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child, model.FrontWindow);
  QMdiSubWindow* front = area.activeSubWindow();
  ASSERT_NE(front, nullptr);
  EXPECT_NE(front, &form);
  EXPECT_TRUE(front->isVisible());
  EXPECT_NE(dynamic_cast<THotAreaForm*>(front), nullptr);
  EXPECT_FALSE(open.Selected);
}

}  // namespace
}  // namespace zol
