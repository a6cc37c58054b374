/*
 * Chooses pens for the numbered line kinds and draws broken lines as separate solid dashes, with
 * widths and dash lengths scaled by DrawScale. SetPlotPen puts colour, width and style on the
 * canvas; DrawDottedLine then reads that pen to pick its pattern, so the pen has to be set first.
 * A DashState carries the unfinished dash or gap from one segment to the next, which keeps the
 * pattern even along a curve of many short pieces.
 */
#include "plot/line_styles.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_state.h"
#include "core/settings.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"

namespace zol {

namespace {

int Truncated(Extended v) { return static_cast<int>(std::trunc(v)); }

struct DashPattern {
  int Dash = 0;
  int Gap = 0;
};

// DashDot gets the dash lengths here as well, but DrawDottedLine replaces them with its own.
DashPattern PatternOf(PenStyle style) {
  if (style == PenStyle::Dot) return {NearestPixel(5 * DrawScale), NearestPixel(3 * DrawScale)};
  return {NearestPixel(12 * DrawScale), NearestPixel(4 * DrawScale)};
}

}  // namespace

// The lower limits keep both widths usable at small scales: DrawScale 3.7 gives 2 here and 6 for
// the thick pen, 0.5 gives 1 and 2.
int BasePenWidth() { return std::max(1, Truncated(DrawScale) - 1); }
int ThickPenWidth() { return std::max(2, Truncated(2 * DrawScale) - 1); }

// A kind not listed keeps the canvas pen's style and gets the base width.
void SetPlotPen(PlotCanvas& canvas, int kind, int colorNo) {
  const TColor color = ColorNoToTColor(DrawnColorNo(colorNo));
  const int w0 = BasePenWidth();
  const int w2 = ThickPenWidth();
  PenStyle style = canvas.Pen().Style;
  int width = w0;
  switch (kind) {
    case 1: style = PenStyle::Solid; break;
    case 2: style = PenStyle::Dot; break;
    case 3: style = PenStyle::Solid, width = w2; break;
    case 4: style = PenStyle::Dash; break;
    case 5: style = PenStyle::Dot, width = w2; break;
    case 6: style = PenStyle::Dash, width = w2; break;
    case 7: style = PenStyle::DashDot; break;
    case 8: style = PenStyle::DashDot, width = w2; break;
    case 15:
      style = PenStyle::Solid;
      // Black, or printing without colour, gets the thinner line: 2 instead of 4 at DrawScale 6.
      width = !FormatInfo.PrintColor || color == BlackTColor ? Truncated(DrawScale / 3)
                                                             : Truncated(DrawScale / 1.5);
      break;
    case 16: style = PenStyle::Dot, width = Truncated(DrawScale / 1.5); break;
    default: break;
  }
  canvas.SetPen(color, width, style);
}

void DrawDottedLine(PlotCanvas& canvas, PlotPoint P1, PlotPoint P2, DashState& state) {
  const Extended dx = P2.X - P1.X;
  const Extended dy = P2.Y - P1.Y;
  const Extended length = std::sqrt(dx * dx + dy * dy);
  // Leaves before the divisions by length, with the state untouched.
  if (length == 0) return;
  const CanvasPen pen = canvas.Pen();
  // The direction's cosine and sine, without the angle.
  const Extended cosine = dx / length;
  const Extended sine = dy / length;
  const auto at = [&](Extended distance) {
    return PlotPoint{P1.X + NearestPixel(cosine * distance), P1.Y + NearestPixel(sine * distance)};
  };
  // The pen turns solid only when a dash is drawn: many segments of a fine
  // curve lie inside a gap.
  bool solid = false;
  const auto draw = [&](Extended from, Extended to) {
    if (!solid) canvas.SetPen(pen.Color, pen.Width, PenStyle::Solid);
    solid = true;
    const PlotPoint a = at(from);
    // Ending exactly on P2 avoids a rounding gap to the next segment.
    const PlotPoint b = to >= length ? P2 : at(to);
    canvas.Line(a.X, a.Y, b.X, b.Y);
  };
  const bool dashDot = pen.Style == PenStyle::DashDot;
  const DashPattern pattern = PatternOf(pen.Style);
  const int longDash = NearestPixel(12 * DrawScale);
  const int shortDash = NearestPixel(4 * DrawScale);
  const int gap = dashDot ? shortDash : pattern.Gap;

  // The dash or gap the previous segment ended in.
  Extended base = 0;
  bool done = false;
  // Finish is the length still owed from the previous segment and isSolid tells whether it is dash
  // or gap. It is used up first; base is then where the fresh pattern starts.
  if (state.Finish > 1E-6) {
    if (state.isSolid) {
      if (length < state.Finish) {
        draw(0, length);
        state.Finish -= length;
        done = true;
      } else {
        draw(0, state.Finish);
        const Extended rest = length - state.Finish;
        if (rest < gap) {
          state.Finish = gap - rest;
          state.isSolid = false;
          done = true;
        } else {
          base = state.Finish + gap;
        }
      }
    } else if (length < state.Finish) {
      state.Finish -= length;
      done = true;
    } else {
      base = state.Finish;
    }
  }
  if (!done) {
    state.Finish = 0;
    state.isSolid = false;
    const Extended rest = length - base;
    for (int i = 0;; ++i) {
      int dash = pattern.Dash;
      Extended start = static_cast<Extended>(i) * (pattern.Dash + pattern.Gap);
      if (dashDot) {
        dash = state.LastDash ? longDash : shortDash;
        state.LastDash = !state.LastDash;
        // Two dashes with their gaps span 2 * longDash. LastDash is already flipped here, so true
        // means a short dash after a long one: at DrawScale 1 the starts are 0, 16, 24, 40, or 0,
        // 8, 24, 32 when a short dash leads.
        start = i % 2 == 0 ? static_cast<Extended>(longDash) * i
                           : static_cast<Extended>(longDash) * (i - 1) +
                                 (state.LastDash ? NearestPixel(16 * DrawScale)
                                                 : NearestPixel(8 * DrawScale));
      }
      // With a 12 and 4 pattern and a length of 20, the second dash starts at 16, draws 4 and
      // leaves Finish 8 for the next segment.
      if (dash > rest - start) {
        draw(base + start, length);
        state.Finish = dash - (rest - start);
        state.isSolid = true;
        break;
      }
      draw(base + start, base + start + dash);
      const Extended drawn = start + dash;
      if (gap > rest - drawn) {
        state.Finish = gap - (rest - drawn);
        state.isSolid = false;
        break;
      }
      if (dash <= 0 && gap <= 0) break;  // a pattern of nothing at a scale near 0
    }
  }
  // Puts the broken style back, since the next segment reads its pattern from the pen.
  if (solid) canvas.SetPen(pen.Color, pen.Width, pen.Style);
}

// Resets pen, raster mode and brush together, so that nothing set by earlier drawing carries over.
void PenNormal(PlotCanvas& canvas) {
  canvas.SetPen(BlackTColor, 1, PenStyle::Solid);
  canvas.SetRasterMode(RasterMode::Copy);
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
}

}  // namespace zol
