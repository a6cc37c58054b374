// The Lookup table window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <string>

#include "core/table_columns.h"
#include "core/windows/window_slots.h"

namespace zol {

// The Lookup table window: one tab per lookup table, numbered from 1.
class LookupTableWindow : public WindowModel, public TableTabs {
 public:
  static constexpr WindowSlot Slot = LookupTableSlot;
  // The selected tab (-1 none) and selecting one again.
  virtual std::int32_t TabIndex() { return -1; }
  virtual void SelectTab(std::int32_t /*index*/) {}
  // The file table n was read from (empty when none) and its modification
  // date-time at that moment.
  virtual std::string TableFileName(std::int32_t /*n*/) { return {}; }
  virtual double TableFileTime(std::int32_t /*n*/) { return 0; }
  // Deletes table n; the window closes itself when none remains.
  virtual void DeleteLookupTable(std::int32_t /*n*/) {}
  // Reads a lookup file (with a format file for text files, empty: none)
  // into a new table and shows it; answers the name of the table shown.
  // Errors go to ErrorState.
  virtual std::string OpenLookupFile(const std::string& /*fileName*/,
                                     const std::string& /*formatFile*/) {
    return {};
  }
  // Gives the table just loaded another name, on its tab too.
  virtual void RenameOpenedLookupTable(const std::string& /*newName*/) {}
  // Prints table n (1-based) on the print job's page.
  virtual void Print(std::int32_t /*n*/) {}
};

}  // namespace zol
