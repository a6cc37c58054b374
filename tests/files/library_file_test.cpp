// Library files: the 31-byte header, the plain text without directives, the
// sections that follow it under the library's version, and a library loaded
// into an open model without disturbing it.
#include "files/library_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "compiler/model_reset.h"
#include "core/charsets.h"
#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/folders.h"
#include "core/main_window_shell.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/par_rec_io.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_comments.h"
#include "files/document_blocks.h"
#include "files/document_header.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/files/document_bytes.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/recording_window_places.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// One function with a local u and one Module, so a file written from this model has something in
// both sections that follow the text.
const std::vector<std::string> LibraryModel = {"FUNCTION Flow(x)",   "u := x",  "Flow := u", "END",
                                               "MODULE PUMP(a : b)", "b = 2*a", "END"};

// The scan compares with UCName, so callers pass the name in capitals: "PUMP" finds the Module. A
// null result means that no block of that name is in the model, which the tests use as the sign of
// a section that was not read.
BlockRec* Named(const std::string& name) {
  for (BlockRec* block : BlockList)
    if (block->UCName == name) return block;
  return nullptr;
}

// A library of the given header text with the text "y = 1", one Module and
// one stored local.
std::vector<std::uint8_t> Library(const std::string& headerText) {
  // WriteOtherBlocks writes from the current model, so PUMP has to be compiled first.
  test::CheckLines({"MODULE PUMP(a : b)", "b = 2*a", "END"});
  ByteWriter out;
  // The header takes 31 bytes whatever the text's length: a length byte and 30 characters. The
  // text's length then stands at 31, the text itself at 35 to 39, and the blocks start at 40; the
  // cuts in the damage test count on these offsets.
  out.PutShortString(headerText, LibraryHeaderCapacity);
  out.PutInt32(5);
  for (char c : std::string("y = 1")) out.PutByte(static_cast<std::uint8_t>(c));
  WriteOtherBlocks(out);
  ParRec stored;
  stored.Name = "u";
  stored.Units = "m";
  // The locals section is a count followed by its records, here one record that belongs to the
  // function Flow.
  out.PutInt32(1);
  WriteParRec(out, stored, "Flow");
  // PUMP must leave the model before the bytes are used. Otherwise a later Named("PUMP") would
  // find the block compiled here and not one read from the file.
  ResetModel();
  return out.Bytes();
}

TEST(LibraryFile, HeaderUnderEachSeparatorAndMode) {
  struct Case {
    char decimal;
    bool complex;
    bool usingj;
    const char* hex;
  } cases[] = {
      {'.', false, false, "0C 24 53 42 31 2D 58 39 2E 30 36 38 0D"},
      {',', false, false, "0D 24 53 42 31 2D 2C 58 39 2E 30 36 38 0D"},
      {'.', true, false, "0C 24 53 42 31 2D 43 39 2E 30 36 38 0D"},
      {'.', true, true, "0C 24 53 42 31 2D 63 39 2E 30 36 38 0D"},
  };
  // The first byte is the length: 12 characters, or 13 when the comma adds its mark after the
  // dash. The version is written with a point even while the program's decimal character is a
  // comma.
  for (const Case& c : cases) {
    DecimalChar = c.decimal;
    FormatInfo.doComplex = c.complex;
    FormatInfo.Usingj = c.usingj;
    const std::vector<std::uint8_t> bytes = WriteLibraryFile();
    const std::size_t length = bytes[0];
    EXPECT_EQ(test::Hex(bytes, 0, length + 1), c.hex) << c.hex;
    // The rest of the 30 characters must be zeros, 18 of them for a length of 12.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1 + length, bytes.begin() + 31),
              std::vector<std::uint8_t>(30 - length, 0))
        << c.hex;
  }
}

