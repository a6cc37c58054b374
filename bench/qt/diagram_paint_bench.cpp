// The Diagram window's paint pass, offscreen: 2,000 output items (half with
// subscripted names and units) painted through the plot canvas, against the
// same 2,000 texts drawn with bare QPainter::drawText calls (goal: the paint
// under 40 ms and within 4 times the bare drawing).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "compiler/variables.h"
#include "core/model.h"
#include "core/model_status.h"
#include "diagram/diagram_items.h"
#include "plot/qt/painter_canvas.h"
#include "windows/diagram/diagram_model.h"

namespace {

int argc = 1;
char name[] = "diagram_paint_bench";
char* argv[] = {name, nullptr};

constexpr int Items = 2000;

// The texts as the items show them.
std::vector<QString> Shown;

void MakeDiagram() {
  zol::BlockList.clear();
  zol::CreateMainBlock();
  zol::CalcsDone = true;
  for (int n = 0; n < Items; ++n) {
    const bool typeset = n % 2 == 0;
    const std::string var = typeset ? "T_" + std::to_string(n) : "v" + std::to_string(n);
    zol::CreateVariable(var);
    zol::VariableRec& v = *zol::MainBlock->Variable[zol::MainBlock->NVars];
    v.Value = 1.5L + n;
    v.InUse = 1;
    if (typeset) v.Units = "m2/s";
    auto item = std::make_unique<zol::DiagramTextRec>();
    item->TextType = zol::DiagTextType::outputvar;
    item->VarNo = static_cast<zol::SmallInt>(zol::MainBlock->NVars);
    item->Hidden = false;
    item->theRect = {static_cast<zol::SmallInt>(10 + (n % 8) * 150),
                     static_cast<zol::SmallInt>(10 + (n / 8) * 20), zol::NotMeasured,
                     zol::NotMeasured};
    zol::Diagram.TextList.push_back(std::move(item));
    Shown.push_back(QString::fromStdString(var + " = " + std::to_string(n) + ".5 [m2/s]"));
  }
}

QImage& Target() {
  static QImage image(1300, 5100, QImage::Format_RGB32);
  return image;
}

void BM_DiagramPaint(benchmark::State& state) {
  zol::DiagramModel& model = zol::TheDiagramModel();
  for (auto _ : state) {
    QPainter painter(&Target());
    zol::PainterCanvas canvas(painter);
    model.FormPaint(model.MainWindow(), canvas);
  }
}
BENCHMARK(BM_DiagramPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareDrawText(benchmark::State& state) {
  for (auto _ : state) {
    QPainter painter(&Target());
    for (int n = 0; n < Items; ++n)
      painter.drawText(10 + (n % 8) * 150, 20 + (n / 8) * 20, Shown[static_cast<std::size_t>(n)]);
  }
}
BENCHMARK(BM_BareDrawText)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(::argc, ::argv);
  zol::InstallDiagramModel();
  MakeDiagram();
  // The first paint measures every item; the runs repaint measured items.
  {
    QPainter painter(&Target());
    zol::PainterCanvas canvas(painter);
    zol::TheDiagramModel().FormPaint(zol::TheDiagramModel().MainWindow(), canvas);
  }
  RatioReporter reporter([](const RatioReporter& r) {
    // The runs are timed in milliseconds.
    std::printf("diagram paint %.1f ms, bare drawText %.1f ms, ratio %.2f\n",
                r.NsPerCall("BM_DiagramPaint"), r.NsPerCall("BM_BareDrawText"),
                r.NsPerCall("BM_DiagramPaint") / r.NsPerCall("BM_BareDrawText"));
  });
  return RunBenchmarks(argc, argv, reporter);
}
