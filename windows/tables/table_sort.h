// The Sort dialog's model (TSortForm): sorts rows TopSpin..BotSpin of a
// table by one column, ascending or descending, moving that column alone or
// every column with it.
#pragma once

#include <cstdint>
#include <string>

#include "tables/table_store.h"

namespace zol {

class TableForm;

struct SortForm {
  // Set by the caller.
  std::string ColumnName;  // the caption
  int theTN = 0;
  TDataLink* CDataLink = nullptr;
  TDataLink* theFirstDataLink = nullptr;
  // The controls.
  bool Ascending = true;
  bool ThisColumn = false;  // false: "All Columns"
  std::int32_t TopSpin = 1;
  std::int32_t BotSpin = 1;
  // The row fields take 1 to the table's rows.
  std::int32_t MaxRow = 1;

  // The fields' first state: rows 1 to TableNR, ascending, all columns.
  void FormActivate();
  // Sorts (nothing for fewer than 2 rows).
  void OKClick();
};

// The dialog for the selection's left column, its caption "Sort " + title +
// " in " + table name; false when there is no such column.
bool SortDialogFor(TableForm& table, SortForm& form);

}  // namespace zol
