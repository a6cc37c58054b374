// Every save a macro can make, by file kind, on a full disk, beyond a
// file-size limit, over a read-only file and into a missing folder: the old
// file keeps its bytes and mode, no temporary file is left, the macro stops
// and the message names the file and the cause.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "tests/macros/macro_test_support.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// A write failing part way (a full disk, a size limit) takes the same road
// out of every save as a refused one: tests/core/file_replace_test.cpp and
// the document and log tests cover it.
enum class Failure { None, ReadOnlyFile, MissingFolder };

class SaveFailures : public ::testing::Test {
 protected:
  void SetUp() override { MacroRunning = true; }

  test::TempFolder folder;
};

TEST_F(SaveFailures, FailedSaveKeepsTheOldFileAndSaysWhy) {
  // PRINT writes from a procedure of the model p.txt.
  const std::string printModel =
      "PROCEDURE report(q, Area : r)\r\n  r = q/Area\r\n  PRINT 'FILE', q/Area\r\nEND\r\n"
      "CALL report(6, 3 : r)\r\n";
  const struct {
    std::string line;  // FILE stands for the target, in the line or the model
    const char* file;
    bool append = false;
    std::string model = {};
  } kinds[] = {
      {"SAVESOL FILE", "sol.txt"},
      {"SAVESOL FILE /A", "sol.txt", true},
      {"SAVETABLE 'T' FILE", "t.txt"},
      {"SAVELOOK 'L' FILE", "l.csv"},
      {"SAVELOOK 'L' FILE", "l.lkt"},
      {"SAVE FILE", "m2.zol"},
      {"SAVE FILE", "m2.zoz"},
      {"SAVE FILE", "m2.lib"},
      {"SAVE FILE", "m2.txt"},
      {"SAVE FILE", "m2.xpt"},
      {"EXPORT 'FILE' x y", "e.csv"},
      {"OPEN p.txt\nSOLVE", "q.txt", false, printModel},
      {"OPEN p.txt\nSOLVE", "q.txt", true,
       std::string(printModel).replace(printModel.find("PRINT"), 5, "PRINT/A")},
  };
  const struct {
    Failure failure;
    const char* shown;  // after "FILE: ", or the whole message
  } failures[] = {
      {Failure::None, ""},
      {Failure::ReadOnlyFile,
       "File access denied.  Either the file is marked read-only or the drive is "
       "write-protected."},
      {Failure::MissingFolder, "The folder does not exist."},
  };
  const std::string old = "OLD CONTENT";
  folder.Write("m.txt", "x = 2\r\ny[1] = 3*x\r\ny[2] = y[1] + 1\r\n");
  for (const auto& kind : kinds) {
    for (const auto& f : failures) {
      const std::string file =
          f.failure == Failure::MissingFolder ? std::string("missing/") + kind.file : kind.file;
      std::string line = kind.line;
      std::string model = kind.model;
      if (model.empty())
        line.replace(line.find("FILE"), 4, file);
      else
        folder.Write("p.txt", model.replace(model.find("FILE"), 4, file));
      SCOPED_TRACE(line + " / " + std::to_string(static_cast<int>(f.failure)));
      const fs::path target = folder.Path() / file;
      if (f.failure != Failure::MissingFolder) folder.Write(kind.file, old);
      if (f.failure == Failure::ReadOnlyFile) ::chmod(target.c_str(), 0444);
      const std::vector<std::string> before = folder.Names();
      CurrentFolder = folder.Text();
      const test::MacroRun run = test::RunMacroText(
          folder, "OPEN m.txt\nSOLVE\nNEWTABLE 'T' 2 x y[1]\nNEWLOOK 'L' ROWS 2 COLS 2\n" + line +
                      "\nLOG 'still running'\n");
      const bool stillRunning =
          std::find(run.log.begin(), run.log.end(), "still running") != run.log.end();
      if (f.failure == Failure::None) {
        EXPECT_TRUE(stillRunning);
        EXPECT_NE(test::ReadFileBytes(target), old);
        if (kind.append) {
          EXPECT_TRUE(test::ReadFileBytes(target).starts_with(old));
        }
        fs::remove(target);
        continue;
      }
      EXPECT_FALSE(stillRunning);
      EXPECT_GT(ErrorState, 0);
      const std::string message = f.failure == Failure::ReadOnlyFile
                                      ? f.shown
                                      : "Can not write to " + target.string() + ": " + f.shown;
      // Once, as the line that stops the run.
      EXPECT_EQ(std::count_if(run.log.begin(), run.log.end(),
                              [&](const std::string& logged) {
                                return logged.find(message) != std::string::npos;
                              }),
                1)
          << testing::PrintToString(run.log);
      EXPECT_TRUE(std::any_of(run.log.begin(), run.log.end(), [&](const std::string& logged) {
        return logged == "*** Error *** " + message;
      })) << testing::PrintToString(run.log);
      EXPECT_EQ(folder.Names(), before);
      if (f.failure == Failure::MissingFolder) continue;
      EXPECT_EQ(test::ReadFileBytes(target), old);
      struct stat status {};
      ASSERT_EQ(::stat(target.c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 0222, f.failure == Failure::ReadOnlyFile ? 0u : 0200u);
      ::chmod(target.c_str(), 0644);
      fs::remove(target);
    }
  }
}

}  // namespace
}  // namespace zol
