/*
 * Writes the preferences file into a temporary folder and checks its byte layout, the round trip,
 * the repair of odd values and the refusal of damaged files. The tests set globals and call
 * WritePreferencesFile, then either walk through the bytes or reset the globals and call
 * ReadPreferencesFile. The last test runs the command line with the stored settings. Writing can
 * change globals too, DataFolder among them, so the fixture puts that one back.
 */
#include "files/preferences_file.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/binary_io.h"
#include "core/defaults_file.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/network_user.h"
#include "core/settings.h"
#include "core/settings_records.h"
#include "info/constants.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PreferencesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDataFolder_ = DataFolder;
    file_ = folder_.Text() + "/ZOL.PRF";
    // The writer fills up a shorter list to three folders, and the byte offsets in these tests
    // rest on that count.
    PreferenceFolders.assign(3, std::string());
  }
  void TearDown() override { DataFolder = savedDataFolder_; }

  Bytes FileBytes() {
    const std::string text = test::ReadFileBytes(file_);
    return Bytes(text.begin(), text.end());
  }
  void WriteBytes(const Bytes& bytes) {
    folder_.Write("ZOL.PRF", std::string(bytes.begin(), bytes.end()));
  }

  test::TempFolder folder_;
  std::string file_;
  std::string savedDataFolder_;
};

TEST_F(PreferencesFile, WritesTheBlocksInTheirPlaces) {
  RecentFiles = {"a.txt", "b.txt"};
  NetworkUserName.clear();
  ASSERT_TRUE(WritePreferencesFile(file_));
  const Bytes bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 2796u);
  ByteReader in(bytes);
  EXPECT_EQ(in.GetInt32(), 5);
  ByteWriter blocks;
  PutUnitInfo(blocks, StoredUnitSettings);
  PutStopCriteria(blocks, StoredStopCriteria);
  PutFormatInfo(blocks, StoredFormatInfo);
  PutDefaultVarArray(blocks, DefaultVarInfo);
  EXPECT_TRUE(std::equal(blocks.Bytes().begin(), blocks.Bytes().end(), bytes.begin() + 4));
  // The folder count is at byte 1982. Three strings of 256 bytes, a length byte and 255
  // characters, follow from 1986, so the recent files begin at 1986 + 768 = 2754 with their
  // length.
  ByteReader tail(bytes.data() + 1982, bytes.size() - 1982);
  EXPECT_EQ(tail.GetInt32(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tail.GetShortString(255), "");
  // Each name takes 5 characters and a line end of 2, so two names make 14 bytes.
  EXPECT_EQ(tail.GetInt32(), 14);
  std::string recent;
  for (int i = 0; i < 14; ++i) recent += static_cast<char>(tail.GetByte());
  EXPECT_EQ(recent, "a.txt\r\nb.txt\r\n");
  EXPECT_EQ(tail.GetInt32(), 0);  // no user name, and no block for it
  EXPECT_EQ(tail.GetInt32(), 1);
}

TEST_F(PreferencesFile, ReadsBackWhatWasWritten) {
  StoredFormatInfo.PlotWidth = 611;
  // Two values do not come back as set here: ShowLocal reads as true, and the exponent 20 as 7.
  StoredFormatInfo.ShowLocal = false;
  StoredFormatInfo.ConditionNumberMaxExp = 20;
  StoredStopCriteria.Iterations = 77;
  StoredUnitSettings.Units = Eng;
  DefaultVarInfo[4].Units = "m/s";
  RecentFiles = {"x.txt", "y.txt", "z.txt"};
  NetworkUserName = "someone";
  HiliteColorIndex = 4;
  // Twenty folders come back as 15. The file written after the read has the same size as this one,
  // so the list is cut when writing, not when reading.
  PreferenceFolders.assign(20, std::string());
  ASSERT_TRUE(WritePreferencesFile(file_));
  const Bytes written = FileBytes();

  // Clears the memory, so that the values checked next can only come from the file.
  ResetAllGlobalState();
  ASSERT_TRUE(ReadPreferencesFile(file_));
  EXPECT_EQ(StoredFormatInfo.PlotWidth, 611);
  EXPECT_TRUE(StoredFormatInfo.ShowLocal);
  EXPECT_EQ(StoredFormatInfo.ConditionNumberMaxExp, 7);
  // Reading fills the working copies as well as the stored ones.
  EXPECT_EQ(FormatInfo.PlotWidth, 611);
  EXPECT_EQ(StopCriteria.Iterations, 77);
  EXPECT_EQ(UnitSettings.Units, Eng);
  EXPECT_EQ(DefaultVarInfo[4].Units, "m/s");
  EXPECT_EQ(RecentFiles, (std::vector<std::string>{"x.txt", "y.txt", "z.txt"}));
  EXPECT_EQ(NetworkUserName, "someone");
  EXPECT_EQ(HiliteColorIndex, 4);
  EXPECT_EQ(PreferenceFolders.size(), 15u);
  ASSERT_TRUE(WritePreferencesFile(file_));
  const Bytes again = FileBytes();
  ASSERT_EQ(again.size(), written.size());
  // The version takes 4 bytes, the unit settings 32 and the stop criteria 28; the field is 15
  // bytes into the format block, so at byte 79.
  const size_t showLocal = 4 + 32 + 28 + 15;  // the one field that reads as 1
  for (size_t i = 0; i < again.size(); ++i) {
    if (i != showLocal) {
      ASSERT_EQ(again[i], written[i]) << i;
    }
  }
  EXPECT_EQ(again[showLocal], 1);
}

