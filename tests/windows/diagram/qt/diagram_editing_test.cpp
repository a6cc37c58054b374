// Mouse editing of the real Diagram window, offscreen: a box dragged, a
// rubber band, a line drawn with the tool bar and taken back by Undo, a
// hot area drawn with Ctrl and Shift whose name box is answered, saved and
// solved without a display, and a group made and undone with the tools.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "core/equations_text.h"
#include "core/model.h"
#include "core/qt/qt_user_interface.h"
#include "core/recording_user_interface.h"
#include "core/user_interface.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "plot/diagram_objects.h"
#include "tests/support/corpus_document.h"
#include "tests/support/fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/manual_clock.h"
#include "tests/support/qt_application.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/qt/diagram_form.h"

namespace zol {
namespace {

class DiagramEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(900, 600);
    area.addSubWindow(&form);
    form.Hide();
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
    DiagramObjects.ObjectList.clear();
    test::UseManualClock(100000);
    area.show();
    model.Show(model.MainWindow(), true);
    QApplication::processEvents();
  }
  void TearDown() override {
    model.DisposeBackup();
    DiagramObjects.ObjectList.clear();
    area.removeSubWindow(&form);
  }

  // A mouse event on the canvas at a client point, as the pointer sends it.
  void Mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys = {},
             Qt::MouseButton button = Qt::LeftButton) {
    QWidget* canvas = form.Canvas();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, keys);
    QApplication::sendEvent(canvas, &event);
  }
  void Press(QPoint at, Qt::KeyboardModifiers keys = {}) {
    Mouse(QEvent::MouseButtonPress, at, keys);
  }
  void MoveTo(QPoint at) { Mouse(QEvent::MouseMove, at); }
  void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at); }

  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
};

TEST_F(DiagramEditingTest, DragBandDrawAndUndo) {
  auto box = std::make_unique<PlotObjectRec>();
  box->ObjectType = PlotObjecttype::PBox;
  box->theRect = {40, 40, 120, 100};
  box->FillStyleNo = 1;
  box->FillColor = 0x00C0FFC0;
  DiagramObjects.ObjectList.push_back(std::move(box));
  DiagramTextRec& label = test::AddTextItem(DiagTextType::justtext, "Tank");
  label.theRect = {60, 120, NotMeasured, NotMeasured};

  // Click, wait past the drag delay, drag: the box moves by (30, 20).
  Press({80, 70});
  test::ManualNow += 300;
  MoveTo({110, 90});
  EXPECT_EQ(form.StatusBar()->findChildren<QLabel*>()[2]->text(),
            QStringLiteral(" Moving selected items"));
  Release({110, 90});
  const PlotObjectRec& moved = *DiagramObjects.ObjectList[0];
  EXPECT_EQ(moved.theRect.Left, 70);
  EXPECT_EQ(moved.theRect.Top, 60);
  EXPECT_TRUE(moved.Selected);

  // A rubber band under way over the text item, the box's handles showing.
  Press({20, 110});
  MoveTo({250, 200});
  DiagramObjects.ObjectList[0]->Selected = true;
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-editing"));
  Release({250, 200});
  EXPECT_TRUE(Diagram.TextList[0]->Selected);
  EXPECT_FALSE(model.MainWindow().TrackingBand);

  // The line tool: its button stays down while the line is drawn.
  QToolButton* line = form.ToolButton(1);
  QTest::mouseClick(line, Qt::LeftButton);
  EXPECT_TRUE(line->isChecked());
  Press({200, 40});
  MoveTo({300, 80});
  Release({300, 80});
  EXPECT_FALSE(line->isChecked());
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  EXPECT_EQ(DiagramObjects.ObjectList[1]->ObjectType, PlotObjecttype::PLine);
  EXPECT_EQ(DiagramObjects.ObjectList[1]->theRect.Right, 300);

  // Undo, as the Edit menu gives it to the window in front, takes the line
  // back; it is offered only while there is something to undo.
  DiagramWindow& seam = WindowOf<DiagramWindow>();
  EXPECT_TRUE(seam.EditState().canUndo);
  seam.Edit(EditCommand::Undo);
  EXPECT_EQ(DiagramObjects.ObjectList.size(), 1u);
  model.DisposeBackup();
  EXPECT_FALSE(seam.EditState().canUndo);
}

