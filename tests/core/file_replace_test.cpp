// Writing a file whole or not at all: the roads the saves of the program do
// not show by themselves (see tests/macros/save_failures_test.cpp for the
// saves by kind and failure).
#include "core/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "tests/support/failing_write.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// Appending writes old and new content to the new file; a failure part way
// through the new bytes leaves the old file as it was.
TEST(FileReplace, AppendKeepsTheOldContentWholeOrNotAtAll) {
  test::TempFolder folder;
  const fs::path file = folder.Path() / "a.txt";
  ASSERT_TRUE(WriteWholeFile(file, "one\r\n", WriteMode::Append));
  ASSERT_TRUE(WriteWholeFile(file, "two\r\n", WriteMode::Append));
  EXPECT_EQ(test::ReadFileBytes(file), "one\r\ntwo\r\n");
  ErrorState = 0;
  {
    // The old content goes out, then the file reaches the size limit.
    const test::FileSizeLimit limit(10);
    EXPECT_FALSE(WriteWholeFile(file, "three\r\n", WriteMode::Append));
  }
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_EQ(ErrorMessageText, "Can not write to " + file.string() +
                                  ": The file would exceed the size limit.  The old file is "
                                  "unchanged.");
  EXPECT_EQ(test::ReadFileBytes(file), "one\r\ntwo\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// A device is written in place: it stays a device.
TEST(FileReplace, DeviceIsWrittenInPlace) {
  ErrorState = 0;
  EXPECT_TRUE(WriteWholeFile("/dev/null", "text"));
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The causes in words, never a bare number.
TEST(FileReplace, CausesInWords) {
  const std::pair<int, const char*> causes[] = {
      {ENOSPC, "The disk is full"},
      {EDQUOT, "The disk is full"},
      {EFBIG, "The file would exceed the size limit"},
      {ENOENT, "The folder does not exist"},
      {EISDIR, "It is a folder"},
      {0, "The file could not be written completely"},
  };
  for (const auto& [error, words] : causes) EXPECT_EQ(WriteFailureCause(error), words) << error;
}

// A link to a device that is full: the device is written in place and the
// disk is full.
TEST(FileReplace, AFullDeviceSaysTheDiskIsFull) {
  test::TempFolder folder;
  const fs::path link = folder.Path() / "full.txt";
  fs::create_symlink("/dev/full", link);
  ErrorState = 0;
  EXPECT_FALSE(WriteWholeFile(link, "text"));
  EXPECT_EQ(ErrorState, ErrPreparedText);
  EXPECT_NE(ErrorMessageText.find(": The disk is full."), std::string::npos) << ErrorMessageText;
  EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace zol
