/*
 * Reads the description of a table library and builds its three-column text grid from the lookup
 * file it names. ReadTableLibrary checks the lines, FillTableLibraryGrid loads the file and takes
 * each cell through ReadLookupCell, and GridRowExample writes a call from a finished row. Cell
 * failures are reported through the global ErrorState, so the grid code tests and clears it after
 * every data cell. A bad cell therefore stays blank and does not spoil the rest of the grid.
 */
#include "windows/dialogs/function_info/table_libraries.h"

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "tables/lookup_files.h"
#include "windows/dialogs/function_info/picture_libraries.h"

namespace zol {

namespace {

constexpr const char* InsulationSI = "[m^2-K/W]";
constexpr const char* InsulationEnglish = "[ft^2-F-hr/Btu]";
// m^2-K/W in ft^2-F-hr/Btu.
constexpr Extended InsulationFactor = 5.678L;
constexpr int TypeMismatchHelp = 190;

std::string Bracketed(const std::string& units) { return units.empty() ? "" : "[" + units + "]"; }

// Matches the column's own number, not its place in Columns. The pointer belongs to file; null
// means no such column.
const LookupFileColumnRec* Column(const LookupFileRec& file, int number) {
  for (const LookupFileColumnRec& column : file.Columns) {
    if (column.Column == number) return &column;
  }
  return nullptr;
}

// The unset marker is tested on the stored number, before any conversion. An insulation value of 2
// is scaled to 11.356.
std::string ValueCell(Extended value, bool insulation) {
  if (value >= UnsetValue) return {};
  if (insulation) value *= InsulationFactor;
  return ValueToText(DecForm{Auto, static_cast<SmallInt>(AutoDigits)}, value);
}

}  // namespace

std::optional<TableLibrary> ReadTableLibrary(const std::vector<std::string>& lines) {
  if (lines.size() < 10 || TocLibraryKind(lines[1]) != 2) return std::nullopt;
  TableLibrary library;
  library.caption = lines[0];
  library.lookupFile = TrimBlanks(lines[6]);
  for (int c = 0; c < 3; ++c) {
    std::int32_t number = 0;
    // Only the number format is checked. A column the lookup file lacks shows up later, in
    // ReadLookupCell.
    if (!TextToInt(TrimBlanks(lines[7 + static_cast<std::size_t>(c)]), number)) return std::nullopt;
    library.columns[static_cast<std::size_t>(c)] = number;
  }
  return library;
}

Extended ReadLookupCell(const LookupFileRec& file, int column0, int row, int kind,
                        std::string& text) {
  const LookupFileColumnRec* column = Column(file, column0 + 1);
  if (!column) {
    SetErrorIfNone(ErrLookupRowColumnMissing);
    return -999;
  }
  // The heading rows are answered before the kind test, so kind does not matter for them.
  switch (row) {
    case -2: text = column->Name; return 0;
    case -3: text = FilePart(file.FileName); return 0;
    case -4: text = column->Units; return 0;
    default: break;
  }
  if ((kind == 2) != column->IsString) {
    if (SetErrorIfNone(ErrFormatMismatch)) ErrorHelpContext = TypeMismatchHelp;
    return 0;
  }
  // A row outside the column's data is no error; it gives the unset value, which ValueCell shows
  // as blank.
  if (row < 0 || static_cast<std::size_t>(row) >= column->Data.size()) return UnsetValue;
  return column->Data[static_cast<std::size_t>(row)];
}

std::optional<TableLibraryGrid> FillTableLibraryGrid(const TableLibrary& library,
                                                     const std::string& folder, UnitType units) {
  const std::string path = folder + "/" + library.lookupFile;
  if (library.lookupFile.empty() || !FileExistsAnyCase(path)) return std::nullopt;
  LookupFileRec* file = nullptr;
  FindLookupTable(PathText(ResolveFilePath(path)), &file);
  if (ErrorState > 0 || !file) {
    ErrorState = 0;
    return std::nullopt;
  }
  const auto [c1, c2, c3] = library.columns;
  std::string name1, units2, name3;
  ReadLookupCell(*file, c1 - 1, -2, 0, name1);
  ReadLookupCell(*file, c2 - 1, -4, 0, units2);
  ReadLookupCell(*file, c3 - 1, -2, 0, name3);
  // A missing column leaves its heading empty; the error must go, or the first data cell would be
  // taken as failed.
  ErrorState = 0;
  units2 = Bracketed(units2);
  // The heading is compared as exact text with its brackets added. Only the second column is ever
  // converted.
  const bool insulation = units == Eng && units2 == InsulationSI;
  TableLibraryGrid grid;
  grid.rows.push_back({name1, insulation ? InsulationEnglish : units2, name3});
  std::string unused;
  for (std::int32_t r = 0; r < file->NR; ++r) {
    std::array<std::string, 3> row;
    const Extended id = ReadLookupCell(*file, c1 - 1, r, 2, unused);
    // A text cell holds a number into the string pool; numbers up to 1 leave the name blank.
    if (ErrorState == 0 && id > 1) row[0] = GetPoolString(static_cast<std::int32_t>(id));
    ErrorState = 0;
    const Extended v2 = ReadLookupCell(*file, c2 - 1, r, 1, unused);
    if (ErrorState == 0) row[1] = ValueCell(v2, insulation);
    ErrorState = 0;
    const Extended v3 = ReadLookupCell(*file, c3 - 1, r, 1, unused);
    if (ErrorState == 0) row[2] = ValueCell(v3, false);
    ErrorState = 0;
    // Added even when blank, so table row r, counted from 0, is always grid row r + 1.
    grid.rows.push_back(row);
  }
  const std::string stem = library.lookupFile.substr(0, library.lookupFile.rfind('.'));
  const std::string help = folder + "/" + stem + ".chm";
  if (FileExistsAnyCase(help)) grid.helpFile = PathText(ResolveFilePath(help));
  return grid;
}

// Caption "R_value" and name " Brick" give "R=R_value('Brick')".
std::string GridRowExample(const std::string& caption, const std::string& name) {
  std::string trimmed = name;
  TrimLeft(trimmed);
  if (trimmed.empty() || trimmed.starts_with("<") || caption.empty()) return {};
  return caption.substr(0, 1) + "=" + caption + "('" + trimmed + "')";
}

}  // namespace zol
