/*
 * Writes a library as header, text length, text, other blocks and function locals in one byte
 * stream, and reads the header and the trailing sections back. ReadLibraryHeader undoes
 * LibraryHeaderText, and the version it finds decides which sections ReadLibrarySections expects.
 * The reader has to stand just past the text by then, since the sections are read from wherever it
 * is.
 */
#include "files/library_file.h"

#include "core/charsets.h"
#include "core/desktop.h"
#include "core/equations_text.h"
#include "core/program_version.h"
#include "core/settings.h"
#include "files/document_blocks.h"
#include "files/document_header.h"

namespace zol {

namespace {

constexpr char LibraryMark[] = "$SB1";
constexpr double BlocksVersion = 4.6;
constexpr double LocalsVersion = 6.38;

}  // namespace

std::string LibraryHeaderText(const std::string& versionText) {
  std::string kindAndVersion = !FormatInfo.doComplex ? "X" : FormatInfo.Usingj ? "c" : "C";
  kindAndVersion = (kindAndVersion + versionText).substr(0, DocumentHeaderCapacity);
  std::string text = std::string(LibraryMark) + "-";
  if (DecimalChar != '.') text += DecimalChar;
  text += kindAndVersion + "\r";
  return text.substr(0, LibraryHeaderCapacity);
}

std::vector<std::uint8_t> WriteLibraryFile() {
  ByteWriter out;
  out.PutShortString(LibraryHeaderText(ProgramVersion), LibraryHeaderCapacity);
  out.PutInt32(static_cast<std::int32_t>(EquationsText.size()));
  for (char c : EquationsText) out.PutByte(static_cast<std::uint8_t>(c));
  WriteOtherBlocks(out);
  WriteFunctionLocals(out);
  return out.Bytes();
}

LibraryHeader ReadLibraryHeader(ByteReader& in) {
  LibraryHeader header;
  const std::string text = in.GetShortString(LibraryHeaderCapacity);
  if (text.rfind(LibraryMark, 0) != 0) return header;
  header.Library = true;
  // From "$SB1-,X6.9" and CR the comma goes to Decimal, then the CR and the X are removed, leaving
  // "6.9". Without a dash the version text stays empty.
  const std::size_t dash = text.find('-');
  std::string version = dash == std::string::npos ? std::string() : text.substr(dash + 1);
  if (!version.empty() && version.front() == ',') {
    header.Decimal = ',';
    version.erase(0, 1);
  }
  if (!version.empty() && version.back() == '\r') version.pop_back();
  if (!version.empty() && version.front() == 'X') version.erase(0, 1);
  if (!version.empty() && (version.front() == 'C' || version.front() == 'c')) version.erase(0, 1);
  header.Version = VersionNumber(version);
  return header;
}

SectionResult ReadLibrarySections(ByteReader& in, double version) {
  // Strictly above 4.6 here but from 6.38 inclusive below: a 5.0 library has blocks and no locals.
  // The blocks come first, so their failure ends the reading.
  if (version > BlocksVersion) {
    if (SectionResult blocks = ReadOtherBlocks(in, version); !blocks) return blocks;
  }
  if (version >= LocalsVersion && !CtrlKeyDown() && in.Remaining() > 0)
    return ReadFunctionLocals(in);
  return SectionRead();
}

}  // namespace zol
