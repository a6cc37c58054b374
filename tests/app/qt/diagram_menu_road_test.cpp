// The Windows menu's Diagram Window item: Ctrl+D shows the Diagram window
// and, with it in front, switches its mode; with hot areas it is a sub-menu
// of the diagram windows.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest/QTest>

#include "app/qt/main_window.h"
#include "app/qt/speedbar.h"
#include "compiler/variables.h"
#include "core/clipboard_formats.h"
#include "core/error_state.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/ticks.h"
#include "tests/support/fixture.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "macros/macro_dispatch.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_shell.h"
#include "compiler/window_directives.h"
#include <QMdiSubWindow>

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

// Ctrl+D with no document window active still brings the Diagram window
// up; the Options menu's "Show Diagram Tool Bar" and the tool bar's Diagram
// Window button switch the diagram window in front, a child window too.
TEST_F(DiagramMenuRoad, CommandsActOnTheDiagramWindowInFront) {
  DiagramModel& model = TheDiagramModel();
  main->ClientArea().setActiveSubWindow(nullptr);
  for (QMdiSubWindow* window : main->ClientArea().subWindowList()) window->hide();
  QApplication::processEvents();
  ASSERT_EQ(main->ClientArea().activeSubWindow(), nullptr);
  QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(model.IsVisible());
  EXPECT_EQ(model.FrontWindow, &model.MainWindow());

  AddHotArea("Pump", {10, 10, 50, 50}, 0);
  ASSERT_TRUE(model.ShowChildWindows("PUMP"));
  QApplication::processEvents();
  DiagramWindowState& child = *model.Window(1);
  ASSERT_EQ(model.FrontWindow, &child);
  main->Menu().showDiagramToolBar->setEnabled(true);
  main->Menu().showDiagramToolBar->trigger();
  EXPECT_FALSE(child.DesignMode());
  EXPECT_TRUE(model.MainWindow().DesignMode());
  main->Speedbar()->Button(ToolButton::DiagramWindow)->trigger();
  EXPECT_TRUE(child.DesignMode());
  EXPECT_TRUE(model.MainWindow().DesignMode());
  EXPECT_EQ(model.FrontWindow, &child);
}

// Edit > Undo (Ctrl+Z) with the Diagram window in front takes back its last
// edit, and is offered only while there is one; with the Equations window in
// front the item is that window's.
TEST_F(DiagramMenuRoad, UndoTakesBackTheDiagramEditInFront) {
  DiagramModel& model = TheDiagramModel();
  DiagramWindowState& window = model.MainWindow();
  model.Show(window, true);
  QApplication::processEvents();
  FrontWindow = main->FormInSlot(DiagramWindowSlot);
  QAction* undo = main->Menu().undo;
  main->UpdateEditingItems();
  EXPECT_FALSE(undo->isEnabled());

  test::AddObjectItem(PlotObjecttype::PBox, {20, 20, 60, 60});
  model.MakeBackup(window);
  DiagramObjects.ObjectList[0]->theRect.Left = 40;
  main->UpdateEditingItems();
  ASSERT_TRUE(undo->isEnabled());
  QTest::keyClick(main.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Left, 20);

  FrontWindow = equations;
  main->UpdateEditingItems();
  EXPECT_EQ(undo->isEnabled(), equations->Ring.CanUndo());
  model.DisposeBackup();
}

using DiagramCopyRoad = test::WindowedQtUI<>;

// COPY DIAGRAM in a macro puts the picture of the whole main Diagram window
// on the clipboard: a selected box is drawn in it beside an unselected one,
// not copied as an item.
TEST_F(DiagramCopyRoad, CopyDiagramMacroPutsTheWholeWindowOnTheClipboard) {
  DiagramModel& model = TheDiagramModel();
  model.Show(model.MainWindow(), true);
  QApplication::processEvents();
  PlotObjectRec& box = test::AddObjectItem(PlotObjecttype::PBox, {60, 80, 160, 160});
  box.Selected = true;
  test::AddObjectItem(PlotObjecttype::PBox, {200, 200, 260, 240});
  QApplication::processEvents();
  QApplication::clipboard()->clear();
  bool handled = false;
  ExecuteMacroLine("COPY DIAGRAM", handled, false);
  EXPECT_TRUE(handled);
  EXPECT_EQ(ErrorState, 0);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  for (const char* format : {MetafileClipboardFormat, SvgClipboardFormat, BitmapClipboardFormat})
    EXPECT_TRUE(data->hasFormat(format)) << format;
  EXPECT_FALSE(data->hasFormat(DiagramObjectsClipboardFormat));
  // The drawing of both boxes, (60, 80)-(260, 240), with its 20-pixel
  // margin: the unselected box is in it too.
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(data->data(BitmapClipboardFormat), "PNG"));
  EXPECT_EQ(picture.width(), 200 + 20);
  EXPECT_EQ(picture.height(), 160 + 20);
  EXPECT_TRUE(test::SaveScreenshot(picture, "diagram-copy-macro"));
}

