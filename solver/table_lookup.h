// Reading the cells of a Lookup table or a lookup file from inside an
// equation: the table selection and the cell read that the lookup
// functions, the interpolations and the column statistics share, so that a
// table of the Lookup table window and a file loaded from disk behave alike.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "core/types.h"
#include "solver/evaluation_frame.h"

namespace zol {

struct LookupFileRec;

// The help topic of the errors about a Lookup table.
inline constexpr int LookupTableHelp = 8;

// Cell kinds of ReadTableCell.
inline constexpr int NumberCell = 1;
inline constexpr int StringCell = 2;
inline constexpr int FilledCell = 3;
// Row indices of ReadTableCell that ask for names.
inline constexpr std::int32_t ColumnNameRow = -2;
inline constexpr std::int32_t TableNameRow = -3;

// A cell that holds the unset marker (within 1E-5 of it).  Compared with
// the threshold rather than by a division: cells are read in the innermost
// loops of the table searches.
inline constexpr Extended EmptyCellThreshold = 0.99999L * UnsetValue;
inline bool IsEmptyCell(Extended value) { return value > EmptyCellThreshold; }

// The integer nearest to a table reference or string id, halves to even as
// std::nearbyint rounds them (which saves and restores the floating-point
// environment on every call); 0 beyond the 32-bit range.
inline std::int32_t RoundedIndex(Extended value) {
  if (!(std::fabs(value) < 2147483647.0L)) return 0;
  return static_cast<std::int32_t>(std::lrint(value));
}

// The integer part of a row, column or sub-code, as a cast truncates it but
// without switching the x87 rounding mode twice; INT32_MIN beyond the 32-bit
// range, as the cast gives there.
inline std::int32_t TruncatedIndex(Extended value) {
  if (!(std::fabs(value) < 2147483648.0L)) return INT32_MIN;
  return static_cast<std::int32_t>(std::lrint(std::trunc(value)));
}

// What SelectTable found, for the reads of the same call.
struct TableContext {
  EvaluationFrame* Frame = nullptr;
  LookupFileRec* File = nullptr;  // null for a Lookup table
  std::int32_t Rows = 0;
  std::int32_t Columns = 0;
  std::int32_t Ref = 0;
  // ReadLineCell: along a row (the column moves) for LOOKUPCOL.
  bool AlongRow = false;
  std::int32_t Column = 0;  // 0-based, the fixed index of ReadLineCell
  std::int32_t Row = 0;
};

// Selects the table of the reference value (a string variable's table when
// its absolute value is above 36001); false with ErrorState set when there
// is none.  A Lookup tab that is not shown becomes the shown one.
bool SelectTable(EvaluationFrame& frame, Extended refValue, TableContext& table);
// The cell at the 0-based column and row (or a name, for the name rows);
// text receives names and string cells.  Errors as the lookup functions
// report them, with -999.
Extended ReadTableCell(const TableContext& table, std::int32_t column, std::int32_t row, int kind,
                       std::string* text = nullptr);
// The number at a 1-based position along the table's current line.
Extended ReadLineCell(TableContext& table, std::int32_t position);
// The column titles that routines assign: LOOKUPCOLNAME$ in a statement
// of a Function or Procedure that begins with it designates the column, and
// the statement's value, negated, is the id of the title.
bool IsColumnTitleStatement(const EquationRec& statement);
void DesignateLookupColumn(const TableContext& table, std::int32_t column);
void AssignDesignatedColumnTitle(Extended value);

// The text of string variable n as a table name or column name: a variable
// of the current block, or in a user routine a local (n > 0) or a main-block
// variable (n < 0).
std::string StringVariableValue(const EvaluationFrame& frame, std::int32_t n);

// Adds message's text to the Warnings window, as the lookup functions, the
// interpolations and the column statistics warn of what they made of a table.
void AddTableWarning(int message);

}  // namespace zol
