// Loading lookup files into new Lookup tables: the ".LKT" file through the
// table block, the counted text form, delimited text (its fields read by
// LookupFieldReader) and fixed-column text described by a format file.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/io_errors.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_disposal.h"
#include "core/number_text.h"
#include "core/report_error.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "tables/lookup_fields.h"
#include "tables/lookup_text_form.h"
#include "tables/lookup_file_io.h"
#include "tables/table_block.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"

namespace zol {

namespace {

constexpr int LookupWindowNo = 6;
constexpr int NoLookupWindow = 99;
// The input/output error of a file that cannot be opened or read.
constexpr int FileNotOpened = 2;
// A table this large cannot come from a text file (every cell takes 16
// bytes in memory and more in the grid).
constexpr std::int64_t MaxTextCells = std::int64_t{1} << 24;
// Lookup files of later versions carry their description.
constexpr double LastVersionWithoutDescription = 4.717;

// Looks the record up by the ID of the table on show, and gives null when there is no window or no
// record with that ID.
MultipleTableRec* CurrentLookupRecord() {
  TableForm* table = TableWindows[LookupKind];
  if (!table) return nullptr;
  for (const auto& record : TableLists[LookupKind])
    if (record->ID == table->MultipleTableID) return record.get();
  return nullptr;
}

// Deleting the last Lookup table takes the window with it, so TableWindows must be read again
// after this call.
void DeleteCurrentLookupTable() {
  TableForm* table = TableWindows[LookupKind];
  if (!table) return;
  table->DeleteSingleTable(table->MultipleTableID);
  if (TableLists[LookupKind].empty()) DestroyTableWindow(LookupKind);
}

// A new Lookup table of rows x columns shown in the window; null when none
// could be made.
TableForm* NewLookupTable(std::int32_t rows, std::int32_t columns) {
  NewTableKind = LookupKind;
  // NewTable takes only the kind, so the size is set beforehand in the shared counts, negative
  // ones raised to 0.
  TableNR[LookupKind] = std::max(rows, 0);
  TableNC[LookupKind] = std::max(columns, 0);
  const std::size_t before = TableLists[LookupKind].size();
  TableForm& table = NewTable(LookupKind);
  // NewTable returns a reference even when it adds nothing; an unchanged list size is the sign of
  // failure.
  if (TableLists[LookupKind].size() == before) return nullptr;
  table.TableName = "Table " + std::to_string(table.MultipleTableID);
  table.MultipleTableRefresh();
  return &table;
}

// --- ".LKT"

// The version text of a header is written with the point whatever the
// decimal separator of the user's settings.
bool ParsedVersionNumber(const std::string& text, double& version) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, version);
  // The whole text has to be a finite number: 4.8b stops before the end, and from_chars itself
  // accepts inf and nan.
  return error == std::errc() && end == last && std::isfinite(version);
}

std::int32_t OpenLookupTableFile(const std::string& fileName) {
  if (!LocateFile(fileName)) {
    // Errors recorded in ErrorState go back with result 0, so the caller tests both.
    SetError(ErrFileNotFound, fileName);
    return 0;
  }
  std::string bytes;
  if (!ReadPlainFile(LocatedFileName(fileName), bytes)) {
    ReportIOError(FileNotOpened);
    return FileNotOpened;
  }
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const std::string header = in.GetShortString(VersionHeaderCapacity);
  const std::size_t tablesBefore = TableLists[LookupKind].size();
  ReadTableBlock(in, LookupWindowNo, nullptr, 1.0);
  if (ErrorState > 0) return 0;
  if (TableLists[LookupKind].size() == tablesBefore) {
    // An empty block makes no table.
    SetError(ErrLookupRead);
    return 0;
  }
  TableForm& table = *TableWindows[LookupKind];
  // The window bounds follow the table block, and the description follows them; each read advances
  // the reader, so the order is fixed by the file.
  SmallRect bounds;
  bounds.Left = in.GetInt16();
  bounds.Top = in.GetInt16();
  bounds.Right = in.GetInt16();
  bounds.Bottom = in.GetInt16();
  double version = 0;
  // The first character of the header is skipped before the version is parsed. A header that does
  // not parse counts as having no description, and so does version 4.717 itself.
  const bool described = header.size() > 1 && ParsedVersionNumber(header.substr(1), version) &&
                         version > LastVersionWithoutDescription && in.Remaining() > 0;
  MultipleTableRec* record = CurrentLookupRecord();
  if (described) {
    const std::int32_t length = in.GetInt32();
    if (length < 0 || length > LookupDescriptionCapacity) {
      SetError(ErrLookupRead);
    } else if (length > 0 && record) {
      record->ShowDescriptionHint = in.GetBool();
      record->PrintDescription = in.GetBool();
      record->Description = in.GetShortString(LookupDescriptionCapacity);
    }
  }
  // One check after the reads covers a file that ends too early; the table already made from it is
  // then deleted below.
  if (in.Failed() && ErrorState == 0) SetError(ErrLookupRead);
  if (ErrorState > 0) {
    DeleteCurrentLookupTable();
    return 0;
  }
  table.WindowWidth = bounds.Right - bounds.Left;
  table.WindowHeight = bounds.Bottom - bounds.Top;
  table.MultipleTableRefresh();
  return 0;
}

