/*
 * Carries out the plot's drawing calls on a printed page, using the pen, brush, font and clip kept
 * in state_. The setters for pen, brush and text change only state_ and take effect at the next
 * drawing call, while SetClip and Restore also hand the clip to page_. Figures are broken down
 * where needed: rounded rectangles become polygons, Bézier curves become poly-lines, hatches
 * become single lines, and patterned lines pass through Dashed. Insides are painted before
 * outlines, so that the outline stays on top.
 */
#include "plot/print_page_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/accent_geometry.h"
#include "core/arrow_head_geometry.h"
#include "core/font_numbers.h"
#include "plot/plot_colors.h"
#include "plot/line_styles.h"
#include "plot/plot_drawing_state.h"
#include "plot/plot_picture_renderer.h"

namespace zol {

namespace {

// Values of SelectFont's orientation; with other values the text is level.
constexpr int VerticalText = 1, AngledText = 2;
constexpr double PrintedTextHeight = 0.98;
// Straight pieces a Bézier segment is printed with: finer than the eye
// sees at the printer's resolution for the curves plots draw.
constexpr int BezierPieces = 24;
// Pieces of a printed ellipse's or rounded corner's outline where a hatch
// needs the figure as a polygon.
constexpr int EllipsePieces = 96;
constexpr int CornerPieces = 12;
// The screen's hatch patterns repeat every 8 pixels.
constexpr int HatchPeriod = 8;

// The normals (a, b) of a brush's families of hatch lines a·x + b·y = c,
// y pointing down: "/" is x + y = c, "\" is x - y = c.
std::vector<PlotPoint> HatchNormals(BrushStyle style) {
  switch (style) {
    case BrushStyle::Horizontal: return {{0, 1}};
    case BrushStyle::Vertical: return {{1, 0}};
    case BrushStyle::BDiagonal: return {{1, 1}};
    case BrushStyle::FDiagonal: return {{1, -1}};
    case BrushStyle::Cross: return {{0, 1}, {1, 0}};
    case BrushStyle::DiagCross: return {{1, 1}, {1, -1}};
    // Styles without hatch lines give no normals, so HatchLines returns nothing for them.
    default: return {};
  }
}

// Points along the arc of the ellipse about (cx, cy) with radii rx and ry
// from angle a0 to a1 (radians, counter-clockwise), in that many pieces.
void AddArc(std::vector<PlotPoint>& out, double cx, double cy, double rx, double ry, double a0,
            double a1, int pieces) {
  // Both ends are included, so 96 pieces give 97 points and a full turn ends where it began. The
  // sine is subtracted because rows grow downwards.
  for (int k = 0; k <= pieces; ++k) {
    const double a = a0 + (a1 - a0) * k / pieces;
    out.push_back({static_cast<int>(std::lround(cx + rx * std::cos(a))),
                   static_cast<int>(std::lround(cy - ry * std::sin(a)))});
  }
}

}  // namespace

std::vector<std::pair<PlotPoint, PlotPoint>> HatchLines(const std::vector<PlotPoint>& polygon,
                                                        BrushStyle style, int spacing) {
  std::vector<std::pair<PlotPoint, PlotPoint>> lines;
  // Fewer than three points enclose nothing, and a spacing of 0 would divide by zero below.
  if (polygon.size() < 3 || spacing < 1) return lines;
  for (const PlotPoint n : HatchNormals(style)) {
    const auto along = [&](const PlotPoint& p) { return n.X * p.X + n.Y * p.Y; };
    int low = along(polygon.front()), high = low;
    for (const PlotPoint& p : polygon) {
      low = std::min(low, along(p));
      high = std::max(high, along(p));
    }
    // The first multiple of spacing at or above low.
    int c = low >= 0 ? (low + spacing - 1) / spacing * spacing : -(-low / spacing * spacing);
    // Starting at a multiple of spacing, not at the figure's edge, lines up the hatches of
    // neighbouring figures. With spacing 8, a low of 13 starts at 16 and a low of -13 at -8.
    for (; c <= high; c += spacing) {
      // Where the line crosses the outline (an edge counts its start and not
      // its end), ordered along the line, taken in pairs.
      std::vector<PlotPoint> crossings;
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PlotPoint& a = polygon[i];
        const PlotPoint& b = polygon[(i + 1) % polygon.size()];
        const int fa = along(a) - c, fb = along(b) - c;
        // A vertex lying on the line counts as the upper side, so a closed outline always gives an
        // even number of crossings. Skipping edges with both ends on one side also keeps fa - fb
        // from being 0: fa = -3 and fb = 5 give t = 0.375.
        if ((fa < 0) == (fb < 0)) continue;
        const double t = static_cast<double>(fa) / (fa - fb);
        crossings.push_back({static_cast<int>(std::lround(a.X + t * (b.X - a.X))),
                             static_cast<int>(std::lround(a.Y + t * (b.Y - a.Y)))});
      }
      // Along a vertical hatch line X is equal throughout, so Y decides the order.
      std::sort(crossings.begin(), crossings.end(), [](const PlotPoint& l, const PlotPoint& r) {
        return l.X != r.X ? l.X < r.X : l.Y < r.Y;
      });
      // The line is inside the figure between the first and second crossing, outside up to the
      // third, and so on; a concave figure can yield several pieces.
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        lines.push_back({crossings[i], crossings[i + 1]});
    }
  }
  return lines;
}

