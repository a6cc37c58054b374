/*
 * Turns the records of graphic objects into canvas calls. DrawObjects walks the shared object list
 * and passes the window's objects to DrawObject, which settles visibility, pen and rectangle in a
 * DrawnObject and then picks the drawing function for the kind. Design mode shows the stored
 * values; in use mode the values of variables replace them. DrawScale, the printing and copying
 * flags and the window's toClip and doJPG steer widths, colours and placement, so they must be set
 * before the call. Drawing also writes state: the window's extent and the object's AspectRatio.
 */
#include "windows/diagram/diagram_object_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "core/drawing_state.h"
#include "core/model.h"
#include "core/settings.h"
#include "diagram/diagram_items.h"
#include "diagram/diagram_variables.h"
#include "plot/box_handles.h"
#include "plot/diagram_objects.h"
#include "plot/line_styles.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"
#include "windows/diagram/diagram_rich_text.h"
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/diagram/diagram_text_frames.h"
#include "windows/diagram/diagram_window_state.h"
#include "windows/diagram/rotate_bitmap.h"

namespace zol {

namespace {

// A hide variable is compared by magnitude, so -1 hides as 1 does, while a rounding residue such
// as 0.0005 does not.
constexpr Extended HiddenAbove = 0.001L;
constexpr int MarkHalf = 3;
// A rich-text object's text stands this far (times DrawScale) inside it.
constexpr int RichTextInset = 5;

// Rounds to the nearest whole pixel, halves away from zero: 5 at DrawScale 2.5 is 12.5 and gives
// 13.
int ScaledPixels(Extended pixels) { return static_cast<int>(std::lround(pixels * DrawScale)); }
int PenUnit() { return static_cast<int>(std::lround(DrawScale)); }

// Drawing goes to a printout, a picture or the clipboard: no selection shows.
bool OffScreen(const DiagramWindowState& window) {
  return Printing || window.toClip || window.doJPG || CopyingPicture;
}

// A printout without colour.
bool BlackAndWhitePrint() { return Printing && !FormatInfo.PrintColor; }

// What an object draws with once its variables are read.
struct DrawnObject {
  // Not normalized: a line keeps its start in Left/Top and its end in Right/Bottom, so Right may
  // be smaller than Left.
  TRect Rect;
  TColor Color = 0;
  BrushStyle Fill = BrushStyle::None;
  TColor FillColor = 0;
  bool Transparent = false;
  int Angle = 0;
};

// Design mode shows hidden objects too, so they can still be edited. In use mode a readable
// variable outranks the stored flag: the value 0 shows an object whose Hide is set.
bool IsHidden(const PlotObjectRec& object, bool design) {
  if (design) return false;
  if (const auto value = VariableValue(object.HideVarNo)) return std::fabs(*value) > HiddenAbove;
  return object.Hide;
}

TColor ColorOf(TColor stored, SmallInt varNo, bool design) {
  if (design) return stored;
  const auto value = RoundedVariable(varNo);
  return value ? ColorFromValue(*value, stored) : stored;
}

// The fill, its colour and transparency of a box, ellipse or polygon.
void ReadFill(DrawnObject& drawn, const PlotObjectRec& object, bool design) {
  drawn.Fill = StoredFillStyle(object.FillStyleNo);
  if (!design)
    if (const auto value = RoundedVariable(object.FillStyleVarNo))
      drawn.Fill = VariableFillStyle(*value);
  // Without a fill the colour is white and the colour variable is not read.
  drawn.FillColor = drawn.Fill == BrushStyle::None
                        ? WhiteTColor
                        : ColorOf(object.FillColor, object.FillColorVarNo, design);
  drawn.Transparent = object.isTransparent;
  if (!design)
    if (const auto value = VariableValue(object.TransparentVarNo)) drawn.Transparent = *value > 0;
  // Degrees. A variable's value is cut to one turn and keeps its sign: 450 gives 90, -450 gives
  // -90, and 360 gives 0, which takes the path without a bitmap.
  drawn.Angle = object.Angle;
  if (!design)
    if (const auto value = RoundedVariable(object.AngleVarNo))
      drawn.Angle = static_cast<int>(*value % 360);
}

// The figure drawn by draw into a bitmap of the rectangle's size, turned by
// the angle and placed with its centre on the rectangle's centre; white
// pixels are left out.
void DrawTurned(PlotCanvas& canvas, const TRect& rect, int angle,
                const std::function<void(PlotCanvas&, const TRect&)>& draw) {
  // Put in order first, because the width and height below become the bitmap's size and must not
  // be negative.
  const TRect r = Normalized(rect);
  const int width = r.Right - r.Left;
  const int height = r.Bottom - r.Top;
  const RgbBitmap figure = canvas.DrawIntoBitmap(width, height, [&](PlotCanvas& into) {
    draw(into, {0, 0, width, height});
  });
  const RgbBitmap turned = RotateBitmap(figure, angle);
  // Half the growth goes to each side: a figure 100 wide that is 140 wide once turned starts 20
  // left of the rectangle. One that became narrower gives a negative half and starts further
  // right.
  canvas.Bitmap(r.Left - (turned.Width - width) / 2, r.Top - (turned.Height - height) / 2, turned,
                true);
}

void DrawLineKind(PlotCanvas& canvas, const DrawnObject& drawn, int lineNo) {
  const TRect& r = drawn.Rect;
  canvas.SetRasterMode(RasterMode::Copy);
  // The pen alone is enough for these numbers; 3 to 8 go through DrawDottedLine instead. A number
  // outside 1 to 9 draws no segment, but DrawObject still adds the arrow heads.
  if (lineNo == 1 || lineNo == 2 || lineNo == 9) {
    canvas.Line(r.Left, r.Top, r.Right, r.Bottom);
  } else if (lineNo >= 3 && lineNo <= 8) {
    DashState dashes;
    DrawDottedLine(canvas, {r.Left, r.Top}, {r.Right, r.Bottom}, dashes);
  }
}

void DrawShape(DiagramWindowState& window, PlotCanvas& canvas, const PlotObjectRec& object,
               const DrawnObject& drawn) {
  // Paired with the Restore at the end, so a return added in between would leave the canvas state
  // unbalanced.
  canvas.Save();
  TColor fill = drawn.FillColor;
  if (BlackAndWhitePrint() && object.FillStyleNo == 1) fill = WhiteTColor;
  canvas.SetBrush(drawn.Fill, fill);
  canvas.SetRasterMode(drawn.Transparent ? RasterMode::NotXor : RasterMode::Copy);
  const bool circle = object.ObjectType == PlotObjecttype::PCircle;
  const int corner = object.Curvature == 0 && window.toClip ? 1 : object.Curvature;
  // Serves both paths: unturned it draws at the object's own place, turned it draws on the
  // bitmap's canvas in a rectangle that starts at 0, 0.
  const auto shape = [&](PlotCanvas& on, const TRect& r) {
    if (circle) {
      on.Ellipse(r);
    } else {
      on.RoundRect(r, corner, corner);
    }
  };
  if (drawn.Angle == 0) {
    shape(canvas, drawn.Rect);
  } else {
    DrawTurned(canvas, drawn.Rect, drawn.Angle, shape);
  }
  canvas.Restore();
}

void DrawPictureKind(PlotCanvas& canvas, const PlotObjectRec& object, const DrawnObject& drawn) {
  // Stands in for an object without picture data. It is static so that the reference below stays
  // valid.
  static const std::vector<std::uint8_t> noBytes;
  const std::vector<std::uint8_t>& bytes = object.aMeta ? *object.aMeta : noBytes;
  const auto picture = [&](PlotCanvas& on, const TRect& r) { on.Picture(r, bytes); };
  if (drawn.Angle == 0) {
    picture(canvas, Normalized(drawn.Rect));
  } else {
    DrawTurned(canvas, drawn.Rect, drawn.Angle, picture);
  }
}

// The object shows its formatted text inside its rectangle, with its live
// values in use mode.  On the window its editor shows the text, so only
// pictures and pages draw it.
void DrawRichTextKind(DiagramWindowState& window, PlotCanvas& canvas, const PlotObjectRec& object,
                      const DrawnObject& drawn) {
  const TRect r = Normalized(drawn.Rect);
  const int inset = ScaledPixels(RichTextInset);
  // A rectangle no larger than twice the inset leaves no room and gets no text: at DrawScale 1 a
  // width of 10 puts both inner edges on the same X.
  const TRect inside{r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
  if (OffScreen(window) && object.RichText && inside.Left < inside.Right &&
      inside.Top < inside.Bottom)
    canvas.RichText(inside, ShownItemDocument(object, window.DesignMode()),
                    static_cast<double>(DrawScale));
  // On the window the object's rectangle is framed.
  if (!OffScreen(window)) {
    canvas.Save();
    canvas.SetBrush(BrushStyle::None, 0);
    // The frame is one pixel wide and solid whatever the object's line style says; only the colour
    // is the object's.
    canvas.SetPen(drawn.Color, 1, PenStyle::Solid);
    canvas.Rectangle(r);
    canvas.Restore();
  }
}

// The place comes from the points alone; the rectangle in drawn is not used here.
void DrawPolyLineKind(DiagramWindowState& window, PlotCanvas& canvas, PlotObjectRec& object,
                      const DrawnObject& drawn, bool design) {
  const int n = PolyPointCount(object);
  if (n == 0) return;
  // The printout and the picture have moved the points already.
  const PlotPoint shift =
      Printing || window.doJPG ? PlotPoint{0, 0} : PolyLineShift(object, design);
  // A copy, so that the shift for this paint does not pile up in the stored points.
  std::vector<PlotPoint> points(object.Pts->begin(), object.Pts->begin() + n);
  for (PlotPoint& p : points) {
    p.X += shift.X;
    p.Y += shift.Y;
  }
  // For a poly-line this flag chooses between an open line or curve and a closed, filled polygon.
  if (object.SingleArrow) {
    canvas.SetRasterMode(RasterMode::Copy);
    if (!object.Smooth) {
      canvas.PolyLine(points);
      return;
    }
    // A Bezier chain needs 3k + 1 points, so surplus ones at the end are left off: 9 points give 8
    // / 3 * 3 + 1 = 7. The count is at least 1 because n is not 0 here.
    canvas.PolyBezier(std::vector<PlotPoint>(points.begin(), points.begin() + (n - 1) / 3 * 3 + 1));
    if (design && !OffScreen(window)) {
      // This branch has no Save, so the pen is kept by hand and set again after the dotted line
      // through the control points.
      const CanvasPen pen = canvas.Pen();
      canvas.SetPen(pen.Color, PenUnit(), PenStyle::Dot);
      canvas.PolyLine(points);
      canvas.SetPen(pen.Color, pen.Width, pen.Style);
    }
    return;
  }
  canvas.Save();
  TColor fill = drawn.FillColor;
  if (BlackAndWhitePrint() && drawn.Fill == BrushStyle::Solid) fill = WhiteTColor;
  canvas.SetBrush(drawn.Fill, fill);
  canvas.SetRasterMode(drawn.Transparent ? RasterMode::NotXor : RasterMode::Copy);
  canvas.Polygon(points);
  canvas.Restore();
}

// Leaves its own pen and brush on the canvas; DrawObject sets both anew for the next object.
void DrawMark(PlotCanvas& canvas, PlotPoint at, TColor pen, BrushStyle brush, TColor fill) {
  canvas.SetPen(pen, 1, PenStyle::Solid);
  canvas.SetBrush(brush, fill);
  canvas.Rectangle({at.X - MarkHalf, at.Y - MarkHalf, at.X + MarkHalf, at.Y + MarkHalf});
}

// The marks of a selected object, on its stored rectangle or points.
void DrawSelectionMarks(DiagramWindowState& window, PlotCanvas& canvas, const PlotObjectRec& object,
                        bool design) {
  const SmallRect& s = object.theRect;
  const TRect r{s.Left, s.Top, s.Right, s.Bottom};
  canvas.SetRasterMode(RasterMode::Copy);
  if (object.ObjectType == PlotObjecttype::PRTF) {
    FrameSelectedText(canvas, r);
    canvas.SetBrush(BrushStyle::None, 0);
    canvas.Rectangle({r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4});
  }
  // The stored rectangle counts towards the window's extent too, since in use mode the object
  // itself may be drawn elsewhere.
  SetMinMaxRect(window, r);
  if (object.ObjectType == PlotObjecttype::PLine) {
    DrawMark(canvas, {r.Left, r.Top}, object.LineColor, BrushStyle::Solid, object.LineColor);
    DrawMark(canvas, {r.Right, r.Bottom}, object.LineColor, BrushStyle::Solid, object.LineColor);
    return;
  }
  if (object.ObjectType == PlotObjecttype::PPolyLine) {
    const int n = PolyPointCount(object);
    for (int i = 0; i < n; ++i) {
      // SelectedPt counts from 1, so 3 fills the mark of the point at index 2 and 0 fills none.
      const bool chosen = design && i + 1 == object.SelectedPt;
      DrawMark(canvas, (*object.Pts)[i], BlackTColor, chosen ? BrushStyle::Solid : BrushStyle::None,
               BlackTColor);
    }
    return;
  }
  for (const PlotPoint& p : BoxHandlePoints(r))
    DrawMark(canvas, p, BlackTColor, BrushStyle::Solid, BlackTColor);
}

}  // namespace

// The colour in the result is 0 in each case; DrawObject takes only the width and style and adds
// the object's colour itself.
CanvasPen ObjectLineStyle(int n, int w, bool shape, int currentWidth) {
  switch (n) {
    case 0:
    case 1: return {0, w, PenStyle::Solid};
    case 2: return {0, 2 * w, PenStyle::Solid};
    case 3: return {0, w, PenStyle::Dot};
    case 4: return shape ? CanvasPen{0, 1, PenStyle::None} : CanvasPen{0, w, PenStyle::Dash};
    case 5: return {0, 2 * w, PenStyle::Dot};
    case 6: return {0, 2 * w, PenStyle::Dash};
    case 7: return {0, w, PenStyle::DashDot};
    case 8: return {0, 2 * w, PenStyle::DashDot};
    case 9: return {0, 1, PenStyle::None};
    default: return {0, currentWidth, PenStyle::Solid};
  }
}

// The cast ties stored numbers to the order of BrushStyle, so reordering that enum would change
// how existing objects are filled.
BrushStyle StoredFillStyle(long long n) {
  return n >= 0 && n <= 7 ? static_cast<BrushStyle>(n) : BrushStyle::None;
}

// The range is tested before the cast, so a variable's value too large for the enum cannot wrap
// into a valid style.
BrushStyle VariableFillStyle(long long n) {
  return n >= 0 && n <= 7 ? static_cast<BrushStyle>(n) : BrushStyle::Solid;
}

// Loops over the points take their limit from here, which keeps a negative or oversized NPts from
// running them out of range.
int PolyPointCount(const PlotObjectRec& object) {
  if (!object.Pts) return 0;
  return std::clamp<int>(object.NPts, 0, MaxPolyPoints);
}

// X and Y are sought separately, so the result need not be one of the points: (10, 50) and (40,
// 20) give (10, 20).
PlotPoint PolyLineMinXY(const PlotObjectRec& object) {
  PlotPoint least{99999, 99999};
  const int n = PolyPointCount(object);
  for (int i = 0; i < n; ++i) {
    least.X = std::min(least.X, (*object.Pts)[i].X);
    least.Y = std::min(least.Y, (*object.Pts)[i].Y);
  }
  return least;
}

// Changes the stored points but not theRect, which the caller has to keep in step.
void ShiftPolyLine(PlotObjectRec& object, int dx, int dy) {
  const int n = PolyPointCount(object);
  for (int i = 0; i < n; ++i) {
    (*object.Pts)[i].X += dx;
    (*object.Pts)[i].Y += dy;
  }
}

PlotPoint PolyLineShift(const PlotObjectRec& object, bool design) {
  // The X variable is the switch: without one the poly-line stays put, whatever the Y variable
  // holds.
  if (design || object.VarNo[1] < 1 || PolyPointCount(object) == 0) return {0, 0};
  const PlotPoint least = PolyLineMinXY(object);
  const auto to = [](SmallInt varNo, int from) {
    // The number is checked before it indexes the variable table; an axis whose variable is not in
    // use does not move.
    if (varNo < 1 || !ValidMainVarNo(varNo) || MainBlock->Variable[varNo]->InUse == 0) return 0;
    const auto value = RoundedVariable(varNo);
    return value ? static_cast<int>(*value) - from : 0;
  };
  // Brings the smallest X and Y onto the variables' values: with a least X of 40 and a value of
  // 100 the points move by 60.
  return {to(object.VarNo[1], least.X), to(object.VarNo[2], least.Y)};
}

void DrawObject(DiagramWindowState& window, PlotCanvas& canvas, PlotObjectRec& object,
                bool drawCorners) {
  const bool design = window.DesignMode();
  // Tested before anything is set, so a hidden object does not widen the window's extent.
  if (IsHidden(object, design)) return;
  if (object.ObjectType == PlotObjecttype::PCheckBox ||
      object.ObjectType == PlotObjecttype::PRadioGroup)
    return;
  const bool line = object.ObjectType == PlotObjecttype::PLine;
  const bool shape =
      object.ObjectType == PlotObjecttype::PBox || object.ObjectType == PlotObjecttype::PCircle;

  DrawnObject drawn;
  drawn.Color = ColorOf(object.LineColor, object.LineColorVarNo, design);
  if (BlackAndWhitePrint()) drawn.Color = BlackTColor;
  int lineNo = object.LineNo;
  if (!design)
    if (const auto value = RoundedVariable(object.LineVarNo)) lineNo = static_cast<int>(*value);
  // The canvas's present width matters only for a line number outside 0 to 9; the object then
  // takes the width left by earlier drawing.
  const CanvasPen pen = ObjectLineStyle(lineNo, PenUnit(), shape, canvas.Pen().Width);
  canvas.SetPen(drawn.Color, pen.Width, pen.Style);
  canvas.SetBrush(BrushStyle::None, drawn.Color);

  const SmallRect& s = object.theRect;
  TRect& r = drawn.Rect;
  r = {s.Left, s.Top, s.Right, s.Bottom};
  int width = r.Right - r.Left;
  int height = r.Bottom - r.Top;
  // Size comes before place because the right and bottom edges are derived from it. A value of 0
  // or less keeps the stored size. Lines are left out, since the same two variables hold their end
  // point.
  if (!design && !line) {
    if (const auto size = VariableValue(object.VarNo[3]); size && *size > 0) {
      width = ScaledPixels(*size);
      r.Right = r.Left + width;
    }
    if (const auto size = VariableValue(object.VarNo[4]); size && *size > 0) {
      height = ScaledPixels(*size);
      r.Bottom = r.Top + height;
    }
  }
  // A printout and a picture have placed the objects by their variables.
  if (!design && !Printing && !window.doJPG) {
    if (const auto left = RoundedVariable(object.VarNo[1])) {
      // The object lies wholly left of the window: a width of 50 at -50 ends at 0 and is skipped,
      // at -49 it is drawn. A line is exempt because its other end may still show.
      if (!line && width + *left <= 0) return;
      r.Left = static_cast<int>(*left);
      if (!line) r.Right = r.Left + width;
    }
    if (const auto top = RoundedVariable(object.VarNo[2])) {
      if (!line && height + *top <= 0) return;
      r.Top = static_cast<int>(*top);
      if (!line) r.Bottom = r.Top + height;
    }
    // A line's end is an absolute point, so binding only the start stretches the line instead of
    // moving it.
    if (line) {
      if (const auto x = RoundedVariable(object.VarNo[3])) r.Right = static_cast<int>(*x);
      if (const auto y = RoundedVariable(object.VarNo[4])) r.Bottom = static_cast<int>(*y);
    }
  }
  // Recorded before the clipboard offset comes off, so the extent stays in window coordinates.
  SetMinMax(window, r.Left, r.Top);
  SetMinMax(window, r.Right, r.Bottom);
  // Height over width, so 200 by 100 gives 0.5, and zero width gives infinity instead of a
  // division by zero. The ratio is left alone while MoveObject is set.
  if (!window.MoveObject) {
    const int w = r.Right - r.Left;
    object.AspectRatio = w == 0 ? std::numeric_limits<float>::infinity()
                                : static_cast<float>(r.Bottom - r.Top) / static_cast<float>(w);
  }
  const DiagramWindowRec& record = *window.Record;
  // Makes the diagram's offset the origin of the clipboard picture: with an offset of 30 a Left of
  // 50 becomes 20.
  if (window.toClip && (record.DWidth > 0 || record.DHeight > 0)) {
    r.Left -= record.DiagramOffset.X;
    r.Right -= record.DiagramOffset.X;
    r.Top -= record.DiagramOffset.Y;
    r.Bottom -= record.DiagramOffset.Y;
  }

  switch (object.ObjectType) {
    case PlotObjecttype::PLine: DrawLineKind(canvas, drawn, lineNo); break;
    case PlotObjecttype::PBox:
    case PlotObjecttype::PCircle:
      ReadFill(drawn, object, design);
      DrawShape(window, canvas, object, drawn);
      break;
    case PlotObjecttype::PMeta:
      // A picture uses only the angle from this; the fill itself is ignored.
      ReadFill(drawn, object, design);
      DrawPictureKind(canvas, object, drawn);
      break;
    case PlotObjecttype::PRTF: DrawRichTextKind(window, canvas, object, drawn); break;
    case PlotObjecttype::PPolyLine:
      ReadFill(drawn, object, design);
      DrawPolyLineKind(window, canvas, object, drawn, design);
      break;
    default: break;
  }

  canvas.SetBrush(BrushStyle::Solid, line ? drawn.Color : object.LineColor);
  if (line && object.ArrowHead != ArrowHeadType::none) {
    const PlotPoint start{r.Left, r.Top};
    const PlotPoint end{r.Right, r.Bottom};
    const auto scale = static_cast<double>(DrawScale);
    canvas.ArrowHead(start, end, object.Curvature, drawn.Color, object.ArrowHead, scale);
    // The second head is the same call with the ends swapped, so it points the other way.
    if (!object.SingleArrow)
      canvas.ArrowHead(end, start, object.Curvature, drawn.Color, object.ArrowHead, scale);
  }
  canvas.SetBrush(BrushStyle::Solid, object.LineColor);

  // Marks come after the object so that they lie on top of it, though objects later in the list
  // can still cover them.
  if (object.Selected && drawCorners && !OffScreen(window) && !window.MoveObject)
    DrawSelectionMarks(window, canvas, object, design);
}

void DrawObjects(DiagramWindowState& window, PlotCanvas& canvas, bool selectedOnly) {
  PenNormal(canvas);
  for (const auto& object : DiagramObjects.ObjectList) {
    // The list is shared by the diagram's windows, so each paint has to pick out its own objects.
    if (!window.Holds(object->WindowNo)) continue;
    if (selectedOnly && !object->Selected) continue;
    DrawObject(window, canvas, *object, true);
  }
  PenNormal(canvas);
}

}  // namespace zol
