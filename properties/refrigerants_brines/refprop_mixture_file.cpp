/*
 * Recognises a mixture file by the name stored in it and extracts its component names and mole
 * fractions. The binary reading is tried first and gives up without an error on anything that does
 * not fit; the text reading then decides. Only the text reading can report a damaged file, by line
 * number, and it may then leave the lists partly filled.
 */
#include "properties/refrigerants_brines/refprop_mixture_file.h"

#include <cstdint>
#include <sstream>

#include "core/binary_io.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/types.h"

namespace zol {

namespace {

constexpr std::size_t HeaderSize = 581;
constexpr std::size_t CountAt = 257;
constexpr std::size_t FractionsAt = 309;
// A length byte and up to 31 characters.
constexpr std::size_t ComponentRecordSize = 32;
constexpr int ComponentNameCapacity = 31;

bool CountInRange(std::int64_t n) { return n >= 1 && n <= MaxMixtureComponents; }

// A count outside 1 to 5, or too few bytes, means the file is not binary.
MixtureFileResult ReadBinary(const std::string& bytes, const std::string& wanted) {
  MixtureFileResult result;
  if (bytes.size() < HeaderSize) return result;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  ByteReader header(data, HeaderSize);
  header.GetByte();
  if (UpperCase(header.GetShortString(255)) != wanted) return result;
  ByteReader countReader(data + CountAt, 2);
  const int n = countReader.GetInt16();
  // The count is checked before it enters the size: two components need 581 + 64 = 645 bytes. A
  // negative count would wrap in the unsigned product.
  if (!CountInRange(n) || bytes.size() < HeaderSize + n * ComponentRecordSize) return result;
  ByteReader fractions(data + FractionsAt, HeaderSize - FractionsAt);
  ByteReader names(data + HeaderSize, n * ComponentRecordSize);
  for (int k = 0; k < n; ++k) {
    result.Fractions.push_back(static_cast<double>(fractions.GetExtended()));
    result.Components.push_back(names.GetShortString(ComponentNameCapacity));
  }
  result.Matched = true;
  return result;
}

// The fluid name of a component line: at most 31 characters, cut before
// ".FLD" in any case.
std::string ComponentName(const std::string& line) {
  std::string name = line.substr(0, ComponentNameCapacity);
  // Searched in an upper-case copy but cut from the original, so "R134a.fld" becomes "R134a".
  const std::size_t fld = UpperCase(name).find(".FLD");
  if (fld != std::string::npos) name.resize(fld);
  return TrimBlanks(name);
}

MixtureFileResult ReadText(const std::string& bytes, const std::string& wanted) {
  MixtureFileResult result;
  std::istringstream in(bytes);
  std::string line;
  int lineNo = 0;
  auto next = [&] {
    if (!std::getline(in, line)) return false;
    ++lineNo;
    // The bytes come unconverted, so lines ending in CR LF still carry the CR.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  };
  // A line that a matching file lacks is the line in error.
  auto expectLine = [&] {
    if (next()) return true;
    result.ErrorLine = lineNo + 1;
    return false;
  };
  if (!next() || UpperCase(TrimBlanks(line)) != wanted) return result;
  // Set before the rest is read, so that later damage is reported against this file instead of
  // passing for a different mixture.
  result.Matched = true;
  std::int32_t n = 0;
  // The first call steps over the unused line, the second leaves the count in line.
  if (!expectLine() || !expectLine()) return result;
  if (!TextToLongInt(TrimBlanks(line), n) || !CountInRange(n)) {
    result.ErrorLine = lineNo;
    return result;
  }
  for (int k = 0; k < n; ++k) {
    if (!expectLine()) return result;
    result.Components.push_back(ComponentName(line));
  }
  for (int k = 0; k < n; ++k) {
    Extended x = 0;
    if (!expectLine()) return result;
    if (!TryTextToReal(TrimBlanks(line), x)) {
      result.ErrorLine = lineNo;
      return result;
    }
    result.Fractions.push_back(static_cast<double>(x));
  }
  return result;
}

}  // namespace

MixtureFileResult ReadMixtureFile(const std::string& bytes, const std::string& wanted) {
  MixtureFileResult binary = ReadBinary(bytes, wanted);
  if (binary.Matched) return binary;
  return ReadText(bytes, wanted);
}

}  // namespace zol