std::vector<PlotPoint> FlattenBezier(const std::vector<PlotPoint>& points) {
  if (points.empty()) return {};
  std::vector<PlotPoint> out{points.front()};
  // Each segment takes two control points and an end point, and starts at the end of the one
  // before. Seven points make two segments and 49 output points; an incomplete last group is
  // ignored.
  for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
    const PlotPoint& p0 = points[i - 1];
    const PlotPoint& c1 = points[i];
    const PlotPoint& c2 = points[i + 1];
    const PlotPoint& p1 = points[i + 2];
    // Begins at 1 because the segment's start is already in out.
    for (int k = 1; k <= BezierPieces; ++k) {
      const double t = static_cast<double>(k) / BezierPieces, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      out.push_back({static_cast<int>(std::lround(a * p0.X + b * c1.X + c * c2.X + d * p1.X)),
                     static_cast<int>(std::lround(a * p0.Y + b * c1.Y + c * c2.Y + d * p1.Y))});
    }
  }
  return out;
}

void PrintPageCanvas::SetPen(TColor color, int width, PenStyle style) {
  // A pen of width 0 or less prints one unit wide.
  state_.Pen = {color, std::max(width, 1), style};
}

void PrintPageCanvas::SetBrush(BrushStyle style, TColor color) {
  state_.Brush = style;
  state_.BrushColor = color;
}

void PrintPageCanvas::SelectFont(int fontNo, double scale, int size, double angle, int orientation,
                                 int colorNo, int style) {
  PrintTextStyle& text = state_.Text;
  // The screen's face, except that the Symbol face is the page's Symbol
  // font; Greek letters (font 8 or the style bit) are upright and plain.
  const bool greekLetters = fontNo == SymbolFontNo || (style & SymbolStyleBit) != 0;
  std::string face;
  FontNoToName(greekLetters ? SymbolFontNo : fontNo, face);
  // Decided by the face's name, so another font number that names Symbol also prints in the Symbol
  // font, but keeps its bold, italic and underline.
  const bool symbolFace = face == "Symbol";
  text.Font = symbolFace ? PrintSymbolFont : PrintNormalFont;
  text.Face = symbolFace ? std::string() : face;
  // The screen's size in pixels at the page's scale, a little smaller as
  // every printed text is.
  text.PixelSize = std::max(1, static_cast<int>(size * scale * PrintedTextHeight));
  const TextStyle bits = UnpackTextStyle(style);
  text.Bold = bits.Bold && !greekLetters;
  text.Italic = bits.Italic && !greekLetters;
  text.Underline = bits.Underline && !greekLetters;
  text.Color = ColorNoToRGB(colorNo);
  // The angle argument counts only for AngledText; vertical text is turned 90 degrees whatever it
  // says.
  text.Angle = orientation == VerticalText ? 90 : orientation == AngledText ? angle : 0;
}

