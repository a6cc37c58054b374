// The Plot window edited with the mouse: drags, the band, the zoom and the
// crosshair, driven through the real widgets offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QtTest/QTest>
#include <cmath>

#include "core/program_flags.h"
#include "plot/plot_list.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "windows/dialogs/yes_no_check/qt/yes_no_check_dialog.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/qt/plot_form.h"

namespace zol {
namespace {

// Each test drives a fresh Plot window showing one plot, with mouse positions in pixels of the
// client area. The axes fix how pixels become values: X 0 to 100 spans 50 to 450, so 4 pixels a
// unit, and Y 0 to 10 spans 350 up to 50, so 30 pixels a unit. A test that changes the clip
// rectangle or the axis limits must work out its positions again.
class PlotMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateMPRPtr();
    PlotTabIndex = 0;
    CurrentPlotNo = 1;
    PlotTabControlChange();
    PlotWInfoRec& settings = WorkingPlot.PlotWInfo;
    settings.PlotClipRect = {50, 50, 450, 350};
    auto* curve = new PlotInfoRec;
    curve->PlotType = PlotTypeInd::Lines;
    curve->LineNo = 1;
    // Slot 0 of these arrays is a filler; slot 1 is X and slot 2 is Y, as with XYData below.
    curve->MinV = {0, 0, 0};
    curve->MaxV = {0, 100, 10};
    curve->Interval = {0, 10, 2};
    curve->MajorTicks = {0, 10, 5};
    curve->Style = {0, FixedDecimal, FixedDecimal};
    std::vector<Extended> x, y;
    for (int i = 0; i <= 100; ++i) {
      x.push_back(i);
      y.push_back(5 + 4 * std::sin(i / 10.0));
    }
    curve->XYData[1] = CurveValues(x);
    curve->XYData[2] = CurveValues(y);
    curve->NPts = static_cast<SmallInt>(x.size());
    settings.FirstPlotInfo = curve;
    // The working plot and the stored plot point at the same curve record, not at copies of it.
    PlotList[0]->PlotWInfo.FirstPlotInfo = curve;
    MPRFreshen(WorkingPlot.PlotWindowNo);
    form.resize(800, 560);
    form.PlotModel().ShowFocus();
    form.ShowToolBar(true, 560, 40);
    QApplication::processEvents();
  }
  // Adds a blue outlined box to the working plot and repaints. The record sits behind its own
  // pointer, so the returned reference stays good when a second AddBox makes the list grow.
  PlotObjectRec& AddBox(SmallRect r) {
    auto box = std::make_unique<PlotObjectRec>();
    box->ObjectType = PlotObjecttype::PBox;
    box->theRect = r;
    box->LineColor = 0xFF0000;  // blue
    box->LineNo = 1;
    box->FillColor = 0xFFFFFF;
    WorkingPlot.PlotObjectList->push_back(std::move(box));
    form.Repaint();
    return *WorkingPlot.PlotObjectList->back();
  }
  QWidget* Client() { return form.Client; }

  // Declared before form because members are built in this order: a widget can't be constructed
  // before the QApplication exists.
  bool app_ = (test::EnsureQtApplication(), true);
  TPlotForm form;
};

TEST_F(PlotMouseTest, DraggingMovesItemsAndStoresThePlot) {
  auto text = std::make_unique<PlotTextRec>();
  text->theText = "Label";
  text->theRect = {100, 100, 160, 115};
  text->SizeNo = 12;
  WorkingPlot.PlotTextList->push_back(std::move(text));
  PlotObjectRec& box = AddBox({250, 150, 330, 200});
  QApplication::processEvents();
  PlotTextRec& label = *(*WorkingPlot.PlotTextList)[0];
  const SmallRect before = label.theRect;
  // The press lands 5 pixels inside the label, so it grabs the label; the move is 30 to the right
  // and 20 down, and the rectangle must shift by just that, wherever in the label the press fell.
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(before.Left + 5, before.Top + 5));
  QTest::mouseMove(Client(), QPoint(before.Left + 35, before.Top + 25));
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(before.Left + 35, before.Top + 25));
  EXPECT_EQ(label.theRect.Left, before.Left + 30);
  EXPECT_EQ(label.theRect.Top, before.Top + 20);
  // The stored plot must follow the working one once the button is released, and the document must
  // count as changed.
  EXPECT_EQ(PlotList[0]->PlotTextList[0]->theRect.Left, before.Left + 30);
  EXPECT_FALSE(DocumentSaved);

  // An object in the middle of its drag shows its outline where it goes.
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(290, 175));
  QApplication::processEvents();
  QTest::mouseMove(Client(), QPoint(340, 230));
  QApplication::processEvents();
  const QImage dragging = Client()->grab().toImage();
  // The drag goes 50 right and 55 down, so the box's lower left corner moves from (250, 200) to
  // (300, 255).
  EXPECT_EQ(dragging.pixelColor(300, 255), QColor(Qt::blue)) << "the outline's bottom edge";
  // What the screen shows: the plot as it was, the outline where it goes.
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
  // Grabbing the screen can give a null pixmap, depending on the platform; the widget's own
  // picture is then saved instead.
  test::SaveScreenshot(screen.isNull() ? dragging : screen, "plot-dragging");
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(340, 230));
  EXPECT_EQ(box.theRect.Left, 300);
  EXPECT_EQ(box.theRect.Top, 205);
}

