// What every table window (Parametric, Lookup, Arrays, Integral) does with
// a range of the table it shows.
#pragma once

#include <cstdint>

namespace zol {

// The cells of a table range: rows and columns, both ends included.
struct TableRange {
  std::int32_t FirstRow = 1, LastRow = 1;
  std::int32_t FirstColumn = 1, LastColumn = 1;
};

class TableCopy {
 public:
  virtual ~TableCopy() = default;
  // Copies the range of the shown table to the clipboard as tab-separated
  // text (with the column headers when asked); false when the window cannot.
  virtual bool CopyRange(const TableRange& /*range*/, bool /*headers*/) { return false; }
};

}  // namespace zol
