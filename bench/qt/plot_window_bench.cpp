// The Plot window's paint of a plot with one curve of 10,000 points and 50
// graphic objects, offscreen, against DisplayPlot of the same plot on a
// QImage of the client's size through the QPainter canvas: the ratio shows
// what the window adds (the clip, the selection marks, the overlay).  Goal:
// within 1.5 times.  The same plot printed into a PDF file through the print
// job's page, against DisplayPlot of it on a bare QPdfWriter page: a PDF page
// costs far more than a QImage (Qt deflates every page stream), so the
// baseline writes one too.  Goal: within 2 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/plot_curves.h"
#include "bench/qt/bare_pdf.h"
#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "plot/plot_display.h"
#include "plot/plot_list.h"
#include "plot/qt/painter_canvas.h"
#include "windows/plot/qt/plot_form.h"

namespace {

int argc = 1;
char name[] = "plot_window_bench";
char* argv[] = {name, nullptr};

constexpr int Points = 10000;
constexpr int Objects = 50;

// Plot 1: a 680 × 500 rectangle, the curve, and 50 rectangles and lines.
void MakePlot() {
  zol::CreateMPRPtr();
  zol::PlotTabIndex = 0;
  zol::PlotTabControlChange();
  zol::PlotWorkingCopy& w = zol::WorkingPlot;
  w.PlotWInfo.PlotClipRect = {80, 40, 760, 540};
  w.PlotWInfo.AxisSizeNo = {10, 10, 10, 10};
  zol::PlotInfoRec* curve = NewWavyCurve(Points);
  w.PlotWInfo.FirstPlotInfo = curve;
  w.Source->PlotWInfo.FirstPlotInfo = curve;
  for (int i = 0; i < Objects; ++i) {
    auto object = std::make_unique<zol::PlotObjectRec>();
    object->ObjectType = i % 2 ? zol::PlotObjecttype::PBox : zol::PlotObjecttype::PLine;
    const auto at = static_cast<zol::SmallInt>(100 + 10 * i);
    object->theRect = {at, at, static_cast<zol::SmallInt>(at + 40),
                       static_cast<zol::SmallInt>(at / 2 + 60)};
    object->LineNo = 1;
    object->FillColor = 0xFFFFFF;
    object->Selected = i == 0;
    w.PlotObjectList->push_back(std::move(object));
  }
  zol::StoreWorkingCopy();
}

zol::TPlotForm* Form() {
  static zol::TPlotForm* form = [] {
    MakePlot();
    auto* f = new zol::TPlotForm;
    f->resize(880, 640);
    f->PlotModel().ShowFocus();
    f->ShowToolBar(true, 780, 40);
    QApplication::processEvents();
    return f;
  }();
  return form;
}

void PlotWindowPaint(benchmark::State& state) {
  zol::TPlotForm& form = *Form();
  for (auto _ : state) form.Client->repaint();
}

void DisplayPlotOnImage(benchmark::State& state) {
  zol::TPlotForm& form = *Form();
  QImage image(form.Client->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    zol::PainterCanvas canvas(painter);
    zol::DisplayPlot(canvas);
  }
}

void PlotPrintedToPdf(benchmark::State& state) {
  zol::TPlotForm& form = *Form();
  zol::QtPrintTargets targets;
  zol::PrintTargets().Set(&targets);
  QTemporaryDir folder;
  for (auto _ : state) {
    zol::PrintFileName = folder.filePath("plot.pdf").toStdString();
    zol::BeginPrintJob("bench", 1);
    form.PlotModel().Print(1);
    zol::EndPrintJob();
  }
  zol::PrintFileName.clear();
  zol::PrintTargets().Set(nullptr);
}

void DisplayPlotOnBarePdf(benchmark::State& state) {
  Form();
  QTemporaryDir folder;
  for (auto _ : state) {
    BarePdf pdf(folder.filePath("bare.pdf"), 75);
    zol::PainterCanvas canvas(pdf.painter);
    zol::DisplayPlot(canvas);
  }
}

BENCHMARK(PlotWindowPaint)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(DisplayPlotOnImage)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(PlotPrintedToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(DisplayPlotOnBarePdf)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  RatioReporter reporter([](const RatioReporter& report) {
    report.PrintRatio("Plot window paint / DisplayPlot on a QImage", "PlotWindowPaint",
                      "DisplayPlotOnImage", 1.5);
    report.PrintRatio("Printed to PDF / DisplayPlot on a bare QPdfWriter", "PlotPrintedToPdf",
                      "DisplayPlotOnBarePdf", 2);
    if (report.NsPerCall("DisplayPlotOnImage") > 0 && report.NsPerCall("DisplayPlotOnBarePdf") > 0)
      std::printf(
          "for comparison, DisplayPlot on a bare QPdfWriter / on a QImage: %.2f\n",
          report.NsPerCall("DisplayPlotOnBarePdf") / report.NsPerCall("DisplayPlotOnImage"));
  });
  return RunBenchmarks(count, args, reporter);
}
