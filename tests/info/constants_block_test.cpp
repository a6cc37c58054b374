// The constants block of a distributable program, written here byte by byte
// at the offsets of the file format.
#include "info/constants_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "core/settings.h"
#include "core/string_pool.h"
#include "info/constants.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

struct Fields {
  std::string name, description, siText, engText;
  Extended si = 0, eng = 0;
  std::string siUnits, engUnits;
};

std::string Record(const Fields& f) {
  std::string bytes(ConstantRecordSize, '\0');
  auto putText = [&bytes](size_t offset, const std::string& text) {
    bytes[offset] = static_cast<char>(text.size());
    bytes.replace(offset + 1, text.size(), text);
  };
  putText(0, f.name);
  putText(31, f.description);
  putText(287, f.siText);
  putText(318, f.engText);
  std::memcpy(&bytes[349], &f.si, 10);
  std::memcpy(&bytes[359], &f.eng, 10);
  putText(369, f.siUnits);
  putText(400, f.engUnits);
  bytes[431] = 1;  // changed in the dialog of the program that wrote it
  return bytes;
}

// Some bytes of the program, then the count (little-endian) and the records.
constexpr std::int64_t BlockOffset = 100;
std::string ProgramWithBlock(std::int16_t count, const std::string& records) {
  std::string bytes(BlockOffset, 'P');
  bytes += static_cast<char>(count & 0xFF);
  bytes += static_cast<char>((count >> 8) & 0xFF);
  return bytes + records;
}

const Fields Beta{"b#", "Beta", "2", "6.56", 2, 6.56L, "m", "ft"};
const Fields Alpha{"a#", "Alpha", "1", "1", 1, 1, "-", "-"};
// The id stored by the program that wrote the block means nothing here.
const Fields Text{"t#$", "Text", "hello", "", 12345, 12345, "", ""};

TEST(ConstantsBlock, RecordsLoadInFileOrder) {
  test::TempFolder folder;
  const std::string file =
      folder.Write("program", ProgramWithBlock(3, Record(Beta) + Record(Alpha) + Record(Text)));
  LoadConstantsBlock(file, BlockOffset);
  ASSERT_EQ(ConstantsList.size(), 3u);
  EXPECT_EQ(ConstantsList[0].Name, "b#");
  EXPECT_EQ(ConstantsList[1].Name, "a#");
  const ConstantRec& beta = ConstantsList[0];
  EXPECT_EQ(beta.Description, "Beta");
  EXPECT_EQ(beta.TextV[Eng], "6.56");
  EXPECT_EQ(beta.Value[Eng], 6.56L);
  EXPECT_EQ(beta.Units[Eng], "ft");
  EXPECT_FALSE(beta.Changed);
  UnitSettings.Units = Eng;
  std::string units;
  EXPECT_EQ(LookupConstant("B#", units), 6.56L);
  EXPECT_EQ(units, "ft");
  EXPECT_EQ(LookupConstant("t#$", units), InternString("hello"));
  EXPECT_TRUE(test::FakeUI().sounds.empty());
}

TEST(ConstantsBlock, NoBlockAndShortBlock) {
  test::TempFolder folder;
  ConstantsList.emplace_back().Name = "kept#";
  const std::string file = folder.Write("program", ProgramWithBlock(3, Record(Beta) + "short"));
  LoadConstantsBlock(file, 0);
  ASSERT_EQ(ConstantsList.size(), 1u);

  // The records read whole stay; the end of the file is an unexpected event.
  LoadConstantsBlock(file, BlockOffset);
  ASSERT_EQ(ConstantsList.size(), 1u);
  EXPECT_EQ(ConstantsList[0].Name, "b#");
  EXPECT_EQ(test::FakeUI().sounds.size(), 1u);

  LoadConstantsBlock(folder.Text() + "/missing", BlockOffset);
  EXPECT_EQ(ConstantsList.size(), 1u);
}

// A distributable program ends with its record (85018 bytes, the constants
// offset at 82026) and the marker 123456789.
TEST(ConstantsBlock, FoundThroughTheRecordAtTheEndOfTheProgram) {
  test::TempFolder folder;
  std::string record(85018, '\0');
  const std::int32_t offset = BlockOffset;
  std::memcpy(&record[82026], &offset, 4);
  const std::int32_t marker = 123456789;
  std::string end(4, '\0');
  std::memcpy(end.data(), &marker, 4);
  const std::string file =
      folder.Write("program", ProgramWithBlock(2, Record(Beta) + Record(Alpha)) + record + end);
  LoadDistributableConstants(file);
  ASSERT_EQ(ConstantsList.size(), 2u);
  EXPECT_EQ(ConstantsList[1].Name, "a#");
}

// The writer is the reader's exact inverse: the block it writes is the
// block of the file format, read back equal (string constants by their text).
TEST(ConstantsBlock, WrittenBlockReadsBackEqual) {
  test::TempFolder folder;
  const std::string file =
      folder.Write("program", ProgramWithBlock(3, Record(Beta) + Record(Alpha) + Record(Text)));
  LoadConstantsBlock(file, BlockOffset);
  const std::vector<ConstantRec> loaded = ConstantsList;
  std::stringstream block;
  WriteConstantsBlock(block);
  EXPECT_EQ(block.str().size(), 2 + 3 * ConstantRecordSize);
  // Byte for byte as the file held it, but for the flag of a changed record.
  std::string expected = ProgramWithBlock(3, Record(Beta) + Record(Alpha)).substr(BlockOffset);
  expected[2 + 431] = expected[2 + ConstantRecordSize + 431] = 0;
  EXPECT_EQ(block.str().substr(0, expected.size()), expected);
  ConstantsList.clear();
  ASSERT_TRUE(ReadConstantsBlock(block));
  EXPECT_EQ(ConstantsList, loaded);
}

}  // namespace
}  // namespace zol
