// Lookup files read into Lookup tables and tables written as files: the
// binary ".LKT" form, the counted text form, delimited text and fixed-column
// text described by a format file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

class TableForm;

// The most characters of the description a ".LKT" file carries.
inline constexpr int LookupDescriptionCapacity = 255;

// How a text lookup file is read; a format file changes these.
struct FixedColumnDef {
  std::int32_t StartPos = 0;
  std::int32_t EndPos = 0;
  DisplayStyle Style = Auto;
  SmallInt Digits = 0;
  std::string Name;
  std::string Units;
};

struct LookupReadSettings {
  std::int32_t SkipLines = 0;
  bool FixLineEnds = false;
  bool AllowStrings = false;
  char Separator = 1;  // 1: found in the data
  bool ReadHeader = false;
  bool ReadUnits = false;
  std::vector<FixedColumnDef> Columns;
};

// Loads the file into a new Lookup table named after it (replacing a table
// of that name in place).  Result 0 (check ErrorState too), an input/output
// error number, 99 when no Lookup window could be made, or the error of the
// read.  KeepCompiled: the compiler itself asks ("$OPENLOOKUP").
std::int32_t OpenLookupFile(std::string FileName, const std::string& FormatFileName,
                            bool KeepCompiled);

// Writes the table shown in the window of TableKind; the extension chooses
// the form (".LKT", ".CSV", else tab-separated text).  Errors are shown and
// left in ErrorState.
void SaveLookupFile(std::string FileName, int TableKind, bool SetCaption, bool LookupFormat,
                    bool ColumnNames, bool Transpose, bool DoAppend, bool NoQuotes);

// The name the file's table takes; a Lookup table of that name gives its
// place to the new (current) table.
std::string NameLookupTableFromFile(const std::string& FileName, bool KeepCompiled);
// Fills settings from the format file; false with ErrorState set.
bool ReadLookupFormatFile(const std::string& FormatFileName, LookupReadSettings& settings);
// Reads fixed-column text (lines without their line ends) into a new Lookup
// table.
void ReadFixedColumnLookup(const std::vector<std::string>& lines,
                           const LookupReadSettings& settings);
// The text forms of SaveLookupFile.
void WriteTableText(std::ostream& out, TableForm& table, bool CommaForm, bool LookupFormat,
                    bool ColumnNames, bool Transpose, bool NoQuotes);

// The bytes of a plain file (found as named); false for a folder, pipe or
// device, or when it cannot be read.
bool ReadPlainFile(const std::string& name, std::string& bytes);

// The extension of a file name in upper case, cut to 4 characters (".LKT").
std::string FileExtension4(const std::string& name);

// A plain number with "." as the decimal point; else false and the 1-based
// position of its first character that does not belong to one.
bool PlainNumber(const std::string& item, Extended& value, std::size_t& badPosition);

// The lines of a text, split at CR LF, a lone CR, a lone LF or Ctrl-Z.
std::vector<std::string> SplitTextLines(const std::string& text);

}  // namespace zol
