// Editing the Plot window with the mouse, offscreen.  One drag step (a mouse
// move with three objects selected, the overlay repainted over the image of
// the last drawing) on a plot with a 10,000-point curve, against a full
// repaint of the same plot; goals: a drag step under 5 ms, well below the
// full repaint.  The hit test of one point against 500 objects and 500 text
// items: under 1 ms.  One crosshair read-out on a temperature-entropy plot
// of steam (the properties at the point) against one on a plain plot:
// under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/plot_curves.h"
#include "bench/ratio_reporter.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/substance_table.h"
#include "plot/plot_list.h"
#include "windows/plot/plot_crosshairs.h"
#include "windows/plot/plot_hit_test.h"
#include "windows/plot/qt/plot_form.h"

namespace {

int argc = 1;
char name[] = "plot_editing_bench";
char* argv[] = {name, nullptr};

std::unique_ptr<zol::PlotObjectRec> Box(int left, int top, bool selected) {
  auto box = std::make_unique<zol::PlotObjectRec>();
  box->ObjectType = zol::PlotObjecttype::PBox;
  box->theRect = {static_cast<zol::SmallInt>(left), static_cast<zol::SmallInt>(top),
                  static_cast<zol::SmallInt>(left + 40), static_cast<zol::SmallInt>(top + 30)};
  box->LineNo = 1;
  box->FillColor = 0xFFFFFF;
  box->Selected = selected;
  return box;
}

// Plot 1: the wavy curve of 10,000 points and three selected boxes.
zol::TPlotForm* Form() {
  static zol::TPlotForm* form = [] {
    zol::CreateMPRPtr();
    zol::PlotTabIndex = 0;
    zol::PlotTabControlChange();
    zol::PlotWorkingCopy& w = zol::WorkingPlot;
    w.PlotWInfo.PlotClipRect = {80, 40, 760, 540};
    zol::PlotInfoRec* curve = NewWavyCurve(10000);
    w.PlotWInfo.FirstPlotInfo = curve;
    w.Source->PlotWInfo.FirstPlotInfo = curve;
    for (int i = 0; i < 3; ++i) w.PlotObjectList->push_back(Box(200 + 60 * i, 200, true));
    zol::StoreWorkingCopy();
    auto* f = new zol::TPlotForm;
    f->resize(880, 640);
    f->PlotModel().ShowFocus();
    f->ShowToolBar(true, 780, 40);
    QApplication::processEvents();
    return f;
  }();
  return form;
}

void DragStep(benchmark::State& state) {
  zol::TPlotForm& form = *Form();
  zol::PlotMouseEditor& editor = form.Editor();
  editor.Press(zol::PlotMouseButton::Left, {220, 215}, {});
  QApplication::processEvents();
  int step = 0;
  for (auto _ : state) {
    const int x = 220 + (++step % 2);
    editor.Move({x, 215}, {});
    form.Client->repaint(form.Client->rect().adjusted(0, 0, -1, 0));
  }
  editor.Release(zol::PlotMouseButton::Left, {220, 215}, {});
  QApplication::processEvents();
}

void FullRepaint(benchmark::State& state) {
  zol::TPlotForm& form = *Form();
  for (auto _ : state) {
    form.Client->FullUpdate();
    form.Client->repaint();
  }
}

void HitTest(benchmark::State& state) {
  Form();
  zol::PlotWorkingCopy& w = zol::WorkingPlot;
  w.PlotObjectList->clear();
  w.PlotTextList->clear();
  for (int i = 0; i < 500; ++i) {
    w.PlotObjectList->push_back(Box(100 + i, 100 + i % 200, false));
    auto text = std::make_unique<zol::PlotTextRec>();
    text->theRect = {static_cast<zol::SmallInt>(100 + i), 400, static_cast<zol::SmallInt>(150 + i),
                     415};
    w.PlotTextList->push_back(std::move(text));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(zol::InTextRect({700, 600}, false));
    benchmark::DoNotOptimize(zol::OnObject({700, 600}, false));
  }
}

// The working copy's curve as the axes of a plot (plain or steam's T-s).
void UsePlot(bool steam) {
  Form();
  zol::PlotWorkingCopy& w = zol::WorkingPlot;
  zol::PlotInfoRec& curve = *w.PlotWInfo.FirstPlotInfo;
  w.H0 = 50, w.HMax = 450, w.VMax = 50, w.V0 = 350;
  curve.MinV = {0, 0, 0};
  curve.MaxV = {0, 10, 400};
  curve.TableNo = steam ? -11 : 0;
  w.PlotWInfo.SubstanceNo =
      steam ? static_cast<zol::SmallInt>(zol::FindSubstanceEntry("STEAM_IAPWS", 0)) : 0;
  w.PlotWInfo.UnitSettings =
      zol::PlotUnitsDefined | zol::SIPlot | zol::CPlot | zol::MassPlot | zol::kPPlot;
}

void SteamReadout(benchmark::State& state) {
  UsePlot(true);
  const zol::CrossHairScales scales = zol::SetupCrossHairs();
  for (auto _ : state) benchmark::DoNotOptimize(zol::CoordInfo(scales, {210, 275}));
}

void PlainReadout(benchmark::State& state) {
  UsePlot(false);
  const zol::CrossHairScales scales = zol::SetupCrossHairs();
  for (auto _ : state) benchmark::DoNotOptimize(zol::CoordInfo(scales, {210, 275}));
}

BENCHMARK(DragStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(HitTest)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(SteamReadout)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(PlainReadout)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  zol::ProgramFolder = ZOL_BINARY_DIR;
  zol::DataFolder = ZOL_BINARY_DIR "/data";
  RatioReporter reporter([](const RatioReporter& report) {
    report.PrintRatio("Drag step / full repaint", "DragStep", "FullRepaint", 1);
    report.PrintRatio("Steam read-out / plain read-out", "SteamReadout", "PlainReadout", 1000);
  });
  return RunBenchmarks(count, args, reporter);
}
