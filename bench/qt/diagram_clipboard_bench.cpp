// The Diagram window's clipboard, offscreen in the windowed program: Copy
// and Paste of a selection of 1,000 text items and 1,000 objects (100 of
// them poly-lines of 50 points) within one window, streams and pictures
// included, against the same count of bare byte blocks set on and read
// from QClipboard.  Goal: the Diagram round under 0.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/qt/bench_program.h"
#include "bench/ratio_reporter.h"
#include "core/clipboard_formats.h"
#include "core/qt/qt_user_interface.h"
#include "core/user_interface.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"

namespace {

constexpr int Items = 1000;
constexpr int PolyLines = 100;
constexpr int PolyPoints = 50;

zol::SmallInt S(int v) { return static_cast<zol::SmallInt>(v); }

// The selection of the main window, the only items there.
void MakeSelection() {
  zol::Diagram.TextList.clear();
  zol::DiagramObjects.ObjectList.clear();
  for (int n = 0; n < Items; ++n) {
    const int x = 10 + (n % 20) * 48, y = 10 + (n / 20) * 13;
    auto item = std::make_unique<zol::DiagramTextRec>();
    item->SetText("Item " + std::to_string(n));
    item->theRect = {S(x), S(y), S(x + 40), S(y + 12)};
    item->Hidden = false;
    item->Selected = true;
    zol::Diagram.TextList.push_back(std::move(item));
    auto object = std::make_unique<zol::PlotObjectRec>();
    object->theRect = {S(x), S(y + 300), S(x + 40), S(y + 312)};
    object->LineNo = 1;
    object->Selected = true;
    if (n < PolyLines) {
      object->ObjectType = zol::PlotObjecttype::PPolyLine;
      object->Pts.emplace();
      for (int k = 0; k < PolyPoints; ++k) (*object->Pts)[k] = {x + k, y + 300 + k % 12};
      object->NPts = PolyPoints;
    } else {
      object->ObjectType = n % 2 == 0 ? zol::PlotObjecttype::PBox : zol::PlotObjecttype::PLine;
    }
    zol::DiagramObjects.ObjectList.push_back(std::move(object));
  }
}

void BM_DiagramCopyPaste(benchmark::State& state) {
  zol::DiagramModel& model = zol::TheDiagramModel();
  zol::DiagramWindowState& window = model.MainWindow();
  for (auto _ : state) {
    state.PauseTiming();
    MakeSelection();
    state.ResumeTiming();
    if (model.CopytoClip(window) != 0) state.SkipWithError("copy failed");
    model.Paste(window);
  }
  if (zol::Diagram.TextList.size() != 2 * Items) state.SkipWithError("paste failed");
}
BENCHMARK(BM_DiagramCopyPaste)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same number of blocks (one a text item and one an object) of the
// stream's bytes through QClipboard.
void BM_BareClipboardBlocks(benchmark::State& state) {
  const QByteArray item(390, 'x');
  const QByteArray object(115, 'y');
  for (auto _ : state) {
    auto* data = new QMimeData;
    QByteArray all;
    for (int n = 0; n < Items; ++n) all.append(item).append(object);
    data->setData(QString::fromLatin1(zol::DiagramItemsClipboardFormat), all);
    QApplication::clipboard()->setMimeData(data);
    const QByteArray back = QApplication::clipboard()->mimeData()->data(
        QString::fromLatin1(zol::DiagramItemsClipboardFormat));
    benchmark::DoNotOptimize(back.size());
  }
}
BENCHMARK(BM_BareClipboardBlocks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int qtArgc = 1;
  static char name[] = "diagram_clipboard_bench";
  static char* qtArgv[] = {name, nullptr};
  QApplication application(qtArgc, qtArgv);
  const auto program = StartBenchProgram();
  // The program's clipboard is the application's.
  zol::QtUserInterface ui;
  zol::SetUserInterface(&ui);
  RatioReporter reporter([](const RatioReporter& r) {
    std::printf("diagram copy and paste %.1f ms, bare QClipboard blocks %.2f ms, ratio %.1f\n",
                r.NsPerCall("BM_DiagramCopyPaste"), r.NsPerCall("BM_BareClipboardBlocks"),
                r.NsPerCall("BM_DiagramCopyPaste") / r.NsPerCall("BM_BareClipboardBlocks"));
  });
  const int result = RunBenchmarks(argc, argv, reporter);
  zol::SetUserInterface(nullptr);
  return result;
}