// --- text

bool TooLarge(const LookupTextLayout& layout) {
  // The product is taken in 64 bits because two 32-bit counts can overflow. The limit is 2^24 =
  // 16777216 cells, so 20000 rows by 1000 columns are refused.
  if (layout.columns <= MaxBlockColumns &&
      std::int64_t{layout.rows} * layout.columns <= MaxTextCells)
    return false;
  SetError(ErrOpenFileUnexpected);
  return true;
}

// A column line of the counted form: format letter, digits, name [units].
void ReadCountedColumnLine(std::string line, TDataLink& link) {
  TrimLeft(line);
  while (!line.empty() && static_cast<unsigned char>(line.front()) < ' ') line.erase(0, 1);
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
  const char letter = line.empty() ? 'A' : static_cast<char>(std::toupper(line[0]));
  const bool digit = line.size() > 1 && std::isdigit(static_cast<unsigned char>(line[1]));
  DecForm form{Auto, 3};
  switch (letter) {
    case 'F': form = {FixedDecimal, 3}; break;
    case 'E': form = {FloatDecimal, 3}; break;
    case 'G': form = {EngDecimal, 3}; break;
    case 'T': form = {TimeForm, 1}; break;
    case 'S': form = {StrVar, 0}; break;
    default: break;
  }
  // Only one digit is read: F4 Temp [C] gives FixedDecimal with 4 digits and, further down, the
  // title Temp and [C] parted by a carriage return.
  if (digit) form.Digits = static_cast<SmallInt>(line[1] - '0');
  link.LForm = form;
  link.isStrVar = letter == 'S';
  const std::size_t blank = line.find(' ');
  std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  const std::size_t units = rest.find(" [");
  if (units != std::string::npos) {
    link.Title = TrimBlanks(rest.substr(0, units)) + "\r" + rest.substr(units + 1);
  } else {
    link.Title = rest;
  }
  link.Equation.clear();
}

// Splits a names or units line at the separator; a blank separator takes a
// run of blanks as one.
std::vector<std::string> SplitAtSeparator(const std::string& line, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  // The pass at i == line.size() closes the last piece. Empty pieces between separators keep their
  // place, so a,,b still puts b on the third column.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == separator) {
      TrimLeft(piece);
      pieces.push_back(piece);
      piece.clear();
      if (separator == ' ')
        while (i + 1 < line.size() && line[i + 1] == ' ') ++i;
    } else {
      piece += line[i];
    }
  }
  while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// Pieces go to columns in order, and whatever is left on either side is ignored. Names replace the
// title and units are appended after a carriage return, so names have to come first.
void ApplyNamesAndUnits(TableForm& table, const LookupTextLayout& layout, char separator) {
  if (layout.hasHeader) {
    TDataLink* link = table.FirstDataLink;
    for (std::string piece : SplitAtSeparator(layout.header, separator)) {
      if (!link) break;
      StripQuoteMarks(piece);
      link->Title = piece;
      link = link->Next;
    }
  }
  if (layout.hasUnits) {
    TDataLink* link = table.FirstDataLink;
    for (const std::string& piece : SplitAtSeparator(layout.units, separator)) {
      if (!link) break;
      link->Title += "\r" + piece;
      link = link->Next;
    }
  }
}

