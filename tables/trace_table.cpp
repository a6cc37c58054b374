/*
 * Turns the traces recorded during a solve into a Lookup table. BuildTraceTableFromSolve pairs the
 * shared trace buffers with variable names, hands them to MakeTraceTable and then empties the
 * buffers, so a second call without new traces returns false. MakeTraceTable removes an existing
 * TRACE table before it sizes and fills the new one.
 */
#include "tables/trace_table.h"

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_services.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// The values a trace holds (element 0's whole part less 1).
std::int32_t RecordedValues(const std::vector<Extended>& trace) {
  if (trace.empty()) return 0;
  // A head of 4.0012 gives 4 - 1 = 3 values; a head of 0 gives 0 instead of a negative count.
  return std::max(static_cast<std::int32_t>(std::nearbyint(trace[0])) - 1, 0);
}

}  // namespace

void MakeTraceTable(const std::vector<std::string>& names,
                    const std::vector<std::vector<Extended>>& traces) {
  TableForm* window = TableWindows[LookupKind];
  std::int32_t n = 0;
  if (window && window->ExistingName("TRACE", n)) {
    window->DeleteSingleTable(n);
    DocumentSaved = false;
    if (window->Tabs.empty()) {
      window->FirstDataLink = nullptr;
      window->RowInfo.clear();
      DestroyTableWindow(LookupKind);
      // The window was just destroyed, so the refresh below must not reach it through this
      // pointer.
      window = nullptr;
    } else {
      window->ShowTable(1);
    }
  }
  if (window) window->MultipleTableRefresh();
  std::int32_t rows = 1;
  for (const std::vector<Extended>& trace : traces) rows = std::max(rows, RecordedValues(trace));
  TableNR[LookupKind] = rows;
  TableNC[LookupKind] = static_cast<std::int32_t>(traces.size()) + 1;
  TableForm& table = NewTable(LookupKind);
  table.TableName = "TRACE";
  TDataLink* link = table.FirstDataLink;
  if (!link) return;
  link->Title = "Iteration";
  for (std::int32_t i = 1; i <= rows; ++i) link->Data[i] = i;
  // The link steps on before each trace is copied, which leaves the first column to the iteration
  // numbers.
  for (std::size_t k = 0; k < traces.size() && (link = link->Next); ++k) {
    const std::vector<Extended>& trace = traces[k];
    const Extended head = trace.empty() ? 0 : trace[0];
    const Extended whole = std::floor(head);
    // Rounding absorbs the inexact fraction: 4.0012 gives block 12.
    const auto block = static_cast<std::int32_t>(std::nearbyint((head - whole) * 10000));
    link->Title = (k < names.size() ? names[k] : "") + "\rBlk " + std::to_string(block);
    const auto count = static_cast<std::size_t>(std::max<Extended>(whole - 1, 0));
    for (std::size_t r = 1; r <= count && r < trace.size() && r < link->Data.size(); ++r)
      link->Data[r] = trace[r];
  }
  table.MultipleTableRefresh();
  if (table.Screen) table.Screen->Repaint();
  DocumentSaved = false;
}

bool BuildTraceTableFromSolve() {
  if (TraceCount <= 0 || TraceBuffers.empty() || !MainBlock) return false;
  std::vector<std::string> names;
  // A number outside 1..NVars still adds an empty name, so names and traces stay in step.
  for (std::int32_t varNo : TraceVariables)
    names.push_back(varNo >= 1 && varNo <= MainBlock->NVars ? MainBlock->Variable[varNo]->Name
                                                            : std::string());
  MakeTraceTable(names, TraceBuffers);
  TraceBuffers.clear();
  TraceVariables.clear();
  TraceCount = 0;
  return true;
}

}  // namespace zol
