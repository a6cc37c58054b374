// What tables/ tells the layers above it about changes to a table that
// their own records refer to (plot curves follow table columns).  plot/
// registers its handler; without one nothing follows.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/handler_slot.h"

namespace zol {

class TableEvents {
 public:
  virtual ~TableEvents() = default;
  // Columns of table tableID of the kind were renumbered: each pair is a
  // column's old number and its new one.  A record that names a column by
  // an old number takes its new number, every pair applied once.
  virtual void TableColumnsMoved(int /*kind*/, std::int32_t /*tableID*/,
                                 const std::vector<std::pair<std::int32_t, std::int32_t>>&
                                 /*exchanges*/) {}
};

HandlerSlot<TableEvents>& TableEventHandlers();

}  // namespace zol
