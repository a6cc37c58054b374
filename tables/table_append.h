// Growing the shown table of a table window at its end: one more column
// after the last, or more rows after the last.  The window's live state and
// the table's record both follow.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

class TableForm;

// Appends an empty column titled title; false (the out-of-memory error set)
// when no column could be made.
bool AppendTableColumn(TableForm& table, const std::string& title);

// Appends count empty rows; false (the out-of-memory error set) when they
// could not be made, the table keeping its rows.
bool AppendTableRows(TableForm& table, std::int32_t count);

}  // namespace zol
