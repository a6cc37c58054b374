/*
 * Paints the backing, outline and selection frame of diagram text straight onto the canvas. The
 * fill and the frame choose their own pen and brush, while the outline is drawn with the pen it
 * finds set.
 */
#include "windows/diagram/diagram_text_frames.h"

#include <algorithm>

#include "core/drawing_state.h"
#include "core/settings.h"
#include "plot/plot_canvas.h"
#include "plot/plot_colors.h"

namespace zol {

void FillText(PlotCanvas& canvas, const DiagramTextRec& item, const TRect& rect) {
  // A right or bottom edge still at NotMeasured would give a huge rectangle, so either one stops
  // the fill.
  if (rect.Right >= NotMeasured || rect.Bottom >= NotMeasured) return;
  const TColor color = Printing && !FormatInfo.PrintColor ? WhiteTColor : item.FillColor;
  canvas.SetPen(color, 1, PenStyle::None);
  canvas.SetBrush(BrushStyle::Solid, color);
  canvas.Rectangle({rect.Left - 2, rect.Top - 2, rect.Right + 2, rect.Bottom + 2});
  PenNormal(canvas);
}

void BoxText(PlotCanvas& canvas, const DiagramTextRec& item) {
  const SmallRect& r = item.theRect;
  canvas.PolyLine({{r.Left - 2, r.Top - 2},
                   {r.Left - 2, r.Bottom + 2},
                   {r.Right + 2, r.Bottom + 2},
                   {r.Right + 2, r.Top - 2},
                   {r.Left - 2, r.Top - 2}});
}

void FrameSelectedText(PlotCanvas& canvas, TRect rect) {
  const CanvasPen kept = canvas.Pen();
  if (rect.Left > rect.Right) std::swap(rect.Left, rect.Right);
  if (rect.Top > rect.Bottom) std::swap(rect.Top, rect.Bottom);
  // Widening works on the local copy only: edges 10 and 12 become 7 and 15, and the item's
  // rectangle stays as it was.
  if (rect.Right - rect.Left < 4) {
    rect.Left -= 3;
    rect.Right += 3;
  }
  if (rect.Bottom - rect.Top < 5) {
    rect.Top -= 3;
    rect.Bottom += 3;
  }
  canvas.SetPen(0x0000FF, 1, PenStyle::Dot);
  canvas.SetBrush(BrushStyle::None, 0);
  canvas.Rectangle(rect);
  canvas.SetPen(kept.Color, kept.Width, kept.Style);
  // Only the pen goes back to what it was; the brush is left solid black whatever it was before.
  canvas.SetBrush(BrushStyle::Solid, BlackTColor);
}

}  // namespace zol
