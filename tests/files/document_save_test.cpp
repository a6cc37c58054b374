// Saving over a temporary folder: the backup rules, auto-save, failed
// writes that leave the old file as it was, links and permission bits, the
// text form, the macro line and when the model counts as saved.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/file_replace.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_file_reading.h"
#include "core/program_flags.h"
#include "files/document_reader.h"
#include "files/document_save_limits.h"
#include "files/document_writer.h"
#include "files/model_document.h"
#include "plot/diagram_objects.h"
#include "plot/plot_records.h"
#include "tests/support/failing_write.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/support/recording_equations_editor.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

class DocumentSave : public ::testing::Test {
 protected:
  void SetUp() override {
    EquationsText = "x = 3";
    ErrorState = 0;
    DocumentSaved = false;
  }

  std::string At(const std::string& name) const { return (folder.Path() / name).string(); }
  std::string Bytes(const std::string& name) const {
    return test::ReadFileBytes(folder.Path() / name);
  }
  // Only the files the test made or expects: no temporary file is left.
  std::vector<std::string> Names() const { return folder.Names(); }
  void Age(const std::string& name, int seconds) const {
    fs::last_write_time(folder.Path() / name,
                        fs::last_write_time(folder.Path() / name) - std::chrono::seconds(seconds));
  }
  static std::string Document() {
    const std::vector<std::uint8_t> bytes = WriteDocument(false);
    return {bytes.begin(), bytes.end()};
  }

  test::TempFolder folder;
};

// An older or a newer backup: either way the new document is written and no
// backup of that name is left; the model counts as saved.
TEST_F(DocumentSave, BackupOfTheTargetGoesAfterASave) {
  for (const bool backupOlder : {true, false}) {
    folder.Write("A.ZOL", "old document");
    folder.Write("~A.ZOL", "backup");
    Age(backupOlder ? "~A.ZOL" : "A.ZOL", 60);
    DocumentSaved = false;
    ASSERT_TRUE(SaveDocument(At("A.ZOL"))) << backupOlder;
    EXPECT_EQ(Bytes("A.ZOL"), Document()) << backupOlder;
    EXPECT_EQ(Names(), std::vector<std::string>{"A.ZOL"}) << backupOlder;
    EXPECT_TRUE(DocumentSaved);
  }
}

TEST_F(DocumentSave, AutoSaveWritesOnlyItsOwnFile) {
  folder.Write("A.ZOL", "the document");
  folder.Write("~~A.ZOL", "an older backup");
  for (const bool saved : {false, true}) {
    DocumentSaved = saved;
    ASSERT_TRUE(SaveDocument(At("~A.ZOL"), false, true));
    EXPECT_EQ(DocumentSaved, saved);
  }
  EXPECT_EQ(Bytes("~A.ZOL"), Document());
  EXPECT_EQ(Bytes("A.ZOL"), "the document");
  EXPECT_EQ(Bytes("~~A.ZOL"), "an older backup");
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.ZOL", "~A.ZOL", "~~A.ZOL"}));
}

// A save that fails leaves the old file byte for byte and no temporary
// file, shows the error and leaves the model unsaved.
TEST_F(DocumentSave, FailedWriteKeepsTheOldFile) {
  folder.Write("A.ZOL", "the previous document");
  const std::size_t alerts = test::FakeUI().alerts.size();
  {
    const test::FileSizeLimit limit(100);
    EXPECT_FALSE(SaveDocument(At("A.ZOL")));
  }
  EXPECT_EQ(Bytes("A.ZOL"), "the previous document");
  EXPECT_EQ(Names(), std::vector<std::string>{"A.ZOL"});
  EXPECT_FALSE(DocumentSaved);
  ASSERT_GT(test::FakeUI().alerts.size(), alerts);
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "Can not write to " + At("A.ZOL") +
                ": The file would exceed the size limit.  The old file is unchanged.");
}

TEST_F(DocumentSave, ReadOnlyFolderIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root";
  folder.Write("A.ZOL", "the previous document");
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(SaveDocument(At("A.ZOL")));
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(ErrorState, ErrFileAccessDenied);
  EXPECT_EQ(Bytes("A.ZOL"), "the previous document");
  EXPECT_EQ(Names(), std::vector<std::string>{"A.ZOL"});
  EXPECT_FALSE(DocumentSaved);
}

