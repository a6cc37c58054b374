/*
 * Keeps a snapshot of every Integral column after each run and gives the window one tab per
 * snapshot. The snapshots sit in each column's IntegralDataList. The lists are emptied before the
 * first run, grow by one entry per run, and are counted once the runs are over.
 */
#include "tables/integral_run_tabs.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

TableForm* IntegralWindow() { return TableWindows[IntegralKind]; }

}  // namespace

void StartIntegralRunCopies() {
  TableForm* window = IntegralWindow();
  if (!window) return;
  for (TDataLink* link = window->FirstDataLink; link; link = link->Next)
    link->IntegralDataList.clear();
}

void KeepIntegralRunCopy() {
  TableForm* window = IntegralWindow();
  if (!window) return;
  // Rows 0 to TableNR, as a tab gives them back.
  const auto cells = static_cast<std::size_t>(std::max(TableNR[IntegralKind], 0)) + 1;
  for (TDataLink* link = window->FirstDataLink; link; link = link->Next) {
    // Rows beyond the column's Data stay UnsetValue: with TableNR 5 and 4 stored cells, the copy
    // has 6 cells, the last 2 unset.
    std::vector<Extended> copy(cells, UnsetValue);
    std::copy_n(link->Data.begin(), std::min(cells, link->Data.size()), copy.begin());
    link->IntegralDataList.push_back(std::move(copy));
  }
}

void ShowIntegralRunTabs(std::int32_t firstRun, std::int32_t lastRun, bool backwards) {
  TableForm* window = IntegralWindow();
  if (!window || !window->FirstDataLink) return;
  const auto runs = static_cast<std::int32_t>(window->FirstDataLink->IntegralDataList.size());
  window->FirstPRun = firstRun;
  window->Tabs.clear();
  for (std::int32_t t = 0; t < runs; ++t) {
    // Runs 3 to 5 solved backwards give Run 5, Run 4, Run 3, matching the order of the kept
    // copies.
    const std::int32_t run = backwards ? lastRun - t : firstRun + t;
    window->Tabs.push_back("Run " + std::to_string(run));
  }
  if (runs == 0) return;
  window->TabIndex = runs - 1;
  window->TabControl1Change();
}

}  // namespace zol