// The main window answers the Diagram window's calls through its slot.
TEST_F(DiagramMenuRoad, TheDiagramShellIsTheMainWindow) {
  SetText("x = 3\n");
  ShowWindowRequests[SolutionWindowSlot] = true;
  DiagramShells().Get().CheckShowWindow();
  ShowWindowRequests[SolutionWindowSlot] = false;
  EXPECT_TRUE(main->FormInSlot(SolutionWindowSlot)->IsVisible);
  HideWindowRequests[SolutionWindowSlot] = true;
  DiagramShells().Get().CheckHideWindow();
  HideWindowRequests[SolutionWindowSlot] = false;
  EXPECT_FALSE(main->FormInSlot(SolutionWindowSlot)->IsVisible);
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

// A refused pending input of the Diagram window stops the calculation
// commands before they act.
TEST_F(DiagramMenuRoad, CommandsCommitThePendingInputFirst) {
  SetText("y*exp(y) = x\n");
  DiagramModel& model = TheDiagramModel();
  CurrentBlock = MainBlock;
  CreateVariable("x");
  const SmallInt x = static_cast<SmallInt>(MainBlock->NVars);
  DiagramTextRec& input = test::AddTextItem(DiagTextType::inputvar, "1", x);
  DiagramWindowState& window = model.MainWindow();
  model.Show(window, true);
  model.HideorShowToolBar(window);
  window.SelectedText = &input;
  model.LoadShow(window);
  model.theEditChange(window, "abc");
  test::FakeUI().alerts.clear();
  main->Menu().solve->trigger();
  ASSERT_EQ(1u, test::FakeUI().alerts.size());
  EXPECT_EQ("Illegal input for x.", test::FakeUI().alerts[0].text);
  EXPECT_FALSE(SolveSucceeded);
  EXPECT_TRUE(window.EditVisible);
  // Typed again as a number, the solve takes it.
  model.theEditChange(window, "5");
  main->Menu().solve->trigger();
  EXPECT_TRUE(SolveSucceeded);
  EXPECT_FALSE(window.EditVisible);
}

// Ctrl+Shift+arrow with a Diagram window in front goes to the window's key
// handler with its active control cleared: repeated at once, it moves the
// hot area that the last one moved.
TEST_F(DiagramMenuRoad, CtrlShiftArrowGoesToTheDiagramWindowInFront) {
  DiagramModel& model = TheDiagramModel();
  HotAreaRec& area = AddHotArea("H", {20, 20, 80, 60}, 0);
  DiagramWindowState& window = model.MainWindow();
  model.Show(window, true);
  QWidget* form = main->FormInSlot(DiagramWindowSlot);
  ASSERT_EQ(main->ClientArea().activeSubWindow(), form);
  ASSERT_TRUE(window.DesignMode());
  DiagramTextRec input;
  window.ActiveControl = &input;
  window.LastHA = 1;
  window.LastKeyDown = TickCount();
  QTest::keyClick(form, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window.ActiveControl, nullptr);
  EXPECT_TRUE(window.ShowHotAreas);
  EXPECT_EQ(area.theRect.Left, 21);
  EXPECT_EQ(area.theRect.Right, 81);
}

// Counts the Tab presses that reach a widget.
class TabCounter : public QObject {
 public:
  int tabs = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
      ++tabs;
    return false;
  }
};

// Tab with a Diagram window in front is the window's own in either mode:
// in use mode it moves to the next input, in design mode it does nothing,
// and it never reaches the window's widgets.
TEST_F(DiagramMenuRoad, TabBelongsToTheDiagramWindowInFront) {
  DiagramModel& model = TheDiagramModel();
  CurrentBlock = MainBlock;
  CreateVariable("a");
  DiagramTextRec& first =
      test::AddTextItem(DiagTextType::inputvar, "1", static_cast<SmallInt>(MainBlock->NVars));
  CreateVariable("b");
  DiagramTextRec& second =
      test::AddTextItem(DiagTextType::inputvar, "2", static_cast<SmallInt>(MainBlock->NVars));
  DiagramWindowState& window = model.MainWindow();
  model.Show(window, true);
  QWidget* form = main->FormInSlot(DiagramWindowSlot);
  ASSERT_EQ(main->ClientArea().activeSubWindow(), form);
  TabCounter reached;
  form->installEventFilter(&reached);

  window.SelectedText = &first;
  QTest::keyClick(form, Qt::Key_Tab);
  EXPECT_EQ(reached.tabs, 0);
  EXPECT_EQ(window.SelectedText, &first);

  model.HideorShowToolBar(window);
  window.SelectedText = &first;
  model.LoadShow(window);
  QTest::keyClick(form, Qt::Key_Tab);
  EXPECT_EQ(reached.tabs, 0);
  EXPECT_EQ(window.ETextPtr, &second);
  form->removeEventFilter(&reached);
}

}  // namespace
}  // namespace zol