// A file marked read-only (no write bit for anyone) is never replaced, in
// any form and on either road, even for root, who may write it; the file
// keeps its bytes and mode and no temporary file is left.
TEST_F(DocumentSave, ReadOnlyFileIsNeverReplaced) {
  const struct {
    const char* Name;
    bool MacroRoad;  // SAVE of a macro, else the window's save
  } rows[] = {{"keep.zol", true}, {"keep.zoz", true},  {"keep.lib", true},
              {"keep.txt", true}, {"keep.zol", false}, {"keep.txt", false}};
  for (const auto& row : rows) {
    folder.Write(row.Name, "the previous file");
    ::chmod(At(row.Name).c_str(), 0444);
    ErrorState = 0;
    DocumentSaved = false;
    EXPECT_FALSE(row.MacroRoad ? SaveModelDocument(At(row.Name)) : SaveDocument(At(row.Name)))
        << row.Name;
    EXPECT_EQ(ErrorState, ErrFileAccessDenied) << row.Name;
    EXPECT_TRUE(
        test::FakeUI().alerts.back().text.starts_with("File access denied.  Either the file "
                                                      "is marked read-only"))
        << test::FakeUI().alerts.back().text;
    EXPECT_EQ(Bytes(row.Name), "the previous file") << row.Name;
    struct stat status {};
    ASSERT_EQ(::stat(At(row.Name).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u) << row.Name;
    EXPECT_EQ(Names(), std::vector<std::string>{row.Name});
    EXPECT_FALSE(DocumentSaved) << row.Name;
    ::chmod(At(row.Name).c_str(), 0644);
    fs::remove(folder.Path() / row.Name);
  }
  // One write bit is enough, and the text form keeps the old mode as
  // documents do.
  folder.Write("kept.txt", "the previous file");
  ::chmod(At("kept.txt").c_str(), 0604);
  ErrorState = 0;
  ASSERT_TRUE(SaveModelDocument(At("kept.txt")));
  EXPECT_EQ(Bytes("kept.txt"), "x = 3");
  struct stat status {};
  ASSERT_EQ(::stat(At("kept.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
}

// A folder in the target's place is not replaced, and no temporary file is
// left.
TEST_F(DocumentSave, FolderInTheTargetsPlaceIsNotReplaced) {
  fs::create_directories(folder.Path() / "A.ZOL" / "inside");
  EXPECT_FALSE(SaveDocument(At("A.ZOL")));
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "Can not write to " + At("A.ZOL") + ": It is a folder.");
  EXPECT_EQ(Names(), std::vector<std::string>{"A.ZOL"});
  EXPECT_FALSE(DocumentSaved);
}

// The editor stands still while its text is taken; afterwards it shows the
// same lines, with the caret at the start.
TEST_F(DocumentSave, EditorShowsTheSameLinesAfterASave) {
  test::RecordingEquationsEditor window;
  window.SetContent("a = 1\r\nb = 2\r\nc = 3", {});
  window.caret = 9;
  window.firstLine = 2;
  window.calls.clear();
  ASSERT_TRUE(SaveDocument(At("A.ZOL")));
  EXPECT_EQ(window.caret, 0);
  EXPECT_EQ(window.firstLine, 2);
  EXPECT_EQ(window.calls, (std::vector<std::string>{"Freeze", "GetContent", "Release"}));
}

TEST_F(DocumentSave, LinkStaysAndPermissionBitsAreKept) {
  folder.Write("real.zol", "old");
  ::chmod(At("real.zol").c_str(), 0640);
  fs::create_symlink("real.zol", folder.Path() / "A.ZOL");
  ASSERT_TRUE(SaveDocument(At("A.ZOL")));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "A.ZOL"));
  EXPECT_EQ(Bytes("real.zol"), Document());
  struct stat status {};
  ASSERT_EQ(::stat(At("real.zol").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A.ZOL", "real.zol"}));
  // A link to the link: both stay.
  fs::create_symlink("A.ZOL", folder.Path() / "B.ZOL");
  EquationsText = "x = 4";
  ASSERT_TRUE(SaveDocument(At("B.ZOL")));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "A.ZOL"));
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "B.ZOL"));
  EXPECT_EQ(Bytes("real.zol"), Document());
}

