// Table libraries: a ".TOC" file whose line 1 is the table's title, line 7
// the name of a lookup file and lines 8 to 10 three of its column numbers:
// a column of names and two of values, shown as a grid in the Function
// Information dialog.  A click on a name writes the call that looks it up.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/types.h"

namespace zol {

struct LookupFileRec;

struct TableLibrary {
  std::string caption;           // line 1
  std::string lookupFile;        // line 7
  std::array<int, 3> columns{};  // lines 8 to 10, from 1
};

// The table library of a ".TOC" file's lines; nothing when line 2 is not
// a table library's or a line it needs is missing or no number.
std::optional<TableLibrary> ReadTableLibrary(const std::vector<std::string>& lines);

struct TableLibraryGrid {
  // Row 0: the name of the first column, the unit of the second, the name
  // of the third; then one row per table row.
  std::vector<std::array<std::string, 3>> rows;
  // The lookup file's ".chm" beside it; empty when there is none.
  std::string helpFile;
};

// The grid of the library whose ".TOC" lies in folder; nothing when the
// lookup file is missing or cannot be read as a lookup table (its error is
// cleared).  In English units the insulation unit "[m^2-K/W]" and its
// values are shown in ft^2-F-hr/Btu.
std::optional<TableLibraryGrid> FillTableLibraryGrid(const TableLibrary& library,
                                                     const std::string& folder, UnitType units);

// The call of a grid row: with g the caption, its first character, "=", g,
// "('", the name and "')"; empty for no name or one beginning with "<".
std::string GridRowExample(const std::string& caption, const std::string& name);

// One cell of a lookup file's column column0 + 1: row -2 gives the column's
// name, -3 the table's, -4 the column's units (in text, result 0); other
// rows the value, when kind (2 text, 1 number) matches the column (else
// ErrorState 247, result 0).  Without the column ErrorState 68 and -999.
Extended ReadLookupCell(const LookupFileRec& file, int column0, int row, int kind,
                        std::string& text);

}  // namespace zol
