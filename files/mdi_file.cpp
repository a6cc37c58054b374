/*
 * Converts between the bytes of a setup file and a DistributableRec. DecodeMDIBytes looks at the
 * version after the 256-byte name, picks one of two layout readers and hands over the results only
 * once the whole record is read; ReadMDIFile adds file access and error reports. WriteMDIFile puts
 * the name before the bytes from EncodeDistributableRec, so a change to that layout has to be
 * matched in ReadCurrentLayout.
 */
#include "files/mdi_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/binary_io.h"
#include "core/file_names.h"
#include "core/io_errors.h"
#include "core/file_replace.h"

namespace zol {

namespace {

constexpr std::size_t NameBytes = 256;
constexpr int NameCapacity = 255;
constexpr int IOFileNotFound = 2;
constexpr int IOReadPastEnd = 100;
constexpr int OldSlots = 6;
constexpr std::int16_t FirstNamedMenuVersion = 6;

// All StartupTextBytes bytes are consumed whatever the text's length, so the next field is read
// from its right place. The text ends at the first zero and has at most StartupTextBytes - 1
// characters.
std::string StartupTextOf(ByteReader& in) {
  char text[StartupTextBytes] = {};
  in.GetBytes(text, sizeof text);
  return std::string(text, strnlen(text, sizeof text - 1));
}

// Versions 3 to 9: the record's head, then each per-slot field for the
// version's number of slots, then the fields after the slots.
bool ReadCurrentLayout(ByteReader& in, std::int16_t version, DistributableRec& record) {
  record.Version = in.GetInt16();
  record.StartupMode = in.GetByte();
  record.StartupText = StartupTextOf(in);
  record.ProgramSize = in.GetInt32();
  record.UnitListOffset = in.GetInt32();
  record.SettingsOffset = in.GetInt32();
  record.FileSlots = in.GetInt16();
  if (version >= 7) in.Skip(17);
  // Only versions from 6 on take the slot count from the file: version 3 has six and versions 4
  // and 5 have ten, whatever FileSlots holds. The count is checked before the loops because it
  // bounds the index into the per-slot arrays.
  int slots = version == 3 ? 6 : version < 6 ? 10 : record.FileSlots;
  if (slots < 0 || slots > DistributableSlots || in.Failed()) return false;
  const auto each = [&](auto read) {
    for (int i = 0; i < slots; ++i) read(static_cast<std::size_t>(i));
  };
  each([&](std::size_t i) { record.FileNames[i] = in.GetShortString(NameCapacity); });
  each([&](std::size_t i) { record.MenuTexts[i] = in.GetShortString(NameCapacity); });
  each([&](std::size_t i) { record.ModelOffsets[i] = in.GetInt32(); });
  each([&](std::size_t i) { record.HelpFiles[i] = in.GetShortString(NameCapacity); });
  // Switches are stored row by row, one byte for each slot, so the row is the outer loop.
  for (int row = 0; row < SwitchRowCount; ++row)
    each([&](std::size_t i) { record.Switches[i][row] = in.GetByte(); });
  in.Skip(static_cast<std::size_t>(slots) * 9);
  for (std::string& line : record.SplashLines) line = in.GetShortString(NameCapacity);
  in.Skip(static_cast<std::size_t>(slots) * 8);
  record.ConstantsOffset = in.GetInt32();
  record.MenuName = in.GetShortString(MenuNameCapacity);
  record.PictureOffset = in.GetInt32();
  in.Skip(19 * 4 + 1);
  record.USSetting = in.GetByte();
  record.ZipFlag = in.GetByte();
  return !in.Failed();
}

// Versions 1 and 2: a record of 3342 bytes and six slots, with shorter
// strings; the switches it lacks are on.
bool ReadOldLayout(ByteReader& in, DistributableRec& record) {
  constexpr std::size_t OldRecordBytes = 3342;
  if (in.Remaining() < OldRecordBytes) return false;
  std::vector<std::uint8_t> bytes(OldRecordBytes);
  in.GetBytes(bytes.data(), bytes.size());
  const std::uint8_t* old = bytes.data();
  // Each call gives a fresh reader at an absolute offset, so the fields below do not depend on the
  // order of reading. The size check above keeps the offsets inside the record.
  const auto at = [&](std::size_t offset) {
    return ByteReader(old + offset, OldRecordBytes - offset);
  };
  record.Version = at(0).GetInt16();
  record.StartupMode = old[2];
  ByteReader text = at(3);
  record.StartupText = StartupTextOf(text);
  record.ProgramSize = at(1027).GetInt32();
  record.UnitListOffset = at(1031).GetInt32();
  record.SettingsOffset = at(1035).GetInt32();
  record.FileSlots = at(1039).GetInt16();
  for (std::size_t i = 0; i < OldSlots; ++i) {
    record.FileNames[i] = at(1041 + 81 * i).GetShortString(80);
    record.MenuTexts[i] = at(1527 + 129 * i).GetShortString(128);
    record.ModelOffsets[i] = at(2301 + 4 * i).GetInt32();
    record.HelpFiles[i] = at(2325 + 81 * i).GetShortString(80);
    SwitchRows& rows = record.Switches[i];
    for (std::size_t row = 0; row <= 4; ++row) rows[row] = old[2811 + OldSlots * row + i];
    // Row 5 has no byte here: rows 0 to 4 take 30 bytes from 2811, and row 6 follows at 2841. Slot
    // 2 of row 7 is at 2841 + 6 + 2 = 2849.
    for (std::size_t row = 6; row <= 9; ++row) rows[row] = old[2841 + OldSlots * (row - 6) + i];
    for (const SwitchRow on : {SwitchRow::CalculateMenu, SwitchRow::Report,
                               SwitchRow::SolutionResiduals, SwitchRow::ArraysIntegral})
      rows[static_cast<std::size_t>(on)] = 1;
  }
  for (std::size_t line = 0; line < record.SplashLines.size(); ++line)
    record.SplashLines[line] = at(2943 + 81 * line).GetShortString(80);
  record.PictureOffset = 0;
  record.USSetting = old[3331];
  record.ZipFlag = old[3332];
  return true;
}

}  // namespace

bool DecodeMDIBytes(const std::vector<std::uint8_t>& bytes, std::string& programName,
                    DistributableRec& record) {
  if (bytes.size() < NameBytes + 2) return false;
  ByteReader in(bytes);
  std::string name = in.GetShortString(NameCapacity);
  // A second reader looks at the version, so that the first still stands before it and the layout
  // reader can start there.
  const std::int16_t version = ByteReader(bytes.data() + NameBytes, 2).GetInt16();
  if (version < 1 || version > DistributableVersion) return false;
  DistributableRec read;
  const bool complete =
      version >= 3 ? ReadCurrentLayout(in, version, read) : ReadOldLayout(in, read);
  if (!complete) return false;
  // A version 4 file thus comes back as version 6 with the default menu name, replacing the one
  // ReadCurrentLayout read.
  if (version < FirstNamedMenuVersion) {
    read.MenuName = DefaultDistributableMenuName;
    read.Version = FirstNamedMenuVersion;
  }
  programName = std::move(name);
  record = std::move(read);
  return true;
}

bool ReadMDIFile(const std::string& fileName, std::string& programName, DistributableRec& record) {
  std::ifstream in(ResolveFilePath(ForwardSlashes(fileName)), std::ios::binary);
  if (!in) {
    ReportIOError(IOFileNotFound, fileName);
    return false;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  // Too short a file, an unknown version and a bad slot count all get the same error, 100.
  if (!DecodeMDIBytes(bytes, programName, record)) {
    ReportIOError(IOReadPastEnd, fileName);
    return false;
  }
  return true;
}

bool WriteMDIFile(const std::string& fileName, const std::string& programName,
                  const DistributableRec& record) {
  // Changed in a copy: the caller's record keeps its own version and size.
  DistributableRec kept = record;
  kept.Version = DistributableVersion;
  kept.ProgramSize = 0;
  ByteWriter out;
  out.PutShortString(programName, NameCapacity);
  const std::vector<std::uint8_t> body = EncodeDistributableRec(kept);
  out.PutBytes(body.data(), body.size());
  // A failed write is reported by ReplaceFile, which leaves the old file.
  return ReplaceFile(ExactFilePath(ForwardSlashes(fileName)), out.Bytes());
}

}  // namespace zol
