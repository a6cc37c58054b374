// Opening files through OpenModelFile: what the user is told when a file
// cannot be taken, the partial reads, the merge, what the main window and
// the Equations window are asked to show, and documents that come back
// byte for byte through the Equations window's interface.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "compiler/model_reset.h"
#include "core/charsets.h"
#include "core/custom_colors.h"
#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/main_window_shell.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/model_file_reading.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_comments.h"
#include "core/windows/equations_window.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ZOL_FIXTURES_DIR) + "/documents/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

struct OpenRecordingShell : MainWindowShell {
  std::vector<std::string> captions, saveItems, titles;
  OpenRecordingShell() { SetMainWindowShell(this); }
  ~OpenRecordingShell() override { SetMainWindowShell(nullptr); }
  void ShowDocumentCaption(const std::string& fileName) override { captions.push_back(fileName); }
  void SetSaveItemText(const std::string& text) override { saveItems.push_back(text); }
  void ShowInstanceName() override { titles.push_back(InstanceName); }
};

TEST(DocumentOpen, FilesThatCannotBeTakenSayWhyAndAnswerFalse) {
  test::TempFolder folder;
  std::string newer = Fixture("x.zol");
  newer.replace(0, 7, std::string("\x04X9.5\0\0", 7));
  struct Case {
    const char* what;
    std::string file;
    std::string message;  // the last alert; empty: none
    bool result;
    std::function<void()> before;
  };
  const std::string missing = folder.Text() + "/missing.zol";
  const std::string big = folder.Write("big.txt", std::string(1310721, 'x'));
  const std::string newerFile = folder.Write("newer.zol", newer);
  const std::string x = folder.Write("x.zol", Fixture("x.zol"));
  // A kernel file says it holds a page and gives a few bytes: the read ends
  // short of the size, as a file cut while it is read.
  const std::string cut = folder.Text() + "/cut.zol";
  std::filesystem::create_symlink("/sys/devices/system/cpu/online", cut);
  const Case cases[] = {
      {"missing", missing, missing + " was not found.", false, nullptr},
      {"too long", big,
       "This operation exceeds the 1310720 maximum character limit of the editor.  Sorry...", false,
       nullptr},
      {"newer, Cancel", newerFile,
       "This file was saved with ZOL version 9.5.  You are using version 9.068.  ZOL may be able "
       "to read the file, but you should consider updating your version of ZOL.",
       false, [] { test::FakeUI().answers.push_back(mrCancel); }},
      {"no memory", x, "There is not enough memory to complete this process.  Sorry...", false,
       [] { InjectAllocationFailures(1); }},
      {"read error", cut, "Unexpected error 5 occurred while reading " + cut + ".", false, nullptr},
      {"library data", folder.Write("a.DLF", "x"), "", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetAllGlobalState();
    test::FakeUI().alerts.clear();
    EquationsText = "kept";
    if (c.before) c.before();
    EXPECT_EQ(OpenModelFile(false, c.file), c.result);
    InjectAllocationFailures(0);
    if (c.message.empty()) {
      EXPECT_TRUE(test::FakeUI().alerts.empty());
    } else {
      ASSERT_FALSE(test::FakeUI().alerts.empty());
      EXPECT_EQ(test::FakeUI().alerts.back().text, c.message);
    }
    EXPECT_FALSE(ReadingModel);
    // No later Save may write the emptied model over the file.
    EXPECT_NE(DocumentFileName, c.file);
  }
  // A file that could not be read costs the open model nothing.
  ResetAllGlobalState();
  EquationsText = "kept";
  DocumentFileName = x;
  EXPECT_FALSE(OpenModelFile(false, missing));
  EXPECT_EQ(EquationsText, "kept");
  EXPECT_EQ(DocumentFileName, x);
  // OK on the newer version's question reads on.
  ResetAllGlobalState();
  EXPECT_TRUE(OpenModelFile(false, newerFile));
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(EquationsText, "x^2=4");
}

TEST(DocumentOpen, TextsAreTakenByTheirOwnRules) {
  test::TempFolder folder;
  // A document of another writer: lone CR line ends become CR LF.
  std::string old = Fixture("empty.zol");
  old[1] = 'Q';
  const std::string body = "a=1\rb=2";
  std::string oldText(old.begin(), old.begin() + 16);
  const auto n = static_cast<std::uint32_t>(body.size());
  oldText += std::string{static_cast<char>(n), 0, 0, 0} + body;
  ResetAllGlobalState();
  EXPECT_TRUE(OpenModelFile(false, folder.Write("old.zol", oldText)));
  EXPECT_EQ(EquationsText, "a=1\r\nb=2");

  // Trailing blank lines: a text of 50 bytes keeps them, a longer one all
  // but one.
  const std::string blank = "\r\n\r\n\r\n";
  const std::string fifty = std::string(44, 'y') + blank;
  const std::string sixty = std::string(54, 'y') + blank;
  ASSERT_TRUE(OpenModelFile(false, folder.Write("fifty.txt", fifty)));
  EXPECT_EQ(EquationsText, fifty);
  ASSERT_TRUE(OpenModelFile(false, folder.Write("sixty.txt", sixty)));
  EXPECT_EQ(EquationsText, std::string(54, 'y') + "\r\n");

  // The writer's closing NUL and line break are no text; a NUL inside is
  // refused.
  ASSERT_TRUE(OpenModelFile(false, folder.Write("saved.txt", std::string("{$DS.}x=1\0\r\n", 12))));
  EXPECT_EQ(EquationsText, "x=1");
  EXPECT_FALSE(OpenModelFile(false, folder.Write("nul.txt", std::string("x=1\0y=2", 7))));

  // Under a decimal comma a text without the prefix counts as written
  // with a point; the document's highlights survive the conversion.
  SetLanguageCharacters(',');
  ASSERT_TRUE(OpenModelFile(false, folder.Write("point.txt", "x = 1.5; y = f(2, 3)")));
  EXPECT_EQ(EquationsText, "x = 1,5: y = f(2; 3)");
  SetLanguageCharacters('.');
  ResetAllGlobalState();
  EquationsText = "y = 2.5 + 1.25";
  EquationsHighlights = {{4, 7, {255, 255, 0}}};
  const std::string lit = AsString(WriteDocument(false));
  SetLanguageCharacters(',');
  ResetAllGlobalState();
  SetLanguageCharacters(',');
  ASSERT_TRUE(OpenModelFile(false, folder.Write("lit.zol", lit)));
  EXPECT_EQ(EquationsText, "y = 2,5 + 1,25");
  ASSERT_EQ(EquationsHighlights.size(), 1u);
  EXPECT_EQ(EquationsHighlights[0], (HighlightRun{4, 7, {255, 255, 0}}));
  SetLanguageCharacters('.');
}

// A document with something in each of the parts a partial read leaves.
std::string DocumentWithColoursAndComments() {
  ResetAllGlobalState();
  EquationsText = "x^2=4";
  CustomColors[0] = "ColorA=123456";
  return AsString(WriteDocument(false));
}

TEST(DocumentOpen, CtrlReadsTheModelWithoutItsListsAndCtrlShiftStopsAfterTheTables) {
  test::TempFolder folder;
  const std::string file = folder.Write("c.zol", DocumentWithColoursAndComments());
  const std::string startColour = StartCustomColors()[0];

  ResetAllGlobalState();
  test::RecordingEquationsEditor window;
  test::FakeUI().ctrlDown = true;
  EXPECT_TRUE(OpenModelFile(false, file));
  EXPECT_EQ(window.text, "x^2=4");
  EXPECT_EQ(CustomColors[0], startColour);  // the colours were left
  EXPECT_EQ(VariableComments.size(), static_cast<std::size_t>(MainBlock->NVars) + 1);
  EXPECT_TRUE(DocumentSaved);

  test::FakeUI().shiftDown = true;
  EXPECT_TRUE(OpenModelFile(false, file));
  EXPECT_EQ(window.text, "x^2=4");
  EXPECT_FALSE(DocumentSaved);  // an orderly stop

  test::FakeUI().ctrlDown = test::FakeUI().shiftDown = false;
  EXPECT_TRUE(OpenModelFile(false, file));
  EXPECT_EQ(CustomColors[0], "ColorA=123456");
  EXPECT_TRUE(DocumentSaved);
}

TEST(DocumentOpen, MergeInsertsTheTextAtTheCaretAndTakesItsLock) {
  test::TempFolder folder;
  ResetAllGlobalState();
  EquationsText = "b=2";
  LockEquations("pw");
  const std::string locked = folder.Write("locked.zol", AsString(WriteDocument(false)));

  ResetAllGlobalState();
  test::RecordingEquationsEditor window;
  window.SetContent("a=1\r\nc=3", {});
  window.caret = 5;
  CustomColors[0] = "ColorA=ABCDEF";
  window.calls.clear();
  EXPECT_TRUE(OpenModelFile(true, locked));
  EXPECT_EQ(window.text, "a=1\r\nb=2c=3");
  EXPECT_EQ(EquationsText, window.text);
  EXPECT_TRUE(EquationsReadOnly);
  EXPECT_EQ(EquationsPassword, "pw");
  EXPECT_EQ(CustomColors[0], "ColorA=ABCDEF");  // the model was not reset
  EXPECT_FALSE(DocumentSaved);
  EXPECT_TRUE(window.shown);
  EXPECT_EQ(window.frozen, 0);
  EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "Lock pw"), window.calls.end());

  // A text file from another editor is merged as it would be opened: UTF-8
  // becomes the editor's characters.
  window.SetContent("", {});
  EXPECT_TRUE(OpenModelFile(true, folder.Write("other.txt",
                                               "\xEF\xBB\xBFT = 20 \xC2\xB0"
                                               "C")));
  EXPECT_EQ(window.text,
            "T = 20 \xB0"
            "C");

  // The editor's limit counts what it holds already.
  window.SetContent(std::string(EquationsTextLimit - 3, 'z'), {});
  EXPECT_FALSE(OpenModelFile(true, locked));
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "This operation exceeds the 1310720 maximum character limit of the editor.  Sorry...");
}

