// The table and column arguments of table-function calls as unit checking
// reads them off the unit stack, and the units of a table's columns.  The
// tables themselves are read through core/table_columns.h.
#pragma once

#include <cstdint>
#include <string>

#include "core/table_columns.h"
#include "core/types.h"
#include "units/unit_stack.h"

namespace zol {

enum class TableSource { Parametric, LookupTab, LookupFile };

struct ResolvedTable {
  TableSource Source = TableSource::LookupTab;
  TableFacts Facts;
};

// Reads and removes the table designator on top of the stack: -1001 the
// Parametric table, 0 the Lookup table shown, -k Lookup tab k, k (or -k
// without such a tab) lookup file k, beyond 36001 either way a variable that
// holds the table's name.  False when the check ends: 304 or 66 (help topic
// 8) for a missing table, the resolver's error for an unknown name, nothing
// for a variable that holds no string.
bool ResolveTableOperand(UnitCheckRun& run, ResolvedTable& table);

// The column that string `id` names: "#" and a number gives that number
// (326 when it is none), a name the number of the column of that name (356
// when there is none).  UnsetValue on an error.
Extended ColumnNumberFromString(std::int32_t id, const ResolvedTable& table);

// The units of column `column`, enclosing brackets removed: the Parametric
// column's variable's units, a lookup file's stored units, or a Lookup tab's
// title after its carriage return.  Empty for a column the table lacks.
std::string TableColumnUnits(std::int32_t column, const ResolvedTable& table);

// The same for one column of a table of that source.
std::string ColumnUnits(const TableColumnFacts& column, TableSource source);

// The column argument of a table statistic or of TABLEVALUE.
struct ColumnDesignator {
  enum Kind { Number, Name, NoString, NotAString } Read = Number;
  std::int32_t Column = 0;  // Number
  std::string UpperName;    // Name
};

// Reads a column designator: a column number up to 32765, 32766 plus the
// id of a string constant, 65532 plus the number of a string variable (in a
// routine, of its local).  NoString: the id names no string, or the number
// no variable; NotAString: the variable holds no string.
ColumnDesignator ReadColumnDesignator(const UnitCheckRun& run, Extended value);

// Makes `result` the call's result: units, text, Value 1, not constant.
// False, with the unit parser's message naming the column and help topic
// 182 when asked, when the units cannot be read.
bool SetColumnResult(UnitStackEntry& result, const std::string& units, const std::string& text,
                     std::int32_t column, bool columnHelp);

}  // namespace zol