// The text as it stands, even with the no-check list and the lock set, then
// the other blocks and the locals; nothing after them.
TEST(LibraryFile, PlainTextWithoutDirectivesThenBlocksAndLocals) {
  test::CheckLines(LibraryModel);
  ASSERT_EQ(ErrorState, 0);
  UncheckedEquations = {"b = 2*a"};
  EquationsPassword = "secret";
  EquationsReadOnly = true;
  const std::vector<std::uint8_t> bytes = WriteLibraryFile();
  ByteReader in(bytes);
  in.GetShortString(LibraryHeaderCapacity);
  // Reading the header field moves the reader to byte 31, where the four-byte text length stands.
  // The text therefore starts at 31 + 4 = 35.
  ASSERT_EQ(in.GetInt32(), static_cast<std::int32_t>(EquationsText.size()));
  const std::string text(bytes.begin() + 35, bytes.begin() + 35 + EquationsText.size());
  EXPECT_EQ(text, EquationsText);
  EXPECT_EQ(text.find("{$"), std::string::npos);
  EXPECT_EQ(text.find("{\\rtf"), std::string::npos);
  ByteWriter rest;
  // The same two writers make the expected tail, so this pins the order of the sections and that
  // nothing follows them, but not the layout inside each one.
  WriteOtherBlocks(rest);
  WriteFunctionLocals(rest);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 35 + EquationsText.size(), bytes.end()),
            rest.Bytes());
}

TEST(LibraryFile, VersionDecidesWhichSectionsAreRead) {
  struct Case {
    const char* header;
    bool blocks;
    bool locals;
  } cases[] = {
      {"$SB1-X4.5\r", false, false},  {"$SB1-X6.3\r", true, false},  {"$SB1-X9.068\r", true, true},
      {"$SB1-,X9.068\r", true, true}, {"$SB1-c9.068\r", true, true},
  };
  // The body is the same in each case and holds both sections, so only the version can make the
  // difference. Version 4.5 leaves both unread and 6.3 leaves the locals, yet the open succeeds
  // without an error.
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = Library(c.header);
    ASSERT_TRUE(OpenModelBytes(false, "a.lib", bytes)) << c.header;
    EXPECT_EQ(ErrorState, 0) << c.header;
    EXPECT_EQ(EquationsText, "y = 1") << c.header;
    EXPECT_EQ(Named("PUMP") != nullptr, c.blocks) << c.header;
    EXPECT_EQ(SavedLocalSettings.size(), c.locals ? 1u : 0u) << c.header;
    EXPECT_FALSE(FormatInfo.doComplex) << c.header;  // the library's mode letter changes nothing
  }
}

TEST(LibraryFile, VersionReadsUnderEitherSeparator) {
  for (const char* header : {"$SB1-X9.068\r", "$SB1-,X9.068\r"}) {
    for (char decimal : {'.', ','}) {
      SetLanguageCharacters(decimal);
      DecimalChar = decimal;
      ByteWriter out;
      out.PutShortString(header, LibraryHeaderCapacity);
      ByteReader in(out.Bytes());
      const LibraryHeader read = ReadLibraryHeader(in);
      EXPECT_TRUE(read.Library);
      EXPECT_NEAR(read.Version, 9.0681, 1e-9) << header << decimal;
      // Index 5 is the character after "$SB1-". The separator reported is the one the file was
      // written with, whatever the program uses at the time.
      EXPECT_EQ(read.Decimal, header[5] == ',' ? ',' : '.');
    }
  }
  // The language characters are global, so the point is put back for the tests that run after this
  // one.
  SetLanguageCharacters('.');
}

// Its first byte is a length, so a text beginning with the mark is no library.
TEST(LibraryFile, TextFileBeginningWithTheMarkStaysText) {
  // Taken as a length, the "$" would be 36, more than the 30 characters a header holds.
  const std::vector<std::uint8_t> text = test::Bytes("$SB1-X9.068\r\ny = 1\r\n");
  ASSERT_TRUE(OpenModelBytes(false, "a.lib", text));
  EXPECT_EQ(EquationsText, "$SB1-X9.068\r\ny = 1\r\n");
  EXPECT_TRUE(DocumentSaved);
}

TEST(LibraryFile, DamagedLibraryStopsWithTheDamageMessage) {
  std::vector<std::uint8_t> bytes = Library("$SB1-X9.068\r");
  // The text starts at 35 and claims 5 bytes, but only 3 are left. Without a whole text the open
  // fails.
  const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 38);  // inside the text
  EXPECT_FALSE(OpenModelBytes(false, "a.lib", cut));
  EXPECT_EQ(ErrorState, ErrDocumentDamaged);
  // The text is whole here and 20 bytes of the blocks follow it. The open returns true because
  // there is a text to show, so a caller has to look at ErrorState too.
  const std::vector<std::uint8_t> blocksCut(bytes.begin(), bytes.begin() + 40 + 20);
  EXPECT_TRUE(OpenModelBytes(false, "a.lib", blocksCut));
  EXPECT_EQ(ErrorState, ErrDocumentDamaged);
  EXPECT_EQ(ErrorArgs[3], "other blocks");
  EXPECT_FALSE(DocumentSaved);
}

