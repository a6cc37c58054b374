#include "windows/diagram/qt/diagram_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <set>
#include <QLineEdit>
#include <QMdiArea>
#include <QWidget>
#include <algorithm>
#include <QToolButton>
#include <QtTest/QTest>

#include "compiler/solve_command.h"
#include "core/equations_text.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/string_pool.h"
#include "diagram/diagram_items.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol {
namespace {

class DiagramFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(900, 600);
    area.addSubWindow(&form);
    form.Hide();
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
  }
  void TearDown() override { area.removeSubWindow(&form); }

  DiagramTextRec& Text(DiagTextType type, const std::string& text, SmallInt varNo, SmallInt left,
                       SmallInt top, SmallInt windowNo = 0) {
    DiagramTextRec& item = test::AddTextItem(type, text, varNo, windowNo);
    item.theRect = {left, top, NotMeasured, NotMeasured};
    return item;
  }
  // The fixture diagram: a title, plain text, two inputs and two outputs in
  // the main window with the hot area Pump, whose window shows two outputs.
  void BuildDiagram() {
    const SmallInt x = test::AddMainVariable("x", 2.5L, "m");
    const SmallInt p = test::AddMainVariable("p", 101.3L, "kPa");
    const SmallInt y = test::AddMainVariable("y", 1.327L, "kJ/kg");
    const SmallInt t1 = test::AddMainVariable("T_1", 298.15L, "K");
    const SmallInt w = test::AddMainVariable("W_dot", 12.5L, "kW");
    const SmallInt eta = test::AddMainVariable("eta", 0.82L, "-");
    DiagramTextRec& title = Text(DiagTextType::justtext, "Pump station", 0, 20, 10);
    title.SizeNo = 18;
    title.StyleNo = 1;
    title.TextColor = 0x0000FF;
    title.FillColor = 0xE0FFFF;
    title.Box = true;
    Text(DiagTextType::justtext, "Inlet conditions", 0, 20, 50);
    Text(DiagTextType::inputvar, "2.5", x, 20, 80);
    Text(DiagTextType::inputvar, "101.3", p, 20, 110);
    Text(DiagTextType::outputvar, "", y, 250, 80);
    Text(DiagTextType::outputvar, "", t1, 250, 110);
    AddHotArea("Pump", {400, 150, 480, 200}, 0);
    Text(DiagTextType::outputvar, "", w, 20, 20, 1);
    Text(DiagTextType::outputvar, "", eta, 20, 50, 1);
    CalcsDone = true;
  }
  void Show(DiagramWindowState& state) {
    model.Show(state, true);
    QApplication::processEvents();
  }

  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
};

