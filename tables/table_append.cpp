/*
 * Grows the shown table in its live state: the linked list of columns, the counts TableNR and
 * TableNC of its kind, and the grid. Both functions get their memory before they change a count,
 * so a false return leaves the table's size alone. MultipleTableRefresh comes after the changes
 * because it copies counts, grid and first column into the table's record.
 */
#include "tables/table_append.h"

#include <new>

#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "tables/table_form.h"

namespace zol {

namespace {

// Cells hold the rows at their number, the sum row and one spare.
std::size_t CellsFor(std::int32_t rows) { return static_cast<std::size_t>(rows) + 2; }

}  // namespace

bool AppendTableColumn(TableForm& table, const std::string& title) {
  const int kind = table.TN;
  TDataLink* link = NewDataLink(TableNR[kind] + 1, table.WindowNo());
  if (!link) return false;
  // Walking the Next pointers themselves, not the links, lets a table without columns take its
  // first one through the same code.
  TDataLink** end = &table.FirstDataLink;
  while (*end) end = &(*end)->Next;
  *end = link;
  TableNC[kind] += 1;
  link->Column = TableNC[kind];
  link->Title = title;
  if (kind == LookupKind) {
    link->LForm = DefaultLookupColumnForm;
    link->VarNo = link->Column;
  }
  table.Grid.SetColCount(TableNC[kind] + 1);
  table.MultipleTableRefresh();
  DocumentSaved = false;
  return true;
}

bool AppendTableRows(TableForm& table, std::int32_t count) {
  const int kind = table.TN;
  // Appending 5 rows to 10 gives 17 cells, index 0 to 16: the rows are 1 to 15 and the sum row is
  // 16.
  const std::size_t cells = CellsFor(TableNR[kind] + count);
  if (!AllocationAllowed()) {
    ReportOutOfMemory();
    return false;
  }
  // Room first, so that a failure leaves every column as it was.
  try {
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
      link->Data.reserve(cells);
      link->TableConst.reserve(cells);
    }
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory();
    return false;
  }
  const std::uint8_t entered = kind == IntegralKind ? 0 : 1;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    link->Data.resize(cells, UnsetValue);
    link->TableConst.resize(cells, entered);
    link->SizeData = static_cast<std::int32_t>(cells) * 10;
    link->SizeTableConst = static_cast<std::int32_t>(cells);
  }
  TableNR[kind] += count;
  table.Grid.RowCount += count;
  table.ManageRowInfo();
  table.MultipleTableRefresh();
  DocumentSaved = false;
  return true;
}

}  // namespace zol
