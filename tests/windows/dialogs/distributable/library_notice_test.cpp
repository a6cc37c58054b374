// The "Notice!" dialog without its window: which library folders and files
// it copies beside a distributable program, and what it leaves.
#include "windows/dialogs/distributable/library_notice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// Builds a small library tree under a temporary program folder: A with a nested B, C, a hidden
// folder and a loose file. The target is out/UserLib beside theExeName, and out does not exist
// until something is copied or written there.
class LibraryNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kept = ProgramFolder;
    ProgramFolder = folder.MakeFolder("zol");
    folder.Write("zol/USERLIB/A/a.lib", "a");
    folder.Write("zol/USERLIB/A/B/b.lib", "b");
    folder.Write("zol/USERLIB/C/c.lib", "c");
    // Neither this hidden folder nor the loose file below may be listed, which is why the expected
    // count is 2.
    folder.MakeFolder("zol/USERLIB/.hidden");
    folder.Write("zol/USERLIB/loose.lib", "loose");
    notice.theExeName = folder.Text() + "/out/pumpapp";
    notice.ListLibraryFolders();
    test::FakeUI().alerts.clear();
  }
  // ProgramFolder is global, so the next test needs the earlier value back.
  void TearDown() override { ProgramFolder = kept; }
  fs::path Out(const std::string& name) { return folder.Path() / "out" / name; }

  test::TempFolder folder;
  std::string kept;
  LibraryNotice notice;
};

TEST_F(LibraryNoticeTest, ListsTheLibrarySubFoldersUnchecked) {
  ASSERT_EQ(notice.NDirectories, 2);
  EXPECT_EQ(notice.FileList[0].text, "A");
  EXPECT_EQ(notice.FileList[1].text, "C");
  EXPECT_FALSE(notice.FileList[0].checked || notice.FileList[1].checked);
}

TEST_F(LibraryNoticeTest, NothingCheckedCopiesNothing) {
  notice.Ok();
  EXPECT_FALSE(fs::exists(Out("UserLib")));
  EXPECT_TRUE(notice.StandAloneFileList.empty());
}

TEST_F(LibraryNoticeTest, CheckedFolderIsCopiedWholeAndIncludedFilesByName) {
  notice.FileList[0].checked = true;
  // The two files come from different folders, yet both must land directly in UserLib under their
  // bare names.
  test::FakeUI().fileAnswers.push_back(
      {{folder.Write("x/one.dll", "1"), folder.Write("y/two.txt", "2")}});
  notice.Include();
  notice.Ok();
  EXPECT_EQ(test::ReadFileBytes(Out("UserLib/A/a.lib")), "a");
  EXPECT_EQ(test::ReadFileBytes(Out("UserLib/A/B/b.lib")), "b");
  EXPECT_FALSE(fs::exists(Out("UserLib/C")));
  EXPECT_EQ(test::ReadFileBytes(Out("UserLib/one.dll")), "1");
  EXPECT_EQ(test::ReadFileBytes(Out("UserLib/two.txt")), "2");
  // The list counts files and not folders: a.lib, b.lib, one.dll and two.txt.
  EXPECT_EQ(notice.StandAloneFileList.size(), 4U);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(LibraryNoticeTest, SecondWriteKeepsTheFilesCopiedFirst) {
  notice.FileList[0].checked = true;
  notice.Ok();
  // The target now differs from its source "a", so an overwrite would show. The new file proves
  // that an existing folder is still searched for files not yet copied.
  folder.Write("out/UserLib/A/a.lib", "edited");
  folder.Write("zol/USERLIB/A/new.lib", "new");
  LibraryNotice again;
  again.theExeName = notice.theExeName;
  again.ListLibraryFolders();
  again.FileList[0].checked = true;
  again.Ok();
  EXPECT_EQ(test::ReadFileBytes(Out("UserLib/A/a.lib")), "edited");
  EXPECT_EQ(test::ReadFileBytes(Out("UserLib/A/new.lib")), "new");
}

TEST_F(LibraryNoticeTest, LinkLoopIsCopiedOnce) {
  // The link leads from inside B back to A, so a copy that followed it blindly would descend
  // through A/B/up/B/up without end.
  fs::create_directory_symlink(folder.Path() / "zol/USERLIB/A",
                               folder.Path() / "zol/USERLIB/A/B/up");
  notice.FileList[0].checked = true;
  notice.Ok();
  EXPECT_TRUE(fs::exists(Out("UserLib/A/B/b.lib")));
  EXPECT_FALSE(fs::exists(Out("UserLib/A/B/up/a.lib")));
}

TEST_F(LibraryNoticeTest, FolderThatCannotBeMadeIsReported) {
  // A plain file holds the name UserLib, so the folder cannot be created there. That must give one
  // alert.
  folder.Write("out/UserLib", "a file in the way");
  notice.FileList[1].checked = true;
  notice.Ok();
  EXPECT_EQ(test::FakeUI().alerts.size(), 1U);
}

}  // namespace
}  // namespace zol
