// The Variable Information dialog on a large and a small model, offscreen,
// in one run: opening (key list, backups, rows, layout and the first paint)
// on a model of about 12,000 variables (300 arrays of 20 elements, 200
// string variables and plain ones) and on one of 100, and scrolling one page
// down in the large one.  Goals: opening the large model under 300 ms, one
// page under 16 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/model_solve.h"
#include "bench/qt/offscreen_benchmarks.h"
#include "compiler/compile_state.h"
#include "windows/dialogs/var_info/qt/var_info_dialog.h"

namespace {

std::string LargeModel() {
  std::string text;
  for (int a = 1; a <= 300; ++a)
    for (int i = 1; i <= 20; ++i)
      text +=
          "a" + std::to_string(a) + "[" + std::to_string(i) + "] = " + std::to_string(i) + "\r\n";
  for (int s = 1; s <= 200; ++s) text += "s" + std::to_string(s) + "$ = 'text'\r\n";
  for (int v = 1; v <= 5700; ++v)
    text += "v" + std::to_string(v) + " = " + std::to_string(v) + "\r\n";
  return text;
}

std::string SmallModel() {
  std::string text;
  for (int v = 1; v <= 100; ++v)
    text += "v" + std::to_string(v) + " = " + std::to_string(v) + "\r\n";
  return text;
}

void Compile(const std::string& text) {
  StartModel(text);
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
}

void Open(benchmark::State& state, const std::string& text) {
  Compile(text);
  zol::VarInfoShowArrays = true;
  zol::VarInfoShowStrings = true;
  for (auto _ : state) {
    zol::VarInfoModel model;
    zol::TVarInfoDlg dialog(model);
    dialog.show();
    benchmark::DoNotOptimize(dialog.Grid->viewport()->grab());
    state.PauseTiming();
    model.Cancel();
    model.Close();
    state.ResumeTiming();
  }
  state.counters["rows"] = zol::MainBlock->NAlphaVar;
}

void OpenLarge(benchmark::State& state) { Open(state, LargeModel()); }
void OpenSmall(benchmark::State& state) { Open(state, SmallModel()); }

void ScrollPage(benchmark::State& state) {
  Compile(LargeModel());
  zol::VarInfoShowArrays = true;
  zol::VarInfoModel model;
  zol::TVarInfoDlg dialog(model);
  dialog.show();
  dialog.Grid->viewport()->grab();
  for (auto _ : state) {
    const int page = dialog.Grid->VisibleRows();
    const int top = dialog.Grid->TopRow() + page < model.NVarNoArray() - page
                        ? dialog.Grid->TopRow() + page
                        : 0;
    dialog.Grid->SetTopRow(top);
    // An offscreen window is never exposed, so repaint() draws nothing: the
    // grab paints the page as the screen would.
    benchmark::DoNotOptimize(dialog.Grid->viewport()->grab());
  }
}

BENCHMARK(OpenLarge)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OpenSmall)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ScrollPage)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int count, char** args) { return RunOffscreenBenchmarks(count, args); }
