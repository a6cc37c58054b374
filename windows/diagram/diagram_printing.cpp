// A diagram window on the print job's page and in pictures: the window's
// extent is measured, scaled and placed, and its items are drawn through
// the same drawing code as on the screen, at DrawScale.
#include <algorithm>
#include <cmath>

#include "core/drawing_state.h"
#include "core/print_job.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "plot/plot_canvas.h"
#include "plot/plot_drawing_state.h"
#include "plot/print_page_canvas.h"
#include "windows/diagram/diagram_control_renderers.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/diagram_output_mapping.h"
#include "windows/diagram/diagram_text_drawing.h"

namespace zol {

namespace {

constexpr Extended ScreenDpi = 96;
// The page keeps 1.2 inch of its height free of a diagram.
constexpr Extended PageHeightKept = 1.2L;
// The lines the print job keeps free at a page's foot, and the lines of a
// new page's head.  A diagram taller than the lines between them is
// followed by a new page.
constexpr int PageFootLines = 3;
constexpr int PageHeadLines = 5;
// Where a diagram stands on a new page: one line below its head.
constexpr int NewPageDiagramLine = PageHeadLines + 1;

int Rounded(Extended v) { return static_cast<int>(std::nearbyint(v)); }

// The extent grown by the controls where they stand: in use mode position
// variables may have taken them outside what the paint measured.
TRect WithPlacedControls(const DiagramWindowState& window, TRect extent) {
  const bool design = window.DesignMode();
  const auto widen = [&](const DiagramControlRec& control) {
    if (!window.Holds(control.WindowNo) || !control.Visible) return;
    const TRect r = PlacedControl(control, design);
    extent = {std::min(extent.Left, r.Left), std::min(extent.Top, r.Top),
              std::max(extent.Right, r.Right), std::max(extent.Bottom, r.Bottom)};
  };
  for (const auto& box : Diagram.CheckButtonList) widen(*box);
  for (const auto& group : Diagram.RadioGroupList) widen(*group);
  return extent;
}

}  // namespace

bool DiagramModel::HoldsDrawing(const DiagramWindowState& window) const {
  const auto holds = [&](const auto& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& item) { return window.Holds(item->WindowNo); });
  };
  return holds(DiagramObjects.ObjectList) || holds(Diagram.TextList) ||
         holds(Diagram.CheckButtonList) || holds(Diagram.RadioGroupList);
}

// A text item still called "new text" is one the text dialog has just
// made: it draws nothing.
bool DiagramModel::HasContent() {
  const bool texts = std::any_of(Diagram.TextList.begin(), Diagram.TextList.end(),
                                 [](const auto& item) { return item->theText != "new text"; });
  return texts || !DiagramObjects.ObjectList.empty() || !Diagram.CheckButtonList.empty() ||
         !Diagram.RadioGroupList.empty();
}

std::int32_t DiagramModel::HotAreaCount() {
  return static_cast<std::int32_t>(Diagram.HotAreaList.size());
}

namespace {

HotAreaRec* HotAreaNo(std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(Diagram.HotAreaList.size())) return nullptr;
  return Diagram.HotAreaList[static_cast<std::size_t>(n - 1)].get();
}

}  // namespace

std::string DiagramModel::HotAreaName(std::int32_t n) {
  const HotAreaRec* area = HotAreaNo(n);
  return area ? area->Name : std::string();
}

bool DiagramModel::HotAreaPrintSelected(std::int32_t n) {
  const HotAreaRec* area = HotAreaNo(n);
  return area && area->doPrint;
}

void DiagramModel::SetHotAreaPrintSelected(std::int32_t n, bool on) {
  if (HotAreaRec* area = HotAreaNo(n)) area->doPrint = on;
}

TRect DiagramModel::MeasureExtent(DiagramWindowState& window) {
  return MeasureExtent(window, Metrics(window));
}

TRect DiagramModel::MeasureExtent(DiagramWindowState& window, PlotCanvas& metrics) {
  const bool printing = Printing;
  Printing = false;
  const Extended scale = DrawScale;
  DrawScale = 1;
  FormPaint(window, metrics);
  DrawScale = scale;
  Printing = printing;
  return window.MinMax;
}

void DiagramModel::PrintArea(std::int32_t area, bool wholePage) {
  DiagramWindowState* window = area == 0 ? &main_ : nullptr;
  if (area > 0 && area <= static_cast<std::int32_t>(Diagram.HotAreaList.size()))
    window = WindowOfRecord(Diagram.HotAreaList[static_cast<std::size_t>(area - 1)]->theForm.get());
  if (window != nullptr) Print(*window, wholePage);
}

