// "$COPYTOLOOKUP": after a solve, after each run of a table run and after
// each call of a Subprogram, the values of variables and array elements go
// down a column of a Lookup table from a start row.  An entry of
// CopyToLookupList is its owner (a BlockList position, or a negated user
// routine whose local variables are read), the character with code 1, and
// the text: options /R (rows are added as needed), /C (the column is added
// when missing), /T (the table is made when missing; /R and /C with it), the
// table name, the column name, the start row and the variables.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

class TableForm;

// Carries out every entry in order; the first error (66, 354, 94, 321, 652,
// 564, 648, 3, 265, 266) ends the call with ErrorState set, the values
// written before it staying in the table.  run is not used.
void CopyToLookupDirective(std::int32_t run = 0);

// The column (1-based) of the shown Lookup table whose title's name part
// (before its carriage return) is name, ignoring case; 0 when none.
std::int32_t FindLookupColumnByTitle(const TableForm& table, const std::string& name);

}  // namespace zol
