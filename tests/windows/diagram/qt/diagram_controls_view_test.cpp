// The Diagram window's check boxes and radio groups on screen, driven by
// clicks on the real widgets in design and use mode, and their dialogs.
#include "windows/diagram/qt/diagram_controls_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QtTest/QTest>

#include "compiler/variables.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/sounds.h"
#include "diagram/diagram_items.h"
#include "plot/qt/painter_canvas.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/qt/control_dialogs.h"
#include "windows/diagram/qt/diagram_form.h"

namespace zol {
namespace {

using test::RecordingShell;

// A click on a radio button's round indicator.
void ClickIndicator(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

class DiagramControlsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(700, 450);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    CreateMainBlock();
    DiagramShells().Set(&shell);
  }
  void TearDown() override {
    DiagramShells().Set(nullptr);
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
    Diagram.ButtonList.clear();
    form.Controls().Sync();
    area.removeSubWindow(&form);
  }
  // A check box "Insulated" and a radio group of two buttons, the second
  // chosen, shown on the window.
  void BuildControls() {
    auto& box = *Diagram.CheckButtonList.emplace_back(std::make_unique<DiagramCheckBoxRec>());
    box.Caption = "Insulated";
    box.FontStyle = ControlBold;
    box.HoldLeft = 30;
    box.HoldTop = 30;
    box.Width = 120;
    box.Height = 20;
    box.Checked = true;
    box.DoWhenChecked = {"U=0.1"};
    auto& group = *Diagram.RadioGroupList.emplace_back(std::make_unique<DiagramRadioGroupRec>());
    group.Caption = "Temperature difference";
    group.Items = {"10 K", "20 K", "30 K"};
    group.DowhenChecked = {{"dT=10"}, {"dT=20"}, {"dT=30"}};
    group.Columns = 2;
    group.ItemIndex = group.LastButtonChecked = 1;
    group.HoldLeft = 30;
    group.HoldTop = 80;
    group.Width = 260;
    group.Height = 80;
    group.Color = group.NativeColor = 0x00E0FFFF;
    group.FontSize = 10;
    Settle();
  }
  void Settle() {
    test::ShowAndSettle(area);
    form.Show();
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  // The widgets follow their records after the next paint.
  void Follow() {
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  // A new check box made with the tool, its dialog given the caption.
  void AddCheckBoxCaptioned(const char* caption) {
    struct Dialogs : DiagramControlDialogs {
      explicit Dialogs(const char* caption) : caption_(caption) {}
      int ShowCheckBoxDialog(TCheckBoxDlg& dialog) override {
        dialog.myCaption = caption_;
        return dialog.OKBtnClick() ? ControlDialogOK : ControlDialogCancel;
      }
      const char* caption_;
    } dialogs(caption);
    DiagramControlDialogs& windowDialogs = DiagramControlDialogRunners().Get();
    DiagramControlDialogRunners().Set(&dialogs);
    AddCheckBoxClick(model, form.State());
    DiagramControlDialogRunners().Set(&windowDialogs);
  }
  TmyCheckBox& BoxView() { return *form.Controls().CheckBoxOf(*Diagram.CheckButtonList[0]); }
  TmyRadioGroup& GroupView() { return *form.Controls().RadioGroupOf(*Diagram.RadioGroupList[0]); }
  QAbstractButton& RadioButton(int i) { return *GroupView().Buttons()->button(i); }
  // A click on a radio button's round indicator.
  void ClickRadio(int i) { ClickIndicator(&RadioButton(i)); }
  QString StatusPanel(int n) { return form.StatusBar()->findChildren<QLabel*>().at(n)->text(); }
  // A press, move or release at p in the widget, the screen position as
  // given.
  void Mouse(QWidget& widget, QEvent::Type type, QPoint p, QPoint screen,
             Qt::KeyboardModifiers keys = {}) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, screen, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, keys);
    QApplication::sendEvent(&widget, &event);
  }

  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  DiagramModel& model = form.Model();
  RecordingShell shell;
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// A paint places the controls; placing a control where it already stands
// must not paint again, or an idle window keeps the processor busy.
TEST_F(DiagramControlsViewTest, IdleWindowPaintsNoMore) {
  BuildControls();
  test::AddButtonItem(TButtonType::CalcBButton, 320, 30, 80, 25).Visible = true;
  PaintCounter counter(*form.Canvas());
  for (const bool design : {true, false}) {
    if (!design) model.HideorShowToolBar(form.State());
    Settle();
    counter.paints = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_LE(counter.paints, 3) << (design ? "design mode" : "use mode");
  }
}

TEST_F(DiagramControlsViewTest, UseModeClicksUpdateTheModel) {
  BuildControls();
  model.HideorShowToolBar(form.State());
  Settle();
  ClickRadio(0);
  const DiagramRadioGroupRec& group = *Diagram.RadioGroupList[0];
  EXPECT_EQ(group.ItemIndex, 0);
  EXPECT_EQ(group.LastButtonChecked, 0);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"update", "show"}));

  shell.calls.clear();
  Follow();
  TmyCheckBox& box = BoxView();
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(box.text(), QStringLiteral("Insulated"));
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_FALSE(Diagram.CheckButtonList[0]->Checked);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"update"}));
  Follow();
  EXPECT_FALSE(BoxView().isChecked());
  // The space bar clicks it as the mouse does.
  QTest::keyClick(&BoxView(), Qt::Key_Space);
  EXPECT_TRUE(Diagram.CheckButtonList[0]->Checked);
  Follow();
  EXPECT_TRUE(BoxView().isChecked());
  QTest::keyClick(&BoxView(), Qt::Key_Space);
  EXPECT_FALSE(Diagram.CheckButtonList[0]->Checked);
  Follow();
  EXPECT_FALSE(BoxView().isChecked());
  QTest::mouseClick(&BoxView(), Qt::RightButton);
  EXPECT_FALSE(Diagram.CheckButtonList[0]->Checked) << "a right click does nothing";
}

