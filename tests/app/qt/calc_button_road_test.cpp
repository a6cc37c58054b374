// The Diagram's design tools tried as a new user would, in the windowed
// program: a Calculate button made with the tool and set to solve the
// Parametric table, a save button and a link to a child window made through
// their dialogs, and two boxes and a text grouped, dragged and ungrouped
// through the pop-up menus; then the document is saved.  The saved document
// is the corpus case tests/models/calc_button.zol (ZOL_UPDATE_DOCUMENTS=1
// writes it), which script.diagram_tool_documents draws and solves headless.
#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "app/qt/main_window.h"
#include "core/model.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "plot/diagram_objects.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"
#include "tests/app/qt/next_modal.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/corpus_document.h"
#include "tests/support/fixture.h"
#include "tests/support/manual_clock.h"
#include "tests/support/solve_text.h"
#include "tests/tables/table_fixture.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/qt/calc_button_dialog.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/diagram_zoom_dialog.h"
#include "windows/diagram/qt/item_dialogs.h"
#include "windows/diagram/qt/link_button_dialog_view.h"
#include "windows/diagram/qt/load_save_button_dialog_view.h"
#include "windows/diagram/qt/plot_button_view.h"

namespace zol {
namespace {

// "Y = 2*X" with X = TableRun#, and a Parametric table of three runs over X
// and Y: the table's runs give X = 1, 2, 3, and a single solve X = 0.  The
// Diagram is empty.
std::vector<std::uint8_t> StartingDocument() {
  test::CheckLines({"Y = 2*X", "X = TableRun#"});
  test::MakeParametricTable(
      3, {static_cast<SmallInt>(FindVariable("X")), static_cast<SmallInt>(FindVariable("Y"))},
      "Table 1");
  return WriteDocument(false);
}

class CalcButtonRoad : public test::WindowedEquations {
 protected:
  TDiagramForm& Form() { return static_cast<TDiagramForm&>(*main->FormInSlot(DiagramWindowSlot)); }
  DiagramWindowState& Window() { return Form().State(); }
  // A mouse event on the main Diagram window's canvas at a client point.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers keys = {}) {
    MouseOn(Form(), type, at, button, keys);
  }
  void MouseOn(TDiagramForm& form, QEvent::Type type, QPoint at,
               Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    QWidget* canvas = form.Canvas();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, keys);
    QApplication::sendEvent(canvas, &event);
    QApplication::processEvents();
  }
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { ClickOn(Form(), at, button); }
  void ClickOn(TDiagramForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    MouseOn(form, QEvent::MouseButtonPress, at, button);
    MouseOn(form, QEvent::MouseButtonRelease, at, button);
  }
  // Shows the Diagram window in design mode, large enough for what follows.
  void ShowDiagramInDesignMode() {
    QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(Window().DesignMode());
    Form().resize(640, 460);
    QApplication::processEvents();
  }
  // A hot area drawn with Ctrl and Shift held, and named in the name box.
  void DrawHotArea(QRect area, const char* name) {
    test::FakeUI().inputAnswers.push_back(name);
    Mouse(QEvent::MouseButtonPress, area.topLeft(), Qt::LeftButton,
          Qt::ControlModifier | Qt::ShiftModifier);
    Mouse(QEvent::MouseMove, area.bottomRight());
    Mouse(QEvent::MouseButtonRelease, area.bottomRight());
  }
  // Pressed, held past the drag delay and moved.
  void Drag(QPoint from, QPoint to) {
    Mouse(QEvent::MouseButtonPress, from);
    test::ManualNow += 300;
    Mouse(QEvent::MouseMove, to);
    Mouse(QEvent::MouseButtonRelease, to);
  }
  // The box tool, dragged from one corner to the other.
  void DrawBox(TDiagramForm& form, QRect box) {
    QTest::mouseClick(form.ToolButton(2), Qt::LeftButton);
    MouseOn(form, QEvent::MouseButtonPress, box.topLeft());
    MouseOn(form, QEvent::MouseMove, box.bottomRight());
    MouseOn(form, QEvent::MouseButtonRelease, box.bottomRight());
  }
  QToolButton& Tool(const char* hint) {
    for (QToolButton* tool : Form().ToolBar()->findChildren<QToolButton*>())
      if (tool->toolTip() == QLatin1String(hint)) return *tool;
    ADD_FAILURE() << hint;
    return *Form().ToolButton(0);
  }
  void SwitchMode() {
    TheDiagramModel().HideorShowToolBar(Window());
    Form().Controls().Sync();
    Form().Canvas()->repaint();
    QApplication::processEvents();
  }
  TPlotButton& View(const DiagramButtonRec& button) {
    Form().Controls().Sync();
    return *Form().Controls().ButtonOf(button);
  }
};

