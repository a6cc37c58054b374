// The distributable record's bytes, field by field at the offsets of
// RecordField.
#include <algorithm>
#include <cstring>

#include "core/binary_io.h"
#include "files/distributable_program.h"

namespace zol {

namespace {

constexpr int SlotStringCapacity = 255;
// A length byte and 255 characters, so entry i of a string field starts 256 * i bytes into it:
// FileNames of entry 2 lies at 1058 + 512 = 1570.
constexpr std::size_t SlotStringBytes = 256;

// Writes at fixed offsets of the record's bytes.
class RecordBytes {
 public:
  explicit RecordBytes(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  template <typename Put>
  void At(std::size_t offset, Put put) {
    // The value is encoded into a scratch writer and then copied over the bytes already there.
    // Nothing checks the end here, so offset plus the encoded length must stay within the vector.
    ByteWriter field;
    put(field);
    std::copy(field.Bytes().begin(), field.Bytes().end(), bytes_.begin() + offset);
  }
  void ShortString(std::size_t offset, const std::string& text, int capacity) {
    At(offset, [&](ByteWriter& out) { out.PutShortString(text, capacity); });
  }
  void Int32(std::size_t offset, std::int32_t value) {
    At(offset, [&](ByteWriter& out) { out.PutInt32(value); });
  }
  void Int16(std::size_t offset, std::int16_t value) {
    At(offset, [&](ByteWriter& out) { out.PutInt16(value); });
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::vector<std::uint8_t> EncodeDistributableRec(const DistributableRec& record) {
  namespace F = RecordField;
  // Zero everywhere first: gaps between the fields stay zero, and the start-up text gets its NUL
  // from here, as only its characters are copied. Each write goes to a fixed offset, so the order
  // of the writes does not matter.
  std::vector<std::uint8_t> bytes(DistributableRecordSize, 0);
  RecordBytes out(bytes);
  out.Int16(F::Version, record.Version);
  bytes[F::StartupMode] = record.StartupMode;
  // At most 1022 characters: the field always holds its NUL.
  const std::size_t textLength = std::min(record.StartupText.size(), StartupTextBytes - 2);
  std::memcpy(bytes.data() + F::StartupText, record.StartupText.data(), textLength);
  out.Int32(F::ProgramSize, record.ProgramSize);
  out.Int32(F::UnitListOffset, record.UnitListOffset);
  out.Int32(F::SettingsOffset, record.SettingsOffset);
  out.Int16(F::FileSlots, record.FileSlots);
  for (std::size_t i = 0; i < DistributableSlots; ++i) {
    out.ShortString(F::FileNames + SlotStringBytes * i, record.FileNames[i], SlotStringCapacity);
    out.ShortString(F::MenuTexts + SlotStringBytes * i, record.MenuTexts[i], SlotStringCapacity);
    out.Int32(F::ModelOffsets + 4 * i, record.ModelOffsets[i]);
    out.ShortString(F::HelpFiles + SlotStringBytes * i, record.HelpFiles[i], SlotStringCapacity);
    // The record stores the switches row by row, while the struct holds them slot by slot: row 2
    // of entry 4 goes to 78258 + 100 * 2 + 4 = 78462. Decoding must use the same formula.
    for (std::size_t row = 0; row < SwitchRowCount; ++row)
      bytes[F::Switches + DistributableSlots * row + i] = record.Switches[i][row];
  }
  for (std::size_t line = 0; line < record.SplashLines.size(); ++line)
    out.ShortString(F::SplashLines + SlotStringBytes * line, record.SplashLines[line],
                    SlotStringCapacity);
  out.Int32(F::ConstantsOffset, record.ConstantsOffset);
  out.ShortString(F::MenuName, record.MenuName, MenuNameCapacity);
  out.Int32(F::PictureOffset, record.PictureOffset);
  bytes[F::USSetting] = record.USSetting;
  bytes[F::ZipFlag] = record.ZipFlag;
  return bytes;
}

// The caller must supply DistributableRecordSize readable bytes; there is no length to check.
// Version and FileSlots are handed back as read, and the loop covers 100 slots whatever FileSlots
// says.
DistributableRec DecodeDistributableRec(const std::uint8_t* bytes) {
  namespace F = RecordField;
  // A fresh reader per field, bounded by the record's end, finds a field by its offset alone and
  // not by what was read before. An int32 such as the one at 1027 is unaligned, so it must not be
  // read through a cast pointer.
  const auto reader = [&](std::size_t offset) {
    return ByteReader(bytes + offset, DistributableRecordSize - offset);
  };
  const auto shortString = [&](std::size_t offset, int capacity) {
    return reader(offset).GetShortString(capacity);
  };
  DistributableRec record;
  record.Version = reader(F::Version).GetInt16();
  record.StartupMode = bytes[F::StartupMode];
  const char* text = reinterpret_cast<const char*>(bytes + F::StartupText);
  // Ends at the first NUL, or after 1023 characters when there is none; a text with a NUL inside
  // comes back shortened.
  record.StartupText.assign(text, strnlen(text, StartupTextBytes - 1));
  record.ProgramSize = reader(F::ProgramSize).GetInt32();
  record.UnitListOffset = reader(F::UnitListOffset).GetInt32();
  record.SettingsOffset = reader(F::SettingsOffset).GetInt32();
  record.FileSlots = reader(F::FileSlots).GetInt16();
  for (std::size_t i = 0; i < DistributableSlots; ++i) {
    record.FileNames[i] = shortString(F::FileNames + SlotStringBytes * i, SlotStringCapacity);
    record.MenuTexts[i] = shortString(F::MenuTexts + SlotStringBytes * i, SlotStringCapacity);
    record.ModelOffsets[i] = reader(F::ModelOffsets + 4 * i).GetInt32();
    record.HelpFiles[i] = shortString(F::HelpFiles + SlotStringBytes * i, SlotStringCapacity);
    for (std::size_t row = 0; row < SwitchRowCount; ++row)
      record.Switches[i][row] = bytes[F::Switches + DistributableSlots * row + i];
  }
  for (std::size_t line = 0; line < record.SplashLines.size(); ++line)
    record.SplashLines[line] =
        shortString(F::SplashLines + SlotStringBytes * line, SlotStringCapacity);
  record.ConstantsOffset = reader(F::ConstantsOffset).GetInt32();
  record.MenuName = shortString(F::MenuName, MenuNameCapacity);
  record.PictureOffset = reader(F::PictureOffset).GetInt32();
  record.USSetting = bytes[F::USSetting];
  record.ZipFlag = bytes[F::ZipFlag];
  return record;
}

// Only the exact text "-" is a separator; " -" counts as a model.
bool SlotHoldsModel(const std::string& fileName) { return !fileName.empty() && fileName != "-"; }

}  // namespace zol
