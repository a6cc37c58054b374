// How a text lookup file is laid out and split into fields.  Equations that
// name the file and "$OPENLOOKUP" read it through these, so that both see the
// same rows and cells: the counted form when line 1 holds two integers and
// nothing else, delimited text otherwise, one line a row.
#pragma once

#include "core/message_ids.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "tables/lookup_file_io.h"

namespace zol {

// Where the parts of a text lookup file lie.
struct LookupTextLayout {
  bool hasHeader = false;
  bool hasUnits = false;
  std::string header;  // the names line
  std::string units;   // the units line
  std::size_t firstDataLine = 0;
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  // The field separator; 2 while it is still to be found in the data.
  char separator = 2;
};

// The name of a file that LocateFile found, without its folder, spelled as on
// disk ("$OPENLOOKUP" passes it in capitals).
std::string LookupFileShownName(const std::string& fileName);

// Sets error 153 with the reason, which names the file, and a hint after its
// text.
void FailLookupText(const std::string& reason, const std::string& hint = "");

// False with error 153 for a file that holds no text to read: an empty
// file, or one with the control bytes of a binary file.
bool CheckLookupText(const std::string& bytes, const std::string& fileName);

// Line 1 of the counted form: two integers and nothing else.  A count beyond
// 64 bits keeps the largest value of its sign.
bool CountedFormCounts(const std::string& line, std::int64_t& rows, std::int64_t& columns);

// True when the text is in the counted form (any extension but ".CSV").
bool IsCountedLookupText(const std::string& fileName, const std::vector<std::string>& lines);

// The layout of counted text and its column lines.  False with error 153
// when the counts ask for more column lines or rows than lines follow line
// 1, or for more columns or values than the file has bytes.
bool CountedLayout(const std::vector<std::string>& lines, std::size_t byteCount,
                   const std::string& fileName, LookupTextLayout& layout,
                   std::vector<std::string>& columnLines);

// Lays out delimited text: the skipped lines, names and units, the first
// data line, the separator and the table's size.
LookupTextLayout DelimitedLayout(const std::vector<std::string>& lines,
                                 const LookupReadSettings& settings);

// Cuts the fields of data lines one after the other.  A separator still to
// be found is taken from the first one the data shows and kept for the lines
// that follow.
class LookupFieldSplitter {
 public:
  explicit LookupFieldSplitter(char separator) : separator_(separator) {}
  // Starts on the next line.
  void StartLine() { pos_ = 0; }
  // The next field of the line (empty at its end); quotes are not kept.
  std::string NextField(const std::string& line);
  // Whether a quote marked the last field.
  bool Quoted() const { return quoted_; }
  // Whether the line holds a non-empty field beyond those taken.
  bool HasMoreFields(const std::string& line) const;
  char Separator() const { return separator_; }

 private:
  bool EndsField(char c) const;

  char separator_;
  bool firstField_ = true;
  bool quoted_ = false;
  std::size_t pos_ = 0;
};

// A field converted as a cell value: thousands separators of the point form
// dropped, the decimal separator of the settings.
bool LookupFieldNumber(const std::string& field, Extended& value);

// The most cells a Lookup table holds, from a file or made new (every value
// takes 16 bytes in memory).
inline constexpr std::int64_t MaxLookupCells = std::int64_t{1} << 24;
bool LookupCellsAllowed(std::int64_t rows, std::int64_t columns);

// The warning for the first row with more fields than the table has
// columns: a row's values are read and the rest of its line skipped (files
// written for the format keep trailing comments or an unread column there).
void WarnLongLookupRow(std::int32_t row, std::int32_t columns, const std::string& fileName);

}  // namespace zol
