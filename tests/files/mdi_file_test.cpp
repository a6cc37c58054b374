// The ".MDI" file: saved and read back, the older layouts written here by
// hand from the file format, and files no version wrote.
#include "files/mdi_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/binary_io.h"
#include "core/messages.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

// Gives a record whose fields differ from a fresh one in many places, so a field lost or shifted
// between writing and reading breaks the comparison.
DistributableRec FilledRecord() {
  DistributableRec record;
  record.StartupMode = 2;
  record.StartupText = "/home/me/logo.bmp";
  // Steps of 7 fill slots 0, 7, 14 and so on and leave default slots between them, so a read that
  // slips by one slot shows.
  for (std::size_t i = 0; i < DistributableSlots; i += 7) {
    record.FileNames[i] = "model" + std::to_string(i) + ".zol";
    record.MenuTexts[i] = "Model " + std::to_string(i);
    record.HelpFiles[i] = "help" + std::to_string(i) + ".htm";
    // Flipping the bit makes the switch differ from its default whichever value that is. The row
    // moves with the slot: slot 7 changes row 7.
    record.Switches[i][static_cast<std::size_t>(i % SwitchRowCount)] ^= 1;
  }
  // Slot 1 lies between the steps, so it has a file name while its menu text stays at the default.
  record.FileNames[1] = "-";
  record.SplashLines = {"one", "two", "three"};
  record.MenuName = "Pumps";
  record.USSetting = 1;
  record.ZipFlag = 1;
  return record;
}

TEST(MdiFile, SavedAndReadBack) {
  test::TempFolder folder;
  const std::string file = folder.Text() + "/pump.mdi";
  const DistributableRec record = FilledRecord();
  ASSERT_TRUE(WriteMDIFile(file, "pumpapp", record));
  // The name field takes 256 bytes, a length byte and 255 characters, and the record has a fixed
  // size, so the file's length does not depend on its contents.
  EXPECT_EQ(test::ReadFileBytes(file).size(), 256u + 85018u);
  std::string name;
  DistributableRec read;
  ASSERT_TRUE(ReadMDIFile(file, name, read));
  EXPECT_EQ(name, "pumpapp");
  EXPECT_EQ(read, record);
}

// The fields before the slots, as versions 3 to 9 hold them.
void PutHead(ByteWriter& out, std::int16_t version, std::int16_t slots) {
  out.PutShortString("OLDAPP.EXE", 255);
  out.PutInt16(version);
  out.PutByte(1);
  std::string text = "Old greeting";
  // The field is always 1024 bytes. The reader has to stop at the first NUL to get "Old greeting"
  // back.
  text.resize(1024, '\0');
  out.PutBytes(text.data(), text.size());
  out.PutZeros(12);
  out.PutInt16(slots);
  // Layouts from version 7 on have 17 more bytes here, and everything after them moves by that
  // much.
  if (version >= 7) out.PutZeros(17);
}

// A version-3 file: six slots, no menu name.
std::vector<std::uint8_t> VersionThree() {
  constexpr int slots = 6;
  ByteWriter out;
  PutHead(out, 3, 100);  // the count of a version-3 file means nothing
  // The file is stored field by field, not slot by slot: all six names come first, then all six
  // menu texts.
  for (int i = 0; i < slots; ++i) out.PutShortString("m" + std::to_string(i + 1) + ".zol", 255);
  for (int i = 0; i < slots; ++i) out.PutShortString("Model " + std::to_string(i + 1), 255);
  out.PutZeros(4 * slots);
  for (int i = 0; i < slots; ++i) out.PutShortString("", 255);
  // The switches go row by row with the slots inside. Only row 4 is set, so a reader that swaps
  // row and slot gets slot 5 wrong.
  for (int row = 0; row < SwitchRowCount; ++row)
    for (int i = 0; i < slots; ++i) out.PutByte(row == 4 ? 1 : 0);
  out.PutZeros(9 * slots);
  for (const char* line : {"s1", "s2", "s3"}) out.PutShortString(line, 255);
  out.PutZeros(8 * slots + 4);
  // A name does stand in the file, but the reader is expected to pass over it and give the default
  // menu name.
  out.PutShortString("Ignored", 75);
  out.PutZeros(4 + 76 + 1);
  out.PutByte(1);  // US setting
  out.PutByte(0);
  out.PutZeros(1 + 8);
  return out.TakeBytes();
}

// A version-2 file: the old record of 3342 bytes with six slots.
std::vector<std::uint8_t> VersionTwo() {
  std::vector<std::uint8_t> old(3342, 0);
  // Writes a length byte and then the characters. Offsets count from the start of the old record,
  // not of the file, where the 256-byte name field comes first.
  const auto put = [&](std::size_t offset, const std::string& text) {
    old[offset] = static_cast<std::uint8_t>(text.size());
    std::copy(text.begin(), text.end(), old.begin() + static_cast<std::ptrdiff_t>(offset + 1));
  };
  old[0] = 2;
  old[2] = 1;
  for (std::size_t i = 0; i < 6; ++i) {
    // Names take 81 bytes each, so six of them from 1041 end exactly at 1527, where the menu texts
    // begin in steps of 129.
    put(1041 + 81 * i, "old" + std::to_string(i + 1) + ".zol");
    put(1527 + 129 * i, "Old " + std::to_string(i + 1));
  }
  // Switch rows 0 to 4 and 6 to 9 in their two tables, alternating so that
  // a slot or row read from its neighbour's byte shows.
  for (std::size_t i = 0; i < 6; ++i) {
    // Each row has six bytes, one per slot. Row 4 of slot 5 is at 2811 + 24 + 5 = 2840, the last
    // byte before the second table.
    for (std::size_t row = 0; row <= 4; ++row) old[2811 + 6 * row + i] = (row + i) % 2;
    // The second table starts with row 6, hence the subtraction. Row 5 is stored in neither table.
    for (std::size_t row = 6; row <= 9; ++row) old[2841 + 6 * (row - 6) + i] = (row + i) % 2;
  }
  // A length byte beyond the field's capacity reads as the capacity.
  old[2325] = 200;
  // Exactly 80 characters are filled and the bytes after them stay zero, so a reader that trusted
  // the length of 200 would return more than the 80 expected.
  std::fill(old.begin() + 2326, old.begin() + 2326 + 80, 'h');
  put(2943, "splash");
  old[3331] = 1;
  ByteWriter out;
  out.PutShortString("OLDAPP.EXE", 255);
  out.PutBytes(old.data(), old.size());
  return out.TakeBytes();
}

