/*
 * Converts ConstantsList to and from the binary constants block of a distributable program.
 * Encoding and decoding walk the fields in the same order with the same capacities, so a change to
 * one needs the same change to the other and to ConstantRecordSize. Loading finds the block's
 * offset, positions a stream there and replaces the list record by record.
 */
#include "info/constants_block.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

#include "core/binary_io.h"
#include "core/distributable_record.h"
#include "core/file_names.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "info/constants.h"

namespace zol {

namespace {

// Field capacities of a record.
constexpr int NameCapacity = 30;
constexpr int DescriptionCapacity = 255;
// With the length bytes a record takes 31 + 256 + 2*31 + 2*10 + 2*31 + 1 = 432 bytes, which must
// stay equal to ConstantRecordSize.
constexpr int TextCapacity = 30;

ConstantRec DecodeConstant(ByteReader& bytes) {
  ConstantRec constant;
  constant.Name = bytes.GetShortString(NameCapacity);
  constant.Description = bytes.GetShortString(DescriptionCapacity);
  for (std::string& text : constant.TextV) text = bytes.GetShortString(TextCapacity);
  for (Extended& value : constant.Value) value = bytes.GetExtended();
  for (std::string& units : constant.Units) units = bytes.GetShortString(TextCapacity);
  bytes.GetBool();  // Changed: a loaded constant is unchanged
  // Comes after the fields are read because it needs the name, which tells the kind, and the text,
  // which replaces the stored id.
  if (IsStringConstant(constant))
    constant.Value[SI] = constant.Value[Eng] = InternString(constant.TextV[SI]);
  return constant;
}

void EncodeConstant(const ConstantRec& constant, ByteWriter& bytes) {
  bytes.PutShortString(constant.Name, NameCapacity);
  bytes.PutShortString(constant.Description, DescriptionCapacity);
  for (const std::string& text : constant.TextV) bytes.PutShortString(text, TextCapacity);
  // For a string constant these reals hold the pool id of the running program, which
  // DecodeConstant discards.
  for (const Extended value : constant.Value) bytes.PutExtended(value);
  for (const std::string& units : constant.Units) bytes.PutShortString(units, TextCapacity);
  bytes.PutBool(constant.Changed);
}

}  // namespace

void WriteConstantsBlock(std::ostream& out) {
  ByteWriter bytes;
  bytes.PutInt16(static_cast<std::int16_t>(ConstantsList.size()));
  for (const ConstantRec& constant : ConstantsList) EncodeConstant(constant, bytes);
  out.write(reinterpret_cast<const char*>(bytes.Bytes().data()),
            static_cast<std::streamsize>(bytes.Bytes().size()));
}

bool ReadConstantsBlock(std::istream& in) {
  std::array<std::uint8_t, 2> countBytes{};
  if (!in.read(reinterpret_cast<char*>(countBytes.data()), countBytes.size())) return false;
  // A count of zero or below runs the loop no times, so the list ends empty and the result is
  // true.
  const std::int16_t count = ByteReader(countBytes.data(), countBytes.size()).GetInt16();
  ConstantsList.clear();
  std::array<std::uint8_t, ConstantRecordSize> record{};
  for (int k = 0; k < count; ++k) {
    if (!in.read(reinterpret_cast<char*>(record.data()), record.size())) return false;
    ByteReader bytes(record.data(), record.size());
    ConstantsList.push_back(DecodeConstant(bytes));
  }
  return true;
}

void LoadConstantsBlock(const std::string& file, std::int64_t offset) {
  if (offset == 0) return;
  std::ifstream in(ResolveFilePath(file), std::ios::binary);
  if (!in || !in.seekg(offset)) return;
  if (!ReadConstantsBlock(in)) PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
}

void LoadDistributableConstants(const std::string& programFile) {
  std::ifstream in(ResolveFilePath(programFile), std::ios::binary);
  if (!in) return;
  // This stream serves only to find the offset; LoadConstantsBlock opens the file again for the
  // records and does nothing for offset 0.
  LoadConstantsBlock(programFile, DistributableBlockOffset(in, ConstantsOffsetField));
}

}  // namespace zol
