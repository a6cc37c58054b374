/*
 * Stores the units table as a count followed by records of fixed size, and appends such records to
 * the table again. Writer and reader must handle the fields in the same order and widths, since
 * nothing in the data marks them. Loading from a program file first finds the block's offset, then
 * reads from there.
 */
#include "units/unit_list.h"

#include <array>
#include <fstream>
#include <istream>
#include <ostream>

#include "core/binary_io.h"
#include "core/distributable_record.h"
#include "core/file_names.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "units/units_table.h"

namespace zol {

namespace {
constexpr int LinkFieldsSize = 8;
}  // namespace

void WriteUnitList(std::ostream& out) {
  ByteWriter bytes;
  bytes.PutInt16(static_cast<std::int16_t>(UnitsTable.size()));
  for (const UnitDefinitionRec& unit : UnitsTable) {
    bytes.PutShortString(unit.Name, UnitNameCapacity);
    bytes.PutExtended(unit.Factor);
    for (Extended exponent : unit.Dimensions) bytes.PutExtended(exponent);
    bytes.PutShortString(unit.DimensionName, UnitNameCapacity);
    // Fills the record to its fixed size: 41 + 10 + 90 + 41 bytes come before these 8, which makes
    // 190.
    for (int k = 0; k < LinkFieldsSize; ++k) bytes.PutByte(0);
  }
  out.write(reinterpret_cast<const char*>(bytes.Bytes().data()),
            static_cast<std::streamsize>(bytes.Bytes().size()));
}

bool ReadUnitList(std::istream& in) {
  std::array<std::uint8_t, 2> countBytes{};
  if (!in.read(reinterpret_cast<char*>(countBytes.data()), countBytes.size())) return false;
  const std::int16_t count = ByteReader(countBytes.data(), countBytes.size()).GetInt16();
  std::array<std::uint8_t, UnitRecordSize> record{};
  // A zero or negative count makes no pass and still returns true.
  for (int k = 0; k < count; ++k) {
    if (!in.read(reinterpret_cast<char*>(record.data()), record.size())) return false;
    // A new reader for each record starts at its first byte, so the link fields can be left
    // unread.
    ByteReader bytes(record.data(), record.size());
    UnitDefinitionRec unit;
    unit.Name = bytes.GetShortString(UnitNameCapacity);
    unit.Factor = bytes.GetExtended();
    for (Extended& exponent : unit.Dimensions) exponent = bytes.GetExtended();
    unit.DimensionName = bytes.GetShortString(UnitNameCapacity);
    AppendUnit(std::move(unit));
  }
  return true;
}

void LoadDistributableUnitList(const std::string& programFile) {
  std::ifstream in(ResolveFilePath(programFile), std::ios::binary);
  // An unopened file gets offset 0, so the test below covers it too.
  const std::int64_t offset = in ? DistributableBlockOffset(in, UnitListOffsetField) : 0;
  if (offset <= 0 || !in.seekg(offset)) {
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    return;
  }
  ReadUnitList(in);
}

}  // namespace zol
