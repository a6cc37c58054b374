#include "tables/lookup_text_form.h"

#include <charconv>
#include <limits>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/warning_list.h"

namespace zol {

namespace {

// Characters beyond this length are read but dropped, so the next field still starts at the right
// place.
constexpr std::size_t MaxFieldLength = 255;
// The two codes share the char with real separators. CheckLookupText refuses both byte values, so
// text that passed it cannot contain them.
constexpr char SeparatorToBeFound = 2;
constexpr char AnySeparator = 1;

// An integer at position at; its value saturates beyond 64 bits.
bool ReadCount(const std::string& line, std::size_t& at, std::int64_t& count) {
  // Moves at past the sign and digits. from_chars takes no plus sign, so "+12" is parsed from its
  // digits and "-12" from its sign. On overflow it leaves count unset, hence the explicit limits.
  const std::size_t start = at;
  const bool negative = at < line.size() && line[at] == '-';
  if (at < line.size() && (line[at] == '+' || negative)) ++at;
  const std::size_t digits = at;
  while (at < line.size() && IsDigit(line[at])) ++at;
  if (at == digits) return false;
  const char* first = line.data() + (negative ? start : digits);
  const auto [end, error] = std::from_chars(first, line.data() + at, count);
  if (error == std::errc::result_out_of_range)
    count = negative ? std::numeric_limits<std::int64_t>::min()
                     : std::numeric_limits<std::int64_t>::max();
  return true;
}

std::string LinesFollow(std::int64_t count) {
  if (count == 0) return "no lines follow it";
  if (count == 1) return "1 line follows it";
  return std::to_string(count) + " lines follow it";
}

// The first data line's separator.
char DetectSeparator(const std::string& first) {
  // The argument separator or the tab, whichever comes first, wins over blanks: "5 6", a tab and
  // "7" gives a tab. A blank is chosen only when neither occurs.
  const std::size_t arg = first.find(ArgSeparator);
  const std::size_t tab = first.find('\t');
  if (arg == std::string::npos && tab == std::string::npos) return ' ';
  if (arg == std::string::npos || (tab != std::string::npos && tab < arg)) return '\t';
  return ArgSeparator;
}

std::int32_t CountColumns(std::string first, char separator) {
  // Trailing blanks would count as a further column, so they all go. Of another separator just one
  // is removed: with ';', "1;2;" has 2 columns and "1;2;;" has 3.
  if (separator == ' ') {
    while (!first.empty() && first.back() == ' ') first.pop_back();
  } else if (!first.empty() && first.back() == separator) {
    first.pop_back();
  }
  // The result is at least 1, even for an empty line. A run of blanks counts once, so "1  2 3" has
  // 3 columns.
  std::int32_t count = 1;
  bool quoted = false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    // A separator inside quotes belongs to its field.
    if (first[i] == '\'') quoted = !quoted;
    if (quoted || first[i] != separator) continue;
    ++count;
    if (separator == ' ')
      while (i + 1 < first.size() && first[i + 1] == ' ') ++i;
  }
  return count;
}

}  // namespace

std::string LookupFileShownName(const std::string& fileName) {
  return PathText(ResolveFilePath(LocatedFileName(fileName)).filename());
}

void FailLookupText(const std::string& reason, const std::string& hint) {
  // The blank in front sets the text off from what it is appended to; an empty hint stays empty so
  // that no lone blank is added.
  SetError(ErrLookupRead, " " + reason, hint.empty() ? hint : " " + hint);
}

bool CheckLookupText(const std::string& bytes, const std::string& fileName) {
  if (bytes.find_first_not_of(" \t\r\n\f\v\x1A") == std::string::npos) {
    FailLookupText(fileName + " holds no values.");
    return false;
  }
  for (const char c : bytes) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would be refused as control bytes.
    const bool text = static_cast<unsigned char>(c) >= ' ' || c == '\t' || c == '\r' || c == '\n' ||
                      c == '\f' || c == '\v' || c == '\x1A';
    if (!text) {
      FailLookupText(fileName + " is not a text file.");
      return false;
    }
  }
  return true;
}

