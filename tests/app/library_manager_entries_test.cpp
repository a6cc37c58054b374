// The library manager's list over the loader's "LibraryManager.txt": one
// entry per library, ticked to load, system libraries always ticked, and
// written back sorted with the paths as read.
#include "windows/dialogs/function_info/library_manager_entries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/library_manager_link.h"
#include "core/startup_settings.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"
#include "windows/dialogs/function_info/library_manager_access.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// The manager file in a configuration folder of the test's own.
class LibraryManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string before setenv runs, which may overwrite what getenv points
    // to.
    keptConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
    setenv("XDG_CONFIG_HOME", config.Text().c_str(), 1);
    DefaultsWritable = true;
    InstallLibraryManagerAccess();
  }
  void TearDown() override {
    LibraryManagerAccessSlot().Set(nullptr);
    setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
  }
  std::string Lib(const std::string& name) const { return libs.Text() + "/" + name; }
  void WriteManager(const std::string& text) const { config.Write("zol/LibraryManager.txt", text); }
  std::string Manager() const { return test::ReadFileBytes(managerFile); }

  std::string keptConfig;
  test::TempFolder config;
  test::TempFolder libs;
  // Built from config, so it must be declared after it: members are initialised in the order of
  // their declaration.
  fs::path managerFile = config.Path() / "zol/LibraryManager.txt";
};

TEST_F(LibraryManager, LinesBecomeSortedEntriesAndAreWrittenBackAsRead) {
  // Six lines give four entries: a.lib repeats A.LIB in other letters and the first spelling
  // stays, while xY is too short to hold a path. The x after c.lib counts as not ticked. The
  // blanks before c.lib are gone from the shown path, yet it sorts ahead of A.LIB.
  WriteManager(Lib("b.lib") + " n\r\n" + Lib("A.LIB") + " Y\r\n" + Lib("a.lib") + " y\r\n" + "  " +
               Lib("c.lib") + " x\r\nxY\r\n" + Lib("ZOL_SYSTEM/sys.lib") + " N\r\n");
  LibraryManagerEntries list;
  list.Read();
  std::vector<std::string> shown;
  for (const LibraryManagerEntry& e : list.Entries())
    shown.push_back(e.path + (e.checked ? " [x]" : " [ ]") + (e.enabled ? "" : " disabled"));
  EXPECT_EQ(shown, (std::vector<std::string>{Lib("c.lib") + " [ ]", Lib("A.LIB") + " [x]",
                                             Lib("b.lib") + " [ ]",
                                             Lib("ZOL_SYSTEM/sys.lib") + " [x] disabled"}));
  // Entry 3 is the system library: neither CheckNone nor SetChecked takes its tick away, although
  // its line said N.
  list.CheckNone();
  EXPECT_TRUE(list.Entries()[3].checked);
  list.SetChecked(3, false);
  EXPECT_TRUE(list.Entries()[3].checked);
  EXPECT_FALSE(list.Entries()[1].checked);
  list.CheckAll();
  list.SetChecked(2, false);
  ASSERT_TRUE(list.Write());
  // Lines are written with a capital Y or N, also where the file had n, y or x.
  EXPECT_EQ(Manager(), Lib("c.lib") + " Y\r\n" + Lib("A.LIB") + " Y\r\n" + Lib("b.lib") + " N\r\n" +
                           Lib("ZOL_SYSTEM/sys.lib") + " Y\r\n");
}

TEST_F(LibraryManager, AFileThatCannotBeWrittenIsKept) {
  WriteManager(Lib("a.lib") + " Y\r\n");
  const std::string before = Manager();
  LibraryManagerEntries list;
  list.Read();
  list.CheckNone();
  // A folder with something in it stands where the ".new" file beside the manager file would go,
  // so the write fails while the manager file is still as it was.
  fs::create_directories(managerFile.string() + ".new/x");
  EXPECT_FALSE(list.Write());
  EXPECT_EQ(Manager(), before);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "An unexpected error was encountered while trying to save file " +
                managerFile.string() +
                ".  Please be sure that you have permission to save files in this directory and "
                "that the disk is not full.");
  // Settings that may not be written are not.
  DefaultsWritable = false;
  // With the folder gone, only DefaultsWritable is left to stop the write.
  fs::remove_all(managerFile.string() + ".new");
  EXPECT_FALSE(list.Write());
  EXPECT_EQ(Manager(), before);
}

TEST_F(LibraryManager, HelpIsTheFirstHelpFileBesideTheLibrary) {
  libs.Write("m.lib");
  libs.Write("m.PDF");
  // The extension is found in capitals too, but a .chm file goes before a PDF. Without a help file
  // the answer is empty.
  EXPECT_EQ(LibraryManagerEntries::LibraryHelpFile(Lib("m.lib")), Lib("m.PDF"));
  libs.Write("m.chm");
  EXPECT_EQ(LibraryManagerEntries::LibraryHelpFile(Lib("m.lib")), Lib("m.chm"));
  EXPECT_EQ(LibraryManagerEntries::LibraryHelpFile(Lib("none.lib")), "");

  // Leaves the PDF as the only help file for ShowHelp to find.
  fs::remove(Lib("m.chm"));
  WriteManager(Lib("m.lib") + " Y\r\n");
  LibraryManagerEntries list;
  list.Read();
  test::RecordingDesktopOpener desktop;
  list.ShowHelp(0);
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_NE(desktop.opened[0].find("m.PDF"), std::string::npos) << desktop.opened[0];
}

}  // namespace
}  // namespace zol
