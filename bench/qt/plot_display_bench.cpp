// DisplayPlot with its axes on an 800 × 600 QImage, offscreen:
// - of one curve of 10,000 points (a solid line, a symbol every 100th
//   point), against QPainter::drawPolyline of the same 10,000 pixel points
//   on the same image.  Goal: within 3 times the poly-line.
// - of a colour-band curve on a 200 × 200 grid (80,000 triangles, 10 bands
//   between its levels), against QPainter::drawPolygon of the same 80,000
//   triangles in one colour.  Each triangle gives one to five strips and the
//   colour changes between them.  Goal: within 4 times the triangles.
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

// The plot rectangle of 680 × 500 pixels, without curves.
void PlotRectangle() {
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
}

// The first curve of the plot, with numbers of 3 digits and a solid line.
zol::PlotInfoRec& FirstCurve() {
  auto* curve = new zol::PlotInfoRec;
  curve->Style = {0, zol::Auto, zol::Auto};
  curve->PlotDigits = {0, 3, 3};
  curve->LineNo = 1;
  curve->PlotNo = 1;
  zol::WorkingPlot.PlotWInfo.FirstPlotInfo = curve;
  return *curve;
}

// The plot: the rectangle and the curve.
zol::PlotInfoRec& MakePlot() {
  PlotRectangle();
  zol::PlotInfoRec* curve = NewWavyCurve(Points);
  curve->SymbolNo = 1;
  curve->SymbolSize = 6;
  curve->SymbolShowEvery = 100;
  zol::WorkingPlot.PlotWInfo.FirstPlotInfo = curve;
  return *curve;
}

void DisplayPlotLoop(benchmark::State& state) {
  QImage image(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    zol::PainterCanvas canvas(painter);
    zol::DisplayPlot(canvas);
  }
}

void DisplayPlotOf10000Points(benchmark::State& state) {
  MakePlot();
  DisplayPlotLoop(state);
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

constexpr int Cells = 200;
constexpr zol::Extended Side = 6;

zol::Extended Waves(zol::Extended x, zol::Extended y) { return std::sin(x) * std::cos(y); }

// The band curve over 0 .. 6 in X and Y, levels -1 to 1 by 0.2.
zol::PlotInfoRec& MakeBandPlot() {
  PlotRectangle();
  zol::PlotInfoRec& curve = FirstCurve();
  std::vector<zol::Extended> x = {Cells, 0, Side};
  for (int i = 0; i <= Cells; ++i)
    for (int j = 0; j <= Cells; ++j) x.push_back(Waves(Side * i / Cells, Side * j / Cells));
  std::vector<zol::Extended> y(16, 0);
  y[0] = Cells, y[1] = 0, y[2] = Side, y[3] = -1, y[4] = 1, y[5] = 0.2L, y[6] = 1;
  curve.NPts = 2;
  curve.XYData[1] = x;
  curve.XYData[2] = y;
  curve.PlotType = zol::PlotTypeInd::BandedPlot;
  curve.MinV = {0, 0, 0};
  curve.MaxV = {0, Side, Side};
  curve.Interval = {0, 1, 1};
  return curve;
}

void DisplayPlotOfBands(benchmark::State& state) {
  MakeBandPlot();
  DisplayPlotLoop(state);
}

void TrianglesInOneColour(benchmark::State& state) {
  const zol::PlotInfoRec& curve = MakeBandPlot();
  const auto pixel = [&curve](int i, int j) {
    return QPoint(zol::ValueToPixel(curve, 1, Side * i / Cells),
                  zol::ValueToPixel(curve, 2, Side * j / Cells));
  };
  std::vector<QPolygon> triangles;
  for (int i = 0; i < Cells; ++i) {
    for (int j = 0; j < Cells; ++j) {
      triangles.push_back(QPolygon({pixel(i, j), pixel(i + 1, j + 1), pixel(i + 1, j)}));
      triangles.push_back(QPolygon({pixel(i, j), pixel(i + 1, j + 1), pixel(i, j + 1)}));
    }
  }
  QImage image(800, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 0));
    painter.setBrush(Qt::blue);
    for (const QPolygon& triangle : triangles) painter.drawPolygon(triangle);
  }
}

BENCHMARK(DisplayPlotOf10000Points)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PolylineOf10000Points)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(DisplayPlotOfBands)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(TrianglesInOneColour)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  RatioReporter reporter([](const RatioReporter& report) {
    report.PrintRatio("DisplayPlot / drawPolyline", "DisplayPlotOf10000Points",
                      "PolylineOf10000Points", 3);
    report.PrintRatio("DisplayPlot of bands / drawPolygon of the triangles", "DisplayPlotOfBands",
                      "TrianglesInOneColour", 4);
  });
  return RunBenchmarks(count, args, reporter);
}
