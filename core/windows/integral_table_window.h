// The Integral table as the integral stepping and INTEGRALVALUE see it: the
// values of chosen variables along one integration variable, one column a
// variable, the integration variable first.  Rows are numbered from 1.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "core/windows/window_slots.h"

namespace zol {

struct IntegralTableColumn {
  std::int32_t VarNo = 0;      // the main-program variable the column shows
  std::vector<Extended> Data;  // entry r holds row r; UnsetValue when empty
  std::vector<bool> Entered;   // the user entered the value (never the stepping)
  Extended LastValue = 0;      // the value written last
};

struct IntegralTableData {
  std::int32_t Record = 0;  // the integral record (1..15) the table belongs to
  std::int32_t RowCount = 0;
  std::vector<IntegralTableColumn> Columns;
};

class IntegralTableWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = IntegralTableSlot;
  // The window's table; nullptr when it has none.
  virtual IntegralTableData* Table() { return nullptr; }
  // The grid shows the table's RowCount again (after growth or the final cut).
  virtual void RowCountChanged() {}
  // Sizes the per-row information to the grid's row count.
  virtual void ManageRowInfo() {}
  // The column (from 1) that shows variable varNo of the main program; 0
  // when none does.
  virtual std::int32_t VariableColumn(std::int32_t varNo) {
    const IntegralTableData* table = Table();
    if (!table) return 0;
    for (std::size_t c = 0; c < table->Columns.size(); ++c)
      if (table->Columns[c].VarNo == varNo) return static_cast<std::int32_t>(c + 1);
    return 0;
  }
  // Prints the table on the print job's page.
  virtual void Print() {}
};

// The open Integral table's data; nullptr when there is none.
inline IntegralTableData* OpenIntegralTable() {
  return WindowOpen<IntegralTableWindow>() ? WindowOf<IntegralTableWindow>().Table() : nullptr;
}

}  // namespace zol
