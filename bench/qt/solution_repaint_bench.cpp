// Repainting the Solution window of a solved model of 12,000 variables and
// of 100 variables, offscreen, in one window size.  The layout walks every
// variable once; only the visible lines are drawn.  Goal: a repaint at
// 12,000 variables under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"
#include "core/program_flags.h"
#include "windows/solution/qt/solution_form.h"

namespace {

int argc = 1;
char name[] = "solution_repaint_bench";
char* argv[] = {name, nullptr};

// n variables x_1 .. x_n, each known from one equation, with units.
std::string ModelText(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "x_" + std::to_string(i) + " = " + std::to_string(i) + ".25 [m]\r\n";
  return text;
}

void Repaint(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  StartModel(ModelText(n));
  zol::CheckOnlyMode = false;
  zol::SetUpEquations(false, false);
  zol::CalcInProgress = false;
  if (zol::ErrorState != 0) {
    state.SkipWithError("solve failed");
    return;
  }
  zol::TSolutionForm form;
  form.resize(630, 400);
  form.show();
  form.FormActivate();
  QApplication::processEvents();
  for (auto _ : state) form.Canvas->repaint();
  state.counters["cells"] = static_cast<double>(form.View.Cells.size());
}

BENCHMARK(Repaint)->Arg(100)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RatioReporter reporter([](const RatioReporter& r) {
    r.PrintRatio("repaint of 12,000 variables / of 100", "Repaint/12000", "Repaint/100", 1000);
  });
  return RunBenchmarks(count, args, reporter);
}
