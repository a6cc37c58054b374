// The values and entered flags of a table's columns as a dialog found them,
// so that its Cancel can put them back after fills that Apply made.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

class TableForm;

struct ColumnSnapshot {
  std::int32_t Column = 0;
  std::int32_t Rows = 0;  // the table's rows when taken
  std::vector<Extended> Data;
  std::vector<std::uint8_t> TableConst;
};

// The column of the shown table as it stands.
ColumnSnapshot TakeColumnSnapshot(const TableForm& table, std::int32_t column);

// Puts the snapshot back into the shown table: its rows exactly, rows added
// since then empty and not entered; the sum row is computed again.
void RestoreColumnSnapshot(TableForm& table, const ColumnSnapshot& snapshot);

}  // namespace zol
