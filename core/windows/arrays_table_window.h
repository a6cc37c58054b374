// The Arrays table window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "core/windows/window_slots.h"

namespace zol {

// The Arrays table: one tab per block or routine whose arrays it shows.
class ArraysTableWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = ArraysTableSlot;
  // The 1-based position of the tab of the block or routine of that name; 0
  // when it has none.
  virtual std::int32_t ArrayTablePosition(const std::string& /*name*/) { return 0; }
  virtual void DeleteArraysTable(std::int32_t /*position*/) {}
  // Switches to the tab at that 1-based position and brings the window to
  // the front.
  virtual void ShowTab(std::int32_t /*position*/) {}
  // The display format and units that column `column` of the main
  // program's tab shows; false when that tab or column does not exist.
  virtual bool MainColumnFormat(std::int32_t /*column*/, DecForm& /*form*/,
                                std::string& /*units*/) {
    return false;
  }
  // Prints table n (1-based) on the print job's page.
  virtual void Print(std::int32_t /*n*/) {}
};

}  // namespace zol
