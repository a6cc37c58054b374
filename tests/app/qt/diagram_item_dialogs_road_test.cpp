// The Diagram's item dialogs tried as a new user would, in the windowed
// program: text items made through the tool bar's text button and "Add
// Diagram Text", a slider input that the solve uses, and a hot area deleted
// through its dialog, after which the other hot area opens the renumbered
// child window.
#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "app/qt/main_window.h"
#include "core/equations_text.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "files/document_writer.h"
#include "plot/recording_canvas.h"
#include "tests/app/qt/next_modal.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_drop_down_view.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/item_dialogs.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

void ChooseVariable(TDiagTextDlgForm& dialog, const char* name) {
  const auto found = dialog.ListBox1->findItems(QString::fromLatin1(name), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  dialog.ListBox1->setCurrentItem(found.front());
}

class DiagramItemDialogsRoad : public test::WindowedEquations {
 protected:
  TDiagramForm& Form() { return static_cast<TDiagramForm&>(*main->FormInSlot(DiagramWindowSlot)); }
  // A mouse event on the main Diagram window's canvas at a client point.
  void Mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys = {}) {
    QWidget* canvas = Form().Canvas();
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, keys);
    QApplication::sendEvent(canvas, &event);
  }
  // A hot area drawn with Ctrl and Shift held, and named in the name box.
  void DrawHotArea(QRect area, const char* name) {
    test::FakeUI().inputAnswers.push_back(name);
    const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier;
    Mouse(QEvent::MouseButtonPress, area.topLeft(), keys);
    Mouse(QEvent::MouseMove, area.bottomRight());
    Mouse(QEvent::MouseButtonRelease, area.bottomRight());
    QApplication::processEvents();
    EXPECT_TRUE(test::FakeUI().inputAnswers.empty()) << name;
  }
  void SwitchMode() {
    TheDiagramModel().HideorShowToolBar(Form().State());
    Form().Canvas()->repaint();
    QApplication::processEvents();
  }
};

