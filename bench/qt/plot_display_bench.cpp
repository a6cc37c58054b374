// DisplayPlot of one curve of 10,000 points (a solid line, a symbol every
// 100th point) with its axes on an 800 × 600 QImage, offscreen, against
// QPainter::drawPolyline of the same 10,000 pixel points on the same image.
// Goal: within 3 times the poly-line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <vector>

#include "bench/plot_curves.h"
#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "plot/plot_coordinates.h"
#include "plot/plot_display.h"
#include "plot/plot_list.h"
#include "plot/qt/painter_canvas.h"

namespace {

int argc = 1;
char name[] = "plot_display_bench";
char* argv[] = {name, nullptr};

constexpr int Points = 10000;

// The plot: a rectangle of 680 × 500 pixels and the curve.
zol::PlotInfoRec& MakePlot() {
  zol::PlotWorkingCopy& w = zol::WorkingPlot;
  w.H0 = 80;
  w.HMax = 760;
  w.V0 = 540;
  w.VMax = 40;
  w.PlotWInfo.PlotClipRect = {w.H0, w.VMax, w.HMax, w.V0};
  w.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
  w.PlotWInfo.MajorTickSize = 5;
  w.PlotWInfo.MinorTickSize = 3;
  zol::FreeCurveChain(w.PlotWInfo.FirstPlotInfo);
  zol::PlotInfoRec* curve = NewWavyCurve(Points);
  curve->SymbolNo = 1;
  curve->SymbolSize = 6;
  curve->SymbolShowEvery = 100;
  w.PlotWInfo.FirstPlotInfo = curve;
  return *curve;
}

void DisplayPlotOf10000Points(benchmark::State& state) {
  MakePlot();
  QImage image(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    zol::PainterCanvas canvas(painter);
    zol::DisplayPlot(canvas);
  }
}

void PolylineOf10000Points(benchmark::State& state) {
  const zol::PlotInfoRec& curve = MakePlot();
  QPolygon polygon;
  for (int i = 0; i < Points; ++i)
    polygon << QPoint(zol::ValueToPixel(curve, 1, (*curve.XYData[1])[i]),
                      zol::ValueToPixel(curve, 2, (*curve.XYData[2])[i]));
  QImage image(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 0));
    painter.drawPolyline(polygon);
  }
}

BENCHMARK(DisplayPlotOf10000Points)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PolylineOf10000Points)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  RatioReporter reporter([](const RatioReporter& report) {
    report.PrintRatio("DisplayPlot / drawPolyline", "DisplayPlotOf10000Points",
                      "PolylineOf10000Points", 3);
  });
  return RunBenchmarks(count, args, reporter);
}
