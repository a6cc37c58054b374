// What happens to tables that the layers above them follow (the plot curves
// read from tables).  tables/ and every layer above call these; plot/
// registers the handler that answers them.  Without one they do nothing.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/handler_slot.h"

namespace zol {

class TableEvents {
 public:
  virtual ~TableEvents() = default;
  // The curves that follow tables are read again: after a table changed or
  // was solved, and before plots are printed.
  virtual void CheckHotWire() {}
  // Columns of the table at position tableID (from 1) among the tables of
  // the kind were renumbered: each pair is a column's old number and its new
  // one.  A record that names a column by an old number takes its new
  // number, every pair applied once.
  virtual void TableColumnsMoved(int /*kind*/, std::int32_t /*tableID*/,
                                 const std::vector<std::pair<std::int32_t, std::int32_t>>&
                                 /*moves*/) {}
  // The table at that position (from 1) among the tables of the kind was
  // deleted; the later ones moved down by one.
  virtual void TableRemoved(int /*kind*/, int /*position*/) {}
  // The table at position from (from 1) among the tables of the kind now
  // stands at position to; the tables between moved one place toward from.
  virtual void TableMoved(int /*kind*/, int /*from*/, int /*to*/) {}
};

HandlerSlot<TableEvents>& TableEventHandlers();

}  // namespace zol
