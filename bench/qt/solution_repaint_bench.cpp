// Repainting the Solution window of a solved model of 12,000 variables and
// of 100 variables, offscreen, in one window size.  The layout walks every
// variable once; only the visible lines are drawn.  Goal: a repaint at
// 12,000 variables under 50 ms.
//
// The "Key Variables" tab with 500 key variables, each with a two-line
// comment, in a 630 x 400 window: a repaint after each of 100 scroll steps
// and after dragging a key variable.  Baseline: the main tab of the same
// 500 variables, scrolled the same way.  Each run reports the median and
// the worst repaint.  Goal: the tab at most twice the baseline.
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
#include "core/variable_comments.h"
#include "windows/solution/key_variables.h"
#include "windows/solution/qt/solution_form.h"

namespace {

int argc = 1;
char name[] = "solution_repaint_bench";
char* argv[] = {name, nullptr};
constexpr int KeyVariables = 500;
constexpr int ScrollSteps = 100;

// n variables x_1 .. x_n, each known from one equation, with units.
std::string ModelText(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += "x_" + std::to_string(i) + " = " + std::to_string(i) + ".25 [m]\r\n";
  return text;
}

bool SolveModel(int n, benchmark::State& state) {
  StartModel(ModelText(n));
  zol::CheckOnlyMode = false;
  zol::SetUpEquations(false, false);
  zol::CalcInProgress = false;
  if (zol::ErrorState == 0) return true;
  state.SkipWithError("solve failed");
  return false;
}

void ShowWindow(zol::TSolutionForm& form) {
  form.resize(630, 400);
  form.show();
  form.FormActivate();
  QApplication::processEvents();
}

void Repaint(benchmark::State& state) {
  if (!SolveModel(static_cast<int>(state.range(0)), state)) return;
  zol::TSolutionForm form;
  ShowWindow(form);
  for (auto _ : state) form.Canvas->repaint();
  state.counters["cells"] = static_cast<double>(form.View.Cells.size());
}

// Every variable a key variable with a two-line comment.
void MakeKeyVariables() {
  zol::VariableComments.assign(static_cast<std::size_t>(zol::MainBlock->NVars) + 1, {});
  for (std::int32_t n = 1; n <= zol::MainBlock->NVars; ++n) {
    zol::MainBlock->Var(n)->KeyVarNo = static_cast<zol::SmallInt>(n);
    zol::VariableComments[static_cast<std::size_t>(n)] =
        "the length of part " + std::to_string(n) + "|as measured on the drawing";
  }
}

// The third key variable on the screen dragged above the first.
void DragThirdKeyVariable(zol::TSolutionForm& form) {
  form.Scroller->verticalScrollBar()->setValue(0);
  form.Relayout();
  const zol::TRect& third = zol::MainBlock->Var(zol::KeyVarList[3])->SolnRect;
  const int top = zol::MainBlock->Var(zol::KeyVarList[1])->SolnRect.Top;
  form.Selection.KeyVarHit = zol::KeyVarList[3];
  form.Selection.HitY = third.Top + 2;
  form.FormMouseMove(Qt::LeftButton, QPoint(third.Left + 4, third.Top + 6));
  form.FormMouseUp(QPoint(third.Left + 4, top + 2));
}

// Repaints after each scroll step (and after a drag on the key tab),
// timing each repaint.
void ScrollAndRepaint(benchmark::State& state, bool keys) {
  if (!SolveModel(KeyVariables, state)) return;
  if (keys) MakeKeyVariables();
  zol::TSolutionForm form;
  ShowWindow(form);
  if (keys) form.TabControl->setCurrentIndex(1);
  QApplication::processEvents();
  QScrollBar* bar = form.Scroller->verticalScrollBar();
  std::vector<double> times;
  const auto timedRepaint = [&] {
    const auto start = std::chrono::steady_clock::now();
    form.Canvas->repaint();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  };
  for (auto _ : state) {
    const int step = std::max(1, bar->maximum() / ScrollSteps);
    for (int i = 1; i <= ScrollSteps; ++i) {
      bar->setValue(i * step);
      timedRepaint();
    }
    if (keys) DragThirdKeyVariable(form);
    timedRepaint();
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
}

void KeyVariablesTab(benchmark::State& state) { ScrollAndRepaint(state, true); }
void MainTab(benchmark::State& state) { ScrollAndRepaint(state, false); }

BENCHMARK(Repaint)->Arg(100)->Arg(12000)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyVariablesTab)->Unit(benchmark::kMillisecond);
BENCHMARK(MainTab)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RatioReporter reporter([](const RatioReporter& r) {
    r.PrintRatio("repaint of 12,000 variables / of 100", "Repaint/12000", "Repaint/100", 1000);
    r.PrintRatio("Key Variables tab / main tab, 100 scroll steps", "KeyVariablesTab", "MainTab", 2);
  });
  return RunBenchmarks(count, args, reporter);
}