TEST_F(PlotMouseTest, ABandSelectsAndTheZoomButtonZooms) {
  PlotObjectRec& a = AddBox({300, 200, 340, 240});
  PlotObjectRec& b = AddBox({360, 200, 400, 240});
  // The press falls on empty ground 10 pixels outside the first box, so it starts a band instead
  // of a drag. The band from (290, 190) to (410, 250) encloses both boxes.
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(290, 190));
  QTest::mouseMove(Client(), QPoint(350, 230));
  QTest::mouseMove(Client(), QPoint(410, 250));
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(410, 250));
  EXPECT_TRUE(a.Selected);
  EXPECT_TRUE(b.Selected);
  EXPECT_TRUE(form.ToolBar->AlignButton->isEnabled());

  QTest::mouseClick(form.ToolBar->ZoomBtn, Qt::LeftButton);
  EXPECT_TRUE(form.ToolBar->ZoomBtn->isChecked());
  // With the zoom button down the same gesture marks an area of the axes: X from (150 - 50) / 4 =
  // 25 to 50, and Y from (350 - 290) / 30 = 2 to 8.
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(150, 110));
  QTest::mouseMove(Client(), QPoint(250, 290));
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(250, 290));
  // The button serves for one zoom and comes up by itself. The zoomed view opens in a second tab,
  // which becomes the current one and takes its caption from the first plot.
  EXPECT_FALSE(form.ToolBar->ZoomBtn->isChecked());
  ASSERT_EQ(form.PlotTabControl->count(), 2);
  EXPECT_EQ(form.PlotTabControl->currentIndex(), 1);
  EXPECT_EQ(form.PlotTabControl->tabText(1).toStdString(), PlotList[0]->UserCaption + " (zoom)");
}

TEST_F(PlotMouseTest, TheCrosshairReadsTheAxes) {
  QTest::mouseClick(form.ToolBar->CrossHairsButton, Qt::LeftButton);
  ASSERT_TRUE(form.ToolBar->CrossHairsButton->isChecked());
  QTest::mouseMove(Client(), QPoint(200, 200));
  QTest::mouseMove(Client(), QPoint(250, 200));
  QApplication::processEvents();
  EXPECT_FALSE(form.StatusBar->isHidden());
  // At (250, 200) X is (250 - 50) / 4 = 50 and Y is (350 - 200) / 30 = 5.
  EXPECT_EQ(form.StatusBar->text().toStdString(), " X=50.00   Y=5.000");
  const QImage cross = Client()->grab().toImage();
  // A point on the vertical hair, well away from the pointer. The curve is near y 315 in this
  // column, so the red can't come from it.
  EXPECT_EQ(cross.pixelColor(250, 120), QColor(Qt::red));
  test::SaveScreenshot(form, "plot-crosshair");
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(250, 200));
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(250, 200));
  // A click ends the crosshair, and the next move must not bring the status bar back.
  EXPECT_FALSE(form.ToolBar->CrossHairsButton->isChecked());
  QTest::mouseMove(Client(), QPoint(260, 200));
  EXPECT_TRUE(form.StatusBar->isHidden());
}

TEST_F(PlotMouseTest, TheKeyboardCrosshairTakesTheKeysUntilTheFocusGoes) {
  int shortcuts = 0;
  // A local with the form as its parent: it is destroyed when the test body ends, before the
  // fixture's form, so the form never deletes it as a child.
  QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), &form);
  QObject::connect(&shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });
  const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
  QTest::keyPress(Client(), Qt::Key_Shift, both);
  ASSERT_TRUE(form.Editor().KeyCrossHair());
  EXPECT_EQ(Client()->cursor().shape(), Qt::BlankCursor);
  QTest::keyPress(Client(), Qt::Key_X, both);
  // The same keys would fire the shortcut above; while the keyboard crosshair is on, the client
  // has to get them first.
  EXPECT_EQ(shortcuts, 0);
  EXPECT_TRUE(form.Editor().KeyCrossHair());

  QFocusEvent focusOut(QEvent::FocusOut);
  // Sent straight to the client, so the handler has run by the time the call returns and no real
  // change of focus is needed.
  QApplication::sendEvent(Client(), &focusOut);
  EXPECT_FALSE(form.Editor().KeyCrossHair());
  EXPECT_EQ(Client()->cursor().shape(), Qt::ArrowCursor);
  PlotObjectRec& box = AddBox({300, 200, 340, 240});
  QTest::mouseClick(Client(), Qt::LeftButton, {}, QPoint(320, 220));
  EXPECT_TRUE(box.Selected) << "presses work again";
}

TEST_F(PlotMouseTest, TheZoomQuestion) {
  YesNoChkQuestion question{782, 781, 783, false};
  TYesNoChkDlg dialog(question);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Confirm creation of new plot window"));
  EXPECT_EQ(dialog.Label1->text(),
            QStringLiteral("Create a zoomed view in duplicate plot window?"));
  EXPECT_FALSE(dialog.theCB->isChecked());
  test::SaveScreenshot(dialog, "zoom-question");
  dialog.hide();

  // The hidden tool bar asks; Yes with the box ticked.
  form.ShowToolBar(false, 0, 0);
  // Queued before the drag because the question is modal: the mouse call that opens it does not
  // return until it is answered, so the answer has to come from the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* asked = dynamic_cast<TYesNoChkDlg*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only this lambda, not the test; it keeps the lines below from using a
    // null dialog.
    ASSERT_NE(asked, nullptr);
    asked->theCB->setChecked(true);
    asked->YesBtn->click();
  });
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(150, 110));
  QTest::mouseMove(Client(), QPoint(250, 290));
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(250, 290));
  EXPECT_EQ(PlotList.size(), 2u);
  // Ticking the box turns the question off for later zooms, while Yes still makes the second plot.
  EXPECT_FALSE(AskZoomDuplicate);
}

}  // namespace
}  // namespace zol
