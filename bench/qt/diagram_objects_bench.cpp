// The Diagram window's graphic objects, offscreen: 1,000 objects (boxes,
// lines with arrow heads, poly-lines of 50 points, 100 of the shapes turned,
// 20 pictures) painted through the object drawing, against the same shapes
// unturned drawn with bare QPainter calls (goal: the paint under 100 ms);
// the turned shapes' share is timed on its own.  MakeJPG of a 1,000 × 700
// diagram at scale 3 (goal: under 1 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "compiler/variables.h"
#include "core/model.h"
#include "plot/diagram_objects.h"
#include "plot/qt/painter_canvas.h"
#include "tests/support/metafile_fixture.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/qt/diagram_picture_export.h"

namespace {

// QApplication keeps a reference to the count and uses the argument array for as long as it lives,
// so both have static storage here. main's parameters hide these names, hence ::argc and ::argv
// there.
int argc = 1;
char name[] = "diagram_objects_bench";
char* argv[] = {name, nullptr};

// The index ranges follow from these counts: 0 to 19 are pictures, 20 to 219 poly-lines, and from
// 220 on even indices are lines and odd ones boxes.
constexpr int Objects = 1000;
constexpr int Turned = 100;
constexpr int Pictures = 20;
constexpr int PolyLines = 200;
constexpr int PolyPoints = 50;

// Brace initialisation rejects a narrowing conversion from a non-constant int, so the rectangle
// corners are cast explicitly.
zol::SmallInt S(int v) { return static_cast<zol::SmallInt>(v); }

// Appends to the global object list without emptying it, so a second call would double the load.
// The grid has 20 columns and 50 rows; the last object ends at x = 10 + 19*48 + 40 = 962 and y =
// 10 + 49*13 + 12 = 659, inside the 1000 x 700 target.
void MakeObjects() {
  zol::BlockList.clear();
  zol::CreateMainBlock();
  const std::vector<std::uint8_t> picture = zol::test::FilledRectangleMetafile(40, 20, 0x0000FF);
  for (int n = 0; n < Objects; ++n) {
    auto object = std::make_unique<zol::PlotObjectRec>();
    const int x = 10 + (n % 20) * 48, y = 10 + (n / 20) * 13;
    object->theRect = {S(x), S(y), S(x + 40), S(y + 12)};
    object->LineNo = 1;
    object->FillStyleNo = 1;
    object->FillColor = 0x00C000;
    if (n < Pictures) {
      object->ObjectType = zol::PlotObjecttype::PMeta;
      object->aMeta = picture;
    } else if (n < Pictures + PolyLines) {
      object->ObjectType = zol::PlotObjecttype::PPolyLine;
      object->SingleArrow = true;
      // Pts holds no points until emplace, which therefore comes before the indexing.
      object->Pts.emplace();
      // Multiplying before dividing keeps the integer steps: k = 49 gives 49*40/50 = 39, while
      // 40/50 alone would be 0. The y offsets run from 0 to 11 and start again.
      for (int k = 0; k < PolyPoints; ++k)
        (*object->Pts)[k] = {x + k * 40 / PolyPoints, y + k % 12};
      object->NPts = PolyPoints;
    } else if (n % 2 == 0) {
      object->ObjectType = zol::PlotObjecttype::PLine;
      object->ArrowHead = zol::ArrowHeadType::Filled;
      object->Curvature = 6;
    } else {
      object->ObjectType = zol::PlotObjecttype::PBox;
      // Only odd indices get here, so 2 * Turned indices yield Turned boxes: 221, 223, up to 419
      // make 100.
      if (n < Pictures + PolyLines + 2 * Turned) object->Angle = 30;
    }
    zol::DiagramObjects.ObjectList.push_back(std::move(object));
  }
}

QImage& Target() {
  static QImage image(1000, 700, QImage::Format_RGB32);
  return image;
}

void BM_DiagramObjects(benchmark::State& state) {
  zol::DiagramWindowState& window = zol::TheDiagramModel().MainWindow();
  for (auto _ : state) {
    // Painter and canvas are made anew in each pass; the canvas is destroyed first, then the
    // painter, which frees the shared image for the next pass's painter.
    QPainter painter(&Target());
    zol::PainterCanvas canvas(painter);
    zol::DrawObjects(window, canvas, false);
  }
}
BENCHMARK(BM_DiagramObjects)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TurnedShapesOnly(benchmark::State& state) {
  zol::DiagramWindowState& window = zol::TheDiagramModel().MainWindow();
  for (auto _ : state) {
    QPainter painter(&Target());
    zol::PainterCanvas canvas(painter);
    // The walk over the whole list is timed too, though only the turned boxes are drawn.
    for (const auto& object : zol::DiagramObjects.ObjectList)
      if (object->Angle != 0) zol::DrawObject(window, canvas, *object, false);
  }
}
BENCHMARK(BM_TurnedShapesOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareShapes(benchmark::State& state) {
  for (auto _ : state) {
    QPainter painter(&Target());
    painter.setBrush(QColor(0, 0xC0, 0));
    for (const auto& object : zol::DiagramObjects.ObjectList) {
      const zol::SmallRect& r = object->theRect;
      // QRect takes a width and a height, and its bottomRight lies one pixel inside: {10, 10, 50,
      // 22} becomes 40 x 12 and its line ends at (49, 21).
      const QRect rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
      switch (object->ObjectType) {
        case zol::PlotObjecttype::PBox: painter.drawRect(rect); break;
        case zol::PlotObjecttype::PLine:
          painter.drawLine(rect.topLeft(), rect.bottomRight());
          break;
        case zol::PlotObjecttype::PPolyLine: {
          // The polygon is built inside the timed loop, so its cost counts towards the baseline.
          QPolygon points;
          for (int k = 0; k < object->NPts; ++k)
            points << QPoint((*object->Pts)[k].X, (*object->Pts)[k].Y);
          painter.drawPolyline(points);
          break;
        }
        // Pictures are drawn as plain rectangles here, so the baseline holds no metafile playback.
        default: painter.drawRect(rect); break;
      }
    }
  }
}
BENCHMARK(BM_BareShapes)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MakeJPG(benchmark::State& state) {
  zol::DiagramModel& model = zol::TheDiagramModel();
  zol::DiagramWindowState& window = model.MainWindow();
  const std::string file = (QDir::tempPath() + "/diagram_objects_bench.jpg").toStdString();
  for (auto _ : state) {
    // Set before each call, so that every run starts from the same extent.
    window.MinMax = {0, 0, 1000, 700};
    zol::MakeJPG(model, window, file, 90);
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_MakeJPG)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform when constructed; the final 0 leaves a
  // value already set in the environment alone.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(::argc, ::argv);
  zol::InstallDiagramModel();
  zol::TheDiagramModel().HideorShowToolBar(zol::TheDiagramModel().MainWindow());
  MakeObjects();
  // The lookups use the registered function names, so renaming a benchmark means changing them
  // here. The figures are in the benchmarks' own unit, milliseconds, and are printed unconverted.
  RatioReporter reporter([](const RatioReporter& r) {
    std::printf(
        "diagram objects %.1f ms (turned shapes %.1f ms), bare QPainter %.1f ms, ratio %.2f; "
        "MakeJPG 1000 x 700 at scale 3: %.0f ms\n",
        r.NsPerCall("BM_DiagramObjects"), r.NsPerCall("BM_TurnedShapesOnly"),
        r.NsPerCall("BM_BareShapes"),
        r.NsPerCall("BM_DiagramObjects") / r.NsPerCall("BM_BareShapes"), r.NsPerCall("BM_MakeJPG"));
  });
  return RunBenchmarks(argc, argv, reporter);
}