bool CountedFormCounts(const std::string& line, std::int64_t& rows, std::int64_t& columns) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  if (!ReadCount(line, at, rows)) return false;
  const std::size_t gap = at;
  while (at < line.size() && line[at] == ' ') ++at;
  // At least one blank must part the numbers. "10 -3" gives 10 and -3, while "10.5 3" fails at the
  // point; a blank behind the second number also rules the counted form out.
  if (at == gap || !ReadCount(line, at, columns)) return false;
  return at == line.size();
}

bool IsCountedLookupText(const std::string& fileName, const std::vector<std::string>& lines) {
  std::int64_t rows = 0, columns = 0;
  return FileExtension4(fileName) != ".CSV" && !lines.empty() &&
         CountedFormCounts(lines.front(), rows, columns);
}

// A negative second count announces that many column lines, and a negative first count means all
// remaining lines are rows. With "-1 -2" and 7 lines behind it, definitions and width are 2, rows
// becomes 5 and firstDataLine 3.
bool CountedLayout(const std::vector<std::string>& lines, std::size_t byteCount,
                   const std::string& fileName, LookupTextLayout& layout,
                   std::vector<std::string>& columnLines) {
  std::int64_t rows = 0, columns = 0;
  // This exit sets no error, so callers should ask IsCountedLookupText first.
  if (lines.empty() || !CountedFormCounts(lines.front(), rows, columns)) return false;
  // Every count is held against what the file holds before anything is
  // built, so that a few bytes cannot ask for gigabytes.
  const auto following = static_cast<std::int64_t>(lines.size() - 1);
  const std::string announces = "Line 1 of " + fileName + " announces ";
  // Compared without negating columns, which would overflow for the smallest 64-bit value. For the
  // same reason the message strips the minus sign from the text. Past this test the negation below
  // is harmless.
  if (columns < -following) {
    FailLookupText(announces + std::to_string(columns).substr(1) + " column lines, but " +
                   LinesFollow(following) + ".");
    return false;
  }
  const std::int64_t definitions = columns < 0 ? -columns : 0;
  const std::int64_t width = columns < 0 ? definitions : columns;
  const std::int64_t dataLines = following - definitions;
  if (rows < 0) {
    rows = dataLines;
  } else if (rows > dataLines) {
    FailLookupText(announces + std::to_string(rows) + " rows, but " +
                   (definitions > 0 ? "after its column lines " : "") + LinesFollow(dataLines) +
                   ".");
    return false;
  }
  const auto bytes = static_cast<std::int64_t>(byteCount);
  // Dividing avoids the overflow that rows times width could cause, and the width test keeps out a
  // division by zero. With 100 bytes and 30 columns the limit is 3 rows, so 4 are refused.
  if (width > bytes || (width > 0 && rows > bytes / width) ||
      width > std::numeric_limits<std::int32_t>::max()) {
    FailLookupText(announces + std::to_string(rows) + " rows of " + std::to_string(width) +
                   " columns, more values than its " + std::to_string(bytes) + " bytes can hold.");
    return false;
  }
  layout = {};
  layout.firstDataLine = static_cast<std::size_t>(1 + definitions);
  layout.rows = static_cast<std::int32_t>(rows);
  layout.columns = static_cast<std::int32_t>(width);
  layout.separator = SeparatorToBeFound;
  columnLines.assign(lines.begin() + 1, lines.begin() + 1 + definitions);
  return true;
}

LookupTextLayout DelimitedLayout(const std::vector<std::string>& lines,
                                 const LookupReadSettings& settings) {
  LookupTextLayout layout;
  std::size_t next = static_cast<std::size_t>(std::max(settings.SkipLines, 0));
  // The index advances even past the last line, so firstDataLine can lie beyond the file; rows is
  // then 0.
  auto take = [&](std::string& line) {
    if (next < lines.size()) line = lines[next];
    ++next;
  };
  layout.hasHeader = settings.ReadHeader;
  layout.hasUnits = settings.ReadUnits;
  if (layout.hasHeader) take(layout.header);
  if (layout.hasUnits) take(layout.units);
  layout.firstDataLine = next;
  std::string first = next < lines.size() ? lines[next] : std::string();
  // Leading blanks would otherwise be taken for a separator and add a column.
  TrimLeft(first);
  layout.separator =
      settings.Separator == AnySeparator ? DetectSeparator(first) : settings.Separator;
  layout.columns = CountColumns(first, layout.separator);
  layout.rows = next < lines.size() ? static_cast<std::int32_t>(lines.size() - next) : 0;
  return layout;
}

