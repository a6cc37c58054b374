// The table clipboard and undo on the store, without a window: pasting
// 1,000 and 10,000 lines of 10 numeric cells into a 10-row Lookup table
// (rows added after one Yes) against splitting the same text and reading
// each cell with TextToReal; copying a 10,000 x 10 selection with headers
// against formatting its cells with ValueToText; and the undo snapshot of a
// 10,000 x 10 table against copying its arrays plainly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/number_text.h"
#include "core/recording_user_interface.h"
#include "core/user_interface.h"
#include "ratio_reporter.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/tables/table_clipboard.h"
#include "windows/tables/table_editing.h"

namespace {

using namespace zol;

// Both the pasted text and the Lookup table take their width from this, so a paste at column 1
// fits across the table and only rows have to be added.
constexpr int Columns = 10;

std::string PasteText(int lines) {
  std::string text;
  for (int r = 0; r < lines; ++r) {
    if (r > 0) text += "\r\n";
    for (int c = 0; c < Columns; ++c) {
      if (c > 0) text += '\t';
      text += std::to_string(r) + "." + std::to_string(c + 1) + "5";
    }
  }
  return text;
}

// The row and column counts are set after the old table is destroyed and before NewTable builds
// the next one. A reference from an earlier call must not be used once this has run.
TableForm& FreshLookup(std::int32_t rows) {
  DestroyTableWindow(LookupKind);
  TableNR[LookupKind] = rows;
  TableNC[LookupKind] = Columns;
  return NewTable(LookupKind);
}

// Static, so the object registered with SetUserInterface outlives the call.
RecordingUserInterface& Answers() {
  static RecordingUserInterface ui;
  SetUserInterface(&ui);
  return ui;
}

void Paste(benchmark::State& state) {
  const std::string text = PasteText(static_cast<int>(state.range(0)));
  RecordingUserInterface& ui = Answers();
  for (auto _ : state) {
    // A paste leaves the table grown, so each iteration starts again from 10 rows, untimed;
    // otherwise later pastes would find the rows already there.
    state.PauseTiming();
    TableForm& table = FreshLookup(10);
    table.Grid.Selection = {1, 1, 1, 1};
    // The answer for adding rows is supplied anew for each paste, and the alerts are cleared so
    // that the record does not build up over the iterations.
    ui.answers = {mrYes};
    ui.alerts.clear();
    state.ResumeTiming();
    // The one-argument PasteText above hides outer functions of that name from ordinary lookup;
    // this call finds the clipboard's through the namespace of TableForm.
    PasteText(table, text);
    benchmark::DoNotOptimize(TableNR[LookupKind]);
  }
}
BENCHMARK(Paste)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same text split at tabs and line ends, each cell read.
void SplitAndRead(benchmark::State& state) {
  const std::string text = PasteText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Extended sum = 0;
    std::size_t start = 0;
    // Runs one past the end, since the last cell has no separator after it: i == text.size()
    // closes it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != '\t' && text[i] != '\n') continue;
      std::size_t end = i;
      // Only the tab and the line feed split, so the last cell of a line still carries its
      // carriage return, dropped here.
      if (end > start && text[end - 1] == '\r') --end;
      int errorPos = 0;
      sum += TextToReal(text.substr(start, end - start), errorPos);
      start = i + 1;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(SplitAndRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

TableForm& FilledLookup(std::int32_t rows) {
  TableForm& table = FreshLookup(rows);
  std::int32_t c = 0;
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    ++c;
    // Rows count from 1. The sixteenths are exact in binary: row 3 of column 10 holds 3.625.
    for (std::int32_t r = 1; r <= rows; ++r) link->Data[r] = r + c / 16.0L;
  }
  return table;
}

void CopyWithHeaders(benchmark::State& state) {
  TableForm& table = FilledLookup(10000);
  for (auto _ : state) {
    // Columns come before rows here: left, top, right, bottom.
    table.Grid.Selection = {1, 1, Columns, 10000};
    benchmark::DoNotOptimize(SelectionText(table, true));
  }
}
BENCHMARK(CopyWithHeaders)->Unit(benchmark::kMillisecond);

void FormatCells(benchmark::State& state) {
  TableForm& table = FilledLookup(10000);
  for (auto _ : state) {
    std::size_t length = 0;
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
      for (std::int32_t r = 1; r <= 10000; ++r)
        length += ValueToText(link->LForm, link->Data[r]).size();
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(FormatCells)->Unit(benchmark::kMillisecond);

void Snapshot(benchmark::State& state) {
  TableForm& table = FilledLookup(10000);
  for (auto _ : state) {
    // Nothing clears the undo between iterations, so from the second on the table has already been
    // snapshotted.
    MakeUndo(table);
    benchmark::DoNotOptimize(table.UndoInfo.FirstDataLink);
  }
}
BENCHMARK(Snapshot)->Unit(benchmark::kMillisecond);

void PlainCopy(benchmark::State& state) {
  TableForm& table = FilledLookup(10000);
  for (auto _ : state) {
    // Declared inside the loop so that allocating and freeing the copies is timed too.
    std::vector<std::vector<Extended>> data;
    std::vector<std::vector<std::uint8_t>> flags;
    for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
      data.push_back(link->Data);
      flags.push_back(link->TableConst);
    }
    benchmark::DoNotOptimize(data);
    benchmark::DoNotOptimize(flags);
  }
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);

void PrintRatios(const RatioReporter& times) {
  times.PrintRatio("paste of 1,000 lines to splitting and reading them", "Paste/1000",
                   "SplitAndRead/1000", 3);
  times.PrintRatio("paste of 10,000 lines to splitting and reading them", "Paste/10000",
                   "SplitAndRead/10000", 3);
  // Ten times the lines may take at most 12 times as long, which holds the paste to nearly linear
  // growth.
  times.PrintRatio("paste of 10,000 lines to one of 1,000", "Paste/10000", "Paste/1000", 12);
  times.PrintRatio("copy with headers to formatting the cells", "CopyWithHeaders", "FormatCells",
                   1.5);
  times.PrintRatio("undo snapshot to a plain copy", "Snapshot", "PlainCopy", 2);
}

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter(PrintRatios);
  return RunBenchmarks(argc, argv, reporter);
}
