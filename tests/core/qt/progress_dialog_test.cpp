/*
 * Drives the one shared Qt progress dialog through the global user interface. DialogUI passes draw
 * and hide requests on to that dialog and keeps the recording interface's wait counter and onWait
 * hook, so a test can act in the middle of a blocking wait. The tests put values into MainBlock or
 * ProgressDlg, call Draw or WaitEvent, and read the dialog's labels, buttons and geometry. The
 * interface is installed before the window opens and replaced after it closes, because both steps
 * have to reach the dialog through it.
 */
#include "core/qt/progress_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QStyle>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QMouseEvent>
#include <QTimer>

#include "core/model.h"
#include "core/qt/qt_user_interface.h"
#include "core/user_interrupt.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// Routes the progress window of the recording interface to the Qt dialog.
class DialogUI : public RecordingUserInterface {
 public:
  bool ShowsProgressWindow() override { return true; }
  void DrawProgressWindow(const TProgressDlg& content) override { DrawProgressDialog(content); }
  void HideProgressWindow() override { HideProgressDialog(); }
};

// The progress window open on the Qt dialog.
class ProgressDialogOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUserInterface(&ui);
    OpenProgressWindow();
    ASSERT_NE(nullptr, ProgressDlg);
  }
  void TearDown() override {
    // Closed while DialogUI is still installed, so that the hiding reaches the Qt dialog; then the
    // fake goes back, because ui dies with the fixture. A test may have closed the window already,
    // so this can be the second close.
    CloseProgressWindow();
    SetUserInterface(test::CurrentFakeUI);
  }
  DialogUI ui;
  // Member initialisers run before SetUp, and a widget cannot be built without an application, so
  // the comma expression makes sure of the application first.
  ProgressDialog& dialog = (test::EnsureQtApplication(), TheProgressDialog());
};

TEST_F(ProgressDialogOpen, DrawsTheContentAndPassesTheButtonsBack) {
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ("Calculation Progress", dialog.windowTitle());
  EXPECT_TRUE(dialog.timer.isActive());
  EXPECT_EQ(550, dialog.timer.interval());
  EXPECT_EQ(dialog.ButtonArea(), dialog.abortButton->geometry());

  MainBlock->Block = 3;
  ProgressDlg->Draw();
  EXPECT_EQ("3   ", dialog.Label("BlockV")->text());
  EXPECT_EQ("Maximum residual = ", dialog.Label("Residual")->text());
  EXPECT_FALSE(dialog.continueButton->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "calculation_progress"));

  dialog.abortButton->click();
  EXPECT_TRUE(InterruptRequested);
  EXPECT_FALSE(dialog.isVisible());

  // The summary: Continue replaces Abort and ends the wait.
  InterruptRequested = false;
  ProgressDlg->FormActivate();
  ProgressDlg->AllDone = true;
  // Planted before WaitEvent, which keeps control until Continue ends it; the hook runs inside the
  // first wait, hence the count of 1.
  ui.onWait = [&] { dialog.continueButton->click(); };
  ProgressDlg->WaitEvent();
  EXPECT_EQ(1, ui.waits);
  EXPECT_TRUE(dialog.continueButton->isVisible());
  EXPECT_FALSE(dialog.abortButton->isVisible());
  EXPECT_EQ("Calculations Completed", dialog.windowTitle());
  EXPECT_EQ(dialog.ButtonArea(), dialog.continueButton->geometry());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "calculations_completed"));
  EXPECT_FALSE(dialog.timer.isActive());
  CloseProgressWindow();
  EXPECT_FALSE(dialog.isVisible());
}