TEST_F(DiagramControlsViewTest, DesignModeSelectsDragsAndResizes) {
  BuildControls();
  ASSERT_TRUE(form.State().DesignMode());
  DiagramCheckBoxRec& box = *Diagram.CheckButtonList[0];
  DiagramRadioGroupRec& group = *Diagram.RadioGroupList[0];
  QTest::mouseClick(&BoxView(), Qt::LeftButton);
  EXPECT_TRUE(box.Selected);
  EXPECT_TRUE(box.Checked) << "design mode leaves the state";
  EXPECT_EQ(form.focusWidget(), &BoxView()) << "selected alone, the box keeps the keys";
  EXPECT_TRUE(shell.calls.empty());

  // A radio button's click goes back; the group is selected alone.
  ClickRadio(2);
  Follow();
  EXPECT_EQ(group.ItemIndex, 1);
  EXPECT_TRUE(RadioButton(1).isChecked());
  EXPECT_TRUE(group.Selected);
  EXPECT_FALSE(box.Selected);

  // Shift adds the box; with two items selected no control keeps the keys.
  // A drag of the group takes the box along.
  QTest::mouseClick(&BoxView(), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_TRUE(box.Selected && group.Selected);
  EXPECT_NE(form.focusWidget(), &BoxView());
  DocumentSaved = true;
  TmyRadioGroup& view = GroupView();
  Mouse(view, QEvent::MouseButtonPress, {100, 5}, {400, 300});
  Mouse(view, QEvent::MouseMove, {110, 12}, {410, 307});
  EXPECT_EQ(StatusPanel(2), QStringLiteral(" Radio button group "));
  EXPECT_EQ(StatusPanel(0), QStringLiteral(" Cursor: 150, 99"));
  Mouse(view, QEvent::MouseButtonRelease, {110, 12}, {410, 307});
  EXPECT_EQ(group.HoldLeft, 40);
  EXPECT_EQ(group.HoldTop, 87);
  EXPECT_EQ(box.HoldLeft, 40);
  EXPECT_EQ(box.HoldTop, 37);
  EXPECT_FALSE(DocumentSaved);
  Follow();
  EXPECT_EQ(view.pos(), QPoint(40, 87)) << "the widget follows";

  // The bottom-right corner resizes.
  Mouse(view, QEvent::MouseButtonPress, {258, 78}, {0, 0});
  Mouse(view, QEvent::MouseMove, {278, 88}, {20, 10});
  Mouse(view, QEvent::MouseButtonRelease, {278, 88}, {20, 10});
  EXPECT_EQ(group.Width, 280);
  EXPECT_EQ(group.Height, 90);
  EXPECT_EQ(group.HoldLeft, 40);

  Mouse(BoxView(), QEvent::MouseMove, {3, 4}, {0, 0});
  EXPECT_EQ(StatusPanel(2), QStringLiteral(" Check box "));
  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(area, "diagram-check-radio"));
}

