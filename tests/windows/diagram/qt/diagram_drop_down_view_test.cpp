// The Diagram window's drop-down lists and sliders on screen, driven
// through the real widgets: a choice in the list, the owner-drawn list
// opened, the slider moved in use mode and dragged in design mode.
#include "windows/diagram/qt/diagram_drop_down_view.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QtTest/QTest>

#include "compiler/variables.h"
#include "core/model.h"
#include "core/string_pool.h"
#include "diagram/diagram_items.h"
#include "tests/support/golden_image.h"
#include "tests/support/qt_application.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "plot/recording_canvas.h"
#include "windows/diagram/diagram_drop_down.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/item_dialog_runs.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_form.h"

namespace zol {
namespace {

using test::RecordingShell;

// Runs a drop-down list and a slider as live widgets inside an MDI area and checks what mouse and
// keys do to the diagram items and the main block's variables. Build fills Diagram.TextList with
// the list at index 0 and the slider at index 1, bound to variables 1 and 2, and the tests rely on
// those numbers. Views come from the window's paint, so Settle has to run before ListView or
// SliderView looks one up by its item. A test starts in design mode and toggles the tool bar to
// reach use mode. The global diagram lists and the shell registration outlive a test, so TearDown
// resets them.
class DiagramDropDownViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(700, 450);
    area.addSubWindow(&form);
    model.ClearForNewModel();
    BlockList.clear();
    // A fresh main block makes the first variable created number 1, which lets the tests read
    // Var(1) and Var(2) directly.
    CreateMainBlock();
    DiagramShells().Set(&shell);
  }
  void TearDown() override {
    // The window loses the focus while its items still exist: leaving it
    // commits the item being edited.
    area.removeSubWindow(&form);
    // The shell is a member of the fixture, so its registration must end before the fixture is
    // destroyed.
    DiagramShells().Set(nullptr);
    Diagram.TextList.clear();
    Diagram.CheckButtonList.clear();
    Diagram.RadioGroupList.clear();
    // With the lists emptied first, this brings the views into line with a diagram that has no
    // items.
    form.Controls().Sync();
  }
  // Creates a variable with the given value, marks it in use and returns its number. The new
  // variable is taken to be the last one, so NVars is its number.
  SmallInt Variable(const std::string& name, Extended value) {
    CreateVariable(name);
    VariableRec& var = *MainBlock->Var(MainBlock->NVars);
    var.Value = value;
    var.InUse = 1;
    return static_cast<SmallInt>(MainBlock->NVars);
  }
  // A drop-down item of M$ (its entries typeset when fancy) at (30, 40),
  // and a slider item of L (0 to 10) at (30, 120).
  void Build(bool fancy, std::vector<std::string> entries) {
    // M$ must be created before L, because the tests expect numbers 1 and 2 in that order.
    const SmallInt M = Variable("M$", 0);
    MainBlock->Var(M)->isStringVar = true;
    // L starts halfway between its limits 0 and 10, so a move in either direction shows up as a
    // value other than 5.
    const SmallInt L = Variable("L", 5);
    MainBlock->Var(L)->Lower = 0;
    MainBlock->Var(L)->Upper = 10;
    auto list = std::make_unique<DiagramTextRec>();
    list->TextType = DiagTextType::inputvar;
    list->VarNo = M;
    list->Hidden = false;
    list->theRect = {30, 40, NotMeasured, NotMeasured};
    list->SizeNo = 14;
    list->Justification = fancy ? 1 : 0;
    list->DropDown.emplace();
    list->DropDown->Entries = std::move(entries);
    list->DropDown->ItemIndex = 0;
    // The item's text comes from the chosen entry, so the entries and ItemIndex have to be set
    // before it.
    list->SetText(list->DropDown->ChosenText());
    auto slider = std::make_unique<DiagramTextRec>();
    slider->TextType = DiagTextType::inputvar;
    slider->VarNo = L;
    slider->Hidden = false;
    slider->theRect = {30, 120, NotMeasured, NotMeasured};
    slider->SetText("5");
    slider->Slider.emplace();
    slider->Slider->VarNo = L;
    // The slider record repeats the position in theRect, (30, 120), so both agree before anything
    // is dragged.
    slider->Slider->Left = slider->Slider->HoldLeft = 30;
    slider->Slider->Top = slider->Slider->HoldTop = 120;
    Diagram.TextList.push_back(std::move(list));
    Diagram.TextList.push_back(std::move(slider));
    // The local pointer is empty after the move into the list, so the item is reached through
    // TextList from here on.
    DiagramTextRec& item = *Diagram.TextList[0];
    TDropDown dropDown(model, form.State(), item);
    dropDown.Setup();
    // The width is worked out on a recording canvas, so no window needs to be painting yet.
    RecordingCanvas scratch;
    dropDown.SettheWidth(scratch);
    Settle();
  }
  void Settle() {
    test::ShowAndSettle(area);
    form.Show();
    form.Canvas()->repaint();
    QApplication::processEvents();
  }
  TDropDownView& ListView() { return *form.Controls().DropDownOf(*Diagram.TextList[0]); }
  TSliderView& SliderView() { return *form.Controls().SliderOf(*Diagram.TextList[1]); }

