/*
 * Copies one column's values and entered flags out of the shown table and later writes them back
 * in place. The snapshot must be taken before the changes, since restoring uses its row count to
 * tell old rows from added ones.
 */
#include "windows/tables/column_snapshot.h"

#include <algorithm>

#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

ColumnSnapshot TakeColumnSnapshot(const TableForm& table, std::int32_t column) {
  ColumnSnapshot snapshot;
  snapshot.Column = column;
  snapshot.Rows = TableNR[table.TN];
  if (const TDataLink* link = table.theDataLink(column)) {
    snapshot.Data = link->Data;
    snapshot.TableConst = link->TableConst;
  }
  return snapshot;
}

void RestoreColumnSnapshot(TableForm& table, const ColumnSnapshot& snapshot) {
  TDataLink* link = table.theDataLink(snapshot.Column);
  if (!link) return;
  const std::int32_t rows = TableNR[table.TN];
  const auto size =
      static_cast<std::int32_t>(std::min({link->Data.size(), link->TableConst.size()}));
  // Row numbers index the vectors directly, so entry 0 is left alone; size holds the loop within
  // both of the link's vectors.
  for (std::int32_t row = 1; row <= rows && row < size; ++row) {
    const bool kept = row <= snapshot.Rows &&
                      row < static_cast<std::int32_t>(snapshot.Data.size()) &&
                      row < static_cast<std::int32_t>(snapshot.TableConst.size());
    link->Data[row] = kept ? snapshot.Data[row] : UnsetValue;
    link->TableConst[row] = kept ? snapshot.TableConst[row] : 0;
  }
  if (table.TN == ParametricKind && table.NExtraRows > 0) table.FillSumAvg(snapshot.Column);
}

}  // namespace zol
