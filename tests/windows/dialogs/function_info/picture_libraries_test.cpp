// Mode 6 of the Function Information dialog: the ".TOC" libraries found in
// the user library folders, a picture library's entries, submenus, fitted
// picture and example check, and a table library's grid.
#include "windows/dialogs/function_info/picture_libraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/function_table.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/dialogs/function_info/library_fixtures.h"
#include "windows/dialogs/function_info/function_info_model.h"
#include "windows/dialogs/function_info/library_manager_access.h"

namespace zol {
namespace {

// A text column holds pool ids as its values. LookupFixtureBytes casts each one back to an integer
// and fetches the text with GetPoolString.
Extended Id(const std::string& text) { return InternString(text); }

// Registers itself in the access slot for as long as it lives, so forms and scans in a test see
// its roots and lines. Tests fill these public fields before they build a form.
class FolderLoader : public LibraryManagerAccess {
 public:
  FolderLoader() { LibraryManagerAccessSlot().Set(this); }
  ~FolderLoader() override { LibraryManagerAccessSlot().Set(nullptr); }
  // With no lines there is no file name either, which is how a test runs without a library
  // manager. One line is enough to make the form offer auto-load.
  std::string FileToRead() override { return lines.empty() ? "" : "LibraryManager.txt"; }
  std::vector<std::string> Lines() override { return lines; }
  std::vector<std::string> LibraryFolders() override { return roots; }
  void ApplyChoices() override { ++applied; }
  std::vector<std::string> roots;
  int applied = 0;
  std::vector<std::string> lines;
};

// Two picture libraries and a table library in USERLIB.
class PictureLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildFunctionTable();
    BuildSubstanceTable();
    userlib = root.Path() / "USERLIB";
    loader.roots = {PathText(userlib)};
    // The second line, -1, lets the four lines after it show as ID lines; B.toc has 1 there, which
    // hides them. Heat holds fn and p, and the bare ">" starts a blank submenu that holds lone.
    test::WriteFixtureText(
        userlib / "A.toc",
        "Library A\r\n-1\r\nFirst\r\nSecond\r\nThird\r\nhttps://example.org/a\r\n"
        ">Heat\r\nfn|a.lib|a.chm@12|fn.bmp|y = fn(x)\r\nCALL p|a.lib|a.chm|p.png|CALL p(a: b)\r\n"
        ">\r\nlone|a.lib|a.chm|lone.png|lone(1)\r\n");
    test::WriteFixtureText(userlib / "B.toc",
                           "Library B\r\n1\r\nOne\r\nTwo\r\nThree\r\nFour: x\r\n"
                           "g|b.lib|b.chm|g.jpg|z = g(1)\r\n");
    test::WriteFixtureText(userlib / "T.toc", "T\r\n2\r\n\r\n\r\n\r\n\r\nt.lkt\r\n1\r\n2\r\n3\r\n");
    // The row count is taken from the first column, so every column needs three values or the
    // bytes after it shift. The text column makes the stored column count negative, here -3, and
    // UnsetValue in the third row tests an empty cell.
    test::WriteLookupFixture(userlib / "t.lkt",
                             {{"Material", {Id("Brick"), Id("Glass"), Id("Wood")}, true},
                              {"R\r[m^2-K/W]", {0.1, 1, UnsetValue}},
                              {"k\r[W/m-K]", {0.7, 1.0, 0.12}}});
  }
  // The constructor already fills PicLibBox from the folders, so files and loader fields must be
  // in place before this call.
  std::unique_ptr<FunctionInfoForm> Form() { return std::make_unique<FunctionInfoForm>(); }
  static int Find(const std::vector<TocLibrary>& box, const std::string& name) {
    for (std::size_t i = 0; i < box.size(); ++i)
      if (box[i].name == name) return static_cast<int>(i);
    return -1;
  }
  // Members are destroyed in reverse order, so the loader leaves the slot before the folder object
  // goes.
  test::TempFolder root;
  std::filesystem::path userlib;
  FolderLoader loader;
};

