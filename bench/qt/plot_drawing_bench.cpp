// The plot drawing primitives on a 1000 × 700 QImage, offscreen: 10,000
// segments of a dash-dot curve through DrawDottedLine against one solid
// drawPolyline of the same points, and 500 formatted text items (subscripts
// and a Greek letter) against 500 plain items of the same length.  Goals on
// the CI machine: the dashed curve under 30 ms, the 500 formatted items
// under 50 ms; the ratios are printed for the record.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "plot/formatted_text.h"
#include "plot/line_styles.h"
#include "plot/qt/painter_canvas.h"

namespace {

int argc = 1;
char name[] = "plot_drawing_bench";
char* argv[] = {name, nullptr};

constexpr int Segments = 10000;
constexpr int Items = 500;

std::vector<zol::PlotPoint> CurvePoints() {
  std::vector<zol::PlotPoint> points;
  for (int i = 0; i <= Segments; ++i) {
    const double x = 10 + 980.0 * i / Segments;
    points.push_back({static_cast<int>(x), static_cast<int>(350 + 300 * std::sin(x / 40))});
  }
  return points;
}

void DashedCurve(benchmark::State& state) {
  const std::vector<zol::PlotPoint> points = CurvePoints();
  QImage image(1000, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    zol::PainterCanvas canvas(painter);
    zol::SetPlotPen(canvas, 7, 3);
    zol::DashState dashes;
    for (std::size_t i = 1; i < points.size(); ++i)
      zol::DrawDottedLine(canvas, points[i - 1], points[i], dashes);
  }
}

void SolidCurve(benchmark::State& state) {
  QPolygon polygon;
  for (const zol::PlotPoint& p : CurvePoints()) polygon << QPoint(p.X, p.Y);
  QImage image(1000, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 0));
    painter.drawPolyline(polygon);
  }
}

void DrawItems(benchmark::State& state, const std::string& text) {
  QImage image(1000, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    zol::PainterCanvas canvas(painter);
    for (int i = 0; i < Items; ++i) {
      zol::PlotTextRec item;
      item.theText = text;
      item.theRect = {static_cast<zol::SmallInt>(20 + 190 * (i % 5)),
                      static_cast<zol::SmallInt>(30 + 6 * (i / 5)), 999, 999};
      item.SizeNo = 14;
      item.FontNo = 1;
      item.ColorNo = 1;
      zol::DrawFormattedText(canvas, false, item);
    }
  }
}

void FormattedItems(benchmark::State& state) { DrawItems(state, "T_sat,1 = \\sa_2^"); }
void PlainItems(benchmark::State& state) { DrawItems(state, "T sat,1 = a 2 xy"); }

BENCHMARK(DashedCurve)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SolidCurve)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FormattedItems)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlainItems)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  // The font database is loaded once a process, by the first text measured
  // anywhere; the program has done so long before it draws a plot.
  benchmark::DoNotOptimize(QFontMetrics(QFont(QStringLiteral("Arial"), 14)).height());
  benchmark::Initialize(&count, args);
  RatioReporter reporter([](const RatioReporter& report) {
    // The runs are timed in milliseconds.
    const auto ms = [&report](const char* run) { return report.NsPerCall(run); };
    std::printf("dash-dot curve %.1f ms (goal: under 30), %.1f times the solid poly-line\n",
                ms("DashedCurve"), ms("DashedCurve") / ms("SolidCurve"));
    std::printf("formatted items %.1f ms (goal: under 50), %.1f times the plain items\n",
                ms("FormattedItems"), ms("FormattedItems") / ms("PlainItems"));
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
