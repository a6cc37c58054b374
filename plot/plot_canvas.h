// The one drawing interface of plots (and of the Diagram window's objects).
// Coordinates are integer pixels in plot coordinates, and the canvas keeps
// the drawing rules of the device the positions were computed for:
//   - a line does not paint its last point;
//   - a rectangle or ellipse given by (left, top, right, bottom) covers the
//     columns left to right - 1 and the rows top to bottom - 1.
// RecordingCanvas (plot/recording_canvas.h) writes the calls as text for
// tests; the QPainter canvas (plot/qt/painter_canvas.h) draws on any Qt
// paint device.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/arrow_head_type.h"
#include "core/types.h"
#include "plot/plot_records.h"
#include "core/rgb_bitmap.h"

namespace zol {

struct RichDocument;

// Dot is the device's dotted pen (outlines, control polygons); Dash and
// DashDot name the patterns that DrawDottedLine draws segment by segment.
enum class PenStyle : std::uint8_t { Solid, None, Dot, Dash, DashDot };

struct CanvasPen {
  TColor Color = 0;
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
  bool operator==(const CanvasPen&) const = default;
};

// The brush styles take the numbers of the fill styles of graphic objects.
enum class BrushStyle : std::uint8_t {
  None = 0,
  Solid = 1,
  BDiagonal = 2,
  FDiagonal = 3,
  Cross = 4,
  DiagCross = 5,
  Vertical = 6,
  Horizontal = 7
};

// Copy paints the source; Mask paints source AND destination (grid lines
// that do not cover what lies under them); NotXor paints NOT (source XOR
// destination), so that what lies under a transparent object shows through.
// A device without raster operations draws NotXor figures as outlines only.
enum class RasterMode : std::uint8_t { Copy, Mask, NotXor };

// The accents over a span of text: a bar and a hat.
enum class AccentKind : std::uint8_t { Bar, Hat };

// Text alignment: horizontal 1 left, 2 centre, 3 right; vertical 1 top,
// 2 centre, 3 bottom.
struct TextAlignment {
  int Horizontal = 1;
  int Vertical = 1;
};

// From an aligned text's anchor to its top-left corner: back by half or all
// of its width and height for centred (2) and right or bottom (3) alignment.
inline PlotPoint AlignmentShift(TextAlignment align, int width, int height) {
  const auto back = [](int kind, int size) {
    return kind == 2 ? -(size / 2) : kind == 3 ? -size : 0;
  };
  return {back(align.Horizontal, width), back(align.Vertical, height)};
}

// The top-left corner of a text turned by angle degrees (counter-clockwise)
// about its anchor (x, y), whose unturned corner lies shift from the anchor.
inline PlotPoint TurnedTextCorner(int x, int y, PlotPoint shift, double angle) {
  const double a = angle * std::numbers::pi / 180;
  return {x + static_cast<int>(std::lround(shift.X * std::cos(a) + shift.Y * std::sin(a))),
          y + static_cast<int>(std::lround(shift.Y * std::cos(a) - shift.X * std::sin(a)))};
}

enum class ClipKind : std::uint8_t { None, Rect, Ellipse };

// A clip of the canvas: nothing, a rectangle or the ellipse in a rectangle.
struct CanvasClip {
  ClipKind Kind = ClipKind::None;
  TRect Rect;
  bool operator==(const CanvasClip&) const = default;
};

class PlotCanvas {
 public:
  virtual ~PlotCanvas() = default;

  virtual void SetPen(TColor color, int width, PenStyle style) = 0;
  // The pen last set.
  virtual CanvasPen Pen() const = 0;
  virtual void SetBrush(BrushStyle style, TColor color) = 0;
  virtual void SetRasterMode(RasterMode mode) = 0;

  // The font and text colour by number, with SelectFontNo's arguments
  // (core/qt/font_selection.h); font 8 is the Symbol font.
  virtual void SelectFont(int fontNo, double scale, int size, double angle, int orientation,
                          int colorNo, int style) = 0;
  // The colour of the text drawn from here on, a colour value in place of
  // the font's colour number, until the next SelectFont.
  virtual void SetTextColor(TColor color) = 0;
  // Text in the selected font, placed by the alignment at (x, y); opaque
  // fills the text's box white first.
  virtual void Text(int x, int y, const std::string& text, TextAlignment align, bool opaque) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void PolyLine(const std::vector<PlotPoint>& points) = 0;
  virtual void Polygon(const std::vector<PlotPoint>& points) = 0;
  virtual void Rectangle(const TRect& rect) = 0;
  // Corners rounded by ellipses of the given width and height.
  virtual void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) = 0;
  virtual void Ellipse(const TRect& rect) = 0;
  // A Bézier poly-line: the first point, then groups of control, control,
  // end point.
  virtual void PolyBezier(const std::vector<PlotPoint>& points) = 0;
  // The head of the line start-end at its end in the colour, as DrawArrowHead
  // draws it.
  virtual void ArrowHead(PlotPoint start, PlotPoint end, int width, TColor color,
                         ArrowHeadType kind, double scale) = 0;

  // An accent over the text span from x, width wide, whose line top is y,
  // in the pen's colour; letter is the accent letter (a small first letter
  // lowers it), as DrawOverBar and DrawHatAccent draw them.
  virtual void Accent(AccentKind kind, int x, int y, int width, const std::string& letter,
                      double scale) = 0;
  // A picture (the bytes of an enhanced metafile) drawn into rect; one that
  // cannot be drawn is framed in grey.
  virtual void Picture(const TRect& rect, const std::vector<std::uint8_t>& metafile) = 0;
  // Formatted text laid out in rect at scale times its size on the screen,
  // clipped to rect.  A canvas that cannot lay out formatted text writes its
  // plain text line by line in the default font.
  virtual void RichText(const TRect& rect, const RichDocument& text, double scale);

  // A white bitmap of width x height with draw's figures on it, drawn with
  // this canvas's pen and brush from (0, 0); turned shapes and pictures are
  // drawn through it.  A canvas that cannot draw into bitmaps answers the
  // white bitmap.
  virtual RgbBitmap DrawIntoBitmap(int width, int height,
                                   const std::function<void(PlotCanvas&)>& /*draw*/) {
    return RgbBitmap(width, height);
  }
  // The bitmap with its top-left corner at (x, y); whiteTransparent leaves
  // its white pixels out, so that what lies beneath shows.
  virtual void Bitmap(int /*x*/, int /*y*/, const RgbBitmap& /*bitmap*/,
                      bool /*whiteTransparent*/) {}

  virtual void SetClip(const CanvasClip& clip) = 0;
  // Save keeps pen, brush, mode, font and clip; Restore brings back the
  // last kept state.
  virtual void Save() = 0;
  virtual void Restore() = 0;

  // The device's dots per inch.
  virtual int DotsPerInch() = 0;
};

}  // namespace zol
