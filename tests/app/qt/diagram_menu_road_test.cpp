// The Windows menu's Diagram Window item: Ctrl+D shows the Diagram window
// and, with it in front, switches its mode; with hot areas it is a sub-menu
// of the diagram windows.
#include <gtest/gtest.h>

#include <QMenu>
#include <QtTest/QTest>

#include "app/qt/main_window.h"
#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

using DiagramMenuRoad = test::WindowedEquations;

TEST_F(DiagramMenuRoad, TheItemShowsTheWindowSwitchesItsModeAndListsHotAreas) {
  DiagramModel& model = TheDiagramModel();
  QAction* item = main->Menu().diagramWindow;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  MacroRecording = false;
  EXPECT_TRUE(model.IsVisible());
  EXPECT_EQ(model.FrontWindow, &model.MainWindow());
  EXPECT_EQ(recorded.lines, (std::vector<std::string>{"ShowWindow Diagram"}));
  EXPECT_TRUE(model.MainWindow().DesignMode());
  item->trigger();
  EXPECT_FALSE(model.MainWindow().DesignMode());
  item->trigger();
  EXPECT_TRUE(model.MainWindow().DesignMode());

  AddHotArea("Pump", {10, 10, 50, 50}, 0);
  AddHotArea("Valve", {10, 10, 50, 50}, 1);
  AddHotArea("pump", {60, 10, 90, 50}, 0);
  main->Window1Click();
  QMenu* sub = item->menu();
  ASSERT_NE(sub, nullptr);
  std::vector<std::string> captions;
  for (QAction* action : sub->actions()) captions.push_back(action->text().toStdString());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Main Diagram Window", "    Pump", "        Valve"}));
  EXPECT_EQ(sub->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_TRUE(item->shortcut().isEmpty());
  sub->actions()[1]->trigger();
  QApplication::processEvents();
  ASSERT_NE(model.Window(1), nullptr);
  EXPECT_TRUE(model.Window(1)->Visible);

  // Closing the main Diagram window hides it and hands over to the next
  // document window.
  model.Show(model.MainWindow(), true);
  QApplication::processEvents();
  main->FormInSlot(DiagramWindowSlot)->close();
  QApplication::processEvents();
  EXPECT_FALSE(model.IsVisible());
}

// The main window's picture offset travels in the Diagram's window record.
TEST_F(DiagramMenuRoad, TheDiagramOffsetIsSavedAndReadBack) {
  SetText("x = 3\n");
  DiagramWindowRec& main = *TheDiagramModel().MainWindow().Record;
  main.DiagramOffset = {12, 34};
  const std::vector<std::uint8_t> saved = WriteDocument(false);
  main.DiagramOffset = {};
  ASSERT_TRUE(OpenModelBytes(false, "OFFSET.ZOL", saved));
  EXPECT_EQ(main.DiagramOffset.X, 12);
  EXPECT_EQ(main.DiagramOffset.Y, 34);
  // Saved again, the document reads back to the same bytes.
  const std::vector<std::uint8_t> again = WriteDocument(false);
  main.DiagramOffset = {};
  ASSERT_TRUE(OpenModelBytes(false, "OFFSET.ZOL", again));
  EXPECT_EQ(main.DiagramOffset.X, 12);
  EXPECT_EQ(WriteDocument(false), again);
}

}  // namespace
}  // namespace zol
