/*
 * Walks a binary lookup file front to back, keeping column titles and seeking past the rest. The
 * reads follow the file's layout, so their order is fixed: column count, row count, row
 * information, then for each column its title, values with flags, display format and string cells.
 * A failed read or seek ends the walk with the titles gathered so far. LookupFileHasColumn relies
 * on the walk stopping at the name sought.
 */
#include "windows/dialogs/function_info/lookup_column_titles.h"

#include <cstdint>
#include <fstream>
#include <istream>

#include "core/types.h"

namespace zol {

namespace {

constexpr std::int16_t LongRowCountMark = -32765;
constexpr std::streamoff FileHeaderBytes = 16;
constexpr std::streamoff TableHeaderBytes = 16;
constexpr std::streamoff TitleBytes = 31;
constexpr std::streamoff ValueBytes = 10;  // an 80-bit real
constexpr std::streamoff RowInfoBytes = 4;

template <class Int>
bool ReadInt(std::istream& in, Int& value) {
  unsigned char bytes[sizeof(Int)];
  if (!in.read(reinterpret_cast<char*>(bytes), sizeof(Int))) return false;
  std::uint64_t bits = 0;
  // Puts the bytes together lowest first, whatever the machine's own order: 34 12 (hexadecimal)
  // gives 0x1234, and FE FF as a 16-bit integer gives -2.
  for (std::size_t i = sizeof(Int); i-- > 0;) bits = (bits << 8) | bytes[i];
  value = static_cast<Int>(bits);
  return true;
}

// Moves count bytes on; false when the file ends before.
bool SkipBytes(std::istream& in, std::streamoff count) {
  if (count < 0 || !in.seekg(count, std::ios::cur)) return false;
  // A seek past the end succeeds: the next read tells.
  return in.peek() != std::char_traits<char>::eof() || count == 0;
}

// The string cells of a text column: each a 32-bit byte count and the bytes.
bool SkipStringCells(std::istream& in, std::int64_t rows) {
  for (std::int64_t r = 0; r < rows; ++r) {
    std::int32_t count = 0;
    // A negative count would move the reading backwards, so it counts as damage.
    if (!ReadInt(in, count) || count < 0) return false;
    if (count > 0 && !in.seekg(count, std::ios::cur)) return false;
  }
  return true;
}

}  // namespace

LookupColumnTitles ReadLookupColumnTitles(std::istream& in, const std::string& stopAt) {
  LookupColumnTitles titles;
  std::int16_t columns = 0;
  if (!in.seekg(FileHeaderBytes) || !ReadInt(in, columns)) return titles;
  // The sign is a flag: -5 means five columns in a file that has a table header and may hold
  // string cells.
  const bool withStrings = columns < 0;
  titles.columnCount = withStrings ? -static_cast<int>(columns) : columns;
  if (withStrings && !SkipBytes(in, TableHeaderBytes)) return titles;
  std::int16_t shortRows = 0;
  if (!ReadInt(in, shortRows)) return titles;
  std::int64_t rows = shortRows;
  // Must be tested before the sign, because the mark is itself negative and would pass for 32765
  // rows.
  if (shortRows == LongRowCountMark) {
    std::int32_t longRows = 0;
    if (!ReadInt(in, longRows)) return titles;
    rows = longRows;
  }
  // A negative count says that row information comes before the columns: -100 means 100 rows and
  // 400 bytes to pass over. The 64-bit type lets even the lowest 32-bit count be negated.
  if (rows < 0) {
    rows = -rows;
    if (!SkipBytes(in, rows * RowInfoBytes)) return titles;
  }
  for (int c = 0; c < titles.columnCount; ++c) {
    char title[TitleBytes];
    if (!in.read(title, TitleBytes)) break;
    // The first byte is the title's length, held to the 30 bytes that follow it.
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(title[0]), TitleBytes - 1);
    const std::string text(title + 1, length);
    const std::size_t lineBreak = text.find_first_of("\r\n");
    LookupColumnTitle column;
    column.name = text.substr(0, lineBreak);
    if (lineBreak != std::string::npos) {
      // Drops one break character here and the second of a CR LF pair below, so "k", CR, LF,
      // "[W/m-K]" gives units "[W/m-K]".
      column.units = text.substr(lineBreak + 1);
      if (!column.units.empty() && column.units.front() == '\n') column.units.erase(0, 1);
    }
    titles.columns.push_back(column);
    if (!stopAt.empty() && UpperCase(column.name) == stopAt) break;
    // The values and their flags, then the display format (style, digits).
    if (!in.seekg(rows * (ValueBytes + 1), std::ios::cur)) break;
    char style = 0;
    if (!in.get(style) || !in.seekg(2, std::ios::cur)) break;
    if (withStrings && static_cast<unsigned char>(style) == StrVar && !SkipStringCells(in, rows))
      break;
  }
  return titles;
}

bool LookupFileHasColumn(const std::string& path, const std::string& upperName, int& columnCount) {
  std::ifstream in(path, std::ios::binary);
  const LookupColumnTitles titles = ReadLookupColumnTitles(in, upperName);
  columnCount = titles.columnCount;
  // The reading stops at a match, so looking at the last title is enough.
  return !titles.columns.empty() && UpperCase(titles.columns.back().name) == upperName;
}

}  // namespace zol