// Shows the error of a file refused before any table was made.
std::int32_t ShownError() {
  // Copied first, so the result does not depend on what ReportError leaves in ErrorState.
  const std::int32_t error = ErrorState;
  ReportError(error, 0, 0, 0);
  return error;
}

// Reads delimited or counted text into a new table; 749 deletes it again.
std::int32_t ReadTextTable(const std::vector<std::string>& lines, LookupTextLayout layout,
                           const std::vector<std::string>& columnLines,
                           LookupReadSettings& settings, const std::string& fileName) {
  // Kept outside the loop so that a repeated reading does not open the dialog again.
  bool dialogShown = false;
  for (;;) {
    TableForm* table = NewLookupTable(layout.rows, layout.columns);
    if (!table) return ErrorState > 0 ? ErrorState : NoLookupWindow;
    TDataLink* link = table->FirstDataLink;
    // Column formats are set before the fields are read, because isStrVar decides whether
    // StoreField takes a field as text.
    for (const std::string& line : columnLines) {
      if (!link) break;
      ReadCountedColumnLine(line, *link);
      link = link->Next;
    }
    LookupFieldReader reader(*table, lines, layout, settings, fileName, dialogShown);
    const LookupFieldReader::Outcome outcome = reader.Read();
    dialogShown = dialogShown || reader.DialogShown();
    if (outcome == LookupFieldReader::Outcome::ReadAgain) {
      // The new settings may change the row and column counts, so the table is dropped and the
      // next pass makes one from the new layout.
      DeleteCurrentLookupTable();
      settings = reader.Settings();
      layout = DelimitedLayout(lines, settings);
      if (TooLarge(layout)) return ErrorState;
      continue;
    }
    if (ErrorState > 0) {
      const std::int32_t error = ErrorState;
      ReportError(error, 0, 0, 0);
      // Other errors, such as a refused string question, leave the partly filled table in place.
      if (error == ErrLookupReadAborted || error == ErrLookupRead) DeleteCurrentLookupTable();
      return error;
    }
    // SplitAtSeparator knows no code 2; it is passed as a blank, which also makes it merge runs of
    // blanks.
    ApplyNamesAndUnits(*table, layout, layout.separator == 2 ? ' ' : layout.separator);
    table->MultipleTableRefresh();
    return 0;
  }
}

std::int32_t OpenLookupTextFile(const std::string& fileName, const std::string& formatFileName) {
  std::string bytes;
  if (!LocateFile(fileName) || !ReadPlainFile(LocatedFileName(fileName), bytes)) {
    ReportIOError(FileNotOpened);
    return FileNotOpened;
  }
  const std::string shownName = LookupFileShownName(fileName);
  if (!CheckLookupText(bytes, shownName)) return ShownError();
  const std::vector<std::string> lines = SplitTextLines(bytes);
  // Counted text describes its own columns, so the format file is not looked at for it.
  if (IsCountedLookupText(fileName, lines)) {
    LookupTextLayout layout;
    std::vector<std::string> columnLines;
    if (!CountedLayout(lines, bytes.size(), shownName, layout, columnLines)) return ShownError();
    if (TooLarge(layout)) return ErrorState;
    LookupReadSettings settings;
    return ReadTextTable(lines, layout, columnLines, settings, fileName);
  }

  LookupReadSettings settings;
  // A failed format file has left its error in ErrorState, which the caller tests besides the 0.
  if (!formatFileName.empty() && !ReadLookupFormatFile(formatFileName, settings)) return 0;
  if (!settings.Columns.empty()) {
    LookupTextLayout fixed;
    fixed.rows = static_cast<std::int32_t>(std::min<std::size_t>(lines.size(), INT32_MAX));
    fixed.columns =
        static_cast<std::int32_t>(std::min<std::size_t>(settings.Columns.size(), INT32_MAX));
    if (TooLarge(fixed)) return ErrorState;
    ReadFixedColumnLookup(lines, settings);
    return 0;
  }
  const LookupTextLayout layout = DelimitedLayout(lines, settings);
  if (TooLarge(layout)) return ErrorState;
  return ReadTextTable(lines, layout, {}, settings, fileName);
}

}  // namespace

