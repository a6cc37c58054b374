// A diagram window on the print job's page and in pictures: the window's
// extent is measured, scaled and placed, and its items are drawn through
// the same drawing code as on the screen, at DrawScale.
#include <algorithm>
#include <cmath>

#include "core/drawing_state.h"
#include "core/print_job.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/diagram_objects.h"
#include "plot/line_styles.h"
#include "plot/plot_canvas.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/print_page_canvas.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_object_drawing.h"
#include "windows/diagram/diagram_output_mapping.h"
#include "windows/diagram/diagram_text_drawing.h"

namespace zol {

namespace {

constexpr Extended ScreenDpi = 96;
// The page keeps 1.2 inch of its height free of a diagram.
constexpr Extended PageHeightKept = 1.2L;
// A diagram is followed by a new page when fewer lines than its own and
// these are left.
constexpr int LinesKeptFree = 3 + 5;
// Buttons print as silver rounded rectangles.
constexpr TColor ButtonSilver = 12632256;
constexpr int ButtonCorner = 5;
// The size of a check box's square at the screen's scale.
constexpr int CheckSquare = 13;

int Rounded(Extended v) { return static_cast<int>(std::nearbyint(v)); }

// Where a control lies in use mode: its variables' place when they have
// values, else its stored place.
PlotPoint ControlPlace(const DiagramControlRec& control, bool design) {
  PlotPoint p{control.HoldLeft, control.HoldTop};
  if (design) return p;
  if (const auto left = RoundedVariable(control.VarNo[0])) p.X = static_cast<int>(*left);
  if (const auto top = RoundedVariable(control.VarNo[1])) p.Y = static_cast<int>(*top);
  return p;
}

bool ControlShown(const DiagramControlRec& control, bool design) {
  if (design) return true;
  if (const auto hide = RoundedVariable(control.HideVarNo)) return *hide == 0;
  return !control.Hidden;
}

TRect ControlRect(const DiagramControlRec& control, bool design) {
  const PlotPoint p = ControlPlace(control, design);
  return {p.X, p.Y, p.X + control.Width, p.Y + control.Height};
}

// The controls of the window drawn on a device that cannot hold them:
// buttons (on paper only) as silver rounded rectangles with their
// captions, check boxes as their square, radio groups as their coloured
// frame.
void DrawControls(DiagramWindowState& window, PlotCanvas& canvas, const OutputMapping& mapping,
                  bool withButtons) {
  const bool design = window.DesignMode();
  const Extended scale = mapping.Scale;
  if (withButtons) {
    for (const auto& button : Diagram.ButtonList) {
      if (!window.Holds(button->WindowNo) || !ControlShown(*button, design)) continue;
      const TRect r = mapping.Map(ControlRect(*button, design));
      const int corner = Rounded(ButtonCorner * scale);
      canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
      canvas.SetBrush(BrushStyle::Solid, ButtonSilver);
      canvas.RoundRect(r, corner, corner);
      canvas.SelectFont(1, static_cast<double>(scale), 8, 0, 0, 0, 0);
      canvas.Text((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, button->Caption, {2, 2}, false);
    }
  }
  for (const auto& box : Diagram.CheckButtonList) {
    if (!window.Holds(box->WindowNo) || !ControlShown(*box, design)) continue;
    const TRect r = mapping.Map(ControlRect(*box, design));
    const int side = Rounded(CheckSquare * scale) + 1;
    canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
    canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
    canvas.Rectangle({r.Left, r.Top, r.Left + side, r.Top + side});
  }
  for (const auto& group : Diagram.RadioGroupList) {
    if (!window.Holds(group->WindowNo) || !ControlShown(*group, design)) continue;
    const TRect r = mapping.Map(ControlRect(*group, design));
    canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
    canvas.SetBrush(BrushStyle::Solid, DrawnObjectColor(group->Color));
    canvas.Rectangle({r.Left, r.Top, r.Right + 1, r.Bottom + 1});
  }
  PenNormal(canvas);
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
  const TRect extent = MeasureExtent(window);
  window.SizingPrint = false;
  const bool empty = extent.Left > extent.Right || extent.Top > extent.Bottom;
  const Extended width = empty ? 0 : extent.Right - extent.Left;
  const Extended height = empty ? 0 : extent.Bottom - extent.Top;

  // Scale: the printer's resolution, less when the diagram would not fit
  // the printable width or the page's height less 1.2 inch.
  const Extended pageScale = OutputPPI / ScreenDpi;
  PrintAdvanceLine(1);
  const int top = CurrentLineY();
  const Extended printable = PrintPageWidth - PrintLeftMargin - PrintRightMargin;
  const Extended usableHeight = PrintPageHeight - PageHeightKept * OutputPPI;
  const Extended sx = printable > 0 ? width * pageScale / printable : 0;
  const Extended sy = usableHeight > 0 ? height * pageScale / usableHeight : 0;
  Extended fit = 1;
  if (sx > 1 || sy > 1) fit = sy >= sx ? 1 / sy : 1 / sx;
  DrawScale = pageScale * fit;
  const Extended S = DrawScale;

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
  DrawControls(window, canvas, mapping, true);

  // The diagram's height in print lines moves the print line on.
  const int lines = PrintLineHeight > 0 ? Rounded(height * S) / PrintLineHeight + 3 : 0;
  if (LinesPerPage - LinesKeptFree >= lines) {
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
  DrawControls(window, canvas, mapping, false);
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
