/*
 * Checks what SetupHelpViewer makes of a request: a caption, text and top line for the viewer, an
 * alert, or a call to the desktop's opener or the compiled help window. The files asked for are
 * written to a temporary folder, the saved form of a library through LibraryBytes, and recorders
 * collect the calls that leave the viewer. Folders, display setting and last topic are globals, so
 * the tests set them before the call. ContextTopic, which finds a topic number in the text of a
 * context file, is also tested on its own.
 */
#include "windows/warnings/help_viewer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using test::FakeUI;

// A "$SB1" library file: the 31-byte header, the text's length, the text.
std::string LibraryBytes(const std::string& text) {
  std::string header = "$SB1-L9.0\r";
  // A length byte comes before the header text, here 10, and zeros then fill the header up to its
  // 31 bytes.
  std::string bytes(1, static_cast<char>(header.size()));
  bytes += header;
  bytes.resize(31, '\0');
  const auto size = static_cast<std::uint32_t>(text.size());
  // The length goes low byte first: 300 is written as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((size >> (8 * i)) & 0xFF);
  // The trailing words lie beyond the stated length, so a reader that ran on to the end of the
  // file would show them.
  return bytes + text + "more sections";
}

const char* const LibraryText =
    "{$F Returns the square\r\nof x.\r\nUse it\r\nwell }\r\nFUNCTION f(x)\r\n  f := x^2\r\nEND\r\n";

TEST(HelpViewer, SetupWindowCases) {
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  RememberFolder(folder.Text());
  folder.Write("m.lib", LibraryBytes(LibraryText));
  folder.Write("plain.lib", "FUNCTION g(x)\r\n  g := 1\r\nEND\r\n");
  // The listing expected for this file starts with an empty line: the directive is dropped, but
  // its line end stays.
  folder.Write("ds.lib", "{$DS.}\r\nFUNCTION h(x)\r\nEND\r\n");
  // "$SB1" with a length beyond the file.
  folder.Write("short.lib", std::string("\x04$SB1", 5) + std::string(26, '\0') +
                                std::string("\xff\xff\0\0x", 5));
  folder.Write("nohelp.lib", "FUNCTION g(x)\r\nEND\r\n");
  // No x.CHM is written beside this file. Its cases still expect the desktop's opener to be
  // called, with the "@120" cut off the name.
  folder.Write("x.CTX", "7 ALPHA\r\nno number F here\r\n9 BETA\r\n12 F\r\n");
  folder.Write("y.chm", "compiled");
  folder.Write("manual.pdf", "%PDF");
  folder.Write("page.htm", "<p>\r\n\r\n <HTML>\r\n");
  folder.Write("old.hlp", "?_\x03rest");
  folder.Write("help.txt", "Line one\r\nLine two\r\n");

  struct Case {
    // For a library the last two flags choose the view: false, true lists the source, while true,
    // false shows the help comment of the named function.
    HelpViewerRequest request;
    // The text is compared as a prefix, so a case that leaves it empty does not check the text at
    // all.
    std::string caption{}, text{};  // text: the start of what the viewer shows
    std::int32_t topLine = 0;
    std::string desktop{};  // the call of the desktop's viewers, if any
    bool shown = true;      // the dialog is shown
    std::string alert{};
  };
  const Case cases[] = {
      {{"m.lib", "F", "f(x", false, true}, "Listing of F", "{$F Returns the square\n", 5},
      {{"plain.lib", "G", "", false, true}, "Listing of G", "FUNCTION g(x)\n"},
      {{"ds.lib", "H", "", false, true}, "Listing of H", "\nFUNCTION h(x)\n"},
      {{"short.lib", "F", "", false, true},
       "Listing of F",
       "",
       0,
       "",
       false,
       "Error in reading short.lib"},
      {{"missing.lib", "F", "", false, true},
       "Listing of F",
       "",
       0,
       "",
       false,
       "Error in reading missing.lib"},
      {{"m.lib", "F", "", true, false},
       "Help for F",
       "\n Returns the square of x.  Use it well \n"},
      {{"nohelp.lib", "F", "", true, false}, "Help for F", "\nHelp has not been provided for F.\n"},
      {{"x.CHM@120", "F"}, "", "", 0, "x.CHM", false},
      {{"x.chm", "F"}, "", "", 0, "x.chm", false},
      {{"y.chm", "F"}, "", "", 0, "y.chm", false},
      {{"manual.pdf", "F"}, "", "", 0, "manual.pdf", false},
      {{"page.htm", "F"}, "Help for F", "", 0, "page.htm", false},
      {{"old.hlp", "F"},
       "Help for F",
       "",
       0,
       "",
       false,
       "old.hlp is a Windows help file, which ZOL on Linux cannot show."},
      {{"help.txt", "NEWFEATURES"}, "ZOL New Features List", "Line one\nLine two\n"},
      {{"gone.txt", "F"},
       "Help for F",
       "Help information is not available for F in file gone.txt.  (Error 2)\n"},
  };
  // The expected results are the same under both settings, and the set-up must leave the setting
  // as it found it.
  for (const bool always : {true, false}) {
    AlwaysDisplayWarnings = always;
    for (const Case& c : cases) {
      test::RecordingDesktopOpener desktop;
      // The alerts outlive a case, so they are cleared for alerts[0] to belong to this one.
      FakeUI().alerts.clear();
      const HelpViewerContent content = SetupHelpViewer(c.request);
      const std::string name = c.request.FileName;
      EXPECT_EQ(content.caption, c.caption) << name;
      EXPECT_TRUE(content.text.starts_with(c.text)) << name << ": " << content.text;
      EXPECT_EQ(content.topLine, c.topLine) << name;
      // The opener may get a full path into the temporary folder, so the file part alone is
      // compared.
      EXPECT_EQ(desktop.opened.empty() ? "" : FilePart(desktop.opened[0]), c.desktop) << name;
      EXPECT_EQ(!content.isWindowsHLP && !content.failed, c.shown) << name;
      EXPECT_EQ(FakeUI().alerts.empty() ? "" : FakeUI().alerts[0].text, c.alert) << name;
      EXPECT_EQ(AlwaysDisplayWarnings, always) << name;
    }
  }
}

