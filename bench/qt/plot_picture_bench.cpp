// A plot of one curve of 10,000 points (the wavy curve of the plot display
// benchmark on a 680 × 500 plot rectangle) exported as a PNG file at
// PlotCopyRes 2 (300 dots an inch, about 2300 × 1800 pixels), through the
// whole road of CopyToClip: mapping, drawing into the bitmap, encoding and
// writing.  Baseline: a blank image of the same size written as PNG by
// QImageWriter.  Goal: within 2 times the baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <filesystem>

#include "bench/plot_curves.h"
#include "bench/ratio_reporter.h"
#include "core/equation_fonts.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "plot/plot_list.h"
#include "windows/plot/plot_picture_copy.h"
#include "plot/qt/plot_picture_export.h"
#include "windows/plot/plot_copy_to_clip.h"

namespace {

int argc = 1;
char name[] = "plot_picture_bench";
char* argv[] = {name, nullptr};

constexpr int Points = 10000;

const std::string& Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/zol_picture_bench_XXXXXX";
    return std::string(mkdtemp(pattern));
  }();
  return folder;
}

void MakePlot() {
  zol::PlotWorkingCopy& w = zol::WorkingPlot;
  w.PlotWInfo.PlotClipRect = {80, 40, 760, 540};
  w.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
  w.PlotWInfo.MajorTickSize = 5;
  w.PlotWInfo.MinorTickSize = 3;
  zol::FreeCurveChain(w.PlotWInfo.FirstPlotInfo);
  zol::PlotInfoRec* curve = NewWavyCurve(Points);
  curve->SymbolNo = 1;
  curve->SymbolSize = 6;
  curve->SymbolShowEvery = 100;
  w.PlotWInfo.FirstPlotInfo = curve;
  zol::FormatInfo.PlotCopyRes = 2;
  zol::FormatInfo.CopyPlotInColor = true;
  zol::ScreenPPI = 96;
}

QSize PictureSize() {
  zol::PlotPictureCopy copy;
  const zol::PictureSize2D size = copy.MapForPicture(300.0L / 96, true);
  return {size.Width, size.Height};
}

void PlotAsPng(benchmark::State& state) {
  MakePlot();
  const std::string file = Folder() + "/plot.png";
  for (auto _ : state) zol::CopyToClip(zol::PictureKind::Png, file, 90);
  state.counters["pixels"] = PictureSize().width() * PictureSize().height();
}

void BlankImageAsPng(benchmark::State& state) {
  MakePlot();
  const QString file = QString::fromStdString(Folder() + "/blank.png");
  const QSize size = PictureSize();
  for (auto _ : state) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    QImageWriter(file, "png").write(image);
  }
}

BENCHMARK(PlotAsPng)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BlankImageAsPng)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  static zol::QtPlotPictureRenderer renderer;
  zol::PlotPictureRenderers().Set(&renderer);
  RatioReporter reporter([](const RatioReporter& report) {
    report.PrintRatio("plot as PNG / blank image as PNG", "PlotAsPng", "BlankImageAsPng", 2);
  });
  const int result = RunBenchmarks(count, args, reporter);
  std::filesystem::remove_all(Folder());
  return result;
}
