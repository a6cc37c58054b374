// How a table window reaches its printout: the table windows' Print goes to
// the printer that the program registers (the printout's layout lives with
// the windows); without one nothing is printed.
#pragma once

#include <cstdint>

#include "core/handler_slot.h"

namespace zol {

class TableForm;

class TablePrinter {
 public:
  virtual ~TablePrinter() = default;
  // Prints table tableID of the window (0: the table shown) on the print
  // job's page.
  virtual void Print(TableForm& /*table*/, std::int32_t /*tableID*/) {}
};

HandlerSlot<TablePrinter>& TablePrinters();

}  // namespace zol