// In design mode a double click or a right click opens the control's own
// dialog; in use mode a right click opens none.
TEST_F(DiagramControlsViewTest, DoubleAndRightClicksOpenTheDialog) {
  struct : DiagramControlDialogs {
    std::vector<std::string> shown;
    int ShowCheckBoxDialog(TCheckBoxDlg& dialog) override {
      shown.push_back("box " + dialog.theCaption);
      return ControlDialogCancel;
    }
    int ShowRadioDialog(TRadioDlg& dialog) override {
      shown.push_back("group " + dialog.GroupCaption);
      return ControlDialogCancel;
    }
  } dialogs;
  BuildControls();
  DiagramControlDialogs& windowDialogs = DiagramControlDialogRunners().Get();
  DiagramControlDialogRunners().Set(&dialogs);
  QTest::mouseDClick(&BoxView(), Qt::LeftButton);
  Mouse(GroupView(), QEvent::MouseButtonDblClick, {100, 5}, {0, 0});
  QTest::mouseClick(&GroupView(), Qt::RightButton, {}, {100, 5});
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"box Insulated", "group Temperature difference",
                                      "group Temperature difference"}));
  model.HideorShowToolBar(form.State());
  Settle();
  QTest::mouseClick(&BoxView(), Qt::RightButton);
  QTest::mouseClick(&GroupView(), Qt::RightButton, {}, {100, 5});
  EXPECT_EQ(dialogs.shown.size(), 3u);
  DiagramControlDialogRunners().Set(&windowDialogs);
}

// A new box from the tool is as wide as its caption in plain Arial 12 on
// the window's metrics, plus 2 x 12 + 25, though it is bold.
TEST_F(DiagramControlsViewTest, NewCheckBoxIsMeasuredInThePlainStyle) {
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  PainterCanvas metrics(painter);
  const auto width = [&](std::uint8_t style) {
    metrics.SelectFont(1, 1.0, 12, 0, 0, 0, style);
    return metrics.TextWidth("Insulated Wall");
  };
  const int plain = width(0);
  ASSERT_NE(plain, width(ControlBold)) << "bold must measure otherwise for the test to tell";
  AddCheckBoxCaptioned("Insulated Wall");
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  EXPECT_EQ(Diagram.CheckButtonList[0]->FontStyle, ControlBold);
  EXPECT_EQ(Diagram.CheckButtonList[0]->Width, plain + 2 * 12 + 25);
}

// A new check box, bold, is measured in the plain style on the Diagram's
// canvas; on screen it still shows its whole caption and box, also after
// the window was zoomed to 150 %.
TEST_F(DiagramControlsViewTest, CheckBoxShowsItsWholeCaptionAtEveryZoom) {
  AddCheckBoxCaptioned("Include fittings (K=2.5)");
  ASSERT_EQ(Diagram.CheckButtonList.size(), 1u);
  Settle();
  for (const int zoom : {100, 150}) {
    if (zoom != 100) {
      model.Zoom(form.State(), zoom);
      Follow();
    }
    const TmyCheckBox& box = BoxView();
    const QSize whole = box.sizeHint();
    EXPECT_GE(box.width(), whole.width()) << zoom;
    EXPECT_GE(box.height(), whole.height()) << zoom;
    EXPECT_TRUE(
        test::SaveScreenshot(form, zoom == 100 ? "diagram-check-box" : "diagram-check-box-150"));
  }
}

// Red pixels of a row or a column of the image (a dotted line is red at
// about every third pixel).
int RedOnRow(const QImage& image, int y) {
  int red = 0;
  for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
  return red;
}
int RedOnColumn(const QImage& image, int x) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) red += image.pixelColor(x, y) == QColor(255, 0, 0);
  return red;
}

