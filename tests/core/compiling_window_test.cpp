// The "Compiling" window's model, without Qt: when it shows, what it shows,
// and a stop request while it is up.
#include "core/compiling_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/error_state.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/user_interrupt.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

TEST(CompilingWindow, ShowsTheLinesOfAPassAndHidesAtItsEnd) {
  auto& ui = test::FakeUI();
  OpenCompilingWindow();
  UpdateCompilingWindow(3);
  UpdateCompilingWindow(7);
  HideCompilingWindow();
  HideCompilingWindow();  // a second hide has nothing left to hide
  // The leading 0 comes from opening the window; the two updates add their own line numbers.
  EXPECT_EQ(ui.compilingLines, (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(ui.compilingHides, 1);
  EXPECT_FALSE(CompilingShowIt);
  EXPECT_EQ(ErrorState, 0);
}

TEST(CompilingWindow, StaysHiddenWhileSomethingElseShowsProgress) {
  TProgressDlg progress;
  const struct {
    const char* what;
    bool* flag;
  } cases[] = {{"library loads", &LoadingLibrary},
               {"macro runs", &MacroRunning},
               {"data-exchange request", &DDERequestRunning}};
  // Each case raises one global flag through its pointer and lowers it again, so that a failure
  // belongs to that flag alone.
  for (const auto& c : cases) {
    *c.flag = true;
    OpenCompilingWindow();
    UpdateCompilingWindow(2);
    HideCompilingWindow();
    *c.flag = false;
    EXPECT_TRUE(test::FakeUI().compilingLines.empty()) << c.what;
  }
  ProgressDlg = &progress;
  OpenCompilingWindow();
  // Cleared before the test ends, since the global would otherwise point at a local object that is
  // gone.
  ProgressDlg = nullptr;
  EXPECT_TRUE(test::FakeUI().compilingLines.empty()) << "calculation progress window";
  // Hiding was called once for each flag above, but a window that never showed must not report a
  // hide.
  EXPECT_EQ(test::FakeUI().compilingHides, 0);
}

TEST(CompilingWindow, AStopRequestCancelsThePass) {
  OpenCompilingWindow();
  // Raised after opening, so it is the next update that has to notice the request and turn it into
  // an error state.
  InterruptRequested = true;
  UpdateCompilingWindow(4);
  EXPECT_EQ(ErrorState, ErrUserCancelled);
  HideCompilingWindow();
}

}  // namespace
}  // namespace zol
