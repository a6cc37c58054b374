// Format files of text lookup files: keywords that change how delimited
// text is read, and column lines that describe fixed-column text.
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"

namespace zol {

namespace {

// Longer names and units in a column line are cut to this many characters without an error.
constexpr std::size_t MaxNameLength = 30;

// The keyword has to be passed in capitals, because only the line's text is converted before
// comparing. The match starts at the line's first character, so an indented keyword is not
// recognised. The rest is handed over as it stands: "skip 3" with the keyword "SKIP" leaves " 3".
bool StartsWithKeyword(const std::string& line, const std::string& keyword, std::string& rest) {
  if (UpperCase(line.substr(0, keyword.size())) != keyword) return false;
  rest = line.substr(keyword.size());
  return true;
}

char SeparatorNamed(std::string text) {
  text = UpperCase(text);
  TrimLeft(text);
  // Names are searched for before the last line falls back to the first character, otherwise "tab"
  // would give 'T'. A SEPARATOR line with nothing behind the keyword means a blank.
  if (text.empty() || text.find("SPACE") != std::string::npos) return ' ';
  if (text.find("TAB") != std::string::npos) return '\t';
  if (text.find("COMMA") != std::string::npos || text[0] == ',') return ',';
  return text[0];
}

bool IntegerWithBlanks(const std::string& text, std::int32_t& value) {
  return TextToInt(TrimBlanks(text), value);
}

// "start-end<TAB>format<TAB>[name[<TAB>units]]"
bool ReadColumnLine(const std::string& line, std::int32_t number, FixedColumnDef& column) {
  // Each search starts from the previous hit. With tabs between its parts, "1-8", "F2", "Flow",
  // "kg/s" gives StartPos 1, EndPos 8, FixedDecimal with 2 digits, the name Flow and the units
  // kg/s. The second tab is required even when no name follows it.
  const std::size_t dash = line.find('-');
  if (dash == std::string::npos) return false;
  const std::size_t tab1 = line.find('\t', dash);
  if (tab1 == std::string::npos) return false;
  const std::size_t tab2 = line.find('\t', tab1 + 1);
  if (tab2 == std::string::npos) return false;
  if (!IntegerWithBlanks(line.substr(0, dash), column.StartPos) ||
      !IntegerWithBlanks(line.substr(dash + 1, tab1 - dash - 1), column.EndPos))
    return false;
  const std::string format = line.substr(tab1 + 1, tab2 - tab1 - 1);
  const char letter = format.empty() ? 'A' : static_cast<char>(std::toupper(format[0]));
  column.Style = letter == 'F'   ? FixedDecimal
                 : letter == 'E' ? FloatDecimal
                 : letter == 'S' ? StrVar
                                 : Auto;
  column.Digits = 0;
  // "F2" gives 2 digits, "F" alone keeps 0, and a second character that is no digit, as in "FX",
  // gives -1.
  if (format.size() > 1)
    column.Digits = std::isdigit(static_cast<unsigned char>(format[1])) ? format[1] - '0' : -1;
  const std::string rest = line.substr(tab2 + 1);
  const std::size_t tab3 = rest.find('\t');
  // Without a third tab, tab3 is npos and the whole remainder becomes the name.
  column.Name = TrimBlanks(rest.substr(0, tab3)).substr(0, MaxNameLength);
  if (column.Name.empty()) column.Name = "Col " + std::to_string(number);
  if (tab3 != std::string::npos) {
    std::string units = rest.substr(tab3 + 1);
    TrimLeft(units);
    column.Units = units.substr(0, MaxNameLength);
  }
  return true;
}

// A number with the point as decimal separator and leading blanks; anything
// else makes the field not convert.
bool FixedFieldNumber(std::string field, Extended& value) {
  while (!field.empty() && field.front() == ' ') field.erase(0, 1);
  // from_chars accepts a minus sign but no plus sign, so "+5" would not convert without this.
  if (!field.empty() && field.front() == '+') field.erase(0, 1);
  long double parsed = 0;
  const char* last = field.data() + field.size();
  // The conversion has to end exactly at last: " 12" gives 12, while "12a" and "12 " stop early
  // and are refused. The caller's value changes only on success.
  const auto [end, error] = std::from_chars(field.data(), last, parsed);
  // "nan" and "inf" are no numbers of a data file.
  if (field.empty() || error != std::errc() || end != last || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace

// Settings are changed in place, line by line. When a line fails, those read before it stay in
// effect in the caller's object.
bool ReadLookupFormatFile(const std::string& FormatFileName, LookupReadSettings& settings) {
  std::string bytes;
  if (!LocateFile(FormatFileName) || !ReadPlainFile(LocatedFileName(FormatFileName), bytes)) {
    SetError(ErrNotFound, "File " + FormatFileName);
    return false;
  }
  const std::vector<std::string> lines = SplitTextLines(bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed[0] == '/') continue;
    std::string rest;
    // Keywords count only until the first column line. After that each line is tried as a column,
    // so a late "READUNIT" ends in the syntax error because it has no dash.
    bool known = settings.Columns.empty();
    bool badSkip = false;
    if (known) {
      if (StartsWithKeyword(line, "SKIP", rest)) {
        badSkip = !IntegerWithBlanks(rest, settings.SkipLines);
      } else if (StartsWithKeyword(line, "FIXLFCR", rest)) {
        settings.FixLineEnds = true;
      } else if (StartsWithKeyword(line, "ALLOWSTRINGS", rest)) {
        settings.AllowStrings = true;
      } else if (StartsWithKeyword(line, "SEPARATOR", rest)) {
        settings.Separator = SeparatorNamed(rest);
      } else if (StartsWithKeyword(line, "READHEADER", rest)) {
        settings.ReadHeader = true;
      } else if (StartsWithKeyword(line, "READUNIT", rest)) {
        settings.ReadUnits = true;
      } else {
        known = false;
      }
    }
    if (known && !badSkip) continue;
    FixedColumnDef column;
    const auto number = static_cast<std::int32_t>(settings.Columns.size()) + 1;
    // A SKIP line with a bad count goes straight to the error and is not tried as a column. The
    // reported number starts at 1 and includes blank lines and those that begin with '/'.
    if (badSkip || !ReadColumnLine(line, number, column)) {
      SetError(ErrSyntaxInLine, std::to_string(i + 1), FormatFileName, line);
      return false;
    }
    settings.Columns.push_back(column);
  }
  return true;
}

void ReadFixedColumnLookup(const std::vector<std::string>& lines,
                           const LookupReadSettings& settings) {
  // Header and units lines are passed over here, since names and units come from the column lines.
  // With SKIP 2 and READHEADER, first is 3, and a file of 10 lines gives 7 rows. A negative skip
  // counts as 0.
  const std::size_t first = static_cast<std::size_t>(std::max(settings.SkipLines, 0)) +
                            (settings.ReadHeader ? 1 : 0) + (settings.ReadUnits ? 1 : 0);
  const auto rows = static_cast<std::int32_t>(lines.size() > first ? lines.size() - first : 0);
  NewTableKind = LookupKind;
  TableNR[LookupKind] = rows;
  TableNC[LookupKind] = static_cast<std::int32_t>(settings.Columns.size());
  const std::size_t before = TableLists[LookupKind].size();
  TableForm& table = NewTable(LookupKind);
  // An unchanged list means that no table was added, so there is nothing to fill.
  if (TableLists[LookupKind].size() == before) return;
  TDataLink* link = table.FirstDataLink;
  for (const FixedColumnDef& column : settings.Columns) {
    if (!link) break;
    link->Title = column.Name + "\r" + column.Units;
    link->LForm = {column.Style, column.Digits};
    link->isStrVar = column.Style == StrVar;
    for (std::int32_t r = 1; r <= rows; ++r) {
      const std::string& line = lines[first + static_cast<std::size_t>(r - 1)];
      // Positions in the format file start at 1 and include both ends: 5-8 becomes offset 4 and
      // length 4. A line that ends before the start gives an empty field, which a number column
      // stores as unset.
      const auto start = static_cast<std::size_t>(std::max(column.StartPos, 1) - 1);
      const std::int32_t length = column.EndPos - column.StartPos + 1;
      const std::string field =
          start < line.size() && length > 0 ? line.substr(start, length) : std::string();
      Extended value = UnsetValue;
      if (link->isStrVar) {
        value = InternString(field);
      } else if (!FixedFieldNumber(field, value)) {
        value = UnsetValue;
      }
      link->Data[r] = value;
    }
    link = link->Next;
  }
  table.MultipleTableRefresh();
}

}  // namespace zol
