// The Help menu's commands without their windows.
#include "app/help_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/program_state.h"
#include "app/user_libraries.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// The program and data folders are real but start out empty, so a test decides which help files
// exist. The window and the desktop opener only record what they are asked to show.
class HelpMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramFolder = root.MakeFolder("program");
    DataFolder = root.MakeFolder("program/data");
  }
  test::TempFolder root;
  test::RecordingHelpWindow window;
  test::RecordingDesktopOpener desktop;
};

TEST_F(HelpMenu, ItemsAreEnabledByWhatExists) {
  HelpMenuState state;
  ASSERT_TRUE(OpenHelpMenu(state));
  EXPECT_FALSE(state.newFeatures);
  EXPECT_FALSE(state.libraryHelp);
  EXPECT_FALSE(state.manual);
  EXPECT_TRUE(state.versionInformation);

  root.Write("program/data/NewFeatures.htm", "<html></html>");
  root.Write("program/ZOL_MANUAL.PDF", "%PDF");
  // The double "&" is part of the file's name on disk here, and the item is enabled because that
  // very path exists.
  LibraryHelpFiles = {root.Write("lib/Pumps && Fans.htm", "<html></html>")};
  ASSERT_TRUE(OpenHelpMenu(state));
  EXPECT_TRUE(state.newFeatures);
  EXPECT_TRUE(state.libraryHelp);
  EXPECT_TRUE(state.manual);

  // A manual that nothing opens: message 256, and the item stays disabled.
  desktop.opens = false;
  ManualClick();
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, "A program that shows PDF files was not found.");
  ASSERT_TRUE(OpenHelpMenu(state));
  EXPECT_FALSE(state.manual);

  CalcInProgress = true;
  EXPECT_FALSE(OpenHelpMenu(state));
}

TEST_F(HelpMenu, CommandsOpenTheirPages) {
  HelpIndexClick();
  EXPECT_EQ(window.topics, std::vector<int>{0});
  NewFeaturesClick();
  EXPECT_EQ(window.pages, std::vector<std::string>{DataFolder + "/NewFeatures.htm"});
  EXPECT_EQ(window.captions, std::vector<std::string>{"ZOL New Features List"});
  // A library's help file, its "&" removed, goes to the desktop.
  LibraryHelpFiles = {"/lib/Pumps&Fans.chm"};
  LibraryHelpClick(0);
  // The list has one entry, so index 1 lies just past its end and must be ignored; the desktop
  // still sees a single path.
  LibraryHelpClick(1);  // no such item
  EXPECT_EQ(desktop.opened, std::vector<std::string>{"/lib/PumpsFans.chm"});
}

TEST_F(HelpMenu, VersionInformationNamesTheVersionAndTheFolders) {
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string kept = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", "/home/me/.config", 1);
  // Both the text and the click must run while the changed variable is in force, since the
  // settings folder in the message comes from it.
  const std::string text = VersionInformationText();
  VersionInformationClick();
  // Put back before the checks so that a failing ASSERT cannot skip it. A variable that was unset
  // comes back as empty.
  setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  EXPECT_EQ(text, "ZOL 9.068" + BuildDateText + ".  Data folder: " + DataFolder +
                      ".  Settings folder: /home/me/.config/zol.  ZOL does not connect to the "
                      "network and does not look for updates; new versions come from where this "
                      "copy was installed.");
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  EXPECT_EQ(test::FakeUI().alerts[0].text, text);
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Information);
  EXPECT_TRUE(test::FakeUI().sounds.empty());
}

}  // namespace
}  // namespace zol