TEST_F(DiagramFormTest, DesignUseAndChildWindow) {
  EXPECT_EQ(&model, WindowTable[DiagramWindowSlot]);
  EXPECT_FALSE(form.IsVisible);
  BuildDiagram();
  area.show();
  Show(model.MainWindow());
  EXPECT_TRUE(form.IsVisible);
  EXPECT_EQ(600, form.State().ClientWidth());
  EXPECT_EQ(350, form.State().ClientHeight());
  EXPECT_TRUE(form.ToolBar()->isVisible());
  EXPECT_TRUE(form.StatusBar()->isVisible());
  EXPECT_FALSE(form.CloseToolBarButton()->isHidden());
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-design"));

  // The close image ends design mode; the window is shorter by the status bar.
  const int designHeight = form.height();
  QTest::mouseClick(form.CloseToolBarButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(form.State().DesignMode());
  EXPECT_FALSE(form.ToolBar()->isVisible());
  EXPECT_FALSE(form.StatusBar()->isVisible());
  EXPECT_EQ(designHeight - form.State().StatusBarHeight, form.height());
  EXPECT_EQ(350, form.State().ClientHeight());
  const QImage use = form.Canvas()->grab().toImage();
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-use"));
  // The fonts are the Liberation fonts of tools/setup.sh; when they change,
  // ZOL_UPDATE_GOLDEN=1 writes the golden picture again.
  EXPECT_TRUE(test::MatchesGolden(use, "diagram-use", 0.005, 32));

  // Pump's child window.
  ASSERT_TRUE(model.ShowChildWindows("PUMP"));
  QApplication::processEvents();
  DiagramWindowState* child = model.Window(1);
  ASSERT_NE(nullptr, child);
  EXPECT_TRUE(child->Visible);
  EXPECT_EQ(child, model.FrontWindow);
  model.HideorShowToolBar(*child);
  QWidget* childForm = area.activeSubWindow();
  ASSERT_NE(nullptr, childForm);
  EXPECT_EQ(QStringLiteral("Input Parameters"), childForm->windowTitle());
  EXPECT_TRUE(test::SaveScreenshot(*childForm, "diagram-child"));

  // Closing the child window from its frame hides it and fronts the main one.
  childForm->close();
  QApplication::processEvents();
  EXPECT_FALSE(child->Visible);
  EXPECT_EQ(&model.MainWindow(), model.FrontWindow);
  EXPECT_TRUE(form.IsVisible);
  // Closing the main one hides it.
  form.close();
  QApplication::processEvents();
  EXPECT_FALSE(model.IsVisible());
  EXPECT_FALSE(form.IsVisible);
}

// Every tool of the design tool bar stands in a cell of its own and shows
// a letter or a picture no other tool shows: the close image shares no cell
// with a tool, so that a click meant for a tool never hides the bar.
TEST_F(DiagramFormTest, EveryToolHasItsOwnCellAndFace) {
  auto* grid = static_cast<QGridLayout*>(form.ToolBar()->layout());
  std::set<std::pair<int, int>> cells;
  std::vector<QString> letters;
  std::vector<QImage> pictures;
  for (int i = 0; i < grid->count(); ++i) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(i, &row, &column, &rows, &columns);
    auto* tool = qobject_cast<QToolButton*>(grid->itemAt(i)->widget());
    ASSERT_NE(nullptr, tool);
    EXPECT_TRUE(cells.insert({row, column}).second)
        << tool->toolTip().toStdString() << " shares cell " << row << "," << column;
    if (!tool->text().isEmpty()) {
      EXPECT_EQ(letters.end(), std::find(letters.begin(), letters.end(), tool->text()))
          << tool->toolTip().toStdString() << " repeats " << tool->text().toStdString();
      letters.push_back(tool->text());
    } else {
      const QImage picture = tool->icon().pixmap(16, 16).toImage();
      EXPECT_FALSE(picture.isNull()) << tool->toolTip().toStdString();
      EXPECT_EQ(pictures.end(), std::find(pictures.begin(), pictures.end(), picture))
          << tool->toolTip().toStdString();
      pictures.push_back(picture);
    }
  }
  EXPECT_GE(grid->count(), 20);
}

// A new user's first input: click the value, select it, type, solve.
TEST_F(DiagramFormTest, TypedInputReachesTheSolve) {
  const SmallInt x = test::AddMainVariable("x", 1, "");
  const SmallInt y = test::AddMainVariable("y", 0, "");
  DiagramTextRec& input = Text(DiagTextType::inputvar, "1", x, 20, 40);
  Text(DiagTextType::outputvar, "", y, 20, 90);
  area.show();
  Show(model.MainWindow());
  model.HideorShowToolBar(model.MainWindow());
  model.MainWindow().Visible = true;
  QApplication::processEvents();
  form.Canvas()->repaint();

  // The value box lies right of "x = ": the click opens the editor there.
  const QPoint value(input.theRect.Left + input.VarNameWidth + 3, input.theRect.Top + 5);
  QTest::mouseClick(form.Canvas(), Qt::LeftButton, {}, value);
  ASSERT_TRUE(form.Editor()->isVisible());
  EXPECT_EQ(&input, form.State().ETextPtr);
  EXPECT_EQ(form.Editor(), QApplication::focusWidget());
  QTest::keyClick(form.Editor(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form.Editor(), "5");
  EXPECT_EQ("5", form.State().EditText);
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-input"));

  // What Solve does first, then the solve itself.
  EXPECT_TRUE(WindowOf<DiagramWindow>().UnloadHide());
  EXPECT_FALSE(form.Editor()->isVisible());
  EXPECT_EQ(5, MainBlock->Variable[x]->Value);
  EquationsText = "y*exp(y) = x";
  ASSERT_TRUE(SolveCommand());
  // y = W(5), the root of y*exp(y) = 5.
  RecordingCanvas drawn;
  model.FormPaint(model.MainWindow(), drawn);
  EXPECT_TRUE(std::find(drawn.Lines.begin(), drawn.Lines.end(), "text 20 90 1 1 'y = 1.327'") !=
              drawn.Lines.end());

  // "abc" is refused and the editor stays open over the item.
  QTest::mouseClick(form.Canvas(), Qt::LeftButton, {}, value);
  QTest::keyClick(form.Editor(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form.Editor(), "abc");
  EXPECT_FALSE(CalcsDone);
  EXPECT_FALSE(WindowOf<DiagramWindow>().UnloadHide());
  EXPECT_TRUE(form.Editor()->isVisible());
  EXPECT_EQ(5, MainBlock->Variable[x]->Value);
}

}  // namespace
}  // namespace zol