TEST_F(DocumentSave, TextFileIsTheTextAndReopensTheSame) {
  EquationsText = "x = 3\r\ny = x^2";
  ASSERT_TRUE(SaveDocument(At("A.TXT")));
  EXPECT_EQ(Bytes("A.TXT"), std::string("{$DS.}x = 3\r\ny = x^2\0\r\n", 23));
  EquationsText.clear();
  ASSERT_TRUE(OpenModelFile(false, At("A.TXT")));
  EXPECT_EQ(EquationsText, "x = 3\r\ny = x^2");
}

TEST_F(DocumentSave, SaveIsRecordedWhileAMacroRecords) {
  test::RecordedMacroLines recorded;
  const std::vector<std::string>& lines = recorded.lines;
  MacroRecording = true;
  SaveDocument(At("A.ZOL"));
  MacroRecording = false;
  SaveDocument(At("B.ZOL"));
  EXPECT_EQ(lines, std::vector<std::string>{"SAVE " + At("A.ZOL")});
}

// Saved after a complete save and a complete read; not after a read that
// stopped in order.
TEST_F(DocumentSave, SavedOnlyWhenWhole) {
  ASSERT_TRUE(SaveDocument(At("A.ZOL")));
  EXPECT_TRUE(DocumentSaved);
  ResetModel();
  ASSERT_TRUE(OpenModelFile(false, At("A.ZOL")));
  EXPECT_TRUE(DocumentSaved);
  const std::string whole = Bytes("A.ZOL");
  folder.Write("cut.zol", whole.substr(0, 1900));
  ResetModel();
  EXPECT_TRUE(OpenModelFile(false, At("cut.zol")));
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(ErrorState, ErrDocumentDamaged);
}

// What a save writes, an open reads: a document larger than a read takes is
// refused before anything is written, naming its size and the limit.
TEST_F(DocumentSave, ADocumentTooLargeToOpenIsNotWritten) {
  folder.Write("A.ZOL", "the previous document");
  SavedDocumentLimit = std::uintmax_t{1} << 20;
  std::string text;
  while (text.size() < (std::size_t{1} << 20)) text += "x = 3 + 4\r\n";
  EquationsText = text;
  EXPECT_FALSE(SaveDocument(At("A.ZOL")));
  EXPECT_EQ(ErrorState, ErrDocumentTooLargeToSave);
  EXPECT_EQ(Bytes("A.ZOL"), "the previous document");
  EXPECT_EQ(Names(), std::vector<std::string>{"A.ZOL"});
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  const std::string& alert = test::FakeUI().alerts.back().text;
  EXPECT_TRUE(alert.starts_with(At("A.ZOL") + " was not saved: it would take ")) << alert;
  EXPECT_TRUE(
      alert.ends_with(" bytes, more than the 1 MB that can be opened again.  Nothing was "
                      "written."))
      << alert;
  SavedDocumentLimit = MaxModelTextBytes;
}

// A count the document stores in 16 bits is never written wrapped: past
// 32,767 the save is refused and the old file kept; at the limit it saves.
TEST_F(DocumentSave, ACountThatWouldWrapRefusesTheSave) {
  folder.Write("A.ZOL", "the previous document");
  PlotObjectRec line;
  line.ObjectType = PlotObjecttype::PLine;
  line.theRect = {10, 10, 50, 30};
  auto& objects = DiagramObjects.ObjectList;
  while (objects.size() < 32767) objects.push_back(std::make_unique<PlotObjectRec>(line));
  EXPECT_FALSE(SaveDocument(At("A.ZOL")));
  EXPECT_EQ(Bytes("A.ZOL"), "the previous document");
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "The document was not saved: it holds 32768 Diagram objects, more than the 32767 a "
            "document can store.  Nothing was written.");

  objects.pop_back();
  EXPECT_TRUE(SaveDocument(At("A.ZOL")));
  EXPECT_NE(Bytes("A.ZOL"), "the previous document");
  objects.clear();
}

}  // namespace
}  // namespace zol
