/*
 * Draws a plot's lines, boxes, ellipses, pictures and poly-lines on a PlotCanvas. DrawObjects
 * settles the edit mode once and walks the working copy's list; for each object DrawObject sets
 * the clip, the pen and an empty brush and hands over to the routine of its kind, which takes
 * colour and width from the canvas pen. Arrow heads and selection marks follow on top. Shared
 * state steers the work: DrawScale sets sizes, while Printing, ToClip, CopyingPicture and
 * doingAnimation decide what is left out.
 */
#include "plot/plot_objects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/drawing_state.h"
#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_services.h"
#include "plot/box_handles.h"
#include "plot/line_styles.h"
#include "plot/metafile_header.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"

namespace zol {

namespace {

// Marks reach this far to each side of their point and do not grow with DrawScale: one at (100,
// 50) spans 97 to 103 across and 47 to 53 down.
constexpr int MarkHalf = 3;
constexpr Extended LargestColorValue = 16777215;

TRect ToTRect(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Numbers 1 to 7 are cast straight to the brush of that value, so the order of BrushStyle's values
// matters; 0 and numbers out of range leave the shape unfilled.
BrushStyle FillBrush(int fillStyleNo) {
  return fillStyleNo >= 1 && fillStyleNo <= 7 ? static_cast<BrushStyle>(fillStyleNo)
                                              : BrushStyle::None;
}

// The dash pattern of a line object's kind 3 to 8.
PenStyle LinePattern(int lineNo) {
  // Thick kinds share the pattern of their thin ones: 7 with 8, 4 with 6 and, by what remains, 3
  // with 5. The thickness is already in the pen.
  if (lineNo >= 7) return PenStyle::DashDot;
  if (lineNo == 4 || lineNo == 6) return PenStyle::Dash;
  return PenStyle::Dot;
}

// The outline of a box or ellipse.
PenStyle OutlineStyle(int lineNo) {
  if (lineNo == 3) return PenStyle::Dot;
  if (lineNo == 4) return PenStyle::None;
  // Kinds 5 to 8 lose only their pattern here; DrawObject has given them the thick width.
  return PenStyle::Solid;
}

void DrawMark(PlotCanvas& canvas, int x, int y, TColor pen, BrushStyle brush, TColor fill) {
  canvas.SetPen(pen, 1, PenStyle::Solid);
  canvas.SetBrush(brush, fill);
  canvas.Rectangle({x - MarkHalf, y - MarkHalf, x + MarkHalf, y + MarkHalf});
}

void DrawSelectionMarks(PlotCanvas& canvas, const PlotObjectRec& object, TColor color,
                        bool editMode) {
  const TRect r = ToTRect(object.theRect);
  canvas.SetRasterMode(RasterMode::Copy);
  if (object.ObjectType == PlotObjecttype::PPolyLine) {
    if (!object.Pts) return;
    // The count is held to the array's bounds, so a negative or too large NPts cannot index
    // outside it.
    const int n = std::clamp<int>(object.NPts, 0, MaxPolyPoints);
    for (int i = 0; i < n; ++i) {
      const PlotPoint p = (*object.Pts)[i];
      // SelectedPt counts from 1: with 3 the entry at index 2 gets the solid mark, and 0 selects
      // none.
      const bool chosen = editMode && i + 1 == object.SelectedPt;
      DrawMark(canvas, p.X, p.Y, BlackTColor, chosen ? BrushStyle::Solid : BrushStyle::None,
               BlackTColor);
    }
    return;
  }
  if (object.ObjectType == PlotObjecttype::PLine) {
    DrawMark(canvas, r.Left, r.Top, color, BrushStyle::Solid, color);
    DrawMark(canvas, r.Right, r.Bottom, color, BrushStyle::Solid, color);
    return;
  }
  for (const PlotPoint& p : BoxHandlePoints(r))
    DrawMark(canvas, p.X, p.Y, color, BrushStyle::Solid, color);
}

void DrawLineObject(PlotCanvas& canvas, const PlotObjectRec& object) {
  const TRect r = ToTRect(object.theRect);
  // Kinds 1 and 2 differ only in pen width. Kind 0 draws no line here, yet DrawObject still adds
  // its arrow heads and marks.
  if (object.LineNo == 1 || object.LineNo == 2) {
    canvas.Line(r.Left, r.Top, r.Right, r.Bottom);
  } else if (object.LineNo >= 3 && object.LineNo <= 8) {
    const CanvasPen pen = canvas.Pen();
    canvas.SetPen(pen.Color, pen.Width, LinePattern(object.LineNo));
    // A new state for each line starts the dashes afresh at its first point.
    DashState dashes;
    DrawDottedLine(canvas, {r.Left, r.Top}, {r.Right, r.Bottom}, dashes);
  }
}

void DrawBoxOrEllipse(PlotCanvas& canvas, const PlotObjectRec& object) {
  const TRect r = ToTRect(object.theRect);
  canvas.Save();
  const CanvasPen pen = canvas.Pen();
  // NotXor combines the shape with what lies beneath it, so that this shows through; Copy covers
  // it.
  canvas.SetRasterMode(object.isTransparent ? RasterMode::NotXor : RasterMode::Copy);
  canvas.SetPen(pen.Color, pen.Width, OutlineStyle(object.LineNo));
  canvas.SetBrush(FillBrush(object.FillStyleNo), DrawnObjectColor(object.FillColor));
  if (object.ObjectType == PlotObjecttype::PCircle) {
    canvas.Ellipse(r);
  } else if (object.Curvature > 0) {
    canvas.RoundRect(r, object.Curvature, object.Curvature);
  } else {
    canvas.Rectangle(r);
  }
  canvas.SetRasterMode(RasterMode::Copy);
  canvas.Restore();
}

void DrawPictureObject(PlotCanvas& canvas, const PlotObjectRec& object) {
  static const std::vector<std::uint8_t> noBytes;
  const std::vector<std::uint8_t>& bytes = object.aMeta ? *object.aMeta : noBytes;
  const int left = object.theRect.Left;
  const int top = object.theRect.Top;
  // A picture without a readable header fills its rectangle, which a
  // printout has already mapped onto the page: it is not scaled again.
  const auto header = ReadMetafileHeader(bytes);
  if (!header) {
    canvas.Picture(ToTRect(object.theRect), bytes);
    return;
  }
  // With a readable header theRect gives only the top left corner. A metafile of 200 by 100 pixels
  // at DrawScale 1.5 is drawn 300 by 150 whatever theRect's right and bottom say; FitPictureToRect
  // brings the two into line.
  const PictureSize size = MetafilePixelSize(*header, ScreenPPI);
  canvas.Picture({left, top, left + NearestPixel(size.Width * DrawScale),
                  top + NearestPixel(size.Height * DrawScale)},
                 bytes);
}

// The fill colour of a closed poly-line: a linked variable's value outside
// edit mode.
TColor PolygonFill(const PlotObjectRec& object, bool editMode) {
  if (object.FillStyleNo != 0 && !editMode && MainBlock != nullptr &&
      MainVariableHasValue(object.FillColorVarNo)) {
    // Rounding comes before the range test, so 255.4 gives colour 255. A negative value, one above
    // the limit or a NaN fails the test and leaves the object's own FillColor.
    const Extended value = std::nearbyint(MainBlock->Var(object.FillColorVarNo)->Value);
    if (value >= 0 && value <= LargestColorValue) return static_cast<TColor>(value);
  }
  return object.FillColor;
}

void DrawPolyLine(PlotCanvas& canvas, const PlotObjectRec& object, bool editMode) {
  if (!object.Pts) return;
  const int n = std::clamp<int>(object.NPts, 0, MaxPolyPoints);
  const std::vector<PlotPoint> points(object.Pts->begin(), object.Pts->begin() + n);
  const CanvasPen pen = canvas.Pen();
  canvas.SetPen(pen.Color, pen.Width, PenStyle::Solid);
  // On a poly-line a set SingleArrow means an open curve drawn with the pen alone; otherwise the
  // points form a closed, filled polygon and Smooth is ignored.
  if (object.SingleArrow) {
    if (!object.Smooth) {
      canvas.PolyLine(points);
      return;
    }
    // A Bezier chain needs one start point and three more a piece, so an incomplete last piece is
    // cut off: 9 points give (9 - 1) / 3 * 3 + 1 = 7. The test on n is needed because 0 would give
    // 1, past the end of an empty list.
    if (n > 0)
      canvas.PolyBezier(
          std::vector<PlotPoint>(points.begin(), points.begin() + (n - 1) / 3 * 3 + 1));
    // The dotted polygon joins all the points, including those the curve had to leave out.
    if (editMode && !Printing && !CopyingPicture) {
      canvas.SetPen(pen.Color, NearestPixel(DrawScale), PenStyle::Dot);
      canvas.PolyLine(points);
      canvas.SetPen(pen.Color, pen.Width, PenStyle::Solid);
    }
    return;
  }
  canvas.Save();
  TColor fill = PolygonFill(object, editMode);
  BrushStyle brush = FillBrush(object.FillStyleNo);
  if (Printing && !FormatInfo.PrintColor && brush == BrushStyle::Solid) fill = WhiteTColor;
  canvas.SetBrush(brush, fill);
  canvas.SetRasterMode(object.isTransparent ? RasterMode::NotXor : RasterMode::Copy);
  canvas.Polygon(points);
  canvas.SetRasterMode(RasterMode::Copy);
  canvas.Restore();
}

bool IsDrawnKind(PlotObjecttype type) {
  return type == PlotObjecttype::PLine || type == PlotObjecttype::PBox ||
         type == PlotObjecttype::PCircle || type == PlotObjecttype::PMeta ||
         type == PlotObjecttype::PPolyLine;
}

}  // namespace

void FitPictureToRect(PlotObjectRec& object) {
  if (object.ObjectType != PlotObjecttype::PMeta || !object.aMeta) return;
  const SmallRect& r = object.theRect;
  // Differences are taken without sign, so a rectangle running from 120 back to 20 still gives a
  // width of 100.
  SetMetafilePixelSize(*object.aMeta, std::abs(r.Right - r.Left), std::abs(r.Bottom - r.Top),
                       ScreenPPI);
}

// Widths grow only above a scale of 2: DrawScale 3 gives 3 for thin and 6 for thick, while 2 still
// gives 1 and 2.
int ThinObjectWidth() { return DrawScale > 2 ? NearestPixel(DrawScale) : 1; }
int ThickObjectWidth() { return DrawScale > 2 ? NearestPixel(2 * DrawScale) : 2; }

void DrawObject(PlotCanvas& canvas, const PlotObjectRec& object, bool editMode) {
  if (doingAnimation && object.AnimateSkip) return;
  // Each object starts unclipped, or the zoom rectangle of the one before would cut it off.
  ClipRgn = {};
  canvas.SetClip({});
  if (object.IsZoomPlotObj)
    canvas.SetClip({ClipKind::Rect, ToTRect(WorkingPlot.PlotWInfo.PlotClipRect)});
  if (!IsDrawnKind(object.ObjectType)) return;

  const TColor lineColor = DrawnObjectColor(object.LineColor);
  int width = canvas.Pen().Width;
  // A kind outside 0 to 8 keeps the width the canvas pen had on entry.
  if (object.LineNo >= 0 && object.LineNo <= 8)
    width = object.LineNo == 2 || (object.LineNo >= 5 && object.LineNo <= 8) ? ThickObjectWidth()
                                                                             : ThinObjectWidth();
  canvas.SetPen(lineColor, width, PenStyle::Solid);
  canvas.SetBrush(BrushStyle::None, lineColor);

  switch (object.ObjectType) {
    case PlotObjecttype::PLine: DrawLineObject(canvas, object); break;
    case PlotObjecttype::PBox:
    case PlotObjecttype::PCircle: DrawBoxOrEllipse(canvas, object); break;
    case PlotObjecttype::PMeta: DrawPictureObject(canvas, object); break;
    case PlotObjecttype::PPolyLine: DrawPolyLine(canvas, object, editMode); break;
    default: break;
  }
  const TRect r = ToTRect(object.theRect);
  FillPlotMinMax(r.Left, r.Top);
  FillPlotMinMax(r.Right, r.Bottom);

  // For a line Curvature goes to the arrow head, where a box uses it to round its corners. A clear
  // SingleArrow adds a second head with the ends swapped.
  if (object.ObjectType == PlotObjecttype::PLine && object.ArrowHead != ArrowHeadType::none) {
    canvas.SetBrush(BrushStyle::Solid, object.LineColor);
    canvas.ArrowHead({r.Left, r.Top}, {r.Right, r.Bottom}, object.Curvature, lineColor,
                     object.ArrowHead, static_cast<double>(DrawScale));
    if (!object.SingleArrow)
      canvas.ArrowHead({r.Right, r.Bottom}, {r.Left, r.Top}, object.Curvature, lineColor,
                       object.ArrowHead, static_cast<double>(DrawScale));
  }
  // Marks come last so that they lie over the object, and stay out of printouts and copies.
  if (object.Selected && !Printing && !ToClip)
    DrawSelectionMarks(canvas, object, lineColor, editMode);
}

void DrawObjects(PlotCanvas& canvas) {
  if (!CopyingPicture) PenNormal(canvas);
  const bool editMode = PlotView().ToolBarVisible();
  for (const auto& object : *WorkingPlot.PlotObjectList) DrawObject(canvas, *object, editMode);
  if (!CopyingPicture) PenNormal(canvas);
  // The last object may have set the zoom clip, which DrawObject does not undo on leaving.
  ClipRgn = {};
  canvas.SetClip({});
}

}  // namespace zol