TEST_F(DiagramItemDialogsRoad, SliderInputOutputAndAHotAreaDeleted) {
  SetText("y = 2*x\n");
  QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  DiagramModel& model = TheDiagramModel();
  ASSERT_TRUE(Form().State().DesignMode());

  // The text button: "Input variable", x, a slider from 0 to 10.
  test::NextDialog<TDiagTextDlgForm> input([](TDiagTextDlgForm& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Diagram Text"));
    test::ClickBox(dialog.InputRB);
    ChooseVariable(dialog, "x");
    test::ClickBox(dialog.SliderCB);
    test::Retype(dialog.SliderMinEdit, "0");
    test::Retype(dialog.SliderMaxEdit, "10");
    EXPECT_TRUE(test::SaveScreenshot(dialog, "diagram-road-input-dialog"));
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(Form().ToolButton(0), Qt::LeftButton);
  ASSERT_TRUE(input.answered);
  ASSERT_EQ(Diagram.TextList.size(), 1u);
  DiagramTextRec& x = *Diagram.TextList[0];
  EXPECT_EQ(x.TextType, DiagTextType::inputvar);
  EXPECT_EQ(x.VarNo, test::VariableNo("x"));
  EXPECT_TRUE(x.Slider);

  // "Add Diagram Text" of the main window: an output item for y.
  test::NextDialog<TDiagTextDlgForm> output([](TDiagTextDlgForm& dialog) {
    test::ClickBox(dialog.OutputRB);
    ChooseVariable(dialog, "y");
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  main->AddDiagramText1Click();
  ASSERT_TRUE(output.answered);
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  EXPECT_EQ(Diagram.TextList[1]->TextType, DiagTextType::outputvar);

  // Use mode: the slider to its right end and F2 on the Diagram window give
  // y = 2 * 10.
  SwitchMode();
  ReturnInputToMainWindow();
  TSliderView* slider = Form().Controls().SliderOf(x);
  ASSERT_NE(slider, nullptr);
  ASSERT_TRUE(slider->isVisible());
  slider->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), slider);
  QTest::keyClick(slider, Qt::Key_End);
  QTest::keyClick(&Form(), Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_TRUE(SolveSucceeded);
  RecordingCanvas drawn;
  model.FormPaint(model.MainWindow(), drawn);
  const bool shown = std::any_of(drawn.Lines.begin(), drawn.Lines.end(), [](const std::string& l) {
    return l.find("'y = 20'") != std::string::npos;
  });
  EXPECT_TRUE(shown);
  main->ClientArea().setActiveSubWindow(&Form());
  Form().Canvas()->repaint();
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-road-slider-solved"));

  // Design mode again: a double click on the input reopens its dialog.
  SwitchMode();
  test::NextDialog<TDiagTextDlgForm> reopened([](TDiagTextDlgForm& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modify Diagram Text Item"));
    EXPECT_TRUE(dialog.SliderCB->isChecked());
    EXPECT_TRUE(dialog.SliderBox->isVisible());
    EXPECT_EQ(dialog.SliderMinEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.SliderMaxEdit->text(), QStringLiteral("10"));
    QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  });
  const QPoint onInput(x.theRect.Left + 3, x.theRect.Top + 3);
  Mouse(QEvent::MouseButtonDblClick, onInput);
  Mouse(QEvent::MouseButtonRelease, onInput);
  EXPECT_TRUE(reopened.answered);

  // Two hot areas, a text item in each child window.
  DrawHotArea({300, 160, 60, 40}, "Pump");
  DrawHotArea({380, 160, 60, 40}, "Valve");
  ASSERT_EQ(Diagram.HotAreaList.size(), 2u);
  for (int window : {1, 2}) {
    model.Show(*model.Window(window), true);
    QApplication::processEvents();
    main->Idle();
    test::NextDialog<TDiagTextDlgForm> text([window](TDiagTextDlgForm& dialog) {
      test::Retype(dialog.TextEdit, window == 1 ? "in Pump" : "in Valve");
      QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    });
    main->AddDiagramText1Click();
    ASSERT_TRUE(text.answered);
    EXPECT_EQ(Diagram.TextList.back()->WindowNo, window);
  }
  DiagramTextRec& inValve = *Diagram.TextList.back();

  // The first hot area's dialog, by a double click with Ctrl and Shift
  // held: Delete.
  main->ClientArea().setActiveSubWindow(&Form());
  QApplication::processEvents();
  test::NextDialog<TModifyHotAreaDlgForm> hotArea([](TModifyHotAreaDlgForm& dialog) {
    EXPECT_EQ(dialog.NameBox->text(), QStringLiteral("Pump"));
    EXPECT_TRUE(test::SaveScreenshot(dialog, "diagram-road-hot-area-dialog"));
    QTest::mouseClick(dialog.Delete, Qt::LeftButton);
  });
  const QPoint onPump(330, 180);
  const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier;
  Mouse(QEvent::MouseButtonDblClick, onPump, keys);
  Mouse(QEvent::MouseButtonRelease, onPump, keys);
  ASSERT_TRUE(hotArea.answered);
  ASSERT_EQ(Diagram.HotAreaList.size(), 1u);
  EXPECT_EQ(Diagram.HotAreaList[0]->Name, "Valve");
  EXPECT_EQ(inValve.WindowNo, 1);
  EXPECT_EQ(Diagram.TextList.size(), 3u);
  ASSERT_TRUE(model.ShowChildWindows("Valve"));
  QApplication::processEvents();
  EXPECT_TRUE(model.Window(1)->Visible);
  EXPECT_TRUE(test::SaveScreenshot(*main, "diagram-road-renumbered"));

  // Saved and solved without a display: Valve names the child window,
  // Pump none.
  SetText("w = DIAGRAMWIDTH#('Valve')\nn = DIAGRAMWIDTH#('Pump')\n");
  const std::string saved = (root.Path() / "renumbered.zol").string();
  ASSERT_TRUE(SaveDocument(saved, false, false));
  const std::string solved = HeadlessSolve(saved);
  EXPECT_NE(solved.find("n=0 \n"), std::string::npos) << solved;
  EXPECT_NE(solved.find("w=500 \n"), std::string::npos) << solved;
}

}  // namespace
}  // namespace zol
