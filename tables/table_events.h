// What happens to tables that the layers above them follow (the plot curves
// read from tables).  tables/ and every layer above call these; plot/
// registers the handler that answers them.  Without one they do nothing.
#pragma once

#include <utility>
#include <vector>

namespace zol {

class TableEvents {
 public:
  virtual ~TableEvents() = default;
  // The curves that follow tables are read again: after a table changed or
  // was solved, and before plots are printed.
  virtual void CheckHotWire() {}
  // Columns of the table at position tableID (from 1) among the tables of
  // the kind were exchanged, pair by pair in order.
  virtual void TableColumnsMoved(int /*kind*/, int /*tableID*/,
                                 const std::vector<std::pair<int, int>>& /*exchanges*/) {}
  // The table at that position (from 1) among the tables of the kind was
  // deleted; the later ones moved down by one.
  virtual void TableRemoved(int /*kind*/, int /*position*/) {}
};

// Registers handler (not owned; nullptr: the defaults again).
void SetTableEvents(TableEvents* handler);
TableEvents& TableEventHandler();

}  // namespace zol