TEST_F(DiagramEditingTest, HotAreaDrawnNamedSavedAndSolved) {
  EquationsText = "w = DIAGRAMWIDTH#('Pump')";
  QtUserInterface qtUi;
  SetUserInterface(&qtUi);
  bool asked = false;
  // The name box: "Pump" typed with a leading blank, then OK.
  std::function<void()> answer = [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box) {
      QTimer::singleShot(20, answer);
      return;
    }
    asked = true;
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Enter a name for this hot area"));
    EXPECT_EQ(box->labelText(), QStringLiteral("Name: "));
    box->setTextValue(QStringLiteral(" Pump"));
    test::SaveScreenshot(*box, "diagram-hot-area");
    box->accept();
  };
  QTimer::singleShot(20, answer);
  Press({60, 60}, Qt::ControlModifier | Qt::ShiftModifier);
  MoveTo({200, 160});
  Release({200, 160});
  SetUserInterface(&test::FakeUI());
  EXPECT_TRUE(asked);
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  EXPECT_EQ(Diagram.HotAreaList[0]->Name, "Pump");
  EXPECT_EQ(Diagram.HotAreaList[0]->theRect, (TRect{60, 60, 200, 160}));

  // Saved and solved without a display: the child window's client width.
  const std::string saved = ZOL_BINARY_DIR "/diagram_hot_area.zol";
  ASSERT_TRUE(SaveDocument(saved, false, false));
  QProcess zol;
  zol.start(QStringLiteral(ZOL_BINARY_DIR "/zol"),
            {QString::fromStdString(saved), QStringLiteral("/SOLVE")});
  ASSERT_TRUE(zol.waitForFinished(60000));
  EXPECT_EQ(zol.exitCode(), 0) << zol.readAllStandardError().toStdString();
  EXPECT_EQ(zol.readAllStandardOutput().toStdString(), "w=500 \n\n");
}

