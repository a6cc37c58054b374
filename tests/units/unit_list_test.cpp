/*
 * Checks the binary form of the units table: a two-byte count followed by records of fixed size.
 * The tests write the global UnitsTable to bytes, empty the table and read it back, from a whole
 * list, from a cut one and from the tail of a program file. Emptying the table in between matters,
 * since otherwise the old units could pass for the ones read.
 */
#include "units/unit_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "core/binary_io.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/units_table.h"
#include "units/units_table.h"

namespace zol {
namespace {

TEST(UnitList, WrittenTableReadsBackFieldByField) {
  test::LoadShippedUnitsTable();
  // A copy, because FreeUnitsTable below empties the table it is compared with.
  const std::vector<UnitDefinitionRec> shipped = UnitsTable;
  std::ostringstream out;
  WriteUnitList(out);
  const std::string bytes = out.str();
  ASSERT_EQ(2 + 226 * UnitRecordSize, static_cast<int>(bytes.size()));
  EXPECT_EQ(std::string("\xE2\x00", 2), bytes.substr(0, 2));  // 226, little-endian

  // Fields at their offsets: record 0 is "m", factor 1, L 1, "Length ", links 0.
  const std::string first = bytes.substr(2, UnitRecordSize);
  EXPECT_EQ(std::string("\x01m", 2), first.substr(0, 2));
  // Reads the ten-byte real at an offset within the first record. The factor is at 41 and the nine
  // exponents start at 51, so L is at 51, M at 61, and they end at 51 + 9 * 10 = 141, where the
  // dimension name begins.
  const auto real = [&](size_t offset) {
    ByteReader reader(reinterpret_cast<const std::uint8_t*>(first.data()) + offset, 10);
    return reader.GetExtended();
  };
  EXPECT_EQ(1, real(41));
  EXPECT_EQ(1, real(51));
  EXPECT_EQ(0, real(61));
  // Strings carry their length in front: six letters and a blank make 7.
  EXPECT_EQ(std::string("\x07Length "), first.substr(141, 8));
  EXPECT_EQ(std::string(8, '\0'), first.substr(182, 8));

  FreeUnitsTable();
  std::istringstream in(bytes);
  EXPECT_TRUE(ReadUnitList(in));
  ASSERT_EQ(shipped.size(), UnitsTable.size());
  for (size_t k = 0; k < shipped.size(); ++k) {
    SCOPED_TRACE(shipped[k].Name);
    EXPECT_EQ(shipped[k].Name, UnitsTable[k].Name);
    // Ten bytes carry the value; the rest of a long double's storage is padding that may differ.
    EXPECT_EQ(0, std::memcmp(&shipped[k].Factor, &UnitsTable[k].Factor, 10));
    EXPECT_EQ(shipped[k].Dimensions, UnitsTable[k].Dimensions);
    EXPECT_EQ(shipped[k].DimensionName, UnitsTable[k].DimensionName);
    EXPECT_EQ(shipped[k].UCName, UnitsTable[k].UCName);
  }
}

TEST(UnitList, ACutListKeepsTheRecordsReadWhole) {
  test::LoadShippedUnitsTable();
  std::ostringstream out;
  WriteUnitList(out);
  FreeUnitsTable();
  // The count still says 226, but the bytes end 100 into the third record.
  std::istringstream in(out.str().substr(0, 2 + 2 * UnitRecordSize + 100));
  EXPECT_FALSE(ReadUnitList(in));
  EXPECT_EQ(2u, UnitsTable.size());
}

TEST(UnitList, ADistributableProgramReadsTheListBehindItsFile) {
  test::LoadShippedUnitsTable();
  std::ostringstream list;
  WriteUnitList(list);
  FreeUnitsTable();
  // Program bytes, the list, then the record whose field 1031 holds the
  // list's offset, then the end marker.
  const std::string program(1000, 'x');
  std::string record(85018, '\0');
  // The offset counts from the start of the file, so it equals the 1000 program bytes before the
  // list.
  const std::uint32_t offset = program.size();
  std::memcpy(&record[1031], &offset, 4);
  test::TempFolder folder;
  const std::string file = folder.Write("program", program + list.str() + record + "ZOL!");

  LoadDistributableUnitList(file);
  EXPECT_EQ(226u, UnitsTable.size());
  EXPECT_TRUE(test::FakeUI().sounds.empty());

  // A file too short to hold the record: the sound of unexpected events.
  FreeUnitsTable();
  LoadDistributableUnitList(folder.Write("short", "x"));
  EXPECT_TRUE(UnitsTable.empty());
  EXPECT_EQ(1u, test::FakeUI().sounds.size());
}

}  // namespace
}  // namespace zol
