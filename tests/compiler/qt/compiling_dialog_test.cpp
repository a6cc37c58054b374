#include "core/qt/compiling_dialog.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/user_interrupt.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

void PressKey(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
}

// Routes the Compiling window of the recording interface to the Qt dialog
// and counts the lines it was shown.
class DialogUI : public RecordingUserInterface {
 public:
  int shown = 0;
  void ShowCompilingLine(int lineNo) override {
    ++shown;
    ShowCompilingDialog(lineNo);
  }
  void HideCompilingWindow() override { HideCompilingDialog(); }
};

TEST(CompilingDialog, ShowsTheLineAndStopsOnAbortOrAKey) {
  test::EnsureQtApplication();
  CompilingDialog& dialog = TheCompilingDialog();
  ShowCompilingDialog(12);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.lineLabel->text(), "12");
  EXPECT_EQ(dialog.okButton->text(), "Abort");
  EXPECT_TRUE(test::SaveScreenshot(dialog, "compiling_window"));

  InterruptRequested = false;
  PressKey(dialog, Qt::Key_Shift);
  EXPECT_FALSE(InterruptRequested);
  PressKey(dialog, Qt::Key_A);
  EXPECT_TRUE(InterruptRequested);
  InterruptRequested = false;
  dialog.okButton->click();
  EXPECT_TRUE(InterruptRequested);
  HideCompilingDialog();
  EXPECT_FALSE(dialog.isVisible());
}

// The dialog is a child of the window active when it was first needed; when
// that window closes and takes the dialog with it, the next compile makes
// the dialog again.
TEST(CompilingDialog, OutlivesTheWindowItWasMadeIn) {
  test::EnsureQtApplication();
  QPointer<CompilingDialog> first = &TheCompilingDialog();
  auto* window = new QWidget;
  first->setParent(window, first->windowFlags());
  delete window;
  ASSERT_TRUE(first.isNull());
  ShowCompilingDialog(4);
  EXPECT_TRUE(TheCompilingDialog().isVisible());
  EXPECT_EQ(TheCompilingDialog().lineLabel->text(), "4");
  HideCompilingDialog();
}

TEST(CompilingDialog, ShowsDuringAPassAndHidesAtItsEnd) {
  test::EnsureQtApplication();
  DialogUI ui;
  SetUserInterface(&ui);
  EquationsText = "a = 1\r\nb = 2";
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  SetUserInterface(nullptr);
  EXPECT_EQ(ErrorState, 0);
  EXPECT_EQ(ui.shown, 3);  // line 0, then each statement
  EXPECT_EQ(TheCompilingDialog().lineLabel->text(), "2");
  EXPECT_FALSE(TheCompilingDialog().isVisible());
}

}  // namespace
}  // namespace zol