// Double clicks on the real window: a line and a box open their dialogs,
// an empty place of the main window "Change Window Size", whose OK at once
// fits the diagram to the window.  The press that follows a double click
// starts no gesture.
TEST_F(DiagramEditingTest, DoubleClicksOpenTheirDialogs) {
  PlotObjectRec& line = test::AddObjectItem(PlotObjecttype::PLine, {40, 40, 240, 40});
  PlotObjectRec& box = test::AddObjectItem(PlotObjecttype::PBox, {60, 80, 160, 160});
  box.FillStyleNo = 1;
  box.FillColor = 0x00C0FFC0;
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-double-click"));
  std::vector<QString> titles;
  const auto answerWith = [&](bool ok, const char* screenshot) {
    QTimer::singleShot(0, [&titles, ok, screenshot] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      titles.push_back(dialog->windowTitle());
      EXPECT_TRUE(test::SaveScreenshot(*dialog, screenshot));
      if (ok) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
  };
  answerWith(false, "diagram-double-click-line");
  Mouse(QEvent::MouseButtonDblClick, {140, 40});
  Release({140, 40});
  model.UnselectAll(model.MainWindow());
  answerWith(false, "diagram-double-click-box");
  Mouse(QEvent::MouseButtonDblClick, {110, 120});
  Release({110, 120});
  // The press after the double click moved nothing.
  EXPECT_EQ(box.theRect.Left, 60);
  EXPECT_EQ(box.theRect.Top, 80);
  model.UnselectAll(model.MainWindow());

  answerWith(true, "diagram-double-click-window-size");
  Mouse(QEvent::MouseButtonDblClick, {600, 400});
  Release({600, 400});
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_TRUE(titles[0].contains("Line Characteristics")) << titles[0].toStdString();
  EXPECT_TRUE(titles[1].contains("Object Characteristics")) << titles[1].toStdString();
  EXPECT_EQ(titles[2], QStringLiteral("Change Window Size"));
  // Fitted to the 600 x 350 client: the extent (40, 40)-(240, 160) scales by
  // min(585 / 200, 335 / 120) = 335 / 120 and starts at the origin, so the
  // box's bottom lands on the 15-pixel margin.
  EXPECT_EQ(line.theRect.Right, 670 - 112);
  EXPECT_EQ(box.theRect.Right, 447 - 112);
  EXPECT_EQ(box.theRect.Bottom, 350 - 15);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-double-click-fitted"));
  // One Undo takes the zoom back.
  model.RestoreBackup(model.MainWindow());
  EXPECT_EQ(DiagramObjects.ObjectList[1]->theRect.Right, 160);
  EXPECT_EQ(DiagramObjects.ObjectList[1]->theRect.Bottom, 160);
}

// Group and Ungroup with the tools, which follow the selection: the group's
// picture draws what its members drew, and a saved and reopened group draws
// the same and ungroups.  The saved document is the corpus case
// tests/models/diagram_group.zol (ZOL_UPDATE_DOCUMENTS=1 writes it), which
// script.diagram_tool_documents draws without a display.
TEST_F(DiagramEditingTest, GroupDrawsAsItsMembersAndSurvivesASave) {
  DiagramWindowState& main = model.MainWindow();
  PlotObjectRec& box = test::AddObjectItem(PlotObjecttype::PBox, {40, 40, 140, 100});
  box.FillStyleNo = 1;
  box.FillColor = 0x00C0FFC0;
  PlotObjectRec& line = test::AddObjectItem(PlotObjecttype::PLine, {60, 60, 220, 130});
  line.LineColor = 0x000000FF;
  DiagramTextRec& label = test::AddTextItem(DiagTextType::justtext, "Tank");
  label.theRect = {80, 110, NotMeasured, NotMeasured};
  // The canvas as drawn now with nothing selected.
  const auto unselected = [&] {
    model.UnselectAll(main);
    form.Canvas()->repaint();
    return form.Canvas()->grab().toImage();
  };
  const auto click = [](QToolButton* tool) {
    ASSERT_TRUE(tool->isEnabled());
    QTest::mouseClick(tool, Qt::LeftButton);
    QApplication::processEvents();
  };
  const QImage before = unselected();
  EXPECT_FALSE(form.AlignTool()->isEnabled());
  EXPECT_FALSE(form.GroupTool()->isEnabled());

  WindowOf<DiagramWindow>().Edit(EditCommand::SelectAll);
  QApplication::processEvents();
  EXPECT_TRUE(form.AlignTool()->isEnabled());
  EXPECT_FALSE(form.UngroupTool()->isEnabled());
  click(form.GroupTool());
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  EXPECT_TRUE(Diagram.TextList.empty());
  const PlotObjectRec& group = *DiagramObjects.ObjectList[0];
  ASSERT_TRUE(group.aMeta.has_value());
  EXPECT_EQ(group.theRect.Left, 40);
  EXPECT_EQ(group.theRect.Right, 220);
  EXPECT_TRUE(form.UngroupTool()->isEnabled());
  EXPECT_FALSE(form.GroupTool()->isEnabled());
  EXPECT_TRUE(test::SaveScreenshot(form, "diagram-group"));
  EXPECT_TRUE(test::ImagesAlike(unselected(), before, 0.01));

  // Saved and opened again, the group draws the same and ungroups.
  EquationsText = "x = 2";
  const std::string saved = ZOL_BINARY_DIR "/diagram_group.zol";
  ASSERT_TRUE(SaveDocument(saved));
  const std::string document = test::ReadFileBytes(saved);
  test::UpdateCorpusDocument(std::vector<std::uint8_t>(document.begin(), document.end()),
                             "diagram_group");
  DiagramObjects.ObjectList.clear();
  ASSERT_TRUE(OpenModelFile(false, saved));
  QApplication::processEvents();
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  EXPECT_TRUE(test::ImagesAlike(unselected(), before, 0.01));
  DiagramObjects.ObjectList[0]->Selected = true;
  model.UpdateToolbarButtons(main);
  form.FollowModel();
  click(form.UngroupTool());
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(Diagram.TextList[0]->theText, "Tank");
  EXPECT_EQ(Diagram.TextList[0]->theRect.Left, 80);
  EXPECT_TRUE(Diagram.TextList[0]->Selected);
  EXPECT_TRUE(test::ImagesAlike(unselected(), before, 0.01));
}

}  // namespace
}  // namespace zol
