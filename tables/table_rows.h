// Changing the number of rows of the table a window shows.
#pragma once

#include <cstdint>

namespace zol {

// Grows or shrinks every column of the shown table of the kind from oldRows
// to newRows: rows up to the smaller count keep their values, new rows are
// empty (entered for every kind but Parametric).  A Parametric table with
// its sum row shown gets its sums refilled.  False, with the out-of-memory
// message shown and the table unchanged, when the columns could not be had.
bool ResizeTableRows(int kind, std::int32_t oldRows, std::int32_t newRows);

}  // namespace zol
