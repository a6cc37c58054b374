/*
 * Sorts a range of rows of a table by one column. SortDialogFor binds the form to the selected
 * column and resets its options; OKClick then sorts that column's values and records where each
 * came from. Unless only this column is wanted, the same reordering is applied to the other
 * columns, so that rows stay together.
 */
#include "windows/tables/table_sort.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <numeric>
#include <vector>

#include "core/heap_sort_with_index.h"
#include "core/string_pool.h"
#include "platform/codepage.h"
#include "tables/table_form.h"

namespace zol {

namespace {

// The text a string cell sorts by: "??" for an id outside the pool.
std::string SortText(Extended id) {
  if (id < 1 || id > StringValuesCount()) return "??";
  return Cp1252ToUtf8(GetPoolString(static_cast<std::int32_t>(id)));
}

// Indexes 0..n-1 in ascending order of the texts by the user's collation,
// case-sensitively, by heap sort.
std::vector<std::int32_t> SortTextOrder(const std::vector<std::string>& texts) {
  // Heap sort is not stable, so equal texts may change their relative order. The collation is that
  // of the current C locale.
  std::vector<std::int32_t> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  const auto less = [&](std::int32_t a, std::int32_t b) {
    return std::strcoll(texts[a].c_str(), texts[b].c_str()) < 0;
  };
  std::make_heap(order.begin(), order.end(), less);
  std::sort_heap(order.begin(), order.end(), less);
  return order;
}

}  // namespace

// Needs theTN set beforehand, as the range defaults to all rows of that table.
void SortForm::FormActivate() {
  TopSpin = 1;
  MaxRow = theTN >= 1 && theTN <= IntegralKind ? std::max(TableNR[theTN], 1) : 1;
  BotSpin = MaxRow;
  Ascending = true;
  ThisColumn = false;
}

void SortForm::OKClick() {
  if (!CDataLink || theTN < 1 || theTN > IntegralKind) return;
  const std::int32_t nr = TableNR[theTN];
  const std::int32_t top = std::clamp(TopSpin, 1, std::max(nr, 1));
  const std::int32_t bottom = std::clamp(BotSpin, 1, std::max(nr, 1));
  const std::int32_t n = bottom - top + 1;
  // A range of one row, or with its ends reversed, leaves the table untouched.
  if (n < 2 || bottom >= static_cast<std::int32_t>(CDataLink->Data.size())) return;
  const bool parametric = theTN == ParametricKind;
  std::vector<Extended> values(CDataLink->Data.begin() + top, CDataLink->Data.begin() + bottom + 1);
  std::vector<std::uint8_t> flags(CDataLink->TableConst.begin() + top,
                                  CDataLink->TableConst.begin() + bottom + 1);
  // tags[i]: the position (1-based) in the range of the value now at i.
  std::vector<std::int32_t> tags(n);
  // After sorting 30, 10, 20 the tags read 2, 3, 1: the first value now comes from the second row.
  std::iota(tags.begin(), tags.end(), 1);
  const bool stringColumn = CDataLink->isStrVar || CDataLink->LForm.Style == StrVar;
  if (stringColumn) {
    std::vector<std::string> texts;
    for (Extended v : values) texts.push_back(SortText(v));
    const std::vector<std::int32_t> order = SortTextOrder(texts);
    std::vector<Extended> sorted;
    for (std::int32_t i = 0; i < n; ++i) {
      sorted.push_back(values[order[i]]);
      tags[i] = order[i] + 1;
    }
    values = std::move(sorted);
  } else {
    HeapSortWithIndex(values, tags);
  }
  // Values and tags are reversed together, or the other columns would follow the wrong rows.
  if (!Ascending) {
    std::reverse(values.begin(), values.end());
    std::reverse(tags.begin(), tags.end());
  }
  for (std::int32_t i = 0; i < n; ++i) {
    CDataLink->Data[top + i] = values[i];
    if (parametric) CDataLink->TableConst[top + i] = flags[tags[i] - 1];
  }
  if (ThisColumn) return;
  // Bounded by the column count as well as the list's end; columns too short for the range are
  // left as they are.
  std::int32_t count = 0;
  for (TDataLink* link = theFirstDataLink; link && count < TableNC[theTN];
       link = link->Next, ++count) {
    if (link == CDataLink || bottom >= static_cast<std::int32_t>(link->Data.size())) continue;
    // Copies are needed because writing in place would overwrite rows still to be read.
    const std::vector<Extended> rows(link->Data.begin() + top, link->Data.begin() + bottom + 1);
    const std::vector<std::uint8_t> rowFlags(link->TableConst.begin() + top,
                                             link->TableConst.begin() + bottom + 1);
    for (std::int32_t i = 0; i < n; ++i) {
      link->Data[top + i] = rows[tags[i] - 1];
      link->TableConst[top + i] = rowFlags[tags[i] - 1];
    }
  }
}

bool SortDialogFor(TableForm& table, SortForm& form) {
  TDataLink* link = table.theDataLink(std::max(table.Grid.Selection.Left, 1));
  if (!link) return false;
  form.ColumnName = "Sort " + DataLinkColumnName(link) + " in " + table.TableName;
  form.theTN = table.TN;
  form.CDataLink = link;
  form.theFirstDataLink = table.FirstDataLink;
  // Comes last, because it reads theTN to find the row count.
  form.FormActivate();
  return true;
}

}  // namespace zol
