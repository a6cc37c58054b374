// The automation request handler, in-process: one request line to one reply.
#include "macros/automation_requests.h"

#include <gtest/gtest.h>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "files/solution_text.h"
#include "core/model.h"
#include "tests/macros/macro_test_support.h"

namespace zol {
namespace {

// The test folder is made the current folder, so requests can name the files below without a path.
class AutomationRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("pipe.txt", "D = 0.1\r\nQ = 2*D\r\n");
    // This equation has no real root, so solving it must fail to converge.
    folder.Write("bad.txt", "0 = x^2 + 1\r\n");
    folder.Write("tank.emf", "LOG 'played'\n");
    // The LOG line stands after QUIT and must not be reached.
    folder.Write("quits.emf", "OPEN pipe.txt\nSOLVE\nQUIT\nLOG 'never'\n");
    // The unknown command comes before QUIT, so the macro fails before it can end well.
    folder.Write("fails.emf", "OPEN pipe.txt\nNOSUCH\nQUIT\n");
    CurrentFolder = folder.Text();
  }
  std::string Path(const std::string& name) { return PathText(folder.Path() / name); }
  test::TempFolder folder;
};

TEST_F(AutomationRequests, RequestsAndTheirReplies) {
  // Run ahead of the table because only the start of this message is compared. It leaves the
  // unsolvable model open, which the first row of the table replaces.
  const std::string convergence = [] {
    HandleAutomationRequest("[OPEN bad.txt]");
    return HandleAutomationRequest("SOLVE").text;
  }();
  EXPECT_TRUE(convergence.starts_with("Error\tConvergence not obtained")) << convergence;

  struct Case {
    std::string request;
    std::string reply;
  };
  // The order matters: the SOLVE rows work on the model that the first row opens. Brackets and
  // letter case make no difference to a request. The command is cut at the first blank, and a
  // carriage return inside it is shown as a space, so A\rB C is reported as A B.
  const Case cases[] = {
      {"[OPEN " + Path("pipe.txt") + "]", "CalcsDone"},
      {"[Solve]", "CalcsDone"},
      {"SOLVE", "CalcsDone"},
      {"solve", "CalcsDone"},
      {"RUN nofile.txt", "Error\tFile nofile.txt was not found."},
      {"PLAY nofile.emf", "Error\tnofile.emf was not found."},
      // A folder is named as one; a file that is no plain file by its whole path.
      {"PLAY " + folder.Text(), "Error\t" + folder.Text() + " is a folder, not a macro file."},
      {"RUN " + folder.Text(), "Error\t" + folder.Text() + " is a folder, not a model file."},
      {"RUN /dev/zero",
       "Error\t/dev/zero is not a plain file (it is a device, a pipe or a socket), so it cannot "
       "be read as a model."},
      // QUIT ends a macro well; an error before it is the macro's reply.
      {"PLAY quits.emf", "CalcsDone"},
      {"PLAY fails.emf", "Error\tUnrecognized command: NOSUCH."},
      {"FOO bar", "Error\tUnrecognized command: FOO."},
      {"[IF 1 > 0 THEN SOLVE]", "Error\tIF, GOTO and REPEAT need a macro file; use PLAY."},
      {"[REPEAT]", "Error\tIF, GOTO and REPEAT need a macro file; use PLAY."},
      {"[NOSUCH]", "Error\tUnrecognized command: NOSUCH."},
      {"A\rB C", "Error\tUnrecognized command: A B."},
      // A missing model's name is cut to 120 characters in the message.
      {"RUN " + std::string(130, 'n'), "Error\tFile " + std::string(120, 'n') + " was not found."},
  };
  for (const Case& c : cases) {
    // Set again for each row, so that no file name depends on where an earlier request left the
    // current folder.
    CurrentFolder = folder.Text();
    const AutomationReply reply = HandleAutomationRequest(c.request);
    EXPECT_TRUE(reply.send) << c.request;
    // This holds for quits.emf as well: QUIT inside a played macro ends the macro and not the
    // program.
    EXPECT_FALSE(reply.quit) << c.request;
    EXPECT_EQ(reply.text, c.reply) << c.request;
  }

  // Sent as a request of its own, QUIT gives no reply and asks the caller to end.
  const AutomationReply quit = HandleAutomationRequest("QUIT");
  EXPECT_FALSE(quit.send);
  EXPECT_TRUE(quit.quit);
}

// RUN opens and solves the model and writes the solution text; the test compares the file with the
// text made directly from the solved model.
TEST_F(AutomationRequests, RunWritesTheSolutionBesideTheModel) {
  EXPECT_EQ(HandleAutomationRequest("RUN pipe.txt").text, CalcsDoneReply);
  const std::string written = test::ReadFileBytes(folder.Path() / "pipe.txt.TXT");
  EXPECT_EQ(written, SolutionText(*MainBlock, CurrentSolutionTextFilter()));
  // Q is 2 * 0.1, which shows that the file holds solved values and not just the right layout.
  EXPECT_NE(written.find("Q=0.2"), std::string::npos);
  // RUN must not leave the macro flag set behind it.
  EXPECT_FALSE(MacroRunning);

  // The ending .ZOL is replaced in either letter case, and .zol.txt goes as a whole, but a .zol in
  // the folder's name stays. A plain .txt is kept and .TXT added, since pipe.TXT would be the
  // model's own file wherever letter case does not count in file names.
  EXPECT_EQ(RunSolutionFileName("/m/pump.ZOL"), "/m/pump.TXT");
  EXPECT_EQ(RunSolutionFileName("/m.zol/Pump.zol.txt"), "/m.zol/Pump.TXT");
  EXPECT_EQ(RunSolutionFileName("/m/pipe.txt"), "/m/pipe.txt.TXT");
}

TEST_F(AutomationRequests, PlayRunsTheMacroFile) {
  folder.Write("sub/deep.emf", "LOG 'played'\n");
  const struct {
    const char* request;
    const char* log;  // beside the macro
  } cases[] = {
      {"PLAY tank.emf", "ZOLMacro.log"},
      {"play tank.emf", "ZOLMacro.log"},
      {"PLAY sub/deep.emf", "sub/ZOLMacro.log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    // The first two rows write the same log, so without this the text of the first could satisfy
    // the second.
    std::filesystem::remove(folder.Path() / c.log);
    CurrentFolder = folder.Text();
    EXPECT_EQ(HandleAutomationRequest(c.request).text, CalcsDoneReply);
    // The log is looked for in the macro's own folder, which for sub/deep.emf is not the current
    // one.
    EXPECT_NE(test::ReadFileBytes(folder.Path() / c.log).find("played"), std::string::npos);
  }
}

}  // namespace
}  // namespace zol
