// Dragging items of the Diagram window with the mouse, offscreen: a window of
// 500 boxes, all selected, dragged by 200 mouse moves, against one selected
// box of the same window dragged the same way.  Each move goes through the
// canvas's event and the repaint it asks for.  Goal: under 16 ms a move with
// 500 items.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <cstdio>
#include <memory>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "plot/diagram_objects.h"
#include "tests/support/manual_clock.h"
#include "windows/diagram/qt/diagram_form.h"

namespace {

int argc = 1;
char name[] = "diagram_drag_bench";
char* argv[] = {name, nullptr};

constexpr int Items = 500;
constexpr int Columns = 25;
constexpr int MovesPerDrag = 200;

zol::SmallInt S(int v) { return static_cast<zol::SmallInt>(v); }

zol::TDiagramForm& Form() {
  static zol::TDiagramForm* form = [] {
    // Left to the end of the process, as the application outlives them.
    auto* area = new QMdiArea;
    area->resize(1200, 900);
    auto* f = new zol::TDiagramForm;
    area->addSubWindow(f);
    zol::DiagramModel& model = f->Model();
    zol::DiagramWindowState& window = model.MainWindow();
    window.Record->ClientWidth = 1100;
    window.Record->ClientHeight = 760;
    window.Record->ToolBarLeft = 1000;
    window.Record->ToolBarTop = 700;
    for (int n = 0; n < Items; ++n) {
      auto box = std::make_unique<zol::PlotObjectRec>();
      const int x = 20 + (n % Columns) * 40, y = 20 + (n / Columns) * 34;
      box->ObjectType = zol::PlotObjecttype::PBox;
      box->theRect = {S(x), S(y), S(x + 30), S(y + 24)};
      box->LineNo = 1;
      box->FillStyleNo = 1;
      box->FillColor = 0x00C0FFC0;
      zol::DiagramObjects.ObjectList.push_back(std::move(box));
    }
    area->show();
    model.Show(window, true);
    QApplication::processEvents();
    return f;
  }();
  return *form;
}

void Mouse(QWidget* canvas, QEvent::Type type, QPoint at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(canvas, &event);
}

// A drag of the first box, with `selected` boxes selected: a press, the
// drag delay, then one move a benchmark iteration, back and forth by a few
// pixels so that the boxes stay in the window.
void Drag(benchmark::State& state, int selected) {
  zol::TDiagramForm& form = Form();
  zol::DiagramModel& model = form.Model();
  model.UnselectAll(model.MainWindow());
  for (int n = 0; n < selected; ++n) zol::DiagramObjects.ObjectList[n]->Selected = true;
  QWidget* canvas = form.Canvas();
  const QPoint from(35, 32);
  Mouse(canvas, QEvent::MouseButtonPress, from);
  zol::test::ManualNow += 300;
  int step = 0;
  for (auto _ : state) {
    const int dx = (++step % 8 < 4) ? 3 : -3;
    Mouse(canvas, QEvent::MouseMove, from + QPoint(dx * (step % 4), 0));
    QApplication::processEvents();
  }
  Mouse(canvas, QEvent::MouseButtonRelease, from);
  QApplication::processEvents();
  model.DisposeBackup();
}

void BM_DragAllItems(benchmark::State& state) { Drag(state, Items); }
void BM_DragOneItem(benchmark::State& state) { Drag(state, 1); }

BENCHMARK(BM_DragAllItems)->Unit(benchmark::kMillisecond)->Iterations(MovesPerDrag);
BENCHMARK(BM_DragOneItem)->Unit(benchmark::kMillisecond)->Iterations(MovesPerDrag);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  zol::ResetAllGlobalState();
  zol::BlockList.clear();
  zol::CreateMainBlock();
  zol::InstallDiagramModel();
  zol::test::UseManualClock(100000);
  // The benchmarks report in milliseconds.
  RatioReporter reporter([](const RatioReporter& r) {
    std::printf(
        "drag of %d items %.2f ms a move, of one item %.2f ms a move, ratio %.2f "
        "(goal: under 16 ms a move with %d items)\n",
        Items, r.NsPerCall("BM_DragAllItems"), r.NsPerCall("BM_DragOneItem"),
        r.NsPerCall("BM_DragAllItems") / r.NsPerCall("BM_DragOneItem"), Items);
  });
  return RunBenchmarks(count, args, reporter);
}