TEST(DocumentOpen, AnOpenedDocumentNamesTheProgramAndTheWindow) {
  test::TempFolder folder;
  const std::string file = folder.Write("t/Pump.ZOL", Fixture("x.zol"));
  ResetAllGlobalState();
  OpenRecordingShell shell;
  test::RecordingEquationsEditor window;
  EXPECT_TRUE(OpenModelFile(false, file));
  EXPECT_EQ(InstanceName, "Pump");
  EXPECT_EQ(shell.captions, std::vector<std::string>{file});
  EXPECT_EQ(shell.saveItems, std::vector<std::string>{"Save Pump.ZOL"});
  EXPECT_EQ(shell.titles, std::vector<std::string>{"Pump"});
  EXPECT_FALSE(ReadingModel);
  EXPECT_EQ(DocumentFileName, file);
  EXPECT_TRUE(std::filesystem::path(DocumentFileName).is_absolute());
  EXPECT_EQ(test::FakeUI().cursors,
            (std::vector<CalcCursor>{CalcCursor::HourGlass, CalcCursor::Arrow}));
  // The window was hidden, then given the text while its drawing stood still.
  const std::vector<std::string> expected = {"Hide", "Freeze", "SetContent", "Unlock", "Release"};
  EXPECT_EQ(window.calls, expected);
  EXPECT_TRUE(window.shown);
  // A long name is cut to 30 characters.
  const std::string longName = std::string(40, 'L') + ".zol";
  EXPECT_TRUE(OpenModelFile(false, folder.Write(longName, Fixture("empty.zol"))));
  EXPECT_EQ(InstanceName, std::string(30, 'L'));
}

