// The About box's texts and the rules of its wait.
#include "windows/dialogs/about/about_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "core/startup_settings.h"
#include "core/wall_clock.h"
#include "tests/support/manual_clock.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// A fixed moment, so the age of a file does not depend on when the test runs.
constexpr std::time_t Now = 1'800'000'000;
constexpr std::time_t Day = 86400;

TEST(AboutNotice, AVersionFileOfTheLastSevenDaysNamesANewerVersion) {
  test::UseWallClockFunction([] { return Now; });
  struct Case {
    std::time_t age;
    const char* firstLine;
    const char* notice;
  };
  // Six days is still recent, exactly seven is not. The first line alone counts: the same version
  // or an empty line gives no notice, even if a newer version follows below. After the leading
  // letter at most ten characters are taken, so 12345678901234 is cut to 1234567890.
  const Case cases[] = {
      {6 * Day, "V9.1\r\nmore",
       "ZOL version 9.1 is now available on the Korvant Software web site."},
      {7 * Day, "V9.1\n", ""},
      {6 * Day, "v9.068\n", ""},
      {6 * Day, "\nV9.2\n", ""},
      {6 * Day, "V12345678901234",
       "ZOL version 1234567890 is now available on the Korvant Software web site."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine);
    test::TempFolder data;
    const std::string file = data.Write("ZOL_version.txt", c.firstLine);
    // File times have their own clock, so the moment is converted from the system clock before it
    // is set on the file.
    const auto written =
        std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(Now - c.age));
    std::filesystem::last_write_time(file, written);
    EXPECT_EQ(NewerVersionNotice(data.Text(), "9.068"), c.notice);
  }
  EXPECT_EQ(NewerVersionNotice("/no/such/folder", "9.068"), "");
}

TEST(AboutTexts, ShowTheVersionUserSystemAndThePreferencesButtonOfAFirstStart) {
  test::TempFolder config;
  AboutFacts facts;
  facts.versionText = "9.068";
  facts.buildDateText = " (Dec 14 2026)";
  facts.userName = "ana";
  facts.osName = "Debian GNU/Linux 12 (bookworm)";
  facts.osKernel = "6.1.0";
  facts.qtVersion = "6.4.2";
  facts.dataFolder = "/opt/zol/data";
  facts.configFolder = config.Text();
  facts.preferencesFile = config.Text() + "/ZOL.PRF";
  AboutTexts texts = MakeAboutTexts(facts);
  EXPECT_EQ(texts.version, "9.068 (Dec 14 2026)");
  EXPECT_EQ(texts.user, "User: ana");
  EXPECT_EQ(texts.os, "Debian GNU/Linux 12 (bookworm) (kernel 6.1.0)");
  EXPECT_EQ(texts.id2, "Qt 6.4.2");
  EXPECT_TRUE(texts.preferencesButton);  // no preferences file yet
  // Trying whether the folder can be written must leave no temporary file behind.
  EXPECT_FALSE(std::filesystem::exists(config.Text() + "/ZOL.tmp"));

  config.Write("ZOL.PRF", "x");
  // Without a name the whole line is empty, not just "User: " with nothing after it.
  facts.userName.clear();
  texts = MakeAboutTexts(facts);
  EXPECT_FALSE(texts.preferencesButton);
  EXPECT_EQ(texts.user, "");

  // A distributable program names itself with its splash lines.
  std::filesystem::remove(config.Text() + "/ZOL.PRF");
  // The preferences file is gone again, so the button is missing only because the program is
  // distributable. The splash lines take all three places, including the one that held the Qt
  // version.
  facts.distributable = true;
  facts.splashLines = {"Pump sizing", "by the plant team", "Free to copy"};
  texts = MakeAboutTexts(facts);
  EXPECT_EQ(texts.version, "Distributable Version 9.068 (Dec 14 2026)");
  EXPECT_EQ((std::array<std::string, 3>{texts.id1, texts.id2, texts.id3}), facts.splashLines);
  EXPECT_FALSE(texts.preferencesButton);
}

TEST(AboutTexts, AConfigurationFolderThatCannotBeWrittenClearsDefaultsWritable) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  test::TempFolder config;
  ::chmod(config.Text().c_str(), 0500);
  // Set first, so that the false below comes from the failed write and not from an earlier test.
  DefaultsWritable = true;
  EXPECT_FALSE(FolderWriteTest(config.Text()));
  EXPECT_FALSE(DefaultsWritable);
  ::chmod(config.Text().c_str(), 0700);
}

TEST(AboutWait, KeysEndItOrOpenThePreferencesUnlessCtrlIsHeld) {
  EXPECT_EQ(AboutKeyAction(AboutKey::Enter, false), AboutAction::EndWait);
  EXPECT_EQ(AboutKeyAction(AboutKey::Escape, false), AboutAction::EndWait);
  EXPECT_EQ(AboutKeyAction(AboutKey::C, false), AboutAction::EndWait);
  EXPECT_EQ(AboutKeyAction(AboutKey::P, false), AboutAction::OpenPreferences);
  // With Ctrl held, even a key that would otherwise end the wait does nothing.
  EXPECT_EQ(AboutKeyAction(AboutKey::Enter, true), AboutAction::None);
  EXPECT_EQ(AboutKeyAction(AboutKey::Other, false), AboutAction::None);
  // The start is 296 below the 32-bit limit, so adding 7000 wraps round to 6704. The unsigned
  // difference is still 7000, which ends the wait, while 6999 does not; comparing the two times
  // directly would fail here.
  EXPECT_FALSE(AboutWaitExpired(4'294'967'000u, 4'294'967'000u + 6999u));
  EXPECT_TRUE(AboutWaitExpired(4'294'967'000u, 4'294'967'000u + 7000u));  // across the wrap
}

}  // namespace
}  // namespace zol
