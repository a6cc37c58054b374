/*
 * Checks where ReadStartupSettings takes the settings from and what it leaves in the global state.
 * A program file that ends in a marker supplies its own settings block; otherwise the defaults
 * file in the configuration folder comes before the one in the program folder, and the factory
 * settings are the last resort. Each test writes its files into a temporary root, runs the read,
 * and then looks at the globals and the alerts the fake interface recorded. Differing PlotWidth
 * values tell which source was used.
 */
#include "core/startup_settings.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/defaults_file.h"
#include "core/equation_fonts.h"
#include "core/folders.h"
#include "core/network_user.h"
#include "core/program_flags.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

constexpr const char* Missing =
    "The defaults file %s is missing or damaged.  The factory settings are used.";

// A configuration folder and a program folder of their own, each possibly
// holding a defaults file, and a made-up program file.
class StartupSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    savedConfig_ = std::getenv("XDG_CONFIG_HOME");
    ::setenv("XDG_CONFIG_HOME", (root_.Text() + "/config").c_str(), 1);
    ProgramFolder = root_.MakeFolder("program");
    // These contents do not end in the marker, so the program counts as an ordinary one unless a
    // test replaces the file.
    ProgramFileOverride = root_.Write("program/zol", "not a distributable program");
  }
  void TearDown() override { ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1); }

  // The stored settings as a defaults block, with PlotWidth marking it.
  std::string Block(SmallInt plotWidth) {
    StoredFormatInfo.PlotWidth = plotWidth;
    const auto bytes = DefaultsBlockBytes();
    // Puts the factory values back once the bytes are taken, so that a marked width seen later can
    // only have come from a file.
    SetFactoryDefaults();
    return std::string(bytes.begin(), bytes.end());
  }
  std::string Message(const std::string& path) {
    char text[300];
    std::snprintf(text, sizeof text, Missing, path.c_str());
    return text;
  }

  test::TempFolder root_;
  std::string savedConfig_;
};

TEST_F(StartupSettings, ReadsTheConfigurationFolderFirstThenTheProgramFolder) {
  root_.Write("program/ZOL.DFT", Block(401));
  ReadStartupSettings("", nullptr);
  EXPECT_EQ(FormatInfo.PlotWidth, 401);
  root_.Write("config/zol/ZOL.DFT", Block(402));
  ReadStartupSettings("", nullptr);
  EXPECT_EQ(FormatInfo.PlotWidth, 402);
  EXPECT_FALSE(DistributableMode);
  EXPECT_TRUE(test::FakeUI().alerts.empty());
}

TEST_F(StartupSettings, ADistributableProgramReadsItsOwnBlock) {
  // A defaults file that would give 401, there to show that the program's own block wins.
  root_.Write("program/ZOL.DFT", Block(401));
  // Some program bytes, the block at 100, then the record and the marker.
  ByteWriter program;
  for (int i = 0; i < 100; ++i) program.PutByte('p');
  for (char c : Block(403)) program.PutByte(static_cast<std::uint8_t>(c));
  std::vector<std::uint8_t> record(85018, 0);
  // The settings offset is a 32-bit field at 1035 with its low byte first. The other bytes are
  // zero, so setting this one alone makes it 100, where the block starts.
  record[1035] = 100;
  for (std::uint8_t b : record) program.PutByte(b);
  program.PutInt32(123456789);
  ProgramFileOverride =
      root_.Write("program/zol", std::string(program.Bytes().begin(), program.Bytes().end()));
  ReadStartupSettings("", nullptr);
  EXPECT_TRUE(DistributableMode);
  EXPECT_FALSE(DistributableFailed);
  EXPECT_EQ(FormatInfo.PlotWidth, 403);
}