bool LookupFieldSplitter::EndsField(char c) const {
  // While the separator is open, each candidate ends a field; NextField then decides whether it
  // settles the choice.
  if (separator_ == SeparatorToBeFound) return c == ' ' || c == '\t' || c == ArgSeparator;
  if (separator_ == AnySeparator) return c == ' ' || c == '\t' || c == ',' || c == ';';
  return c == separator_;
}

std::string LookupFieldSplitter::NextField(const std::string& line) {
  std::string field;
  bool singleQuote = false, doubleQuote = false;
  quoted_ = false;
  // A blank separator takes a run of blanks as one, also before a line's
  // first field.
  const bool blankRuns =
      separator_ == ' ' || separator_ == SeparatorToBeFound || separator_ == AnySeparator;
  if (blankRuns)
    while (pos_ < line.size() && line[pos_] == ' ') ++pos_;
  while (pos_ < line.size()) {
    char c = line[pos_++];
    // Under the decimal comma this comes before the separator test, so "3,14" becomes "3.14" and a
    // comma cannot end a field.
    if (DecimalChar == ',' && c == ',') c = '.';
    if (c == '"' || c == '\'') {
      (c == '"' ? doubleQuote : singleQuote) = !(c == '"' ? doubleQuote : singleQuote);
      // Set even when nothing stands between the quotes, which lets callers tell an empty string
      // from a missing value.
      quoted_ = true;
      continue;
    }
    if (singleQuote || doubleQuote) {
      if (separator_ == SeparatorToBeFound && c == '\t') separator_ = '\t';
      if (field.size() < MaxFieldLength) field += c;
      continue;
    }
    if (EndsField(c)) {
      // Remembered before separator_ changes, because the test after it needs the earlier state.
      const bool toBeFound = separator_ == SeparatorToBeFound;
      // A blank ends the field but leaves the choice open: in "1 2", a tab and "3", the tab behind
      // the 2 settles it for the rest of the file.
      if (toBeFound && c != ' ') separator_ = c;
      // A separator before the file's first field is skipped.
      if (toBeFound && firstField_ && field.empty()) continue;
      break;
    }
    if (field.size() < MaxFieldLength) field += c;
  }
  firstField_ = false;
  // Behind a tab, blanks belong to the next field and are left in place.
  if (blankRuns && separator_ != '\t')
    while (pos_ < line.size() && line[pos_] == ' ') ++pos_;
  return field;
}

bool LookupFieldSplitter::HasMoreFields(const std::string& line) const {
  // The probe is a copy, so looking ahead moves neither the position nor the separator of this
  // splitter.
  LookupFieldSplitter probe = *this;
  return !probe.NextField(line).empty() || probe.Quoted();
}

bool LookupFieldNumber(const std::string& field, Extended& value) {
  // Under the decimal comma the commas have become points already, and the
  // point is then no thousands separator.
  const std::string text = TrimBlanks(DecimalChar == ',' ? field : StripThousandsSeparators(field));
  return TextToNumber(LocalizeDecimalPoint(text), value);
}

bool LookupCellsAllowed(std::int64_t rows, std::int64_t columns) {
  // Dividing avoids overflow in the product; empty tables pass. With 1000 columns, 16777 rows are
  // allowed and 16778 are not.
  if (rows <= 0 || columns <= 0 || rows <= MaxLookupCells / columns) return true;
  SetError(ErrLookupTooManyCells, std::to_string(rows), std::to_string(columns),
           std::to_string(MaxLookupCells));
  return false;
}

void WarnLongLookupRow(std::int32_t row, std::int32_t columns, const std::string& fileName) {
  AddWarning("Row " + std::to_string(row) + " of " + fileName + " holds more than " +
             std::to_string(columns) + (columns == 1 ? " value" : " values") +
             ": the rest of its line is skipped, as in every such row.");
}

}  // namespace zol
