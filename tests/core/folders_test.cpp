/*
 * Checks how names are matched to files whatever their slashes and letter case, and how LocateFile
 * searches the folders remembered in FolderList. The answers depend on the disk, so the tests
 * build real files in temporary folders. CurrentFolder is the state they share with the code:
 * relative names start from it and LocateFile moves it, so it is set before a call and checked
 * after. The last tests cover the folder a new block remembers and the day count of file dates.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/model.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

TEST(FileNames, BackslashesAndAnyLetterCaseFindTheFile) {
  test::TempFolder root;
  const std::string file = root.Write("Models/Steam/Cycle.lkt");
  CurrentFolder = root.Text();
  for (const char* name :
       {"Models/Steam/Cycle.lkt", "models\\steam\\CYCLE.LKT", "MODELS/Steam\\cycle.Lkt"}) {
    EXPECT_TRUE(FileExistsAnyCase(name)) << name;
    EXPECT_EQ(ResolveFilePath(name).string(), file) << name;
  }
  // An absolute name goes the same way, even when the real root is followed by backslashes and the
  // wrong letter case.
  EXPECT_TRUE(FileExistsAnyCase(root.Text() + "\\MODELS\\STEAM\\CYCLE.LKT"));
  EXPECT_FALSE(FileExistsAnyCase("models\\steam"));  // a folder is not a file
  EXPECT_TRUE(FolderExistsAnyCase("models\\STEAM"));
  EXPECT_FALSE(FileExistsAnyCase("models\\other\\cycle.lkt"));
  EXPECT_FALSE(FileExistsAnyCase(""));
}

TEST(FileNames, AnExactSpellingWinsOverOtherCases) {
  test::TempFolder root;
  // The two files can stand side by side only where the file system tells letter cases apart.
  root.Write("a.txt", "lower");
  const std::string upper = root.Write("A.TXT", "upper");
  CurrentFolder = root.Text();
  EXPECT_EQ(ResolveFilePath("A.TXT").string(), upper);
  // Neither file is spelled A.txt, so the order decides: capitals sort before small letters, which
  // puts A.TXT ahead of a.txt.
  EXPECT_EQ(ResolveFilePath("A.txt").string(), upper);  // first in name order
}

TEST(FileNames, FolderAndFileParts) {
  EXPECT_EQ(FolderPart("c:\\data\\x.txt"), "c:\\data");
  EXPECT_EQ(FilePart("c:\\data\\x.txt"), "x.txt");
  EXPECT_EQ(FolderPart("x.txt"), "");
  EXPECT_EQ(FilePart("/a/b"), "b");
}

// Gives each test two remembered folders in a known order and a current folder that is not in the
// list. The one file lies in the second folder, so a search by plain name has to pass both start
// and first before it succeeds.
class LocateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first = root.MakeFolder("first");
    second = root.MakeFolder("second");
    start = root.MakeFolder("start");
    root.Write("second/Only.Here");
    RememberFolder(first);
    // The leading blanks must not become part of the stored name; the test of remembered folders
    // expects plain second in the list.
    RememberFolder("  " + second);
    CurrentFolder = start;
  }
  test::TempFolder root;
  std::string first, second, start;
};

TEST_F(LocateFileTest, PlainNameFoundInTheSecondFolderMakesItCurrent) {
  EXPECT_TRUE(LocateFile("only.here"));
  EXPECT_EQ(CurrentFolder, second);
}

TEST_F(LocateFileTest, SearchPathLeavesTheCurrentFolder) {
  // Quotes and letter case are ignored here too, but unlike LocateFile this call leaves
  // CurrentFolder at start whether or not the file is found.
  EXPECT_TRUE(FileExistsOnSearchPath("'ONLY.HERE'"));
  EXPECT_EQ(CurrentFolder, start);
  EXPECT_FALSE(FileExistsOnSearchPath("missing.txt"));
  EXPECT_EQ(CurrentFolder, start);
}

TEST_F(LocateFileTest, SpecialNames) {
  // The word clipboard counts as found although no such file exists, and the folder stays. A
  // wildcard, an empty name and a pair of quotes with nothing inside are refused.
  EXPECT_TRUE(LocateFile("clipboard"));
  EXPECT_EQ(CurrentFolder, start);
  EXPECT_FALSE(LocateFile("*.TXT"));
  EXPECT_FALSE(LocateFile(""));
  EXPECT_FALSE(LocateFile("''"));
}

TEST_F(LocateFileTest, AFolderPartBecomesCurrentEvenWhenTheFileIsMissing) {
  EXPECT_TRUE(LocateFile(second + "\\only.here"));
  EXPECT_EQ(CurrentFolder, second);
  CurrentFolder = start;
  // The folder part exists but the file does not, so the search ends in second, the last folder of
  // the list, and does not return to start.
  EXPECT_FALSE(LocateFile(first + "/nothing.txt"));
  EXPECT_EQ(CurrentFolder, second);  // the search went on through the list
}

TEST_F(LocateFileTest, MissingFileLeavesTheLastFolderCurrent) {
  // A failed search does not put the old folder back. A caller that still needs it has to save
  // CurrentFolder first.
  EXPECT_FALSE(LocateFile("nothing.txt"));
  EXPECT_EQ(CurrentFolder, second);
}

// However LocateFile found the file, the file's own folder is current after
// it, and LocatedFileName reaches the file from there.
TEST_F(LocateFileTest, TheLocatedNameReachesTheFileFoundEachWay) {
  // The list is now first, second, root. The fourth case needs root: second/only.here cannot be
  // reached from first, but it can from root.
  RememberFolder(root.Text());
  const std::filesystem::path file = root.Path() / "second/Only.Here";
  const struct {
    std::string current, name;
  } cases[] = {
      {start, "only.here"},                   // from a remembered folder
      {root.Text(), "second/only.here"},      // its folder part entered
      {start, "../second/only.here"},         // the same, upwards
      {first, "second/only.here"},            // the folder part found from root
      {start, "'" + second + "/only.here'"},  // quoted, absolute
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current + " " + c.name);
    // The case before has moved CurrentFolder, so it is set again for each one.
    CurrentFolder = c.current;
    ASSERT_TRUE(LocateFile(c.name));
    EXPECT_TRUE(std::filesystem::equivalent(CurrentFolder, second));
    EXPECT_EQ(LocatedFileName(c.name), "only.here");
    EXPECT_TRUE(std::filesystem::equivalent(ResolveFilePath(LocatedFileName(c.name)), file));
  }
  // A namesake inside the entered folder is another file.
  root.Write("second/second/Only.Here");
  CurrentFolder = root.Text();
  // This call makes second current. From there the full name second/only.here would reach the
  // namesake just written, so LocatedFileName has to drop the folder part.
  ASSERT_TRUE(LocateFile("second/only.here"));
  EXPECT_TRUE(
      std::filesystem::equivalent(ResolveFilePath(LocatedFileName("second/only.here")), file));
  // A name that was not searched for, such as one the user browsed to, is
  // taken as it stands.
  const std::string browsed = root.Write("picked/x.txt");
  EXPECT_EQ(LocatedFileName(browsed), browsed);
}

TEST_F(LocateFileTest, RememberedFoldersHaveNoDuplicatesAndExist) {
  // None of these four calls may add an entry: a repeat, the same folder in capitals, a folder
  // that does not exist and a blank name.
  RememberFolder(first);
  RememberFolder(root.Text() + "/FIRST");
  RememberFolder(root.Text() + "/gone");
  RememberFolder("   ");
  EXPECT_EQ(FolderList, (std::vector<std::string>{first, second}));
}

TEST(Folders, NewModuleBlocksRememberTheDataFolder) {
  test::TempFolder data;
  DataFolder = data.Text();
  // Creating the block adds DataFolder to the list as a side effect. The exact comparison below
  // needs the list to be empty beforehand.
  FindOrCreateBlock("Pump");
  EXPECT_EQ(FolderList, (std::vector<std::string>{data.Text()}));
}

TEST(Folders, FileDateTimeCountsDaysSince1899) {
  test::TempFolder root;
  const std::string file = root.Write("dated.txt");
  EXPECT_EQ(FileDateTime(root.Text() + "/missing"), 0);
  // 86400 seconds make a day, and 25569 days lie between 30 December 1899 and 1 January 1970,
  // where time() starts. A missing file gives 0 instead of a date.
  const double now = static_cast<double>(std::time(nullptr)) / 86400.0 + 25569.0;
  EXPECT_NEAR(FileDateTime(file), now, 1.0);  // within the local-time offset
}

}  // namespace
}  // namespace zol