// The program's own compiled help opens the help window: at the topic after
// "@" (command 15), at the topic of the context file's line naming F
// (command 15), or at its contents without one (command 0, topic 0).
TEST(HelpViewer, CompiledHelpOpensAtItsTopic) {
  test::TempFolder folder;
  const std::string withContext = folder.MakeFolder("with");
  const std::string without = folder.MakeFolder("without");
  folder.Write("with/ZOL.CTX", "7 ALPHA\r\n9 BETA\r\n12 F\r\n");
  struct Case {
    std::string program, file;
    int topic;
  };
  // The first two cases share a folder with a context file that gives F topic 12: the 120 after
  // "@" takes precedence over it.
  const Case cases[] = {
      {withContext, "/ZOL.CHM@120", 120},
      {withContext, "/ZOL.chm", 12},
      {without, "/ZOL.chm", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + c.file);
    // The help file's folder has to be the program's own here; the .chm files of the cases above
    // go to the desktop instead.
    ProgramFolder = c.program;
    test::RecordingHelpWindow help;
    test::RecordingDesktopOpener desktop;
    LastHelpTopic = 0;
    const HelpViewerContent content = SetupHelpViewer({c.program + c.file, "F"});
    EXPECT_TRUE(content.isWindowsHLP);
    EXPECT_EQ(help.topics, std::vector<int>{c.topic});
    EXPECT_EQ(LastHelpTopic, c.topic);
    EXPECT_TRUE(desktop.opened.empty());
  }
}

TEST(HelpViewer, ListsALargeLibraryWhole) {
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  std::string text;
  while (text.size() < 20u << 20) text += "PROCEDURE p(x : y)\r\n  y := x\r\nEND\r\n";
  // The text is now over 20 MiB, and the line searched for is its last, so a listing cut short
  // would lose it.
  text += "FUNCTION last(x)\r\n";
  folder.Write("big.lib", LibraryBytes(text));
  const HelpViewerContent content =
      SetupHelpViewer({"big.lib", "LAST", "function last", false, true});
  EXPECT_FALSE(content.failed);
  EXPECT_TRUE(content.text.ends_with("FUNCTION last(x)\n"));
  // The last line ends in a line end too, so the count of line ends is its number counted from
  // one.
  EXPECT_EQ(content.topLine, static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n')));
}

TEST(HelpViewer, ContextFileLines) {
  struct Case {
    const char* text;
    const char* name;
    std::int32_t topic;
  };
  // Names match in either case, and a bare carriage return ends a line. A line that does not start
  // with a number is passed over, as "ALPHA" is before "9 alpha"; an empty name or no match gives
  // 0.
  const Case cases[] = {
      {"7 ALPHA\r\n9 BETA\r\n", "beta", 9},
      {"ALPHA\r9 alpha\r", "Alpha", 9},
      {"7 ALPHA\r\n", "", 0},
      {"", "F", 0},
      {"x y z\n", "Y", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ContextTopic(c.text, c.name), c.topic) << c.text;
}

}  // namespace
}  // namespace zol