// The group is filled with its colour: the chosen one in design mode, in
// use mode the value of its colour variable; a selected control wears the
// red dotted frame from (2, 2) to (Width - 2, Height - 2).
TEST_F(DiagramControlsViewTest, RadioGroupFillAndSelectionFrame) {
  BuildControls();
  DiagramRadioGroupRec& group = *Diagram.RadioGroupList[0];
  group.Selected = Diagram.CheckButtonList[0]->Selected = true;
  Follow();
  for (QWidget* control :
       {static_cast<QWidget*>(&GroupView()), static_cast<QWidget*>(&BoxView())}) {
    const QImage image = control->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    SCOPED_TRACE(w);
    for (int edge : {2, h - 2}) EXPECT_GT(RedOnRow(image, edge), (w - 4) / 4);
    for (int edge : {2, w - 2}) EXPECT_GT(RedOnColumn(image, edge), (h - 4) / 4);
    for (int outside : {1, h - 1}) EXPECT_EQ(RedOnRow(image, outside), 0);
    EXPECT_EQ(RedOnColumn(image, w - 1), 0);
  }
  const QImage design = GroupView().grab().toImage();
  EXPECT_EQ(design.pixelColor(design.width() - 12, design.height() - 12), QColor(255, 255, 224));

  // In use mode the variable's value 255 is pure red.
  CreateVariable("Valve.color");
  MainBlock->Variable[MainBlock->NVars]->Value = 255;
  group.FillColorVarNo = static_cast<SmallInt>(MainBlock->NVars);
  model.HideorShowToolBar(form.State());
  Settle();
  const QImage use = GroupView().grab().toImage();
  EXPECT_EQ(use.pixelColor(use.width() - 12, use.height() - 12), QColor(255, 0, 0));
  EXPECT_EQ(use.pixelColor(use.width() / 2, use.height() - 12), QColor(255, 0, 0));
}

TEST_F(DiagramControlsViewTest, CheckBoxDialogRefusesAndAccepts) {
  TCheckBoxDlg dialog;
  dialog.FormActivate();
  TCheckBoxDlgForm view(dialog);
  EXPECT_FALSE(view.DeleteBtn->isVisibleTo(&view)) << "a new box";
  EXPECT_EQ(view.LeftE->text(), QStringLiteral("10"));
  EXPECT_EQ(view.SpinSize->value(), 12);
  EXPECT_TRUE(view.BoldB->isChecked());
  test::ShowAndSettle(view);
  view.myCaption->setText(QStringLiteral("Insulated"));
  view.LeftE->setText(QStringLiteral("abc"));
  test::FakeUI().sounds.clear();
  LastBeepTime = 0;
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(view.isVisible());
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);
  EXPECT_EQ(view.LeftE->selectedText(), QStringLiteral("abc"));
  view.LeftE->setText(QStringLiteral("20"));
  view.Memo2->setPlainText(QStringLiteral("U=0.1\nbad line"));
  view.NameEdit->setText(QStringLiteral("Valve"));
  EXPECT_TRUE(view.HideB->font().underline());
  EXPECT_TRUE(test::SaveScreenshot(view, "check-box-dialog"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), ControlDialogOK);
  EXPECT_EQ(dialog.theLeft, 20);
  EXPECT_EQ(dialog.Memo2, "U=0.1\r\nbad line");
  EXPECT_EQ(MainBlock->Variable[dialog.VarNo[0]]->Name, "Valve.left");
}

TEST_F(DiagramControlsViewTest, RadioDialogPreviewFollowsTheEntries) {
  TRadioDlg dialog;
  dialog.FormActivate();
  TRadioDlgForm view(dialog);
  test::ShowAndSettle(view);
  EXPECT_EQ(view.RadioGroup1->Buttons()->buttons().size(), 3);
  view.SpinButtons->setValue(5);
  EXPECT_EQ(view.RadioGroup1->Buttons()->buttons().size(), 5);
  view.SpinColumns->setValue(2);
  EXPECT_EQ(view.HeightE->text(), QStringLiteral("89"));
  ClickIndicator(view.RadioGroup1->Buttons()->button(1));
  EXPECT_EQ(view.GroupBox1->title(), QStringLiteral("Radio Button 2"));
  EXPECT_EQ(view.Memo1->toPlainText(),
            QStringLiteral("{add ZOL commands that will be executed when button 2 is clicked}"));
  view.Memo1->setPlainText(QStringLiteral("dT=20"));
  QTest::keyClicks(view.GroupCaption, "Temperature difference");
  view.ButtonCaption->selectAll();
  QTest::keyClicks(view.ButtonCaption, "20 K");
  EXPECT_EQ(view.RadioGroup1->Buttons()->button(1)->text(), QStringLiteral("20 K"));
  ClickIndicator(view.RadioGroup1->Buttons()->button(0));
  EXPECT_EQ(dialog.doWhenChecked[1], CommandLines{"dT=20"});
  QApplication::processEvents();
  EXPECT_TRUE(view.RadioGroup1->Buttons()->button(4)->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(view, "radio-group-dialog"));
  QTest::mouseClick(view.OKBtn, Qt::LeftButton);
  EXPECT_EQ(view.result(), ControlDialogOK);
  EXPECT_EQ(dialog.RadioGroup1.Items.size(), 5u);
}

}  // namespace
}  // namespace zol
