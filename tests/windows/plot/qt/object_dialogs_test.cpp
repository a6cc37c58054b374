// The object dialogs, the item menu, the 3-D curve settings and Delete Plot
// on screen, opened from the Plot window and driven offscreen through their
// widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "plot/plot_list.h"
#include "plot/plot_objects.h"
#include "plot/recording_canvas.h"
#include "tests/plot/axis_plot_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_plot_view.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/qt/box_dialog.h"
#include "windows/plot/qt/delete_plot_dialog.h"
#include "windows/plot/qt/line_dialog.h"
#include "windows/plot/qt/plot_3d_dialog.h"
#include "windows/plot/qt/plot_form.h"
#include "windows/plot/qt/plot_text_dialog.h"
#include "windows/plot/qt/plot_tool_bar.h"
#include "windows/plot/qt/polyline_dialog.h"

namespace zol {
namespace {

// Runs drive on the dialog of type D that the next modal showing opens
// (noting that it ran), then closes it if drive left it open.
template <class D>
void DriveNext(bool& driven, std::function<void(D&)> drive) {
  // The timer runs after DriveNext has returned, so drive is captured by value. driven is captured
  // by reference and has to outlive the modal showing, which holds for a local of the calling
  // test. Call this before the action that opens the dialog, because that action blocks until the
  // dialog closes.
  QTimer::singleShot(0, [&driven, drive] {
    auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    driven = true;
    drive(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// Gives each test a plot with one curve, shown in an 800 by 560 window. Tests add objects straight
// to the working plot's lists, then act on the window with the mouse or open a dialog over it.
class ObjectDialogsOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeAxisPlot(1);
    form.PlotModel().ShowFocus();
    form.resize(800, 560);
    QApplication::processEvents();
  }
  // Appends to the end of the working plot's object list. The list holds pointers, so the returned
  // reference stays valid when later objects are added and the list grows.
  PlotObjectRec& AddObject(PlotObjecttype type, SmallRect r) {
    WorkingPlot.PlotObjectList->push_back(std::make_unique<PlotObjectRec>());
    PlotObjectRec& object = *WorkingPlot.PlotObjectList->back();
    object.ObjectType = type;
    object.theRect = r;
    object.LineNo = 1;
    object.FillColor = 0xFFFFFF;
    return object;
  }
  // Turns a point in plot coordinates into the client position to click, by taking off the scroll.
  QPoint ClientPoint(int x, int y) {
    return {x - form.Client->Scroll().X, y - form.Client->Scroll().Y};
  }
  bool app_ = (test::EnsureQtApplication(), true);
  TPlotForm form;
};

// With a line already selected, the tool bar's line button opens that line's settings. The test
// follows the changes from the dialog's widgets to the object, then to what DrawObject draws from
// it.
TEST_F(ObjectDialogsOnScreen, TheLineButtonOpensTheLineDialogOfTheSelectedLine) {
  form.ShowToolBar(true, 560, 40);
  PlotObjectRec& line = AddObject(PlotObjecttype::PLine, {100, 100, 300, 200});
  line.Curvature = 5;
  line.SingleArrow = true;
  SelectObject(line);
  bool driven = false;
  DriveNext<TPlotLineDlg>(driven, [](TPlotLineDlg& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Plot Line Characteristics"));
    EXPECT_EQ(d.StartXE->text(), QStringLiteral("100"));
    // The row is one less than the line number: row 3 gives LineNo 4. This list has no "None" at
    // its top, unlike the one in the Modify Plot dialog, where row 3 is LineNo 3.
    d.LineBox->setCurrentIndex(3);  // "Dashed"
    // The fifth head button stands for the stick head, as the check on ArrowHead after OK
    // confirms.
    QTest::mouseClick(d.HeadButtons[4], Qt::LeftButton);
    QApplication::processEvents();
    test::SaveScreenshot(d, "line-dialog");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(form.ToolBar->lineButton, Qt::LeftButton);
  ASSERT_TRUE(driven);
  EXPECT_EQ(line.LineNo, 4);
  EXPECT_EQ(line.ArrowHead, ArrowHeadType::Stick);
  // Drawn dashed, with its head.
  RecordingCanvas canvas;
  DrawObject(canvas, line, false);
  std::string drawn;
  // Joining the recorded calls lets the searches ignore how many calls there are and in which
  // order they came. The line break after each call lets " dash\n" match only at the end of one.
  for (const std::string& call : canvas.Lines) drawn += call + "\n";
  EXPECT_NE(drawn.find(" dash\n"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("arrow 100,100 300,200"), std::string::npos) << drawn;
}

TEST_F(ObjectDialogsOnScreen, ADoubleClickOnATextItemOpensTheTextDialog) {
  form.ShowToolBar(true, 560, 40);
  WorkingPlot.PlotTextList->push_back(std::make_unique<PlotTextRec>());
  PlotTextRec& text = *WorkingPlot.PlotTextList->back();
  text.theText = "Label";
  // The click at (200, 160) lands in the middle of this rectangle, 150 to 250 across and 150 to
  // 170 down.
  text.theRect = {150, 150, 250, 170};
  text.SizeNo = 12;
  bool driven = false;
  DriveNext<TPlotTextDlg>(driven,
                          [](TPlotTextDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); });
  QTest::mouseDClick(form.Client, Qt::LeftButton, {}, ClientPoint(200, 160));
  EXPECT_TRUE(driven);
  // OK with nothing changed still records an undo step, and one for the texts alone.
  EXPECT_EQ(WorkingPlot.UndoType, UPlotText);
}

TEST_F(ObjectDialogsOnScreen, ARightClickOnABoxPopsUpTheItemMenu) {
  form.ShowToolBar(true, 560, 40);
  // The right click at (190, 170) hits the centre of this box: (120 + 260) / 2 and (120 + 220) /
  // 2. The circle added next lies clear of that point.
  PlotObjectRec& box = AddObject(PlotObjecttype::PBox, {120, 120, 260, 220});
  AddObject(PlotObjecttype::PCircle, {300, 250, 400, 300});
  QTest::mouseClick(form.Client, Qt::RightButton, {}, ClientPoint(190, 170));
  // The menu pops up without blocking, so it can be read straight after the click and needs no
  // timer.
  QMenu* menu = form.PopupmyMenu;
  ASSERT_TRUE(menu->isVisible());
  QStringList entries;
  for (QAction* action : menu->actions())
    entries << action->text() + (action->isEnabled() ? "" : " (off)");
  EXPECT_EQ(entries.join(", "),
            "Properties, Cut, Copy, Move Forward, Move to Front, Move Backward, Move to Back, "
            "Add Point (off), Delete Point (off)");
  test::SaveScreenshot(*menu, "item-menu");
  // The box was not selected beforehand, so the right click itself has to select what it hits.
  EXPECT_TRUE(box.Selected);

  bool driven = false;
  DriveNext<TPlotBoxDlg>(driven, [](TPlotBoxDlg& d) {
    // The width comes from the box's sides: 260 - 120 = 140.
    EXPECT_EQ(d.WidthE->text(), QStringLiteral("140"));
    d.CurveBar->setValue(20);
    QApplication::processEvents();
    test::SaveScreenshot(d, "box-dialog");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  // The popup is put away before its first entry, "Properties", is triggered. The trigger call
  // opens the dialog modally and returns once the queued steps have closed it.
  menu->hide();
  menu->actions().front()->trigger();
  EXPECT_TRUE(driven);
  EXPECT_EQ(box.Curvature, 20);
}

TEST_F(ObjectDialogsOnScreen, PolyLineDialog) {
  PlotObjectRec& polygon = AddObject(PlotObjecttype::PPolyLine, {});
  polygon.Pts.emplace();
  (*polygon.Pts)[0] = {100, 100};
  (*polygon.Pts)[1] = {200, 120};
  (*polygon.Pts)[2] = {150, 220};
  polygon.NPts = 3;
  polygon.FillColor = 0x00FF00;
  polygon.FillStyleNo = 1;
  // The bounds are worked out from the points, so this follows the filling of Pts and NPts and
  // comes before the dialog reads the object. Here they run from 100 to 200 across and 100 to 220
  // down.
  UpdatePolyBounds(polygon);
  SelectObject(polygon);
  PolyLineDialog model;
  // Shown without a modal loop, so the refused entry and the accepted one can be tried one after
  // the other on the same dialog.
  TPolyLineDlg dialog(model, &form);
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.SmoothBox->isVisible());
  EXPECT_TRUE(dialog.FillBox->isVisible());
  test::SaveScreenshot(dialog, "polyline-dialog");
  dialog.LeftE->setText(QStringLiteral("abc"));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible()) << "a refused place keeps the dialog open";
  dialog.LeftE->setText(QStringLiteral("110"));
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // Point 0 is the leftmost, at x = 100, so a left side of 110 puts it at 110. Its y stays at 100.
  EXPECT_EQ((*polygon.Pts)[0], (PlotPoint{110, 100}));
}

TEST_F(ObjectDialogsOnScreen, Plot3DDialogAndDeletePlot) {
  PlotInfoRec* curve = WorkingPlot.PlotWInfo.FirstPlotInfo;
  curve->PlotType = PlotTypeInd::Plot3D;
  curve->YScale = 2;
  curve->TableNo = 2;
  // The list entry is put together from these names: this one comes first, then AxisName[1] and
  // AxisName[2], giving "Z vs X and Y". Index 0 of AxisName stays blank because the axes count
  // from 1.
  curve->ContourVarAxisName = "Z";
  curve->AxisName = {"", "X", "Y"};
  curve->SymbolNo = 1;
  curve->SymbolSize = 8;
  curve->ColorNo = 2;
  PlotList[0]->UserCaption = "Points";
  MPRFreshen(1);
  {
    // The inner block destroys this dialog and its model before the plot is deleted further down.
    ModPlot3DDialog model;
    TModPlot3DDlg dialog(model, &form);
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(dialog.PlotListBox->count(), 1);
    EXPECT_EQ(dialog.PlotListBox->item(0)->text(), QStringLiteral("Z vs X and Y (Lookup table)"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modify Plot 1: Points"));
    test::SaveScreenshot(dialog, "plot-3d-dialog");
    dialog.ColorBox->setCurrentIndex(4);
    dialog.TitleEdit->setText(QStringLiteral("Cloud"));
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    EXPECT_EQ(curve->ColorNo, 4);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cloud"));
  }

  // A second plot is needed to show that Delete Plot can take several at once. The window is
  // repainted after the caption is set.
  CreateMPRPtr()->UserCaption = "Second";
  form.Repaint();
  DeletePlotDialog model;
  TDeletePlotDlg dialog(model, &form);
  dialog.show();
  QApplication::processEvents();
  ASSERT_EQ(dialog.PlotListBox->count(), 2);
  EXPECT_EQ(dialog.PlotListBox->item(1)->text(), QStringLiteral(" Second"));
  EXPECT_TRUE(dialog.PlotListBox->item(0)->isSelected()) << "the plot shown";
  // Row 0 is selected from the start, and this click adds row 1 to it instead of replacing it.
  // Delete therefore removes both plots, and the list ends up empty.
  test::ClickListRow(dialog.PlotListBox, 1);
  test::SaveScreenshot(dialog, "delete-plot");
  QTest::mouseClick(dialog.Delete, Qt::LeftButton);
  EXPECT_TRUE(PlotList.empty());
}

}  // namespace
}  // namespace zol