// A file of an earlier version: the recent files as a count and 256-byte
// strings, and nothing after them.
TEST_F(PreferencesFile, AVersion4FileWithoutTailReadsCompletely) {
  ByteWriter out;
  out.PutInt32(4);
  PutUnitInfo(out, UnitInfoRec{});
  PutStopCriteria(out, StopCriteriaRec{});
  PutFormatInfo(out, FormatInfoRec{});
  PutDefaultVarArray(out, DefaultVarArray{});
  out.PutInt32(3);
  for (int i = 0; i < 3; ++i) out.PutShortString("", 255);
  out.PutInt32(8);
  for (int i = 0; i < 8; ++i) out.PutShortString("file" + std::to_string(i) + ".txt", 255);
  WriteBytes(out.Bytes());
  // The file has no place for this name or the colour index, so both must outlast the read.
  NetworkUserName = "kept";
  HiliteColorIndex = 6;
  ASSERT_TRUE(ReadPreferencesFile(file_));
  ASSERT_EQ(RecentFiles.size(), 8u);
  EXPECT_EQ(RecentFiles[7], "file7.txt");
  EXPECT_EQ(NetworkUserName, "kept");
  EXPECT_EQ(HiliteColorIndex, 6);
}

TEST_F(PreferencesFile, RepairsValuesOutOfRange) {
  HiliteColorIndex = 9;
  ASSERT_TRUE(WritePreferencesFile(file_));
  EXPECT_EQ(HiliteColorIndex, 1);
  for (size_t folders : {1u, 2u}) {
    PreferenceFolders.assign(folders, "/somewhere");
    // An empty first folder keeps the write from moving DataFolder. With two folders the second
    // must keep its text while an empty third is added.
    PreferenceFolders[0].clear();
    ASSERT_TRUE(WritePreferencesFile(file_));
    ASSERT_EQ(PreferenceFolders.size(), 3u);
    EXPECT_EQ(PreferenceFolders[1], folders == 1 ? "" : "/somewhere");
    EXPECT_EQ(PreferenceFolders[2], "");
  }
}

TEST_F(PreferencesFile, TheFirstFolderBecomesTheDataFolder) {
  const std::string other = folder_.MakeFolder("other");
  folder_.Write("other/Constants.txt", "k#\tA constant\t42\t-\t42\t-\r\n");
  PreferenceFolders = {"", "", ""};
  DataFolder = "/unchanged";
  ASSERT_TRUE(WritePreferencesFile(file_));
  EXPECT_EQ(DataFolder, "/unchanged");

  PreferenceFolders[0] = other + "/";
  // The slash at the end is dropped from DataFolder, and the constants of the new folder are
  // loaded at once.
  ASSERT_TRUE(WritePreferencesFile(file_));
  EXPECT_EQ(DataFolder, other);
  ASSERT_EQ(ConstantsList.size(), 1u);
  EXPECT_EQ(ConstantsList[0].Value[0], 42);
}

TEST_F(PreferencesFile, ADamagedFileAppliesNothing) {
  RecentFiles = {"a.txt", "b.txt"};
  ASSERT_TRUE(WritePreferencesFile(file_));
  const Bytes good = FileBytes();
  Bytes cut(good.begin(), good.begin() + 1986 + 3 * 256);  // after the folder list
  Bytes longRecent = good;
  // This is the second byte of the length at 2754, which becomes at least 0x7F00, or 32512 bytes.
  longRecent[1986 + 3 * 256 + 1] = 0x7F;  // S runs past the end
  Bytes tooManyFolders = good;
  // The last of the four bytes of the folder count at 1982, which then goes far beyond the 15
  // folders a file can hold.
  tooManyFolders[1985] = 0x7F;
  // Three bytes are too few even for the version number.
  for (const Bytes& bytes : {cut, longRecent, tooManyFolders, Bytes(3, 0)}) {
    SCOPED_TRACE(bytes.size());
    ResetAllGlobalState();
    PreferenceFolders.assign(3, std::string());
    test::FakeUI().alerts.clear();
    WriteBytes(bytes);
    EXPECT_FALSE(ReadPreferencesFile(file_));
    EXPECT_EQ(test::FakeUI().alerts.size(), 1u);
    EXPECT_TRUE(RecentFiles.empty());
    EXPECT_EQ(FormatInfo.PlotWidth, 535);
  }
}

// Start-up reads the preferences found in the configuration folder: a
// preference for radians makes sin(pi/2) one.
TEST_F(PreferencesFile, TheCommandLineRunsWithTheStoredPreferences) {
  const std::string savedConfig = std::getenv("XDG_CONFIG_HOME");
  ::setenv("XDG_CONFIG_HOME", folder_.Text().c_str(), 1);
  WriteDefaultsFile();
  const std::string model = folder_.Write("model.txt", "x = sin(pi/2)\r\n");
  const auto solve = [&] {
    // Only one capture can run at a time, so each is fetched before the next starts. The check
    // inside is an EXPECT because an ASSERT cannot leave a function that returns a value.
    testing::internal::CaptureStdout();
    const int rc = RunCommandLine({model, "/SOLVE"});
    EXPECT_EQ(rc, 0);
    return testing::internal::GetCapturedStdout();
  };
  // Without stored preferences the angle is in degrees, and the sine of 1.5708 degrees is 0.02741.
  EXPECT_EQ(solve(), "x=0.02741 \n\n");
  StoredUnitSettings.Trig = Radians;
  ASSERT_TRUE(WritePreferencesFile());
  EXPECT_EQ(solve(), "x=1 \n\n");
  ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

}  // namespace
}  // namespace zol