// SelectFont sets the colour too, so this has to be called after it to have an effect.
void PrintPageCanvas::SetTextColor(TColor color) { state_.Text.Color = TColorToRgb(color); }

void PrintPageCanvas::Text(int x, int y, const std::string& text, TextAlignment align,
                           bool opaque) {
  // A copy, so that opaque applies to this text alone and does not stay in state_.
  PrintTextStyle style = state_.Text;
  style.Opaque = opaque;
  const PlotPoint shift = AlignmentShift(align, page_.TextWidth(text, style), TextHeight(text));
  // The alignment shift is measured on level text, so it has to be turned with the text about (x,
  // y).
  const PlotPoint corner = TurnedTextCorner(x, y, shift, style.Angle);
  page_.Text(corner.X, corner.Y, text, style);
}

int PrintPageCanvas::TextWidth(const std::string& text) {
  return page_.TextWidth(text, state_.Text);
}

int PrintPageCanvas::TextHeight(const std::string& /*text*/) {
  // SelectFont never sets less than 1, so the fallbacks serve a height asked for before a font is
  // chosen.
  if (state_.Text.PixelSize > 0) return state_.Text.PixelSize;
  return PrintTextHeight > 0 ? PrintTextHeight : PrintLineHeight;
}

std::vector<PrintPoint> PrintPageCanvas::Points(const std::vector<PlotPoint>& points) const {
  std::vector<PrintPoint> out;
  out.reserve(points.size());
  for (const PlotPoint& p : points) out.push_back({p.X, p.Y});
  return out;
}

void PrintPageCanvas::Line(int x1, int y1, int x2, int y2) {
  if (!Outlined()) return;
  if (Patterned()) return Dashed({{x1, y1}, {x2, y2}});
  page_.Line({x1, y1}, {x2, y2}, state_.Pen.Width, TColorToRgb(state_.Pen.Color));
}

void PrintPageCanvas::PolyLine(const std::vector<PlotPoint>& points) {
  if (!Outlined() || points.size() < 2) return;
  if (Patterned()) return Dashed(points);
  page_.PolyLine(Points(points), state_.Pen.Width, TColorToRgb(state_.Pen.Color));
}

void PrintPageCanvas::Dashed(const std::vector<PlotPoint>& points) {
  // The plot's own dash patterns at the page's scale, carried on from one
  // piece to the next; they draw with the pen made solid.
  const CanvasPen pen = state_.Pen;
  // One state for all the pieces: starting afresh at each point would break the pattern at every
  // corner, and a curve of short pieces might never reach its first gap.
  DashState dashes;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // The drawing of a piece leaves the pen solid, so the pattern is put back for the next one.
    // The solid pen also keeps those strokes, which come through this canvas, from ending up here
    // again.
    state_.Pen = pen;
    DrawDottedLine(*this, points[i], points[i + 1], dashes);
  }
  state_.Pen = pen;
}

void PrintPageCanvas::Hatch(const std::vector<PlotPoint>& outline) {
  if (!Hatched()) return;
  const int spacing = std::max(1, static_cast<int>(std::lround(HatchPeriod * DrawScale)));
  const RgbColor ink = TColorToRgb(state_.BrushColor);
  for (const auto& [from, to] : HatchLines(outline, state_.Brush, spacing))
    page_.Line({from.X, from.Y}, {to.X, to.Y}, 1, ink);
}

void PrintPageCanvas::Polygon(const std::vector<PlotPoint>& points) {
  if (points.size() < 3) return;
  if (Filled()) page_.Polygon(Points(points), TColorToRgb(state_.BrushColor));
  Hatch(points);
  // PolyLine does not close a figure itself, so the first point is repeated. It also deals with
  // dashes and with a pen that draws no outline.
  std::vector<PlotPoint> closed = points;
  closed.push_back(points.front());
  PolyLine(closed);
}

void PrintPageCanvas::Rectangle(const TRect& r) {
  if (Filled()) page_.FillBand(r, TColorToRgb(state_.BrushColor));
  // Right and Bottom lie just outside the rectangle: one from 10 to 20 has its corners at 10 and
  // 19.
  const std::vector<PlotPoint> corners{
      {r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}};
  Hatch(corners);
  PolyLine({corners[0], corners[1], corners[2], corners[3], corners[0]});
}

