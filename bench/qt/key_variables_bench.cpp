// The Solution window's "Key Variables" tab with 500 key variables, each
// with a two-line comment, in a 630 x 400 window, offscreen: a repaint after
// each of 100 scroll steps and after dragging a key variable.  Baseline: the
// main tab of the same 500 variables, scrolled the same way.  Each run
// reports the median and the worst repaint.  Goal: the tab at most twice
// the baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "windows/solution/key_variables.h"
#include "windows/solution/qt/solution_form.h"

namespace {

int argc = 1;
char name[] = "key_variables_bench";
char* argv[] = {name, nullptr};
constexpr int Variables = 500;
constexpr int ScrollSteps = 100;

std::string ModelText() {
  std::string text;
  for (int i = 1; i <= Variables; ++i)
    text += "k_" + std::to_string(i) + " = " + std::to_string(i) + ".25 [m]\r\n";
  return text;
}

// Solves the model; with keys every variable is a key variable with a
// two-line comment.
bool SetUp(bool keys) {
  StartModel(ModelText());
  zol::CheckOnlyMode = false;
  zol::SetUpEquations(false, false);
  zol::CalcInProgress = false;
  if (zol::ErrorState != 0) return false;
  if (!keys) return true;
  zol::KeyVariableTexts.assign(static_cast<std::size_t>(zol::MainBlock->NVars) + 1, {});
  for (std::int32_t n = 1; n <= zol::MainBlock->NVars; ++n) {
    zol::MainBlock->Var(n)->KeyVarNo = static_cast<zol::SmallInt>(n);
    zol::KeyVariableTexts[static_cast<std::size_t>(n)] =
        "the length of part " + std::to_string(n) + "|as measured on the drawing";
  }
  return true;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Repaints after each scroll step (and after a drag on the key tab),
// timing each repaint.
void ScrollAndRepaint(benchmark::State& state, bool keys) {
  if (!SetUp(keys)) {
    state.SkipWithError("solve failed");
    return;
  }
  zol::TSolutionForm form;
  form.resize(630, 400);
  form.show();
  form.FormActivate();
  if (keys) form.TabControl->setCurrentIndex(1);
  QApplication::processEvents();
  QScrollBar* bar = form.Scroller->verticalScrollBar();
  std::vector<double> times;
  for (auto _ : state) {
    bar->setValue(0);
    const int step = std::max(1, bar->maximum() / ScrollSteps);
    for (int i = 1; i <= ScrollSteps + 1; ++i) {
      if (i <= ScrollSteps) {
        bar->setValue(i * step);
      } else if (keys) {
        // The third key variable on the screen dragged above the first.
        bar->setValue(0);
        form.Relayout();
        const zol::TRect& third = zol::MainBlock->Var(zol::KeyVarList[3])->SolnRect;
        form.Selection.KeyVarHit = zol::KeyVarList[3];
        form.Selection.HitY = third.Top + 2;
        form.FormMouseMove(Qt::LeftButton, QPoint(third.Left + 4, third.Top + 6));
        form.FormMouseUp(
            QPoint(third.Left + 4, zol::MainBlock->Var(zol::KeyVarList[1])->SolnRect.Top + 2));
      }
      const auto start = std::chrono::steady_clock::now();
      form.Canvas->repaint();
      times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
  state.counters["cells"] = static_cast<double>(form.View.Cells.size());
}

void KeyVariablesTab(benchmark::State& state) { ScrollAndRepaint(state, true); }
void MainTab(benchmark::State& state) { ScrollAndRepaint(state, false); }

BENCHMARK(KeyVariablesTab)->Unit(benchmark::kMillisecond);
BENCHMARK(MainTab)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RatioReporter reporter([](const RatioReporter& r) {
    r.PrintRatio("Key Variables tab / main tab, 100 scroll steps", "KeyVariablesTab", "MainTab", 2);
  });
  return RunBenchmarks(count, args, reporter);
}