  // Members are built in order of declaration, and Qt widgets need an application object first, so
  // this stands before area and form.
  bool app_ = (test::EnsureQtApplication(), true);
  QMdiArea area;
  TDiagramForm form;
  // Refers into form, so it must be declared after it.
  DiagramModel& model = form.Model();
  RecordingShell shell;
};

TEST_F(DiagramDropDownViewTest, UseModeChoiceAndSliderWriteTheModel) {
  Build(false, {"Steel", "Copper"});
  // Switches from design to use mode; Settle then repaints so that the views follow.
  model.HideorShowToolBar(form.State());
  Settle();
  TDropDownView& list = ListView();
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentText(), QStringLiteral("Steel"));
  // The widest entry fits the field the style leaves beside the button.
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.rect = list.rect();
  const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, &list);
  EXPECT_LE(QFontMetrics(list.font()).horizontalAdvance("Copper"), field.width());
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);
  QApplication::processEvents();
  // A string variable's Value holds a number in the string pool, so the text is read back through
  // the pool.
  EXPECT_EQ(GetPoolString(static_cast<std::int32_t>(MainBlock->Var(1)->Value)), "Copper");
  EXPECT_TRUE(shell.calls.empty()) << "no entry commands: no update";

  TSliderView& slider = SliderView();
  QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(slider.width() - 3, slider.height() / 2));
  QApplication::processEvents();
  EXPECT_GT(MainBlock->Var(2)->Value, 5) << "a click near the right end moves it up";
  // The list's choice left no call, so the one update here comes from the slider.
  EXPECT_EQ(shell.calls, std::vector<std::string>{"update"});
  EXPECT_TRUE(test::SaveScreenshot(area, "diagram-controls"));
}

TEST_F(DiagramDropDownViewTest, DesignModeDragMovesTheSlider) {
  Build(false, {"a"});
  TSliderView& slider = SliderView();
  const QPoint start(10, 10);
  const QPoint screen = slider.mapToGlobal(start);
  QMouseEvent press(QEvent::MouseButtonPress, start, screen, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&slider, &press);
  EXPECT_TRUE(Diagram.TextList[1]->Selected);
  // Only the screen position changes while the widget position stays at start, so the drag has to
  // be measured on the screen: (30, 120) plus (20, 10) gives (50, 130).
  QMouseEvent move(QEvent::MouseMove, start, screen + QPoint(20, 10), Qt::NoButton, Qt::LeftButton,
                   {});
  QApplication::sendEvent(&slider, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, start, screen + QPoint(20, 10), Qt::LeftButton,
                      Qt::NoButton, {});
  QApplication::sendEvent(&slider, &release);
  EXPECT_EQ(Diagram.TextList[1]->theRect.Left, 50);
  EXPECT_EQ(Diagram.TextList[1]->theRect.Top, 130);
  EXPECT_EQ(MainBlock->Var(2)->Value, 5) << "a design-mode press moves no value";
}

