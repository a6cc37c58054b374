// The text forms of lookup files that equations name.  A ".CSV" file holds
// one row a line, every line data.  Any other text file is read as
// "$OPENLOOKUP" reads it (tables/lookup_text_form.h): the counted form when
// line 1 holds two integers alone, delimited text otherwise, one line a row.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/ticks.h"
#include "tables/lookup_file_io.h"
#include "tables/lookup_files.h"
#include "tables/lookup_text_form.h"

namespace zol {

// On failure badPosition is the place of the offending character, counted from 1, and value stays
// untouched. A leading plus is stepped over because from_chars does not accept one.
bool PlainNumber(const std::string& item, Extended& value, std::size_t& badPosition) {
  const std::size_t sign = !item.empty() && item[0] == '+' ? 1 : 0;
  const char* first = item.data() + sign;
  const char* last = item.data() + item.size();
  // from_chars also reads "nan" and "inf", which are no plain numbers.
  const std::size_t digitsAt = sign + (item.size() > sign && item[sign] == '-' ? 1 : 0);
  // A digit or a point has to follow the sign, which keeps out "-inf": digitsAt is 1 there and
  // badPosition becomes 2.
  if (digitsAt >= item.size() ||
      !(std::isdigit(static_cast<unsigned char>(item[digitsAt])) || item[digitsAt] == '.')) {
    badPosition = digitsAt + 1;
    return false;
  }
  long double parsed = 0;
  const auto [end, error] = std::from_chars(first, last, parsed);
  if (error == std::errc() && end == last && first != last) {
    value = parsed;
    return true;
  }
  // "12x" stops at offset 2 and reports position 3. When from_chars itself fails, as for a number
  // out of range, the position is that of the number's first character behind any plus.
  badPosition = (error == std::errc() ? static_cast<std::size_t>(end - item.data()) : sign) + 1;
  return false;
}

namespace {

// The I/O error of opening a file or reading its first line.
bool FailOpening(int ioError, const std::string& name) {
  SetError(ErrFileReadIO, std::to_string(ioError), name);
  return false;
}

// Returns false like the other failure helpers, so that a caller can report and leave in one
// statement.
bool FailTooLarge(const std::string& name) {
  FailLookupText(name + " holds more than " + std::to_string(MaxLookupCells) + " values.");
  return false;
}

// NR and NC have to be set before this call. Cells start as unset, so short rows and empty fields
// need no handling of their own later.
void SetUpColumns(LookupFileRec& file) {
  file.Columns.assign(file.NC, {});
  for (std::int32_t c = 0; c < file.NC; ++c) {
    LookupFileColumnRec& column = file.Columns[c];
    column.Column = c + 1;
    column.Name = "Column" + std::to_string(c + 1);
    column.Data.assign(file.NR, UnsetValue);
  }
}

bool ReadCsvRows(const std::vector<std::string>& lines, const std::string& name,
                 LookupFileRec& file) {
  // Both branches yield a temporary string, which the const reference keeps alive until the
  // function returns.
  const std::string& head = lines.empty() ? std::string() : lines.front();
  const char separator = head.find('\t', 1) != std::string::npos ? '\t' : ',';
  file.NC = 1;
  // The last character is left out, so a trailing separator opens no further column: "1,2,3,"
  // gives 3.
  for (std::size_t i = 0; i + 1 < head.size(); ++i)
    if (head[i] == separator) ++file.NC;
  file.NR = static_cast<std::int32_t>(lines.size());
  // Tested in 64 bits and before SetUpColumns, so that an oversized file allocates no cells.
  if (std::int64_t{file.NR} * file.NC > MaxLookupCells) return FailTooLarge(name);
  SetUpColumns(file);
  for (std::int32_t r = 0; r < file.NR; ++r) {
    const std::string& line = lines[r];
    std::size_t position = 0;
    // A position equal to the line's size still yields one empty item; the next step moves past
    // the end and stops the loop. Items beyond NC are ignored, and cells a short line does not
    // reach stay unset.
    for (std::int32_t c = 0; c < file.NC && position <= line.size(); ++c) {
      std::size_t end = line.find(separator, position);
      if (end == std::string::npos) end = line.size();
      std::string item = line.substr(position, end - position);
      position = end + 1;
      TrimLeft(item);
      TrimRight(item);
      if (item.empty()) continue;
      std::size_t bad = 0;
      // The number goes straight into its cell. Quotes have no meaning in this form, so a quoted
      // item fails here as no number.
      if (PlainNumber(item, file.Columns[c].Data[r], bad)) continue;
      // Text in the first line is probably a line of names, so it gets a message with a hint
      // instead of a character position.
      if (r == 0) {
        FailLookupText("Line 1 of " + FilePart(name) + " holds " + item + ", which is no number:",
                       "a line of names is read only by $OPENLOOKUP with a format file that "
                       "says READHEADER.");
      } else {
        SetError(ErrIllegalCharacterReading, std::to_string(bad), item, name);
      }
      return false;
    }
  }
  return true;
}

// A column-definition line: format letter, digit count, one skipped
// character, then the name with its units in square brackets; false when
// the line is blank.
bool ReadColumnDefinition(std::string line, LookupFileColumnRec& column) {
  TrimLeft(line);
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
  if (line.empty()) return false;
  // "F3 Temp [K]" gives FixedDecimal, 3 digits, the name Temp and the units K. A letter other than
  // F, E or S means Auto.
  switch (UpperCase(line.substr(0, 1))[0]) {
    case 'F': column.Format.Style = FixedDecimal; break;
    case 'E': column.Format.Style = FloatDecimal; break;
    case 'S':
      column.Format.Style = StrVar;
      column.IsString = true;
      break;
    default: column.Format.Style = Auto; break;
  }
  if (line.size() > 1 && line[1] >= '0' && line[1] <= '9') column.Format.Digits = line[1] - '0';
  std::string rest = line.size() > 3 ? line.substr(3) : std::string();
  std::string units;
  const std::size_t bracket = rest.find('[');
  if (bracket != std::string::npos) {
    units = rest.substr(bracket + 1);
    const std::size_t close = units.find(']');
    // Without a closing bracket the units run to the end of the line. Text behind a closing
    // bracket is dropped, as rest is cut at the opening one.
    if (close != std::string::npos) units.erase(close);
    rest.erase(bracket);
  }
  TrimLeft(rest);
  TrimRight(rest);
  TrimLeft(units);
  TrimRight(units);
  column.Name = CutName(rest);
  column.Units = CutName(units);
  return true;
}

// One field of a row: a quoted field is a string, an empty one stays unset.
bool StoreField(const std::string& field, bool quoted, std::int32_t row,
                LookupFileColumnRec& column, const std::string& name) {
  // A single quoted field turns the whole column into a string column, while cells of earlier rows
  // keep what they hold. Quoted but empty fields are stored as strings too.
  if (quoted) {
    column.Data[row - 1] = InternString(field);
    column.Format.Style = StrVar;
    column.IsString = true;
    return true;
  }
  // An unquoted field has to convert to a number even when the column's definition line said S.
  if (field.empty() || LookupFieldNumber(field, column.Data[row - 1])) return true;
  FailLookupText("Row " + std::to_string(row) + ", column " + std::to_string(column.Column) +
                 " of " + name + " holds " + field + ", which is no number.");
  return false;
}

bool ReadTextRows(const std::vector<std::string>& lines, const LookupTextLayout& layout,
                  const std::string& name, LookupFileRec& file) {
  // One splitter serves all rows, because the separator it finds in the data must carry over to
  // later lines. StartLine resets only the position.
  LookupFieldSplitter splitter(layout.separator);
  bool warned = false;
  for (std::int32_t r = 1; r <= file.NR; ++r) {
    const std::string& line = lines[layout.firstDataLine + static_cast<std::size_t>(r - 1)];
    splitter.StartLine();
    for (LookupFileColumnRec& column : file.Columns) {
      const std::string field = splitter.NextField(line);
      if (!StoreField(field, splitter.Quoted(), r, column, name)) return false;
    }
    // One warning covers the file, and once it is given the remaining rows are not probed.
    if (!warned && splitter.HasMoreFields(line)) {
      WarnLongLookupRow(r, file.NC, name);
      warned = true;
    }
  }
  return true;
}

bool ReadOtherText(const std::vector<std::string>& lines, std::size_t byteCount,
                   const std::string& name, LookupFileRec& file) {
  LookupTextLayout layout;
  std::vector<std::string> columnLines;
  if (IsCountedLookupText(name, lines)) {
    if (!CountedLayout(lines, byteCount, name, layout, columnLines)) return false;
  } else {
    layout = DelimitedLayout(lines, LookupReadSettings{});
  }
  if (std::int64_t{layout.rows} * std::max(layout.columns, 1) > MaxLookupCells)
    return FailTooLarge(name);
  file.NR = layout.rows;
  file.NC = layout.columns;
  SetUpColumns(file);
  for (std::size_t c = 0; c < columnLines.size(); ++c) {
    if (ReadColumnDefinition(columnLines[c], file.Columns[c])) continue;
    FailLookupText("Line " + std::to_string(c + 2) + " of " + name +
                   " holds no column definition.");
    return false;
  }
  return ReadTextRows(lines, layout, name, file);
}

}  // namespace

bool ReadLookupTextFile(const std::string& name, LookupFileRec& file) {
  const std::optional<std::filesystem::path> path = FoundFilePath(name);
  if (!path) {
    SetError(ErrLookupTableNotFound, name);
    return false;
  }
  std::string raw;
  if (!ReadPlainFile(PathText(*path), raw)) return FailOpening(5, name);
  // Messages name the file without its folder, as "$OPENLOOKUP" does.
  const std::string shownName = FilePart(name);
  // The raw bytes are checked before they are split, so a binary file is refused before a layout
  // is guessed from it.
  if (!CheckLookupText(raw, shownName)) return false;
  const std::vector<std::string> lines = SplitTextLines(raw);
  file.LastCheck = TickCount();
  const bool ok = UpperCase(shownName).ends_with(".CSV")
                      ? ReadCsvRows(lines, name, file)
                      : ReadOtherText(lines, raw.size(), shownName, file);
  // A failure can come after many cells were filled, so the partly read columns are released and
  // the caller gets none of them.
  if (!ok) FreeLookupFileColumns(file);
  return ok;
}

}  // namespace zol