// Only a plain file: a pipe or device could block the read or never end.
bool ReadPlainFile(const std::string& name, std::string& bytes) {
  const std::filesystem::path path = ResolveFilePath(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  // An empty file is a success: inserting nothing sets the fail bit of content, not the bad bit of
  // in, and bytes ends up empty.
  return !in.bad();
}

std::string FileExtension4(const std::string& name) {
  // The cut makes .lktx match .LKT too; a name without an extension gives an empty string.
  return UpperCase(std::filesystem::path(name).extension().string()).substr(0, 4);
}

std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  // Tells an unfinished last line from a finished one: a LF b gives two lines, and so does a LF b
  // LF, without an empty third.
  bool open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n' || c == '\x1A') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
      open = false;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

std::string NameLookupTableFromFile(const std::string& FileName, bool KeepCompiled) {
  std::string name = FilePart(FileName);
  // Only the last extension goes: a.b.txt becomes a.b, while .txt becomes empty and makes
  // OpenLookupFile drop the table.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  TableForm* table = TableWindows[LookupKind];
  if (!table || name.empty()) return name;
  const std::int32_t current = table->MultipleTableID;
  std::int32_t namesake = 0;
  for (std::size_t i = 0; i < table->Tabs.size(); ++i) {
    // Tab i belongs to table ID i + 1. The new table itself is passed over, and case does not
    // matter.
    if (static_cast<std::int32_t>(i) + 1 != current &&
        UpperCase(table->Tabs[i]) == UpperCase(name)) {
      namesake = static_cast<std::int32_t>(i) + 1;
      break;
    }
  }
  if (namesake == 0) return name;
  table->DeleteSingleTable(namesake);
  auto& list = TableLists[LookupKind];
  // Read again after the deletion, which can shift the new table: with the new one at 4 and the
  // namesake at 2, it would now be 3 and move to position 2.
  const std::int32_t from = table->MultipleTableID;
  auto record = std::move(list[from - 1]);
  list.erase(list.begin() + (from - 1));
  list.insert(list.begin() + (namesake - 1), std::move(record));
  const std::string caption = table->Tabs[from - 1];
  // The tab gets the same move as the record, since list and Tabs are both indexed by table ID -
  // 1; the IDs are renumbered once both agree.
  table->Tabs.erase(table->Tabs.begin() + (from - 1));
  table->Tabs.insert(table->Tabs.begin() + (namesake - 1), caption);
  table->MultipleTableID = namesake;
  table->TabIndex = namesake - 1;
  table->RenumberTableIDs();
  // Reached only when a namesake was replaced; a plain new table returns earlier, without this
  // call.
  if (!KeepCompiled) ClearCompiledModel(1);
  return name;
}

std::int32_t OpenLookupFile(std::string FileName, const std::string& FormatFileName,
                            bool KeepCompiled) {
  const std::string asPassed = FileName;
  if (FileName.size() >= 2 && FileName.front() == '\'' && FileName.back() == '\'')
    FileName = FileName.substr(1, FileName.size() - 2);
  // Dated before the read moves the current folder.
  const double fileDate = FoundFileDateTime(FileName);
  const std::size_t tablesBefore = TableLists[LookupKind].size();
  const std::int32_t result = FileExtension4(FileName) == ".LKT"
                                  ? OpenLookupTableFile(FileName)
                                  : OpenLookupTextFile(FileName, FormatFileName);
  // A failed load returns before NameLookupTableFromFile, so an older table of the same name is
  // not replaced by it.
  if (result != 0 || ErrorState > 0) return result;
  if (TableLists[LookupKind].size() == tablesBefore) return 0;
  const std::string name = NameLookupTableFromFile(FileName, KeepCompiled);
  TableForm& table = *TableWindows[LookupKind];
  if (name.empty()) {
    DeleteCurrentLookupTable();
    return 0;
  }
  table.TableName = name;
  table.MultipleTableRefresh();
  // The record is looked up after the move and renumbering; it keeps the name as passed, with any
  // quote marks around it.
  if (MultipleTableRec* record = CurrentLookupRecord()) {
    record->CopyLookupName = asPassed;
    record->DateTime = fileDate;
  }
  return 0;
}

}  // namespace zol
