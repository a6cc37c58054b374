// The statement of a Function or Procedure whose left side is a Lookup
// call, "Lookup(table, row, column) := value": it writes a cell of a Lookup
// table and can add rows to the table.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// Writes the right side of the statement of routine n into the cell its
// Lookup call names.  The row and column must be single operands (error
// 167) whose values are set (378); the table a Lookup table of the Lookup
// table window (153).  A row beyond the table adds rows up to it, asking
// first while AskBeforeAddingLookupRows is set (No: error 58).  False with
// ErrorState set when the cell was not written.
bool AssignLookupCell(EquationRec& statement, std::int32_t routine);

}  // namespace zol