TEST(DocumentOpen, DocumentsComeBackThroughTheEquationsWindow) {
  test::TempFolder folder;
  for (const char* name : {"empty.zol", "x.zol"}) {
    SCOPED_TRACE(name);
    ResetAllGlobalState();
    test::RecordingEquationsEditor window;
    const std::string written = Fixture(name);
    ASSERT_TRUE(OpenModelFile(false, folder.Write(name, written)));
    window.calls.clear();
    EXPECT_EQ(AsString(WriteDocument(false)), written);
    EXPECT_EQ(window.calls, std::vector<std::string>{"GetContent"});
  }
  // The window's own text and highlights are what a document keeps.
  ResetAllGlobalState();
  test::RecordingEquationsEditor window;
  window.SetContent("a = 1\r\nb = a", {{0, 5, {0, 255, 0}}});
  const std::string saved = AsString(WriteDocument(false));
  ResetAllGlobalState();
  SetWindow<EquationsWindow>(&window);
  window.SetContent("", {});
  ASSERT_TRUE(OpenModelFile(false, folder.Write("hl.zol", saved)));
  EXPECT_EQ(window.text, "a = 1\r\nb = a");
  EXPECT_EQ(window.highlights, (std::vector<HighlightRun>{{0, 5, {0, 255, 0}}}));
  EXPECT_EQ(AsString(WriteDocument(false)), saved);
}

// Comment colouring is off while the text goes in, and back afterwards.
struct ColouringWatch : test::RecordingEquationsEditor {
  std::vector<int> seen;
  void SetContent(const std::string& t, const std::vector<HighlightRun>& h) override {
    seen.push_back(FormatInfo.HiliteComments);
    RecordingEquationsEditor::SetContent(t, h);
  }
  void InsertAtCaret(const std::string& t) override {
    seen.push_back(FormatInfo.HiliteComments);
    RecordingEquationsEditor::InsertAtCaret(t);
  }
};

TEST(DocumentOpen, CommentColouringRestsWhileTheTextLoads) {
  test::TempFolder folder;
  const std::string file = folder.Write("x.zol", Fixture("x.zol"));
  ResetAllGlobalState();
  ColouringWatch window;
  StoredFormatInfo.HiliteComments = FormatInfo.HiliteComments = 1;
  EXPECT_TRUE(OpenModelFile(false, file));
  EXPECT_TRUE(OpenModelFile(true, file));
  EXPECT_EQ(window.seen, (std::vector<int>{0, 0}));
  EXPECT_EQ(FormatInfo.HiliteComments, 1);
}

TEST(DocumentOpen, OlderDocumentsCopyPlotsAsBitmaps) {
  test::TempFolder folder;
  std::string older = Fixture("x.zol");
  older.replace(0, 7, std::string("\x04X6.1\0\0", 7));
  const std::string olderFile = folder.Write("older.zol", older);
  const std::string current = folder.Write("x.zol", Fixture("x.zol"));
  ResetAllGlobalState();
  StoredFormatInfo.doBitmapPlotCopy = 1;
  EXPECT_TRUE(OpenModelFile(false, current));
  EXPECT_EQ(FormatInfo.doBitmapPlotCopy, 1);
  EXPECT_TRUE(OpenModelFile(false, olderFile));
  EXPECT_EQ(FormatInfo.doBitmapPlotCopy, 2);
}

}  // namespace
}  // namespace zol
