// The Parametric table window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table_columns.h"
#include "core/types.h"
#include "core/windows/window_slots.h"

namespace zol {

class ParametricTableWindow : public WindowModel, public TableTabs {
 public:
  static constexpr WindowSlot Slot = ParametricTableSlot;
  virtual std::string TableName() { return {}; }
  // The text of the cell of the current run for a variable, empty when the
  // variable is no column or the cell is empty.
  virtual std::string RunCell(std::int32_t /*varNo*/) { return {}; }
  // Adds or removes the sum row below the data (the FormatInfo.ShowSum
  // setting has changed).
  virtual void ShowSumRow(bool /*on*/) {}
  // The selected tab (-1 none) and selecting one again.
  virtual std::int32_t TabIndex() { return -1; }
  virtual void SelectTab(std::int32_t /*index*/) {}
  // The column of the first table that belongs to variable varNo; 0 when
  // none does.
  virtual std::int32_t VariableColumn(std::int32_t /*varNo*/) { return 0; }
  // The user entered the value of the cell in that column and row (run).
  virtual bool CellEntered(std::int32_t /*column*/, std::int32_t /*row*/) { return false; }
  // The value of that cell; UnsetValue when it is empty.
  virtual Extended CellValue(std::int32_t /*column*/, std::int32_t /*row*/) { return UnsetValue; }
  // Prints table n (1-based) on the print job's page.
  virtual void Print(std::int32_t /*n*/) {}
};

}  // namespace zol