void DiagramModel::Print(DiagramWindowState& window, bool JustPrintingDiagram) {
  const PlotPoint scroll{window.ScrollX, window.ScrollY};
  window.ScrollX = window.ScrollY = 0;

  // Measuring: the extent of everything the window draws.
  window.SizingPrint = true;
  const TRect extent = WithPlacedControls(window, MeasureExtent(window));
  window.SizingPrint = false;
  const bool empty = extent.Left > extent.Right || extent.Top > extent.Bottom;
  const Extended width = empty ? 0 : extent.Right - extent.Left;
  const Extended height = empty ? 0 : extent.Bottom - extent.Top;

  // Scale: the printer's resolution, less when the diagram would not fit
  // the printable width or the page's height less 1.2 inch.
  const Extended pageScale = OutputPPI / ScreenDpi;
  const Extended printable = PrintPageWidth - PrintLeftMargin - PrintRightMargin;
  const Extended usableHeight = PrintPageHeight - PageHeightKept * OutputPPI;
  const Extended sx = printable > 0 ? width * pageScale / printable : 0;
  const Extended sy = usableHeight > 0 ? height * pageScale / usableHeight : 0;
  Extended fit = 1;
  if (sx > 1 || sy > 1) fit = sy >= sx ? 1 / sy : 1 / sx;
  DrawScale = pageScale * fit;
  const Extended S = DrawScale;

  // One line below the current line, or on a new page when the diagram
  // would run past this page's foot and stands lower here than below a new
  // page's head.
  const int heightLines = PrintLineHeight > 0 ? Rounded(height * S) / PrintLineHeight : 0;
  PrintAdvanceLine(1);
  const bool pastFoot = CurrentLine + heightLines + 1 > LinesPerPage - PageFootLines;
  if (pastFoot && CurrentLine > NewPageDiagramLine) {
    PrintNewPage();
    PrintAdvanceLine(1);
  }
  const int top = CurrentLineY();

  // The diagram is centred on the page.
  const DiagramWindowRec& record = *window.Record;
  const int left = (PrintPageWidth - Rounded(width * S)) / 2 +
                   Rounded((record.DiagramOffset.X - (empty ? 0 : extent.Left)) * S);
  window.PrintOffsetX = left;
  window.PrintTop = top;
  const int extentTop = empty ? 0 : extent.Top;
  window.MinMax = {Rounded(extent.Left * S), Rounded(extentTop * S), 0, 0};
  window.MinMax.Right = Rounded(extent.Right * S) + window.MinMax.Left;
  window.MinMax.Bottom = Rounded(extent.Bottom * S) + window.MinMax.Top;

  PrintPageCanvas canvas(JobPage());
  const OutputMapping mapping{S, {record.DiagramOffset.X, extentTop}, {left, top}};
  {
    if (record.DWidth > 0 || record.DHeight > 0) {
      const TRect picture{record.DiagramOffset.X, record.DiagramOffset.Y,
                          record.DiagramOffset.X + record.DWidth,
                          record.DiagramOffset.Y + record.DHeight};
      canvas.Picture(mapping.Map(picture), Diagram.BackgroundPicture);
    }
    ItemsOnDevice onPage(window, mapping);
    DrawObjects(window, canvas, false);
    for (auto& item : Diagram.TextList)
      if (window.Holds(item->WindowNo)) DrawTextItem(window, canvas, *item);
  }
  DrawControlsOnDevice(window, canvas, mapping, true);

  // The diagram's height in print lines moves the print line on.
  const int lines = heightLines + 3;
  if (LinesPerPage - PageFootLines - PageHeadLines >= lines) {
    PrintAdvanceLine(lines);
  } else if (!JustPrintingDiagram) {
    PrintNewPage();
  }
  window.ScrollX = scroll.X;
  window.ScrollY = scroll.Y;
}

void DiagramModel::PaintPicture(DiagramWindowState& window, PlotCanvas& canvas, Extended scale) {
  const TRect extent = window.MinMax;
  const PlotPoint scroll{window.ScrollX, window.ScrollY};
  window.ScrollX = window.ScrollY = 0;
  const Extended keptScale = DrawScale;
  DrawScale = scale;
  const OutputMapping mapping{scale, {extent.Left, extent.Top}, {0, 0}};
  window.doJPG = true;
  DrawControlsOnDevice(window, canvas, mapping, false);
  {
    ItemsOnDevice inPicture(window, mapping);
    FormPaint(window, canvas);
  }
  window.doJPG = false;
  // The paint measured the picture: the window keeps its own extent and
  // scale.
  window.MinMax = extent;
  DrawScale = keptScale;
  window.ScrollX = scroll.X;
  window.ScrollY = scroll.Y;
}

}  // namespace zol