TEST(MdiFile, VersionThreeFillsSixSlots) {
  std::string name;
  DistributableRec read;
  ASSERT_TRUE(DecodeMDIBytes(VersionThree(), name, read));
  EXPECT_EQ(name, "OLDAPP.EXE");
  EXPECT_EQ(read.Version, 6);
  EXPECT_EQ(read.StartupText, "Old greeting");
  EXPECT_EQ(read.MenuName, "Distributable Files");
  EXPECT_EQ(read.FileNames[5], "m6.zol");
  EXPECT_EQ(read.MenuTexts[0], "Model 1");
  EXPECT_EQ(read.Switches[5][4], 1);
  EXPECT_EQ(read.Switches[5][0], 0);
  EXPECT_EQ(read.SplashLines[2], "s3");
  EXPECT_EQ(read.USSetting, 1);
  const DistributableRec fresh;
  // The six slots are 0 to 5, so slot 6 is the first that must still be as in a fresh record.
  EXPECT_EQ(read.FileNames[6], "");
  EXPECT_EQ(read.Switches[6], fresh.Switches[6]);
}

TEST(MdiFile, VersionTwoSwitchesOnWhatItLacks) {
  std::string name;
  DistributableRec read;
  ASSERT_TRUE(DecodeMDIBytes(VersionTwo(), name, read));
  EXPECT_EQ(read.MenuName, "Distributable Files");
  EXPECT_EQ(read.FileNames[5], "old6.zol");
  EXPECT_EQ(read.MenuTexts[5], "Old 6");
  EXPECT_EQ(read.HelpFiles[0], std::string(80, 'h'));
  EXPECT_EQ(read.SplashLines[0], "splash");
  EXPECT_EQ(read.USSetting, 1);
  for (std::size_t slot = 0; slot < 6; ++slot) {
    SCOPED_TRACE(slot);
    for (std::size_t row = 0; row < SwitchRowCount; ++row) {
      // These rows are in neither table of the old record and must come back as 1. The others
      // follow the pattern: row 7 of slot 2 gives 9 % 2 = 1.
      const bool lacked = row == 5 || row == 10 || row == 11 || row == 12;
      EXPECT_EQ(read.Switches[slot][row], lacked ? 1 : (row + slot) % 2) << "row " << row;
    }
  }
  EXPECT_EQ(read.Switches[6], DistributableRec().Switches[6]);
}

// Files no version wrote are refused whole, with the file's name, and
// nothing read before the refusal stays.
TEST(MdiFile, DamagedFilesAreRefused) {
  std::vector<std::uint8_t> valid;
  {
    ByteWriter out;
    out.PutShortString("app", 255);
    const std::vector<std::uint8_t> record = EncodeDistributableRec(FilledRecord());
    out.PutBytes(record.data(), record.size());
    valid = out.TakeBytes();
  }
  const auto withVersion = [&](std::int16_t version) {
    std::vector<std::uint8_t> bytes = valid;
    // The version follows the 256-byte name, low byte first.
    bytes[256] = static_cast<std::uint8_t>(version & 0xFF);
    bytes[257] = static_cast<std::uint8_t>((version >> 8) & 0xFF);
    return bytes;
  };
  const std::vector<std::uint8_t> versionTwo = VersionTwo();
  std::vector<std::uint8_t> manySlots = valid;
  // The slot count comes after the version (2), one byte, the text (1024) and 12 more bytes, which
  // makes 1039. Only its low byte needs changing.
  manySlots[256 + 1039] = 101;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // The name-only file ends after one of the version's two bytes, and the version 2 file lacks
  // just its last byte.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"name only", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 257)},
      {"version 200", withVersion(200)},
      {"version 0", withVersion(0)},
      {"101 slots", manySlots},
      {"cut in its slots", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 40000)},
      {"version 2 cut short", std::vector<std::uint8_t>(versionTwo.begin(), versionTwo.end() - 1)},
  };
  test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = folder.Text() + "/bad.mdi";
    // Every case reuses one path, so the old contents must go. The unnamed stream closes at the
    // end of the statement, which puts the bytes on disk before the read.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    // Filled beforehand so that a reader which stored fields before finding the damage would be
    // caught.
    std::string name = "kept";
    DistributableRec read;
    read.MenuName = "kept";
    // Emptied in each round, so the count below covers this file's alert alone.
    test::FakeUI().alerts.clear();
    EXPECT_FALSE(ReadMDIFile(file, name, read));
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(read.MenuName, "kept");
    ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
    EXPECT_NE(test::FakeUI().alerts[0].text.find("bad.mdi"), std::string::npos);
  }
  std::string name;
  DistributableRec read;
  EXPECT_FALSE(ReadMDIFile(folder.Text() + "/missing.mdi", name, read));
}

}  // namespace
}  // namespace zol