// A record cut short, or one whose settings offset points past the blocks
// or backwards: reported once, the run marked, nothing read past the file.
TEST_F(StartupSettings, AnUnreadableDistributableRecordIsReported) {
  // Builds a program of 100 filler bytes, a record with the given settings offset, and the marker.
  // It holds no settings block.
  const auto withSettingsAt = [](std::int32_t offset) {
    ByteWriter program;
    for (int i = 0; i < 100; ++i) program.PutByte('p');
    std::vector<std::uint8_t> record(85018, 0);
    ByteWriter field;
    field.PutInt32(offset);
    std::copy(field.Bytes().begin(), field.Bytes().end(), record.begin() + 1035);
    program.PutBytes(record.data(), record.size());
    program.PutInt32(123456789);
    return std::string(program.Bytes().begin(), program.Bytes().end());
  };
  // Only four bytes stand before the marker, far fewer than the 85018 of a record.
  ByteWriter tooShort;
  tooShort.PutInt32(7);
  tooShort.PutInt32(123456789);
  // The built files are 100 + 85018 + 4 = 85122 bytes long: 200000 lies past the end, -5 before
  // the start, and 85118 just behind the record, where the marker begins.
  for (const std::string& bytes :
       {std::string(tooShort.Bytes().begin(), tooShort.Bytes().end()), withSettingsAt(200000),
        withSettingsAt(-5), withSettingsAt(100 + 85018)}) {
    test::FakeUI().alerts.clear();
    ProgramFileOverride = root_.Write("program/zol", bytes);
    ReadStartupSettings("", nullptr);
    EXPECT_TRUE(DistributableFailed);
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    EXPECT_EQ(test::FakeUI().alerts[0].text,
              "IO error 100 encountered while trying to read file " + ProgramFileOverride + ".");
  }
}

TEST_F(StartupSettings, AMissingOrDamagedFileGivesTheFactorySettingsAndOneWarning) {
  std::string damagedVersion = Block(401);
  damagedVersion[1707] = static_cast<char>(200);
  // No file, a block cut to 1000 bytes, and a block of full length with one byte changed.
  const std::string files[] = {"", Block(401).substr(0, 1000), damagedVersion};
  for (const std::string& contents : files) {
    SCOPED_TRACE(contents.size());
    test::FakeUI().alerts.clear();
    // Without this the file of the previous case would still be there.
    std::filesystem::remove(ProgramFolder + "/ZOL.DFT");
    if (!contents.empty()) root_.Write("program/ZOL.DFT", contents);
    // Values unlike the factory ones, so the checks for 535 and 1 show that the settings were
    // really reset and not just left alone.
    StoredFormatInfo.PlotWidth = FormatInfo.PlotWidth = 1;
    DefaultVarInfo[2].Guess = 5;
    ReadStartupSettings("", nullptr);
    EXPECT_EQ(FormatInfo.PlotWidth, 535);
    EXPECT_EQ(DefaultVarInfo[2].Guess, 1);
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    EXPECT_EQ(test::FakeUI().alerts[0].text, Message(ProgramFolder + "/ZOL.DFT"));
  }
}

TEST_F(StartupSettings, SetsWhatFollowsFromTheSettings) {
  // Has to be set before Block is called: it goes into the file with the other settings, and Block
  // then resets the copy in memory.
  StoredFormatInfo.Usingj = false;
  root_.Write("program/ZOL.DFT", Block(401));
  ApplyStoredSettings = true;
  ReadStartupSettings("", nullptr);
  EXPECT_EQ(ImaginaryUnitChar, 'i');
  // The name is looked up when first read.
  EXPECT_TRUE(NetworkUserNamePending);
  // This call does the lookup, so the pending flag must be checked before it and NetworkUserName
  // after it.
  EXPECT_EQ(CurrentNetworkUserName(), GetNetworkUserName());
  EXPECT_FALSE(NetworkUserName.empty());
  EXPECT_TRUE(EquationFonts[1].Created);
  EXPECT_TRUE(DefaultsWritable);
}

TEST_F(StartupSettings, AReadOnlyConfigurationFolderIsNotWritable) {
  // Root may write whatever the permission bits say, so the folder would still count as writable.
  if (::geteuid() == 0) GTEST_SKIP() << "running as root";
  const std::string config = root_.MakeFolder("config/zol");
  std::filesystem::permissions(config, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  ReadStartupSettings("", nullptr);
  EXPECT_FALSE(DefaultsWritable);
  // Gives the permission back, since entries cannot be added to or removed from a folder without
  // it.
  std::filesystem::permissions(config, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

}  // namespace
}  // namespace zol