TEST_F(PictureLibraries, TheScanFindsEachLibraryWithItsKindAndFolder) {
  const std::vector<TocLibrary> found = ScanTocLibraries(loader.roots, {});
  // The checks below index the result, so they need exactly three libraries, and they expect them
  // in the order A, B, T.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "A");
  EXPECT_EQ(found[0].type, 1);
  EXPECT_EQ(found[1].type, 2);
  EXPECT_EQ(found[2].name, "T");
  EXPECT_EQ(found[2].type, 2003);
  EXPECT_EQ(found[2].folder, PathText(userlib));
  EXPECT_NE(std::find(FolderList.begin(), FolderList.end(), PathText(userlib)), FolderList.end());
  // The same folder twice, or through a link, is scanned once.
  std::filesystem::create_directory_symlink(userlib, root.Path() / "link");
  // Both paths lead to one directory, so the count stays 3 and does not become 6.
  EXPECT_EQ(ScanTocLibraries({PathText(userlib), PathText(root.Path() / "link")}, {}).size(), 3u);

  // A library that the manager already lists is left out. The entry must match B.toc although it
  // differs in case, ends in .LIB and carries a letter after the path, which leaves A and T.
  const std::vector<TocLibrary> managed =
      ScanTocLibraries(loader.roots, {PathText(userlib) + "/b.LIB N"});
  EXPECT_EQ(managed.size(), 2u);
  EXPECT_EQ(Find(managed, "B"), -1);

  std::filesystem::remove(userlib / "A.toc");
  std::filesystem::remove(userlib / "B.toc");
  std::filesystem::remove(userlib / "T.toc");
  EXPECT_TRUE(Form()->PicLibBox.empty());
}

// Each case gives the raw lines of a TOC file and what must come out of them. Without any ">" line
// the submenu list is the single name "dummy", and a bare ">" gives one blank.
TEST_F(PictureLibraries, TocFilesAreReadAsTheySay) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::array<std::string, 4> ids;
    std::vector<std::string> subMenus;
    std::size_t entries;
    std::string error;
  };
  // The fourth ID line counts only when it contains a colon, so every case built on this head
  // expects an empty fourth ID.
  const std::vector<std::string> head = {"x", "-1", "1", "2", "3", "4 no colon"};
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> lines = head;
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  };
  const std::string longLine(1000, 'x');
  // An entry needs four bars. A line with only two stops the reading with an error that quotes the
  // text after the second bar, while a line with none ends the list silently. In both cases the
  // entries read before it stay, hence a count of 1.
  const Case cases[] = {
      {"ID lines, no submenus", with({"a|b|c|d|e"}), {"1", "2", "3", ""}, {"dummy"}, 1, ""},
      {"positive n hides the ID lines",
       {"x", "1", "1", "2", "3", "4: y", "a|b|c|d|e"},
       {},
       {"dummy"},
       1,
       ""},
      {"empty", {}, {}, {"dummy"}, 0, ""},
      {"blank submenu", with({">", "a|b|c|d|e|f"}), {"1", "2", "3", ""}, {" "}, 1, ""},
      {"two bars stop the reading",
       with({"/ comment", "", "a|b|c|d|e", "n|l|rest"}),
       {"1", "2", "3", ""},
       {"dummy"},
       1,
       "Bad PicLib file: rest"},
      {"no bar ends the list",
       with({"a|b|c|d|e", "plain", "b|b|c|d|e"}),
       {"1", "2", "3", ""},
       {"dummy"},
       1,
       ""},
      {"a last submenu line", with({"a|b|c|d|e", ">end"}), {"1", "2", "3", ""}, {"end"}, 1, ""},
      {"long lines are cut",
       with({longLine + "|b|c|d|" + longLine}),
       {"1", "2", "3", ""},
       {"dummy"},
       1,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureLibrary library = ReadPictureLibrary(c.lines, "/pics");
    EXPECT_EQ(library.idLines, c.ids);
    EXPECT_EQ(library.subMenus, c.subMenus);
    EXPECT_EQ(library.entries.size(), c.entries);
    EXPECT_EQ(library.error, c.error);
    for (const TPicInfo& entry : library.entries) {
      EXPECT_EQ(entry.Directory, "/pics/");
      // The 1000-character fields must come out no longer than 255.
      EXPECT_LE(entry.Name.size(), 255u);
      EXPECT_LE(entry.Example.size(), 255u);
    }
  }
  const PictureLibrary last = ReadPictureLibrary(with({"a|b|c|d|e|f"}), "/pics");
  // Only the first four bars separate fields; later ones belong to the example.
  EXPECT_EQ(last.entries[0].Example, "e|f");
}