TEST_F(CalcButtonRoad, CalculateButtonSolvesTheTableAndItemsAreGroupedDraggedAndUngrouped) {
  test::UseManualClock(100000);
  const std::string path = root.Text() + "/calc_button.zol";
  const std::vector<std::uint8_t> start = StartingDocument();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(start.data()), long(start.size()));
  ASSERT_TRUE(OpenModelFile(false, path));
  QApplication::processEvents();
  ShowDiagramInDesignMode();
  DiagramModel& model = TheDiagramModel();

  // "Add Calculate Button", answered "Calculation Button".
  test::NextDialog<TCalcStartBtnDlg> type(
      [](TCalcStartBtnDlg& dialog) { QTest::mouseClick(dialog.CalcButtonB, Qt::LeftButton); });
  QTest::mouseClick(&Tool("Add Calculate Button"), Qt::LeftButton);
  ASSERT_TRUE(type.answered);
  ASSERT_EQ(Diagram.ButtonList.size(), 1u);
  const DiagramButtonRec& calculate = *Diagram.ButtonList[0];
  EXPECT_EQ(calculate.Caption, "Calculate");

  // Its right click: "Solve Table", named Run.
  test::NextDialog<TCalcButtonDlgForm> characteristics([](TCalcButtonDlgForm& dialog) {
    QTest::mouseClick(dialog.Actions[1], Qt::LeftButton);
    EXPECT_EQ(dialog.Actions[1]->text(), QStringLiteral("Solve Table"));
    test::Retype(dialog.NameEdit, "Run");
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(&View(calculate), Qt::RightButton);
  ASSERT_TRUE(characteristics.answered);
  for (const char* name : {"Run.left", "Run.top", "Run.hide"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(FindVariable(name), 0);
  }

  // In use mode the button solves the table, its Solve Table dialog
  // answered with OK.
  SwitchMode();
  ReturnInputToMainWindow();
  {
    test::ModalAnswerer solveTable([](QWidget& modal) {
      for (QPushButton* button : modal.findChildren<QPushButton*>()) {
        if (button->text() != QStringLiteral("OK")) continue;
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
      modal.close();
    });
    QTest::mouseClick(&View(calculate), Qt::LeftButton, {}, QPoint(10, 10));
    QApplication::processEvents();
    TableForm& table = *TableWindows[ParametricKind];
    for (std::int32_t run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      EXPECT_EQ(test::CellText(table, run, 2), std::to_string(2 * run));
    }
    EXPECT_GE(solveTable.shown, 1);
  }

  // Back in design mode: a save button through its dialog, and a link
  // button to child window 1, whose hot area is drawn with Ctrl and Shift.
  SwitchMode();
  test::NextDialog<TLoadSaveButtonInfoDlgForm> save(
      [](TLoadSaveButtonInfoDlgForm& dialog) { QTest::mouseClick(dialog.OKBtn, Qt::LeftButton); });
  QTest::mouseClick(&Tool("Add Save Inputs Button"), Qt::LeftButton);
  ASSERT_TRUE(save.answered);
  DrawHotArea(QRect(QPoint(300, 200), QPoint(380, 260)), "Pump");
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  test::NextDialog<TDiagLinkButtonDlgForm> link([](TDiagLinkButtonDlgForm& dialog) {
    QTest::mouseClick(dialog.KindButtons[3], Qt::LeftButton);
    dialog.ChildNameList->setCurrentIndex(1);
    EXPECT_EQ(dialog.ChildNameList->currentText(), QStringLiteral("Pump"));
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(&Tool("Add file link button"), Qt::LeftButton);
  ASSERT_TRUE(link.answered);
  ASSERT_EQ(Diagram.ButtonList.size(), 3u);
  EXPECT_EQ(Diagram.ButtonList[1]->ButtonType, TButtonType::SaveBButton);
  const DiagramButtonRec& linkButton = *Diagram.ButtonList[2];
  EXPECT_EQ(linkButton.ButtonType, TButtonType::LinkBButton);
  EXPECT_EQ(linkButton.LinkButtonFileName, "1");

  // Two boxes and a plain text, selected by a rubber band and grouped from
  // the pop-up menu of a right click beside them.
  DrawBox(Form(), QRect(QPoint(40, 150), QPoint(140, 210)));
  DrawBox(Form(), QRect(QPoint(160, 150), QPoint(260, 210)));
  test::NextDialog<TDiagTextDlgForm> text([](TDiagTextDlgForm& dialog) {
    QTest::mouseClick(dialog.TextRB, Qt::LeftButton);
    test::Retype(dialog.TextEdit, "Tank");
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(Form().ToolButton(0), Qt::LeftButton);
  ASSERT_TRUE(text.answered);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  const DiagramTextRec* tank = Diagram.TextList[0].get();
  Form().Canvas()->repaint();
  Drag({tank->theRect.Left + 5, tank->theRect.Top + 5}, {80, 230});
  const TRect placed{tank->theRect.Left, tank->theRect.Top, tank->theRect.Right,
                     tank->theRect.Bottom};
  EXPECT_GT(placed.Top, 210) << placed.Left << " " << placed.Top;

  Mouse(QEvent::MouseButtonPress, {20, 130});
  Mouse(QEvent::MouseMove, {280, placed.Bottom + 10});
  Mouse(QEvent::MouseButtonRelease, {280, placed.Bottom + 10});
  test::NextMenu group("Group");
  Click({150, 180}, Qt::RightButton);
  ASSERT_TRUE(group.chosen);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  EXPECT_TRUE(Diagram.TextList.empty());
  Form().Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*main, "calc-button-road-group"));

  // The group dragged by (30, 40), then ungrouped: the text is where the
  // drag left it.
  Drag({90, 180}, {120, 220});
  test::NextMenu ungroup("Ungroup");
  Click({120, 220}, Qt::RightButton);
  ASSERT_TRUE(ungroup.chosen);
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 2u);
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  EXPECT_EQ(Diagram.TextList[0]->theRect.Left, placed.Left + 30);
  EXPECT_EQ(Diagram.TextList[0]->theRect.Top, placed.Top + 40);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Left, 70);
  EXPECT_EQ(DiagramObjects.ObjectList[0]->theRect.Top, 190);
  model.UnselectAll(Window());
  Form().Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*main, "calc-button-road"));

  // Saved (File Save keeps the document's name).
  ReturnInputToMainWindow();
  QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  const std::string saved = test::ReadFileBytes(path);
  EXPECT_NE(saved.size(), start.size());
  test::UpdateCorpusDocument(std::vector<std::uint8_t>(saved.begin(), saved.end()), "calc_button");
}

// A child window's pop-up menu of an empty place in design mode:
// "Properties" opens the dialog of the window's hot area, and "Resize
// window" Change Window Size, whose 200 % doubles the size of the window's
// items.
TEST_F(CalcButtonRoad, AChildWindowsPopUpOpensItsHotAreaAndResizesIt) {
  test::UseManualClock(100000);
  ShowDiagramInDesignMode();
  DrawHotArea(QRect(QPoint(40, 40), QPoint(120, 100)), "Pump");
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  DiagramModel& model = TheDiagramModel();
  model.ShowDiagramWindowNo(1);
  QApplication::processEvents();
  auto* child = dynamic_cast<THotAreaForm*>(main->ClientArea().activeSubWindow());
  ASSERT_NE(child, nullptr);
  if (!child->State().DesignMode()) model.HideorShowToolBar(child->State());
  child->resize(400, 300);
  QApplication::processEvents();
  DrawBox(*child, QRect(QPoint(20, 20), QPoint(60, 50)));
  ASSERT_EQ(DiagramObjects.ObjectList.size(), 1u);
  const PlotObjectRec& box = *DiagramObjects.ObjectList[0];
  EXPECT_EQ(box.WindowNo, 1);
  model.UnselectAll(child->State());

  test::NextMenu properties("Properties");
  test::NextDialog<TModifyHotAreaDlgForm> hotArea([](TModifyHotAreaDlgForm& dialog) {
    EXPECT_EQ(dialog.NameBox->text(), QStringLiteral("Pump"));
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  ClickOn(*child, {200, 200}, Qt::RightButton);
  ASSERT_TRUE(properties.chosen);
  EXPECT_TRUE(hotArea.answered);
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);

  test::NextMenu resize("Resize window");
  test::NextDialog<TDiagZoomDlgForm> size([](TDiagZoomDlgForm& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Window Size"));
    QTest::mouseClick(dialog.ScaleGroup().button(TDiagZoomDlg::EnterValue), Qt::LeftButton);
    dialog.ValueBox()->setValue(200);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
  ClickOn(*child, {200, 200}, Qt::RightButton);
  ASSERT_TRUE(resize.chosen);
  EXPECT_TRUE(size.answered);
  EXPECT_EQ(box.theRect.Right - box.theRect.Left, 80);
  EXPECT_EQ(box.theRect.Bottom - box.theRect.Top, 60);
}

}  // namespace
}  // namespace zol
