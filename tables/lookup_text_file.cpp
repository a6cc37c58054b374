// The text forms of lookup files.  A ".CSV" file holds one row a line; any
// other text file starts with a line of two counts (rows, columns), where a
// negative row count asks for the rows to be counted and a negative column
// count announces one column-definition line per column.  Lines end at CR LF,
// a lone CR or a lone LF.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/ticks.h"
#include "tables/lookup_file_io.h"
#include "tables/lookup_files.h"

namespace zol {

namespace {

// A table this large cannot come from a file that names it (every value
// takes 16 bytes in memory).
constexpr std::int64_t MaxLookupCells = std::int64_t{1} << 24;
// The input/output error number of a first line that holds no counts.
constexpr int InvalidNumericFormat = 106;

// The file's text with every line end turned into one LF.
std::string NormalisedLines(const std::string& raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\r') {
      text += raw[i];
    } else {
      text += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    }
  }
  return text;
}

// The I/O error of opening a file or reading its first line.
bool FailOpening(int ioError, const std::string& name) {
  ReportIOError(ioError);
  SetError(ErrFileReadIO, std::to_string(ioError), name);
  return false;
}

bool FailTooLarge() {
  SetError(ErrLookupRead);
  return false;
}

void SetUpColumns(LookupFileRec& file) {
  file.Columns.assign(file.NC, {});
  for (std::int32_t c = 0; c < file.NC; ++c) {
    LookupFileColumnRec& column = file.Columns[c];
    column.Column = c + 1;
    column.Name = "Column" + std::to_string(c + 1);
    column.Data.assign(file.NR, UnsetValue);
  }
}

// A plain number with "." as the decimal point; else the 1-based position
// of its first character that does not belong to one.
bool PlainNumber(const std::string& item, Extended& value, std::size_t& badPosition) {
  const std::size_t sign = !item.empty() && item[0] == '+' ? 1 : 0;
  const char* first = item.data() + sign;
  const char* last = item.data() + item.size();
  // from_chars also reads "nan" and "inf", which are no plain numbers.
  const std::size_t digitsAt = sign + (item.size() > sign && item[sign] == '-' ? 1 : 0);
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
  badPosition = (error == std::errc() ? static_cast<std::size_t>(end - item.data()) : sign) + 1;
  return false;
}

bool ReadCsvRows(const std::vector<std::string>& lines, const std::string& name,
                 LookupFileRec& file) {
  const std::string& head = lines.empty() ? std::string() : lines.front();
  const char separator = head.find('\t', 1) != std::string::npos ? '\t' : ',';
  file.NC = 1;
  for (std::size_t i = 0; i + 1 < head.size(); ++i)
    if (head[i] == separator) ++file.NC;
  file.NR = static_cast<std::int32_t>(lines.size());
  if (std::int64_t{file.NR} * file.NC > MaxLookupCells) return FailTooLarge();
  SetUpColumns(file);
  for (std::int32_t r = 0; r < file.NR; ++r) {
    const std::string& line = lines[r];
    std::size_t position = 0;
    for (std::int32_t c = 0; c < file.NC && position <= line.size(); ++c) {
      std::size_t end = line.find(separator, position);
      if (end == std::string::npos) end = line.size();
      std::string item = line.substr(position, end - position);
      position = end + 1;
      TrimLeft(item);
      TrimRight(item);
      if (item.empty()) continue;
      std::size_t bad = 0;
      if (!PlainNumber(item, file.Columns[c].Data[r], bad)) {
        SetError(ErrIllegalCharacterReading, std::to_string(bad), item, name);
        ShowAlert(GetMessageText(ErrIllegalCharacterReading), AlertError, true);
        ErrorState = ErrIllegalCharacterReading;
        return false;
      }
    }
  }
  return true;
}

// A column-definition line: format letter, digit count, one skipped
// character, then the name with its units in square brackets.
bool ReadColumnDefinition(std::string line, LookupFileColumnRec& column) {
  TrimLeft(line);
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
  if (line.empty()) {
    SetError(ErrLookupRead);
    return false;
  }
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

// Reads the items of one row from text at position: a tab always ends an
// item, a blank, line end or the argument separator ends a non-empty one;
// single quotes hold a string item together.  Afterwards the rest of the
// line is skipped.
bool ReadLookupTextRow(const std::string& text, std::size_t& position, std::int32_t row,
                       const std::string& name, LookupFileRec& file) {
  bool atLineEnd = false;
  for (LookupFileColumnRec& column : file.Columns) {
    std::string item;
    bool inQuotes = false;
    atLineEnd = false;
    while (position < text.size()) {
      const char c = text[position++];
      if (c == '\'') {
        inQuotes = !inQuotes;
        item += c;
      } else if (!inQuotes && c == '\t') {
        break;
      } else if (!inQuotes && (c == ' ' || c == '\n' || c == ArgSeparator)) {
        if (!item.empty()) {
          atLineEnd = c == '\n';
          break;
        }
      } else {
        item += c;
      }
    }
    if (item.empty()) continue;  // stays unset
    if (item.front() == '\'') {
      if (item.size() < 2 || item.back() != '\'') {
        SetError(ErrMissingSingleQuote);
        return false;
      }
      column.Data[row - 1] = InternString(item.substr(1, item.size() - 2));
      column.Format.Style = StrVar;
      column.IsString = true;
      continue;
    }
    if (!TextToNumber(item, column.Data[row - 1])) {
      SetError(ErrFileReadIO, "in row " + std::to_string(row), name);
      return false;
    }
  }
  if (!atLineEnd) {
    const std::size_t end = text.find('\n', position);
    position = end == std::string::npos ? text.size() : end + 1;
  }
  return true;
}

bool ReadCountedRows(const std::string& text, const std::string& name, LookupFileRec& file) {
  const std::size_t firstEnd = std::min(text.find('\n'), text.size());
  std::istringstream counts(text.substr(0, firstEnd));
  std::int64_t rows = 0, columns = 0;
  if (!(counts >> rows >> columns)) return FailOpening(InvalidNumericFormat, name);
  std::size_t position = firstEnd < text.size() ? firstEnd + 1 : text.size();
  const std::int64_t definitions = columns < 0 ? -columns : 0;
  if (rows < 0) {
    rows = std::max<std::int64_t>(SplitLines(text.substr(position)).size(), 1) - definitions;
    if (rows < 0) rows = 0;
  }
  columns = std::abs(columns);
  if (rows * std::max<std::int64_t>(columns, 1) > MaxLookupCells || columns > MaxLookupCells) {
    return FailTooLarge();
  }
  file.NR = static_cast<std::int32_t>(rows);
  file.NC = static_cast<std::int32_t>(columns);
  SetUpColumns(file);
  for (std::int64_t c = 0; c < definitions; ++c) {
    const std::size_t end = std::min(text.find('\n', position), text.size());
    if (!ReadColumnDefinition(text.substr(position, end - position), file.Columns[c])) return false;
    position = end < text.size() ? end + 1 : text.size();
  }
  for (std::int32_t r = 1; r <= file.NR; ++r) {
    if (!ReadLookupTextRow(text, position, r, name, file)) return false;
  }
  return true;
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
  const std::string text = NormalisedLines(raw);
  file.LastCheck = TickCount();
  const std::string extension = UpperCase(FilePart(name));
  const bool ok = extension.ends_with(".CSV") ? ReadCsvRows(SplitLines(text), name, file)
                                              : ReadCountedRows(text, name, file);
  if (!ok) FreeLookupFileColumns(file);
  return ok;
}

}  // namespace zol
