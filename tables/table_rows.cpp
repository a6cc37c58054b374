/*
 * Changes the row count of a shown table by giving each column new blocks and moving these into
 * the column list. Allocation for all columns comes before the first change, then the kept rows
 * are copied, and finally the row count, sums, grid and stored record are brought into line.
 */
#include "tables/table_rows.h"

#include <algorithm>
#include <vector>

#include "core/memory.h"
#include "core/settings.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

struct ColumnBlocks {
  std::vector<Extended> Data;
  std::vector<std::uint8_t> TableConst;
  std::vector<Extended> UncertData;
};

}  // namespace

bool ResizeTableRows(int kind, std::int32_t oldRows, std::int32_t newRows) {
  TableForm* form = kind >= 1 && kind <= IntegralKind ? TableWindows[kind] : nullptr;
  if (!form || newRows < 0) return false;
  const bool parametric = kind == ParametricKind;
  // Rows 1..n at their number, then the sum row and one spare.
  const auto count = static_cast<std::size_t>(newRows) + 2;
  // Index 0 is kept along with the rows. Going from 10 rows to 6 gives blocks of 8 entries, of
  // which 0 to 6 are copied; the old sum entry at 11 is left behind.
  const auto kept = static_cast<std::size_t>(std::max(0, std::min(oldRows, newRows))) + 1;

  // Every column's new blocks first, so that a failure changes nothing.
  std::vector<ColumnBlocks> blocks;
  for (TDataLink* link = form->FirstDataLink; link; link = link->Next) {
    ColumnBlocks& b = blocks.emplace_back();
    if (!AllocateWorkArray(b.Data, count) || !AllocateWorkArray(b.TableConst, count)) return false;
    // A column without uncertainties keeps an empty block, on which the fill and copy below do
    // nothing.
    if (!link->UncertData.empty() && !AllocateWorkArray(b.UncertData, count)) return false;
  }
  std::size_t i = 0;
  for (TDataLink* link = form->FirstDataLink; link; link = link->Next, ++i) {
    ColumnBlocks& b = blocks[i];
    std::fill(b.Data.begin(), b.Data.end(), UnsetValue);
    std::fill(b.TableConst.begin(), b.TableConst.end(), parametric ? 0 : 1);
    std::fill(b.UncertData.begin(), b.UncertData.end(), UnsetValue);
    // The copy is also bounded by both lengths, so a shorter old array leaves the filled defaults
    // in the remaining rows.
    const auto copy = [kept](const auto& from, auto& to) {
      std::copy_n(from.begin(), std::min({kept, from.size(), to.size()}), to.begin());
    };
    copy(link->Data, b.Data);
    copy(link->TableConst, b.TableConst);
    copy(link->UncertData, b.UncertData);
    // The old vectors are replaced, so pointers or references into a column's cells do not survive
    // this call.
    link->Data = std::move(b.Data);
    link->TableConst = std::move(b.TableConst);
    link->UncertData = std::move(b.UncertData);
    link->SizeData = static_cast<std::int32_t>(count) * 10;
    link->SizeTableConst = static_cast<std::int32_t>(count);
  }
  TableNR[kind] = newRows;
  if (parametric && FormatInfo.ShowSum)
    for (TDataLink* link = form->FirstDataLink; link; link = link->Next)
      form->FillSumAvg(link->Column);
  // One header row and the extra rows come on top of the data rows.
  form->Grid.RowCount = newRows + 1 + form->NExtraRows;
  form->ManageRowInfo();
  form->MultipleTableRefresh();
  return true;
}

}  // namespace zol