TEST(LibraryFile, WrittenOpenedAndWrittenAgainIsTheSame) {
  test::CheckLines(LibraryModel);
  ASSERT_EQ(ErrorState, 0);
  // UserFunctions can hold empty entries, hence the null test. The unit is a setting that the
  // equations text does not carry, so only the locals section can bring it back.
  for (UserFunctionRec* routine : UserFunctions)
    if (routine && routine->UCName == "FLOW") routine->FirstParHndl->Units = "m";
  const std::vector<std::uint8_t> written = WriteLibraryFile();
  // Model and text are both emptied, so the second write can draw only on what the open read.
  ResetModel();
  EquationsText.clear();
  ASSERT_TRUE(OpenModelBytes(false, "a.lib", written));
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(SavedLocalSettings.size(), 1u);
  EXPECT_EQ(WriteLibraryFile(), written);
}

// The main window's caption, Save item and title as an open leaves them.
struct LibraryRecordingShell : MainWindowShell {
  std::vector<std::string> calls;
  // The object registers itself for as long as it lives, so it has to be in scope during the open
  // it records.
  LibraryRecordingShell() { SetMainWindowShell(this); }
  ~LibraryRecordingShell() override { SetMainWindowShell(nullptr); }
  void ShowDocumentCaption(const std::string& fileName) override {
    calls.push_back("caption " + fileName);
  }
  void SetSaveItemText(const std::string& text) override { calls.push_back("item " + text); }
  void ShowInstanceName() override { calls.push_back("title " + InstanceName); }
};

// Loading a library joins it to the open model: nothing of the model is
// reset or renamed, no question is asked, the saved state stays and no
// window moves.
TEST(LibraryFile, LoadingALibraryLeavesTheOpenModelAlone) {
  test::TempFolder folder;
  const std::string libraryName = (folder.Path() / "new.lib").string();
  {
    // Library() ends by resetting the model, so the file is made before the open model is set up
    // below.
    std::vector<std::uint8_t> bytes = Library("$SB1-X9.5\r");
    std::ofstream(libraryName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  test::CheckLines({"a = 1"});
  ASSERT_EQ(MainBlock->NVars, 1);
  ClearVariableComments(1);
  VariableComments[1] = "kept";
  // Each value differs from what an ordinary open would leave, so a load that touched one would
  // show. DocumentSaved is false because an ordinary open sets it to true.
  DocumentFileName = "/models/open.zol";
  InstanceName = "open";
  DocumentSaved = false;
  // The recorders come after the setup, so their lists hold calls from the load alone.
  LibraryRecordingShell shell;
  test::RecordingEquationsEditor window;
  test::RecordingWindowPlaces places;
  places.Open(1);
  // The flag alone turns the same OpenModelFile call from replacing the model into joining a
  // library to it. It is global and must be cleared afterwards, or the next open would be taken
  // for a library load.
  LoadingLibrary = true;
  EXPECT_TRUE(OpenModelFile(false, libraryName));
  LoadingLibrary = false;
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_TRUE(window.calls.empty());
  EXPECT_TRUE(places.calls.empty());
  EXPECT_EQ(InstanceName, "open");
  EXPECT_EQ(ErrorState, 0);
  EXPECT_TRUE(test::FakeUI().alerts.empty());  // no question of a newer version
  EXPECT_EQ(MainBlock->NVars, 1);
  EXPECT_NE(Named("PUMP"), nullptr);
  EXPECT_EQ(VariableComments.at(1), "kept");
  // The library's path is kept apart from the document's, so a later save still goes to the open
  // model's file.
  EXPECT_EQ(LoadingLibraryFile, libraryName);
  EXPECT_EQ(DocumentFileName, "/models/open.zol");
  EXPECT_FALSE(DocumentSaved);
}

}  // namespace
}  // namespace zol
