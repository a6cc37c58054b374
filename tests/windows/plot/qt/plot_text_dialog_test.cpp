// The plot text dialog on screen, opened from the Plot window and driven
// offscreen through its widgets.
#include "windows/plot/qt/plot_text_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "plot/plot_list.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/qt_application.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/qt/plot_form.h"
#include "windows/plot/qt/plot_tool_bar.h"

namespace zol {
namespace {

// Runs drive on the dialog the next modal showing opens, then closes it if
// drive left it open.
void DriveNextDialog(std::function<void(TPlotTextDlg&)> drive) {
  // The zero timer fires once an event loop runs, so it is queued before the click that opens the
  // dialog: that click does not return until the modal dialog closes. The lambda copies drive
  // because this function has returned by the time it runs.
  QTimer::singleShot(0, [drive] {
    auto* dialog = dynamic_cast<TPlotTextDlg*>(QApplication::activeModalWidget());
    // Nothing is driven when no such dialog is up, so each caller sets a flag inside drive and
    // asserts it afterwards.
    if (dialog == nullptr) return;
    drive(*dialog);
    // A failed ASSERT leaves drive early with the dialog still open; rejecting it ends the modal
    // loop, so the test fails instead of hanging.
    if (dialog->isVisible()) dialog->reject();
  });
}

// A mouse event at the grid cell's centre, sent to the button holding the
// mouse.
void SendToButton(QWidget* button, QEvent::Type type, QWidget* grid, QPoint inGrid) {
  // The point goes through global coordinates because the grid and the button have different
  // origins; in the button's own coordinates it may lie outside the button.
  const QPoint global = grid->mapToGlobal(inGrid);
  // A move changes no button but still has the left one held, while a release names the left
  // button as changed and none as held.
  QMouseEvent event(type, button->mapFromGlobal(global), global,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(button, &event);
}

// Shows a prepared plot in a Plot window, from whose tool bar or popup menu the tests open the
// dialog.
class PlotTextDialogOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeAxisPlot(3);
    form.PlotModel().ShowFocus();
    QApplication::processEvents();
  }
  // Declared before form: members are built in this order, and a widget needs the application to
  // exist first.
  bool app_ = (test::EnsureQtApplication(), true);
  TPlotForm form;
};

TEST_F(PlotTextDialogOnScreen, AddTextTypesMarkupAndASymbol) {
  bool driven = false;
  DriveNextDialog([&driven](TPlotTextDlg& d) {
    driven = true;
    EXPECT_EQ(d.windowTitle(), "Format Text Item");
    EXPECT_EQ(d.HelpContext, 73);
    EXPECT_FALSE(d.DeleteBtn->isVisible());
    d.TextEdit->selectAll();
    QTest::keyClicks(d.TextEdit, "Ax");
    // Selects the x alone, so the superscript marks enclose x and leave A outside.
    QTest::keyClick(d.TextEdit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::mouseClick(d.SuperscriptB, Qt::LeftButton);
    EXPECT_EQ(d.TextEdit->text(), "A\\ux\\n");
    // Drops the selection and puts the cursor after the markup, so the symbol is appended to it.
    QTest::keyClick(d.TextEdit, Qt::Key_End);
    // A press without release keeps the symbol grid open; the release further down picks the cell
    // and hides it.
    QTest::mousePress(d.Symbol1B, Qt::LeftButton);
    ASSERT_TRUE(d.Grid1->isVisible());
    SendToButton(d.Symbol1B, QEvent::MouseMove, d.Grid1, QPoint(9, 9));
    EXPECT_EQ(d.Model().aRect.Left, -1);
    EXPECT_GE(d.Model().aRect.Right, 0) << "the first cell is outlined";
    QApplication::processEvents();
    test::SaveScreenshot(d, "plot-text-dialog");
    SendToButton(d.Symbol1B, QEvent::MouseButtonRelease, d.Grid1, QPoint(9, 9));
    EXPECT_FALSE(d.Grid1->isVisible());
    EXPECT_EQ(d.TextEdit->text(), "A\\ux\\n\\sa\\n");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  // Returns after the dialog has closed, so the checks below see the finished item.
  QTest::mouseClick(form.ToolBar->Text3DBtn, Qt::LeftButton);
  ASSERT_TRUE(driven);
  ASSERT_EQ(WorkingPlot.PlotTextList->size(), 1u);
  const PlotTextRec& item = *WorkingPlot.PlotTextList->front();
  EXPECT_EQ(item.theText, "A\\ux\\n\\sa\\n");
  EXPECT_EQ(item.MarkIt, 0);
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText);
  form.Repaint();
  QApplication::processEvents();
  EXPECT_LT(item.theRect.Right, 999) << "measured when drawn";
}

// Esc cancels as the Cancel button does: the new item goes.
TEST_F(PlotTextDialogOnScreen, EscapeDropsTheNewItem) {
  bool driven = false;
  DriveNextDialog([&driven](TPlotTextDlg& d) {
    driven = true;
    d.TextEdit->selectAll();
    QTest::keyClicks(d.TextEdit, "Gone");
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  QTest::mouseClick(form.ToolBar->Text3DBtn, Qt::LeftButton);
  ASSERT_TRUE(driven);
  EXPECT_TRUE(WorkingPlot.PlotTextList->empty());
}

TEST_F(PlotTextDialogOnScreen, PropertiesOfThreeItemsShowTheMultiItemForm) {
  for (const char* t : {"one", "two", "three"}) {
    PlotTextRec* item = NewText(0, t, OrientationType::Horizontal, 0, 1, 12, 0, 0, false);
    SelectText(*item);
  }
  SetFirstSelectedText();
  bool driven = false;
  DriveNextDialog([&driven](TPlotTextDlg& d) {
    driven = true;
    EXPECT_EQ(d.windowTitle(), "Format Selected Text Items");
    EXPECT_FALSE(d.TextEdit->isVisible());
    EXPECT_TRUE(d.SizeUpDown->isVisible());
    // For several items the size is a change to be added, so it starts at 0 instead of showing the
    // items' 12.
    EXPECT_EQ(d.SizeV->text(), "0");
    EXPECT_FALSE(d.ApplyBtn->isVisible() || d.DeleteBtn->isVisible());
    QApplication::processEvents();
    test::SaveScreenshot(d, "plot-text-dialog-multi");
    d.SizeUpDown->setValue(2);
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  form.PopupItemMenu(QPoint(10, 10));
  QMenu* menu = form.PopupmyMenu;
  ASSERT_FALSE(menu->actions().isEmpty());
  EXPECT_EQ(menu->actions().front()->text(), "Properties");
  menu->hide();
  // Triggering the action directly opens the dialog, with the menu already hidden.
  menu->actions().front()->trigger();
  ASSERT_TRUE(driven);
  // Each item was made with size 12, and the change of 2 gives 14.
  for (const auto& item : *WorkingPlot.PlotTextList) EXPECT_EQ(item->SizeNo, 14);
}

}  // namespace
}  // namespace zol
