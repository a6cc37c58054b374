#include "core/qt/qt_user_interface.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <thread>

#include "core/qt/idle_hold.h"
#include "core/user_interrupt.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "core/qt/compiling_dialog.h"

namespace zol {
namespace {

// Sleeps past the interval between the passes of the event loop that a
// calculation lets through.
void WaitPastThePassInterval() { std::this_thread::sleep_for(std::chrono::milliseconds(80)); }

// Whether the test still runs within the interval that began at startMs (a
// loaded machine may have put it to sleep for longer).
bool StillWithinTheInterval(std::int64_t startMs) { return CoarseMs() - startMs < 40; }

// A calculation's letting input through runs the event loop at most every
// 50 ms, counted from the main loop's pass that started the calculation.
TEST(QtUserInterface, CalculationLetsInputThroughAfterItsInterval) {
  test::EnsureQtApplication();
  QtUserInterface ui;
  bool delivered = false;
  const IdleHold calculation;  // started by the main loop just now
  QTimer::singleShot(0, [&] { delivered = true; });
  ui.ProcessMessages();
  if (StillWithinTheInterval(MainLoopLeftMs())) {
    EXPECT_FALSE(delivered);
  }
  WaitPastThePassInterval();
  ui.ProcessMessages();
  EXPECT_TRUE(delivered);
  delivered = false;
  const std::int64_t passed = CoarseMs();
  QTimer::singleShot(0, [&] { delivered = true; });
  ui.ProcessMessages();  // a pass just ran
  if (StillWithinTheInterval(passed)) {
    EXPECT_FALSE(delivered);
  }
  QCoreApplication::processEvents();
}

// The Compiling window appears with the first pass of the event loop that
// can draw it, showing the line reached then; a compile that ends before
// shows no window at all.
TEST(QtUserInterface, CompilingWindowWaitsForAPassThatDrawsIt) {
  test::EnsureQtApplication();
  QtUserInterface ui;
  CompilingDialog& dialog = TheCompilingDialog();
  ui.ShowCompilingLine(0);
  ui.ShowCompilingLine(7);
  ui.HideCompilingWindow();
  ui.PollInterrupt();
  EXPECT_FALSE(dialog.isVisible());

  const IdleHold calculation;
  ui.ShowCompilingLine(0);
  ui.ShowCompilingLine(3);
  ui.ProcessMessages();
  if (StillWithinTheInterval(MainLoopLeftMs())) {
    EXPECT_FALSE(dialog.isVisible());
  }
  WaitPastThePassInterval();
  ui.ProcessMessages();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.lineLabel->text(), "3");
  ui.ShowCompilingLine(9);
  ui.HideCompilingWindow();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.lineLabel->text(), "9");
  InterruptRequested = false;
}

}  // namespace
}  // namespace zol