TEST_F(PictureLibraries, PicturesKeepTheirProportionsInTheFrame) {
  // The frame is 213 by 160 with its corner at 8, 19, and the picture is centred in it. For 300 x
  // 100 the width becomes 213 and the height 71, so the top is 19 + (160 - 71) / 2 = 63 in whole
  // numbers. A 20000 x 1 picture keeps a height of 1, and a zero width gives an empty rectangle.
  const struct {
    int width, height;
    PictureFit shown;
  } cases[] = {
      {320, 240, {8, 19, 213, 160}},  {300, 100, {8, 63, 213, 71}},
      {120, 160, {54, 19, 120, 160}}, {20000, 20000, {34, 19, 160, 160}},
      {20000, 1, {8, 98, 213, 1}},    {0, 10, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(FitPicture(c.width, c.height), c.shown);
  }
}

TEST_F(PictureLibraries, APictureLibraryShowsItsEntriesOneAtATime) {
  // Only fn is put in the function table. The entry p stays unknown, so its example is replaced by
  // the not-loaded text.
  auto fn = std::make_unique<UserFunctionRec>();
  fn->Name = "fn";
  UserFunctions.Replace(1, std::move(fn));
  NUserFunctions = 1;
  auto form = Form();
  ASSERT_EQ(form->PicLibBox.size(), 3u);
  form->FormActivate();
  form->PicLibRBClick();
  EXPECT_EQ(form->CurrentButton, PictureMode);
  EXPECT_TRUE(form->Controls.picGroup);
  EXPECT_EQ(form->Pictures.idLines[3], "https://example.org/a");
  EXPECT_EQ(form->Pictures.subMenus, (std::vector<std::string>{"Heat", " "}));
  EXPECT_TRUE(form->PicLibScrollVisible);
  // Scroll positions count from 0, so the two entries of Heat give a maximum of 1.
  EXPECT_EQ(form->PicLibScrollMax, 1);
  EXPECT_EQ(form->Example, "y = fn(x)");
  EXPECT_EQ(form->PicGroupCaption, "fn");
  EXPECT_EQ(form->PictureFile, PathText(userlib) + "/fn.bmp");
  form->PicLibScrollChange(1);
  EXPECT_EQ(form->Example, RoutineNotLoadedText);  // p is not loaded
  // Choosing the blank submenu shows nothing, although lone stands under it in A.toc.
  form->PicLibSubMenuBoxChange(1);
  EXPECT_TRUE(form->PictureFile.empty());
  EXPECT_EQ(form->Example, "");
  EXPECT_FALSE(form->PicLibScrollVisible);

  // View lists the entry's library at the routine's header.
  form->PicLibSubMenuBoxChange(0);
  {
    test::RecordingViewer viewer;
    form->ViewPicLibClick();
    ASSERT_EQ(viewer.requests.size(), 1u);
    EXPECT_EQ(viewer.requests[0].FileName, PathText(userlib) + "/a.lib");
    EXPECT_EQ(viewer.requests[0].CSearchFor, "Function fn(");
    EXPECT_TRUE(viewer.requests[0].doViewLibFile);
  }
  // Index opens the help's index page; the link of ID4 opens on the desktop.
  test::RecordingDesktopOpener desktop;
  form->HelpPicLibClick(true);
  form->ID4Click();
  ASSERT_EQ(desktop.opened.size(), 2u);
  EXPECT_EQ(desktop.opened[0], PathText(userlib) + "/a.chm");
  // Up to ten digits after the "@" each become 1; nothing is subtracted. So 12 gives 11, and in
  // the 14-digit number the last four digits, 9876, stay.
  EXPECT_EQ(HelpIndexReference("a.chm@12"), "a.chm@11");
  EXPECT_EQ(HelpIndexReference("a.chm@98765432109876"), "a.chm@11111111119876");
  EXPECT_EQ(desktop.opened[1], "https://example.org/a");

  form->PicLibBoxChange(Find(form->PicLibBox, "B"));
  EXPECT_EQ(form->Pictures.idLines, (std::array<std::string, 4>{}));
  EXPECT_FALSE(form->PicLibScrollVisible);
  EXPECT_EQ(form->Example, RoutineNotLoadedText);
}

TEST_F(PictureLibraries, SubmenusMarkedWithADashAreSkipped) {
  PictureLibrary library = ReadPictureLibrary(
      {"x", "-1", "", "", "", "", ">-", "a|b|c|d|e", ">Next", "n|b|c|d|e", "m|b|c|d|e"}, "/p");
  EXPECT_EQ(GetPicLibListCount(library.entries, 1), 2);
  EXPECT_EQ(GetPicInfo(library.entries, 1, 1)->Name, "m");
  // Position 7 lies past the end of the list, and the last entry of the whole list is returned,
  // even though submenu 0 holds only "a".
  EXPECT_EQ(GetPicInfo(library.entries, 0, 7)->Name, "m");
  FunctionInfoForm form;
  form.Pictures = library;
  // Submenu 0 is the one marked with a dash, so the choice moves on to submenu 1, whose two
  // entries give a scroll maximum of 1.
  form.PicLibSubMenuBoxChange(0);
  EXPECT_EQ(form.PicLibSubMenuIndex, 1);
  EXPECT_EQ(form.PicLibScrollMax, 1);
}

TEST_F(PictureLibraries, ATableLibraryShowsEveryRowOfItsTable) {
  // The line names none of the fixture's libraries, so T stays in the box while auto-load becomes
  // available.
  loader.lines = {"/nowhere/z.lib Y"};
  auto form = Form();
  const int t = Find(form->PicLibBox, "T");
  form->FormActivate();
  form->PicLibRBClick();
  form->PicLibBoxChange(t);
  EXPECT_TRUE(form->Controls.gridGroup);
  EXPECT_FALSE(form->Controls.picGroup);
  EXPECT_EQ(form->GridGroupCaption, "T");
  using Row = std::array<std::string, 3>;
  EXPECT_EQ(form->Grid.rows, (std::vector<Row>{{"Material", "[m^2-K/W]", "k"},
                                               {"Brick", "0.1", "0.7"},
                                               {"Glass", "1", "1"},
                                               {"Wood", "", "0.12"}}));
  // Row 0 is the header, so row 1 is Brick.
  form->GridListClick(1);
  EXPECT_EQ(form->Example, "T=T('Brick')");
  EXPECT_FALSE(form->Controls.listFuncHelp);
  EXPECT_TRUE(form->Controls.autoLoad);

  UnitSettings.Units = Eng;
  test::WriteFixtureText(userlib / "t.chm", "help");
  // Choosing the library again rebuilds the grid in the new units and looks for the help file.
  // Glass goes from 1 to 5.678, and with t.chm present the help button takes the place of
  // auto-load.
  form->PicLibBoxChange(t);
  EXPECT_EQ(form->Grid.rows[0][1], "[ft^2-F-hr/Btu]");
  EXPECT_EQ(form->Grid.rows[2][1], "5.678");
  EXPECT_TRUE(form->Controls.listFuncHelp);
  EXPECT_FALSE(form->Controls.autoLoad);
}

}  // namespace
}  // namespace zol

namespace zol {
namespace {

TEST_F(PictureLibraries, AutoLoadIsOfferedWithALibraryManagerAndAppliesItsChoices) {
  {
    FunctionInfoForm form;
    form.FormActivate();
    form.PicLibRBClick();
    EXPECT_FALSE(form.Controls.autoLoad);
  }
  loader.lines = {"/nowhere/z.lib Y"};
  // The writable flag decides only whether the button is enabled; it is shown in both cases.
  for (bool writable : {true, false}) {
    DefaultsWritable = writable;
    FunctionInfoForm form;
    form.FormActivate();
    form.PicLibRBClick();
    EXPECT_TRUE(form.Controls.autoLoad);
    EXPECT_EQ(form.Controls.autoLoadEnabled, writable);
  }
  FunctionInfoForm form;
  form.FormActivate();
  form.AutoLoadBtnClick();
  EXPECT_EQ(loader.applied, 1);
  EXPECT_EQ(form.CurrentButton, LibraryMode);
}

}  // namespace
}  // namespace zol
