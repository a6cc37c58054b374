#include "plot/print_page_canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/arrow_head_geometry.h"
#include "core/font_numbers.h"
#include "plot/plot_colors.h"
#include "plot/plot_picture_renderer.h"

namespace zol {

namespace {

constexpr int VerticalText = 1, AngledText = 2;
constexpr double PrintedTextHeight = 0.98;
// Straight pieces a Bézier segment is printed with: finer than the eye
// sees at the printer's resolution for the curves plots draw.
constexpr int BezierPieces = 24;

}  // namespace

std::vector<PlotPoint> FlattenBezier(const std::vector<PlotPoint>& points) {
  if (points.empty()) return {};
  std::vector<PlotPoint> out{points.front()};
  for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
    const PlotPoint& p0 = points[i - 1];
    const PlotPoint& c1 = points[i];
    const PlotPoint& c2 = points[i + 1];
    const PlotPoint& p1 = points[i + 2];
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
  state_.Pen = {color, std::max(width, 1), style};
}

void PrintPageCanvas::SetBrush(BrushStyle style, TColor color) {
  state_.Brush = style;
  state_.BrushColor = color;
}

void PrintPageCanvas::SelectFont(int fontNo, double scale, int size, double angle, int orientation,
                                 int colorNo, int style) {
  PrintTextStyle& text = state_.Text;
  // The screen's face, except that Greek letters take the page's Symbol font.
  std::string face;
  FontNoToName(fontNo, face);
  const bool greekLetters =
      fontNo == SymbolFontNo || (style & SymbolStyleBit) != 0 || face == "Symbol";
  text.Font = greekLetters ? PrintSymbolFont : PrintNormalFont;
  text.Face = greekLetters ? std::string() : face;
  // The screen's size in pixels at the page's scale, a little smaller as
  // every printed text is.
  text.PixelSize = std::max(1, static_cast<int>(size * scale * PrintedTextHeight));
  const TextStyle bits = UnpackTextStyle(style);
  text.Bold = bits.Bold && !greekLetters;
  text.Italic = bits.Italic && !greekLetters;
  text.Underline = bits.Underline && !greekLetters;
  text.Color = ColorNoToRGB(colorNo);
  text.Angle = orientation == VerticalText ? 90 : orientation == AngledText ? angle : 0;
}

void PrintPageCanvas::Text(int x, int y, const std::string& text, TextAlignment align,
                           bool opaque) {
  PrintTextStyle style = state_.Text;
  style.Opaque = opaque;
  const PlotPoint shift = AlignmentShift(align, page_.TextWidth(text, style), TextHeight(text));
  const PlotPoint corner = TurnedTextCorner(x, y, shift, style.Angle);
  page_.Text(corner.X, corner.Y, text, style);
}

int PrintPageCanvas::TextWidth(const std::string& text) {
  return page_.TextWidth(text, state_.Text);
}

int PrintPageCanvas::TextHeight(const std::string& /*text*/) {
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
  if (Outlined()) page_.Line({x1, y1}, {x2, y2}, state_.Pen.Width, TColorToRgb(state_.Pen.Color));
}

void PrintPageCanvas::PolyLine(const std::vector<PlotPoint>& points) {
  if (Outlined() && points.size() >= 2)
    page_.PolyLine(Points(points), state_.Pen.Width, TColorToRgb(state_.Pen.Color));
}

void PrintPageCanvas::Polygon(const std::vector<PlotPoint>& points) {
  if (points.size() < 3) return;
  if (Filled()) page_.Polygon(Points(points), TColorToRgb(state_.BrushColor));
  std::vector<PlotPoint> closed = points;
  closed.push_back(points.front());
  PolyLine(closed);
}

void PrintPageCanvas::Rectangle(const TRect& r) {
  if (Filled()) page_.FillBand(r, TColorToRgb(state_.BrushColor));
  PolyLine({{r.Left, r.Top},
            {r.Right - 1, r.Top},
            {r.Right - 1, r.Bottom - 1},
            {r.Left, r.Bottom - 1},
            {r.Left, r.Top}});
}

void PrintPageCanvas::RoundRect(const TRect& rect, int /*cornerWidth*/, int /*cornerHeight*/) {
  Rectangle(rect);
}

void PrintPageCanvas::Ellipse(const TRect& rect) {
  const RgbColor fill = TColorToRgb(state_.BrushColor);
  page_.Ellipse(rect, Outlined() ? state_.Pen.Width : 0, TColorToRgb(state_.Pen.Color),
                Filled() ? &fill : nullptr);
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
  if (kind == ArrowHeadType::Simple) {
    const int r = arrow.HalfWidth;
    page_.Ellipse({end.X - r, end.Y - r, end.X + r, end.Y + r}, 1, ink, &ink);
    return;
  }
  std::vector<PrintPoint> head{tip, at(arrow.Wing1)};
  if (kind == ArrowHeadType::Stick) head.push_back(at(arrow.Notch));
  head.push_back(at(arrow.Wing2));
  page_.Polygon(head, kind == ArrowHeadType::Open ? RgbColor{255, 255, 255} : ink);
  head.push_back(tip);
  page_.PolyLine(head, 1, ink);
}

void PrintPageCanvas::Accent(AccentKind /*kind*/, int x, int y, int width,
                             const std::string& /*letter*/, double /*scale*/) {
  Line(x, y, x + width, y);
}

void PrintPageCanvas::Picture(const TRect& rect, const std::vector<std::uint8_t>& metafile) {
  if (const std::optional<std::string> svg = PlotPictureRenderers().Get().PictureSvg(metafile)) {
    page_.Drawing(rect, *svg);
    return;
  }
  // A picture that cannot be drawn is framed in grey, as on the screen.
  const State kept = state_;
  SetPen(0x808080, 1, PenStyle::Solid);
  state_.Brush = BrushStyle::None;
  Rectangle(rect);
  state_ = kept;
}

void PrintPageCanvas::SetClip(const CanvasClip& clip) {
  state_.Clip = clip.Kind == ClipKind::None ? TRect{} : clip.Rect;
  page_.Clip(state_.Clip);
}

void PrintPageCanvas::Restore() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
  page_.Clip(state_.Clip);
}

}  // namespace zol