void PrintPageCanvas::RoundRect(const TRect& r, int cornerWidth, int cornerHeight) {
  // Radii stop at half a side, so that opposite corners cannot overlap.
  const double rx = std::min(cornerWidth / 2.0, (r.Right - 1 - r.Left) / 2.0);
  const double ry = std::min(cornerHeight / 2.0, (r.Bottom - 1 - r.Top) / 2.0);
  if (rx <= 0 || ry <= 0) return Rectangle(r);
  const double left = r.Left + rx, right = r.Right - 1 - rx;
  const double top = r.Top + ry, bottom = r.Bottom - 1 - ry;
  // The four arcs run counter-clockwise from the right-hand end of the top right corner. The
  // straight sides need no points of their own, as they join the end of one arc to the start of
  // the next.
  constexpr double quarter = std::numbers::pi / 2;
  std::vector<PlotPoint> outline;
  AddArc(outline, right, top, rx, ry, 0, quarter, CornerPieces);
  AddArc(outline, left, top, rx, ry, quarter, 2 * quarter, CornerPieces);
  AddArc(outline, left, bottom, rx, ry, 2 * quarter, 3 * quarter, CornerPieces);
  AddArc(outline, right, bottom, rx, ry, 3 * quarter, 4 * quarter, CornerPieces);
  Polygon(outline);
}

void PrintPageCanvas::Ellipse(const TRect& rect) {
  const RgbColor fill = TColorToRgb(state_.BrushColor);
  std::vector<PlotPoint> outline;
  // The polygon is built only for a hatch or a dashed outline; otherwise the page's own ellipse is
  // enough.
  if (Hatched() || Patterned()) {
    AddArc(outline, (rect.Left + rect.Right - 1) / 2.0, (rect.Top + rect.Bottom - 1) / 2.0,
           (rect.Right - 1 - rect.Left) / 2.0, (rect.Bottom - 1 - rect.Top) / 2.0, 0,
           2 * std::numbers::pi, EllipsePieces);
    Hatch(outline);
  }
  // A patterned outline is left to PolyLine at the end. The page then gets an outline width of 0
  // and draws only the fill, if there is one.
  const bool solidOutline = Outlined() && !Patterned();
  if (solidOutline || Filled())
    page_.Ellipse(rect, solidOutline ? state_.Pen.Width : 0, TColorToRgb(state_.Pen.Color),
                  Filled() ? &fill : nullptr);
  if (Patterned()) PolyLine(outline);
}

void PrintPageCanvas::PolyBezier(const std::vector<PlotPoint>& points) {
  PolyLine(FlattenBezier(points));
}

void PrintPageCanvas::ArrowHead(PlotPoint start, PlotPoint end, int width, TColor color,
                                ArrowHeadType kind, double scale) {
  if (kind < ArrowHeadType::Filled || kind > ArrowHeadType::Stick) return;
  const ArrowHeadPoints arrow = ArrowHeadGeometry({start.X, start.Y}, {end.X, end.Y}, width, scale);
  const RgbColor ink = TColorToRgb(color);
  const PrintPoint tip{end.X, end.Y};
  const auto at = [](ArrowPoint p) { return PrintPoint{p.X, p.Y}; };
  // A disc centred on the line's end, not behind it, in the line's colour.
  if (kind == ArrowHeadType::Simple) {
    const int r = arrow.HalfWidth;
    page_.Ellipse({end.X - r, end.Y - r, end.X + r, end.Y + r}, 1, ink, &ink);
    return;
  }
  std::vector<PrintPoint> head{tip, at(arrow.Wing1)};
  // The notch has to go between the two wings, since the points are joined in this order.
  if (kind == ArrowHeadType::Stick) head.push_back(at(arrow.Notch));
  head.push_back(at(arrow.Wing2));
  // An open head is filled with white, so that the line's shaft does not show through it.
  page_.Polygon(head, kind == ArrowHeadType::Open ? RgbColor{255, 255, 255} : ink);
  head.push_back(tip);
  page_.PolyLine(head, 1, ink);
}