TEST_F(DiagramDropDownViewTest, OwnerDrawnListOpens) {
  Build(true, {"x_1", "x^2", "ALPHA_1", "T_DOT", "'a_b'", "Steel//k=45"});
  model.HideorShowToolBar(form.State());
  Settle();
  TDropDownView& list = ListView();
  list.showPopup();
  QApplication::processEvents();
  // The list's view sits inside a popup window of its own, and it is that window which is checked
  // and grabbed.
  QWidget* popup = list.view()->window();
  ASSERT_TRUE(popup->isVisible());
  const QImage image = popup->grab().toImage();
  EXPECT_TRUE(test::SaveScreenshot(image, "drop-down-list"));
  EXPECT_TRUE(test::MatchesGolden(image, "drop-down-list", 0.02, 48));
  list.hidePopup();
}

// A right click on a slider opens its item dialog; cancelled, the dialog
// puts copies of the items back and frees the items the views were made
// for.  What reaches those views before the window syncs them (the right
// button's release, presses, moves, keys, focus, paints) leaves the freed
// items alone; the next paint gives the copies views of their own.
TEST_F(DiagramDropDownViewTest, ViewsOfItemsFreedByTheDialogDoNothing) {
  struct : DiagramItemDialogs {
    int runs = 0;
    bool Available() override { return true; }
    // Returns without touching the dialog, which counts as a cancel; the counter shows how often
    // one was opened.
    void RunTextItemDialog(TDiagTextDlg& /*dialog*/) override { ++runs; }
  } dialogs;
  Build(false, {"Steel", "Copper"});
  const Extended material = MainBlock->Var(1)->Value;
  DiagramItemDialogs& windowDialogs = DiagramItemDialogRunners().Get();
  DiagramItemDialogRunners().Set(&dialogs);
  // Both references are taken before the dialog runs, since afterwards a lookup by item would ask
  // for the copies, which have no views yet.
  TDropDownView& list = ListView();
  TSliderView& slider = SliderView();
  const auto send = [](QWidget& view, QEvent::Type type, Qt::MouseButton button) {
    const QPoint at(10, 10);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, view.mapToGlobal(at), button, held, {});
    QApplication::sendEvent(&view, &event);
  };
  send(slider, QEvent::MouseButtonPress, Qt::RightButton);
  ASSERT_EQ(dialogs.runs, 1);

  send(slider, QEvent::MouseButtonRelease, Qt::RightButton);
  // No events are processed from here to the canvas repaint below, so the old views stay in place
  // while the input reaches them.
  for (QWidget* view : {static_cast<QWidget*>(&slider), static_cast<QWidget*>(&list)}) {
    send(*view, QEvent::MouseButtonPress, Qt::LeftButton);
    send(*view, QEvent::MouseMove, Qt::NoButton);
    send(*view, QEvent::MouseButtonRelease, Qt::LeftButton);
    send(*view, QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(*view, QEvent::MouseButtonPress, Qt::RightButton);
  }
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(&list, &focus);
  // On a live list this key chooses Copper, as the use mode test shows, so an unchanged variable 1
  // means the key was ignored.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, {});
  QApplication::sendEvent(&list, &down);
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, {});
  QApplication::sendEvent(&slider, &end);
  slider.repaint();
  list.repaint();
  EXPECT_EQ(dialogs.runs, 1);
  EXPECT_EQ(form.State().ActiveControl, nullptr);
  EXPECT_EQ(MainBlock->Var(1)->Value, material);
  EXPECT_EQ(MainBlock->Var(2)->Value, 5);
  EXPECT_TRUE(shell.calls.empty());
  ASSERT_EQ(Diagram.TextList.size(), 2u);
  // TextList now holds the copies, so these checks show that input to the old views did not reach
  // the new items either.
  EXPECT_FALSE(Diagram.TextList[1]->Selected);
  EXPECT_EQ(Diagram.TextList[1]->Slider->Left, 30);
  DiagramItemDialogRunners().Set(&windowDialogs);

  form.Canvas()->repaint();
  QApplication::processEvents();
  EXPECT_NE(form.Controls().DropDownOf(*Diagram.TextList[0]), nullptr);
  EXPECT_NE(form.Controls().SliderOf(*Diagram.TextList[1]), nullptr);
}

}  // namespace
}  // namespace zol
