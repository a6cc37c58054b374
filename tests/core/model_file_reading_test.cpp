#include "core/model_file_reading.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "core/error_state.h"
#include "core/messages.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The message a refused file leaves, or "" when it was read.
std::string Refusal(const std::string& path, std::string* bytes = nullptr) {
  ErrorState = 0;
  std::string read;
  if (ReadModelFileBytes(path, path, read)) {
    if (bytes) *bytes = read;
    return "";
  }
  return GetMessageText(ErrorState);
}

TEST(ReadModelFileBytes, ReadsARegularFileWhole) {
  test::TempFolder folder;
  std::string bytes;
  const std::string text = "x = 1\r\ny = 2\n\xB0T = 3";
  EXPECT_EQ("", Refusal(folder.Write("m.txt", text), &bytes));
  EXPECT_EQ(text, bytes);
  EXPECT_EQ("", Refusal(folder.Write("empty.txt", ""), &bytes));
  EXPECT_EQ("", bytes);
}

TEST(ReadModelFileBytes, AcceptsOnlyRegularFiles) {
  test::TempFolder folder;
  const std::string missing = folder.Text() + "/missing.txt";
  const std::string sub = folder.MakeFolder("sub");
  const std::string fifo = folder.Text() + "/pipe";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  const std::string notPlain =
      " is not a plain file (it is a device, a pipe or a socket), so it "
      "cannot be read as a model.";
  // None of these may block or read without end.
  EXPECT_EQ(missing + " was not found.", Refusal(missing));
  EXPECT_EQ(sub + " is a folder, not a model file.", Refusal(sub));
  EXPECT_EQ(fifo + notPlain, Refusal(fifo));
  EXPECT_EQ("/dev/zero" + notPlain, Refusal("/dev/zero"));
  EXPECT_EQ("/dev/urandom" + notPlain, Refusal("/dev/urandom"));
}

TEST(ReadModelFileBytes, RefusesATextAboveTheCap) {
  test::TempFolder folder;
  const std::string big = folder.Write("big.txt", "");
  // A sparse file: the size counts, not the bytes on disk.
  std::filesystem::resize_file(big, MaxModelTextBytes + 1);
  EXPECT_EQ(big + " is larger than 64 MB, the largest model text that can be read.", Refusal(big));
  // At the cap the text is read (and then refused for its zero bytes).
  std::filesystem::resize_file(big, MaxModelTextBytes);
  EXPECT_NE(std::string::npos, Refusal(big).find("holds a NUL character"));
}

TEST(ReadModelFileBytes, NamesTheLineOfANulByte) {
  test::TempFolder folder;
  struct Case {
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {std::string("\0x = 1", 6), "1"},
      {std::string("x = 1\r\ny = 2 \0\r\nz = 3", 20), "2"},
      {std::string("a\rb\nc\r\n\r\nd\0", 12), "5"},
  };
  for (const Case& c : cases) {
    const std::string file = folder.Write("nul.txt", c.text);
    EXPECT_EQ(std::string("Line ") + c.line + " of " + file +
                  " holds a NUL character (code 0), which a model text cannot contain.",
              Refusal(file));
  }
}

TEST(ReadModelFileBytes, SaysThatAFileCannotBeRead) {
  // Permissions do not bind the superuser; the command-line script covers
  // that case by running as another user.
  if (::geteuid() == 0) GTEST_SKIP() << "running as root";
  test::TempFolder folder;
  const std::string locked = folder.Write("locked.txt", "x = 1");
  ASSERT_EQ(0, ::chmod(locked.c_str(), 0));
  EXPECT_EQ(locked + " cannot be read: Permission denied.", Refusal(locked));
}

}  // namespace
}  // namespace zol
