// Painting the Formatted Equations window of a model of 10,000 equations
// (bench/formatted_model.h), offscreen, in one window size: the first paint
// lays out every equation; a repaint after scrolling to the middle lays out
// only the equations whose stored boxes meet the visible part.  Goals: the
// scrolled repaint under 30 ms and at least 20 times faster than the first
// paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <string>

#include "bench/formatted_model.h"
#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"
#include "core/windows/formatted_equations_window.h"
#include "windows/formatted/qt/formatted_form.h"

namespace {

int argc = 1;
char name[] = "formatted_paint_bench";
char* argv[] = {name, nullptr};

// The model compiled as the Formatted Equations command compiles it.
bool CompileModel(benchmark::State& state) {
  StartModel(FormattedBenchModel());
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
  zol::CheckOnlyMode = false;
  if (zol::ErrorState == 0) return true;
  state.SkipWithError("compile failed");
  return false;
}

void ShowWindow(zol::TFormattedForm& form) {
  form.resize(640, 480);
  form.show();
  form.Model.Activate();
  QApplication::processEvents();
  form.Canvas->viewport()->repaint();
}

void FirstPaint(benchmark::State& state) {
  if (!CompileModel(state)) return;
  zol::TFormattedForm form;
  ShowWindow(form);
  for (auto _ : state) {
    form.Model.MaxVPos = 0;  // as when the window comes to the front
    form.Canvas->viewport()->repaint();
  }
  state.counters["records"] = static_cast<double>(zol::FirstFormatHndl.size());
}

void ScrolledRepaint(benchmark::State& state) {
  if (!CompileModel(state)) return;
  zol::TFormattedForm form;
  ShowWindow(form);
  QScrollBar* bar = form.Canvas->verticalScrollBar();
  bar->setValue(bar->maximum() / 2);
  form.Canvas->viewport()->repaint();
  for (auto _ : state) form.Canvas->viewport()->repaint();
  state.counters["scrolled to"] = bar->value();
}

BENCHMARK(FirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RatioReporter reporter([](const RatioReporter& r) {
    const double scrolled = r.NsPerCall("ScrolledRepaint");
    if (scrolled <= 0) return;
    std::printf("first paint / scrolled repaint, 10,000 equations: %.1f (goal: at least 20)\n",
                r.NsPerCall("FirstPaint") / scrolled);
  });
  return RunBenchmarks(count, args, reporter);
}
