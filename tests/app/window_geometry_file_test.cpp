/*
 * Checks how a window's placement is stored in the user's ZOL.ini and read back, and how a stored
 * placement is fitted onto a monitor. The fixture uses a temporary program folder and starts each
 * test without a user file, so saving and reading can be compared with exact file contents. The
 * ClampToMonitor test is arithmetic alone and needs no file.
 */
#include "app/window_geometry_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/folders.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/startup_settings.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

class WindowGeometryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    DefaultsWritable = true;
    ProgramFolder = program.Text();
    std::filesystem::create_directories(UserConfigFolder());
    std::filesystem::remove(path);
  }
  void TearDown() override { std::filesystem::remove(path); }
  std::string Stored() const { return test::ReadFileBytes(path); }

  test::TempFolder program;
  const std::string path = UserConfigFolder() + "/ZOL.ini";
  const WindowGeometry normal{0, 10, 20, 800, 600};
};

TEST_F(WindowGeometryFile, NormalWindowIsWrittenAndReadBack) {
  SaveWindowGeometry(normal, false);
  EXPECT_EQ(Stored(), "1\n0 10 20 800 600\n");
  EXPECT_EQ(ReadWindowGeometry(), normal);
}

TEST_F(WindowGeometryFile, WhenItIsDeletedLeftOrWritten) {
  struct Case {
    const char* what;
    bool maximized, hidden, macro, writable;
    std::string after;  // the file's contents afterwards
  };
  // Each row starts from a file holding "old" and turns one flag away from a normal save. An empty
  // result means the old placement is gone; "old" means the save left the file alone.
  const Case cases[] = {
      {"maximized", true, false, false, true, ""},
      {"hidden run", false, true, false, true, ""},
      {"macro run", false, false, true, true, "old"},
      {"not writable", false, false, false, false, "old"},
  };
  for (const Case& c : cases) {
    std::ofstream(path) << "old";
    HiddenRun = c.hidden;
    MacroRunning = c.macro;
    DefaultsWritable = c.writable;
    SaveWindowGeometry(normal, c.maximized);
    EXPECT_EQ(Stored(), c.after) << c.what;
  }
}

TEST_F(WindowGeometryFile, DamagedOrEmptyPlacementIsIgnored) {
  // In turn: a zero width, a negative height, a number short, a letter, a number too many, and a
  // first line alone.
  for (const char* text : {"1\n0 10 20 0 600\n", "1\n0 10 20 800 -5\n", "1\n0 10 20 800\n",
                           "1\n0 10 x 800 600\n", "1\n0 10 20 800 600 7\n", "1\n"}) {
    std::ofstream(path) << text;
    EXPECT_EQ(ReadWindowGeometry(), std::nullopt) << text;
  }
}

TEST_F(WindowGeometryFile, ProgramFolderFileIsReadWhenTheUserHasNone) {
  program.Write("ZOL.ini", "1\n2 1 2 300 400\n");
  EXPECT_EQ(ReadWindowGeometry(), (WindowGeometry{2, 1, 2, 300, 400}));
}

TEST(ClampToMonitor, BringsTheWindowBackOntoItsMonitor) {
  // A second monitor right of a 1920 pixels wide first one.
  const MonitorArea second{1920, 0, 1280, 1024};
  struct Case {
    WindowGeometry stored, placed;
  };
  // The monitor covers 1920 to 3200 across. A window at 2900, 600 wide, would end at 3500, so it
  // moves to 1920 and takes the full width of 1280.
  const Case cases[] = {
      {{0, 2000, 10, 600, 400}, {0, 2000, 10, 600, 400}},   // fits
      {{0, 3300, 10, 600, 400}, {0, 1920, 10, 600, 400}},   // beyond the right edge
      {{0, 1000, 10, 600, 400}, {0, 1920, 10, 600, 400}},   // left of the left edge
      {{0, 2900, 10, 600, 400}, {0, 1920, 10, 1280, 400}},  // too wide to the right
      {{0, 2000, 900, 600, 400}, {0, 2000, 0, 600, 944}},   // below the bottom edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClampToMonitor(c.stored, second), c.placed) << c.stored.left;
}

}  // namespace
}  // namespace zol