// Every label that shows has its own place: none runs into another or
// out of the dialog.  The dialog has no empty area: what shows reaches its
// margins, and no gap between two rows is taller than two lines.
void ExpectLabelsApart(ProgressDialog& dialog, const char* state) {
  QApplication::processEvents();
  std::vector<QRect> shown;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    // The text's own extent, not the label's geometry: a label wider than its text may reach over
    // a neighbour without anything visible colliding.
    const QRect text(label->geometry().topLeft(),
                     QSize(label->fontMetrics().horizontalAdvance(label->text()),
                           label->fontMetrics().height()));
    EXPECT_TRUE(dialog.rect().contains(text)) << state << " " << label->text().toStdString();
    for (const QRect& other : shown)
      EXPECT_FALSE(text.intersects(other)) << state << " " << label->text().toStdString();
    shown.push_back(text);
  }
  const QRect buttons = dialog.ButtonArea();
  for (const QRect& label : shown) EXPECT_FALSE(label.intersects(buttons)) << state;

  // The buttons join only after the labels were tested against them, and then count as a row for
  // the gaps and margins.
  shown.push_back(buttons);
  std::sort(shown.begin(), shown.end(),
            [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  const int line = dialog.fontMetrics().height();
  const auto margin = [&dialog](QStyle::PixelMetric side) {
    return dialog.style()->pixelMetric(side, nullptr, &dialog);
  };
  QRect content;
  int bottom = 0;
  for (const QRect& place : shown) {
    if (!content.isNull()) {
      EXPECT_LE(place.top() - bottom, 2 * line) << state << " gap above row at " << place.top();
    }
    content |= place;
    // The lowest edge so far, not the last one: with bottoms 24 and 22 in one row and the next top
    // at 30, the gap is 30 - 24 = 6.
    bottom = std::max(bottom, place.bottom());
  }
  EXPECT_LE(content.top(), margin(QStyle::PM_LayoutTopMargin) + line) << state;
  EXPECT_LE(content.left(), margin(QStyle::PM_LayoutLeftMargin) + line) << state;
  // QRect::bottom() is the last row inside, hence the - 1: in a dialog 200 high, content ending at
  // 189 leaves 10 below it.
  EXPECT_LE(dialog.height() - 1 - content.bottom(), margin(QStyle::PM_LayoutBottomMargin) + line)
      << state;
  EXPECT_LE(dialog.width() - 1 - content.right(), margin(QStyle::PM_LayoutRightMargin) + 4 * line)
      << state;
}

TEST_F(ProgressDialogOpen, LabelsKeepApartAndTheDialogFitsThem) {
  // A negative residual is shown by its size, without the sign.
  MainBlock->MaxRes = -9.2869E-06L;
  MainBlock->MaxChange = 0;
  ProgressDlg->Draw();
  EXPECT_EQ("9.2869E-06 ", dialog.Label("residualV")->text());
  ExpectLabelsApart(dialog, "calculating");
  EXPECT_TRUE(test::SaveScreenshot(dialog, "calculation_progress_rows"));

  ProgressDlg->AllDone = true;
  ui.onWait = [&] {
    // A click during the wait is tested against the button's place before
    // any pending event is handled: the draw has laid the dialog out.
    const QRect placed = dialog.ButtonArea();
    ExpectLabelsApart(dialog, "completed");
    // The check above has run the pending events, so an unchanged area shows that the layout was
    // final before them.
    EXPECT_EQ(placed, dialog.ButtonArea());
    dialog.continueButton->click();
  };
  ProgressDlg->WaitEvent();
  EXPECT_TRUE(dialog.Label("Summary")->isVisible());
  EXPECT_TRUE(dialog.Label("VarChange")->isVisible());
  EXPECT_TRUE(test::SaveScreenshot(dialog, "calculations_completed_rows"));
}

// The window that had the keyboard as the progress window appeared gets it
// back when the progress window goes.
TEST(ProgressDialog, TheInputGoesBackWhereItWasWhenTheWindowCloses) {
  test::EnsureQtApplication();
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* typed = new QLineEdit(&window);
  typed->move(0, 40);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
  // The second field takes the focus, so that a later return to it cannot be mistaken for a
  // default choice of the window's first field.
  typed->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), typed);
  DialogUI ui;
  SetUserInterface(&ui);
  OpenProgressWindow();
  ProgressDialog& dialog = TheProgressDialog();
  ASSERT_TRUE(dialog.isVisible());
  dialog.activateWindow();
  // The window has to lose the keyboard in earnest, or getting it back would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 10000));
  CloseProgressWindow();
  SetUserInterface(test::CurrentFakeUI);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
  EXPECT_EQ(QApplication::focusWidget(), typed);
  QTest::keyClicks(QApplication::focusWidget(), "ok");
  EXPECT_EQ(typed->text(), "ok");
  EXPECT_TRUE(first->text().isEmpty());
}

TEST(ProgressDialog, EscOrAClickOnTheButtonAreaAsksToStop) {
  test::EnsureQtApplication();
  ProgressDialog& dialog = TheProgressDialog();
  dialog.show();
  EXPECT_FALSE(TakeStopRequest());
  // Posted, not sent: the event stays in the queue, with no event loop run in between, until
  // TakeStopRequest looks for it. The queue owns it, hence the new.
  QCoreApplication::postEvent(&dialog,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  EXPECT_TRUE(TakeStopRequest());
  EXPECT_FALSE(TakeStopRequest());  // consumed

  auto click = [&](QPoint at) {
    QCoreApplication::postEvent(
        &dialog, new QMouseEvent(QEvent::MouseButtonPress, at, dialog.mapToGlobal(at),
                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    return TakeStopRequest();
  };
  // The press goes to the dialog, not to the button, so the place alone decides.
  EXPECT_FALSE(click(QPoint(5, 5)));
  EXPECT_TRUE(click(dialog.ButtonArea().center()));
  dialog.hide();
}

// The summary's wait sleeps between events instead of spinning: a Continue
// pressed after 200 ms ends it after a handful of waits, not thousands.
TEST(ProgressDialog, SummaryWaitSleepsUntilContinue) {
  test::EnsureQtApplication();
  class CountingUI : public QtUserInterface {
   public:
    int waits = 0;
    void WaitForEvents() override {
      ++waits;
      QtUserInterface::WaitForEvents();
    }
  } ui;
  SetUserInterface(&ui);
  OpenProgressWindow();
  ASSERT_NE(nullptr, ProgressDlg);
  ProgressDlg->AllDone = true;
  QTimer::singleShot(200, [] { TheProgressDialog().continueButton->click(); });
  ProgressDlg->WaitEvent();
  EXPECT_GE(ui.waits, 1);
  // A loop that spins would pass 100 waits well within the 200 ms.
  EXPECT_LT(ui.waits, 100);
  CloseProgressWindow();
  SetUserInterface(test::CurrentFakeUI);
}

}  // namespace
}  // namespace zol
