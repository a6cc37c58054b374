/*
 * Turns canvas calls into lines of text, appended to Lines in call order, so a test can compare a
 * whole drawing with the strings it expects. Nothing is merged or left out as redundant: setting
 * the same pen twice writes two lines. Of the drawing state only the pen is also kept, because
 * callers can read it back through Pen(); Save and Restore stack it. The small formatters at the
 * top fix how colours, numbers, rectangles and points look, so changing one changes the expected
 * text of many calls.
 */
#include "plot/recording_canvas.h"

#include <cstdio>

namespace zol {

namespace {

// Zero-padded to eight digits, which with the closing null fill the nine bytes: 0xFF becomes
// 000000FF.
std::string Hex(TColor color) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(color));
  return text;
}

// %g keeps six significant digits and drops trailing zeros: 1.0 gives 1, 0.5 gives 0.5, and a
// third gives 0.333333. Smaller differences do not show in the lines.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string RectText(const TRect& r) {
  return std::to_string(r.Left) + " " + std::to_string(r.Top) + " " + std::to_string(r.Right) +
         " " + std::to_string(r.Bottom);
}

std::string PointText(PlotPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

// Each point brings its own leading space, so an empty list leaves just the kind word.
std::string PointsText(const char* kind, const std::vector<PlotPoint>& points) {
  std::string line = kind;
  for (const PlotPoint& p : points) line += " " + PointText(p);
  return line;
}

const char* BrushName(BrushStyle style) {
  static const char* const names[] = {"none",  "solid",     "bdiagonal", "fdiagonal",
                                      "cross", "diagcross", "vertical",  "horizontal"};
  // The style's value is the index, so the names must keep the order of BrushStyle. A value past
  // the eighth name gives "?" instead of a read beyond the array.
  const auto n = static_cast<std::size_t>(style);
  return n < std::size(names) ? names[n] : "?";
}

}  // namespace

void RecordingCanvas::SetPen(TColor color, int width, PenStyle style) {
  static const char* const styles[] = {" solid", " none", " dot", " dash", " dashdot"};
  // Kept as well as written, since Pen() must answer with the pen last set.
  pen_ = {color, width, style};
  Lines.push_back("pen " + Hex(color) + " " + std::to_string(width) +
                  styles[static_cast<std::size_t>(style)]);
}

void RecordingCanvas::SetBrush(BrushStyle style, TColor color) {
  // A brush of style None leaves the colour out, so tests need not state one that has no effect.
  Lines.push_back(std::string("brush ") + BrushName(style) +
                  (style == BrushStyle::None ? "" : " " + Hex(color)));
}

void RecordingCanvas::SetRasterMode(RasterMode mode) {
  static const char* const modes[] = {"mode copy", "mode mask", "mode notxor"};
  Lines.push_back(modes[static_cast<std::size_t>(mode)]);
}

void RecordingCanvas::SelectFont(int fontNo, double scale, int size, double angle, int orientation,
                                 int colorNo, int style) {
  Lines.push_back("font " + std::to_string(fontNo) + " " + Number(scale) + " " +
                  std::to_string(size) + " " + Number(angle) + " " + std::to_string(orientation) +
                  " " + std::to_string(colorNo) + " " + std::to_string(style));
}

void RecordingCanvas::SetTextColor(TColor color) { Lines.push_back("textcolor " + Hex(color)); }

void RecordingCanvas::Text(int x, int y, const std::string& text, TextAlignment align,
                           bool opaque) {
  // The text goes in as it is, without escaping; the quotes make leading and trailing spaces
  // visible.
  Lines.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(align.Horizontal) + " " + std::to_string(align.Vertical) +
                  (opaque ? " opaque '" : " '") + text + "'");
}

int RecordingCanvas::TextWidth(const std::string& text) {
  // Counts bytes, not characters: "Hello" is 30 wide, and a letter of two UTF-8 bytes is 12.
  return CharWidth * static_cast<int>(text.size());
}

int RecordingCanvas::TextHeight(const std::string& /*text*/) { return LineHeight; }

void RecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  // The rectangle only carries the two ends to the formatter. They are not sorted, so a line drawn
  // from right to left stays distinct from its reverse.
  Lines.push_back("line " + RectText({x1, y1, x2, y2}));
}

void RecordingCanvas::PolyLine(const std::vector<PlotPoint>& points) {
  Lines.push_back(PointsText("polyline", points));
}

void RecordingCanvas::Polygon(const std::vector<PlotPoint>& points) {
  Lines.push_back(PointsText("polygon", points));
}

void RecordingCanvas::Rectangle(const TRect& rect) { Lines.push_back("rect " + RectText(rect)); }

void RecordingCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
  Lines.push_back("roundrect " + RectText(rect) + " " + std::to_string(cornerWidth) + " " +
                  std::to_string(cornerHeight));
}

void RecordingCanvas::Ellipse(const TRect& rect) { Lines.push_back("ellipse " + RectText(rect)); }

void RecordingCanvas::PolyBezier(const std::vector<PlotPoint>& points) {
  Lines.push_back(PointsText("bezier", points));
}

void RecordingCanvas::ArrowHead(PlotPoint start, PlotPoint end, int width, TColor color,
                                ArrowHeadType kind, double scale) {
  Lines.push_back("arrow " + PointText(start) + " " + PointText(end) + " " + std::to_string(width) +
                  " " + Hex(color) + " " + std::to_string(static_cast<int>(kind)) + " " +
                  Number(scale));
}

void RecordingCanvas::Accent(AccentKind kind, int x, int y, int width, const std::string& letter,
                             double scale) {
  // Any kind other than Bar is written as a hat.
  Lines.push_back(std::string(kind == AccentKind::Bar ? "accent bar " : "accent hat ") +
                  std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " '" +
                  letter + "' " + Number(scale));
}

void RecordingCanvas::Picture(const TRect& rect, const std::vector<std::uint8_t>& metafile) {
  // Only the byte count is recorded, so two metafiles of equal length give the same line.
  Lines.push_back("picture " + RectText(rect) + " " + std::to_string(metafile.size()));
}

RgbBitmap RecordingCanvas::DrawIntoBitmap(int width, int height,
                                          const std::function<void(PlotCanvas&)>& draw) {
  Lines.push_back("into " + std::to_string(width) + " " + std::to_string(height));
  // The drawing gets this same canvas, so its calls land between "into" and "done" and may nest. A
  // pen set inside remains the current one afterwards unless the drawing restores it.
  draw(*this);
  Lines.push_back("done");
  return RgbBitmap(width, height);
}

void RecordingCanvas::Bitmap(int x, int y, const RgbBitmap& bitmap, bool whiteTransparent) {
  Lines.push_back("bitmap " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(bitmap.Width) + " " + std::to_string(bitmap.Height) +
                  (whiteTransparent ? " transparent" : ""));
}

void RecordingCanvas::SetClip(const CanvasClip& clip) {
  switch (clip.Kind) {
    case ClipKind::None: Lines.push_back("clip none"); break;
    case ClipKind::Rect: Lines.push_back("clip rect " + RectText(clip.Rect)); break;
    case ClipKind::Ellipse: Lines.push_back("clip ellipse " + RectText(clip.Rect)); break;
  }
}

void RecordingCanvas::Save() {
  saved_.push_back(pen_);
  Lines.push_back("save");
}

void RecordingCanvas::Restore() {
  // A Restore without a matching Save leaves the pen alone but still writes its line, so the
  // imbalance shows in the recorded text.
  if (!saved_.empty()) {
    pen_ = saved_.back();
    saved_.pop_back();
  }
  Lines.push_back("restore");
}

}  // namespace zol