void PrintPageCanvas::Accent(AccentKind kind, int x, int y, int width, const std::string& letter,
                             double scale) {
  const bool capital = AccentOverCapital(letter);
  // Kinds other than Bar take the hat's stroke, which also needs the letter's height.
  const AccentStroke stroke = kind == AccentKind::Bar
                                  ? OverBarStroke(capital, x, scale, width, y)
                                  : HatStroke(capital, x, scale, width, y, TextHeight(letter));
  std::vector<PrintPoint> points;
  for (const AccentPoint& p : stroke.Points) points.push_back({p.X, p.Y});
  // Accents take the pen's colour, not the text's, and are drawn even with a pen that draws no
  // outline.
  page_.PolyLine(points, std::max(stroke.Width, 1), TColorToRgb(state_.Pen.Color));
}

void PrintPageCanvas::Picture(const TRect& rect, const std::vector<std::uint8_t>& metafile) {
  if (const std::optional<std::string> svg = PlotPictureRenderers().Get().PictureSvg(metafile)) {
    page_.Drawing(rect, *svg);
    return;
  }
  // A picture that cannot be drawn is framed in grey, as on the screen.
  const State kept = state_;
  // Rectangle draws from state_, so the frame's pen and empty brush are set there and the caller's
  // state is put back afterwards.
  SetPen(0x808080, 1, PenStyle::Solid);
  state_.Brush = BrushStyle::None;
  Rectangle(rect);
  state_ = kept;
}

RgbBitmap PrintPageCanvas::DrawIntoBitmap(int width, int height,
                                          const std::function<void(PlotCanvas&)>& draw) {
  // A figure drawn not-xor prints its outline only, turned or not.
  const BrushStyle brush = state_.OutlineOnly ? BrushStyle::None : state_.Brush;
  // Pen and brush are passed along because draw paints on another canvas, which does not share
  // state_.
  return PlotPictureRenderers().Get().FigureBitmap(width, height, state_.Pen, brush,
                                                   state_.BrushColor, draw);
}

void PrintPageCanvas::Bitmap(int x, int y, const RgbBitmap& bitmap, bool whiteTransparent) {
  if (bitmap.Width <= 0 || bitmap.Height <= 0) return;
  PrintPicture picture{bitmap.Width, bitmap.Height, {}};
  // Widened before multiplying, so that a large bitmap does not overflow int.
  picture.Pixels.reserve(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
  for (int row = 0; row < bitmap.Height; ++row) {
    for (int column = 0; column < bitmap.Width; ++column) {
      const std::size_t at = bitmap.At(column, row);
      const std::uint32_t blue = bitmap.Pixels[at], green = bitmap.Pixels[at + 1],
                          red = bitmap.Pixels[at + 2];
      // Source bytes run blue, green, red, and the result has opacity in its top byte: red 0x12,
      // green 0x34 and blue 0x56 give 0xFF123456. Only pure white turns transparent; 0xFEFFFF
      // stays opaque.
      const bool clear = whiteTransparent && red == 0xFF && green == 0xFF && blue == 0xFF;
      picture.Pixels.push_back(clear ? 0u : 0xFF000000u | red << 16 | green << 8 | blue);
    }
  }
  // One bitmap pixel covers one page unit, so callers must supply bitmaps already at the page's
  // scale.
  page_.Picture({x, y, x + bitmap.Width, y + bitmap.Height}, picture);
}

void PrintPageCanvas::SetClip(const CanvasClip& clip) {
  state_.Clip = clip;
  ApplyClip();
}

void PrintPageCanvas::ApplyClip() {
  const CanvasClip& clip = state_.Clip;
  // The circle of a polar plot arrives this way; a clip of kind None is passed on as an empty
  // rectangle.
  if (clip.Kind == ClipKind::Ellipse) {
    page_.ClipEllipse(clip.Rect);
  } else {
    page_.Clip(clip.Kind == ClipKind::None ? TRect{} : clip.Rect);
  }
}

void PrintPageCanvas::Restore() {
  // A Restore without a matching saved state changes nothing.
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
  // The page holds its own clip, which putting state_ back does not change.
  ApplyClip();
}

}  // namespace zol
