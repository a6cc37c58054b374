/*
 * Starts real programs through RunExternalProgram and checks its answer, the alerts and
 * ErrorState, then turns to the clipboard and key calls of the desktop layer. Programs run in
 * CurrentFolder, so a test that expects an output file first points it at a temporary folder. A
 * fake user interface records alerts and clipboard texts, and supplies the key states and the
 * interrupt.
 */
#include <gtest/gtest.h>

#include "core/desktop.h"
#include "core/error_state.h"
#include "core/external_programs.h"
#include "core/folders.h"
#include "core/user_interface.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(ExternalPrograms, AMissingProgramIsReported) {
  // The blanks around the command are gone from the message, but the argument /x is still part of
  // the name it reports.
  EXPECT_FALSE(RunExternalProgram("  no_such_program_zol.exe /x "));
  const auto& alerts = test::FakeUI().alerts;
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "File no_such_program_zol.exe /x was not found.");
  EXPECT_EQ(alerts[0].icon, AlertIcon::Error);
}

TEST(ExternalPrograms, AProgramRunsInTheCurrentFolderAndIsWaitedFor) {
  test::TempFolder work;
  CurrentFolder = work.Text();
  EXPECT_TRUE(RunExternalProgram("sh -c \"echo done > out.txt\""));
  EXPECT_TRUE(test::FakeUI().alerts.empty());
  EXPECT_TRUE(std::filesystem::exists(work.Path() / "out.txt"));  // written before the answer
}

TEST(ExternalPrograms, SingleQuotesAreDroppedWhenTheFirstStartFails) {
  test::TempFolder work;
  CurrentFolder = work.Text();
  // The first start fails because no program has quotes in its name. The second try runs touch and
  // leaves no error behind.
  EXPECT_TRUE(RunExternalProgram("'touch' made.txt"));
  EXPECT_TRUE(std::filesystem::exists(work.Path() / "made.txt"));
  EXPECT_EQ(ErrorState, 0);

  // An unmatched quote is reported as well as the missing program.
  EXPECT_FALSE(RunExternalProgram("'no_such_program_zol"));
  // The two reports take separate ways: ErrorState keeps 343 for the quote, while the missing
  // program becomes an alert that shows its name without the quote.
  EXPECT_EQ(ErrorState, 343);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "File no_such_program_zol was not found.");
}

TEST(ExternalPrograms, EscDuringTheWaitIsNotedButTheProgramRunsToItsEnd) {
  test::TempFolder work;
  CurrentFolder = work.Text();
  // The sleep keeps the program busy while the wait polls, so the interrupt falls inside the wait.
  // The file, written after the sleep, proves that the program was not stopped.
  test::FakeUI().interruptAfterPolls = 0;
  EXPECT_TRUE(RunExternalProgram("sh -c \"sleep 0.3; echo done > out.txt\""));
  EXPECT_TRUE(std::filesystem::exists(work.Path() / "out.txt"));
  EXPECT_EQ(ErrorState, ErrUserCancelled);
}

TEST(Desktop, ClipboardTakesOnlyText) {
  EXPECT_EQ(ClipboardText(), std::nullopt);
  // An empty text is refused and stores nothing, as the single clipboard entry checked below
  // shows.
  EXPECT_FALSE(CopyTextToClipboard("", true));
  EXPECT_TRUE(CopyTextToClipboard("a\tb", true));
  EXPECT_EQ(test::FakeUI().clipboard, std::vector<std::string>{"a\tb"});
  EXPECT_EQ(ClipboardText(), "a\tb");
  test::FakeUI().ctrlDown = true;
  EXPECT_TRUE(CtrlKeyDown());
  EXPECT_FALSE(AltKeyDown());
  EXPECT_FALSE(ShiftKeyDown());
}

TEST(Desktop, WithoutADisplayThereIsNoClipboard) {
  SetUserInterface(nullptr);  // the headless interface
  EXPECT_FALSE(CopyTextToClipboard("a", true));
  EXPECT_EQ(ClipboardText(), std::nullopt);
}

}  // namespace
}  // namespace zol
