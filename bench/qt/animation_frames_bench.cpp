// The animation's repaint after each run, offscreen: 100 AnimateInvalidate
// calls of a 600 x 350 Diagram window with 50 objects and 50 text items,
// writing an ".emf" frame each, a ".jpg" frame each, and no frame (the
// repaint alone).  Goal: an ".emf" frame under 30 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_picture_writer.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/animation_bar.h"
#include "windows/diagram/qt/diagram_form.h"
#include "windows/diagram/qt/diagram_picture_export.h"

namespace {

int argc = 1;
char name[] = "animation_frames_bench";
char* argv[] = {name, nullptr};

constexpr int Items = 50;
constexpr int Calls = 100;

zol::SmallInt S(int v) { return static_cast<zol::SmallInt>(v); }

// Boxes, lines and ellipses in turn, and a text item beside each.
void MakeDiagram() {
  for (int n = 0; n < Items; ++n) {
    const int x = 10 + (n % 10) * 58, y = 10 + (n / 10) * 66;
    auto object = std::make_unique<zol::PlotObjectRec>();
    object->ObjectType = n % 3 == 0   ? zol::PlotObjecttype::PBox
                         : n % 3 == 1 ? zol::PlotObjecttype::PLine
                                      : zol::PlotObjecttype::PCircle;
    object->theRect = {S(x), S(y), S(x + 40), S(y + 30)};
    object->LineNo = 1;
    object->FillStyleNo = n % 2;
    object->FillColor = 0x00C0FFC0;
    zol::DiagramObjects.ObjectList.push_back(std::move(object));
    auto text = std::make_unique<zol::DiagramTextRec>();
    text->TextType = zol::DiagTextType::justtext;
    text->SetText("Item " + std::to_string(n));
    text->theRect = {S(x), S(y + 36), zol::NotMeasured, zol::NotMeasured};
    text->Hidden = false;
    zol::Diagram.TextList.push_back(std::move(text));
  }
}

zol::TDiagramForm& Form() {
  static zol::TDiagramForm* form = [] {
    // Left to the end of the process, as the application outlives them.
    auto* area = new QMdiArea;
    area->resize(900, 600);
    auto* f = new zol::TDiagramForm;
    area->addSubWindow(f);
    zol::DiagramModel& model = f->Model();
    zol::DiagramWindowState& window = model.MainWindow();
    window.Record->ClientWidth = 600;
    window.Record->ClientHeight = 350;
    MakeDiagram();
    area->show();
    model.Show(window, true);
    QApplication::processEvents();
    return f;
  }();
  return *form;
}

// 100 calls a run; with a type (0 ".emf", 1 ".jpg") every call writes its
// frame into a fresh folder.
void Animate(benchmark::State& state, int type) {
  zol::DiagramModel& model = Form().Model();
  zol::AnimationBar& bar = model.Animation();
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir folder;
    if (type >= 0) {
      zol::MovieFileType = type;
      bar.MovieFolder = folder.path().toStdString();
      bar.MovieSaveEvery = 1;
      bar.FrameNo = bar.LastFrameNo = bar.MovieFrameNumber = 0;
    } else {
      bar.EndMovie();
    }
    state.ResumeTiming();
    for (int call = 0; call < Calls; ++call) model.AnimateInvalidate();
  }
  bar.EndMovie();
  state.SetItemsProcessed(state.iterations() * Calls);
}

void BM_EmfFrames(benchmark::State& state) { Animate(state, 0); }
void BM_JpegFrames(benchmark::State& state) { Animate(state, 1); }
void BM_RepaintAlone(benchmark::State& state) { Animate(state, -1); }

BENCHMARK(BM_EmfFrames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JpegFrames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepaintAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  zol::ResetAllGlobalState();
  zol::BlockList.clear();
  zol::CreateMainBlock();
  zol::InstallDiagramModel();
  zol::QtDiagramPictureWriter writer;
  zol::DiagramPictureWriters().Set(&writer);
  // The runs are timed in milliseconds, 100 calls each.
  RatioReporter reporter([](const RatioReporter& r) {
    const double emf = r.NsPerCall("BM_EmfFrames") / Calls;
    const double jpeg = r.NsPerCall("BM_JpegFrames") / Calls;
    const double alone = r.NsPerCall("BM_RepaintAlone") / Calls;
    std::printf(
        "a call: .emf frame %.2f ms, .jpg frame %.2f ms, repaint alone %.2f ms; ratios to the "
        "repaint %.2f and %.2f (goal: an .emf frame under 30 ms)\n",
        emf, jpeg, alone, emf / alone, jpeg / alone);
  });
  const int result = RunBenchmarks(count, args, reporter);
  zol::DiagramPictureWriters().Set(nullptr);
  return result;
}
