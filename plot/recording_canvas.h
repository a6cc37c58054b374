// A canvas that writes each drawing and state call as one line of text, so
// that drawing code is tested by its calls.  Measuring calls write nothing.
//
// Text is measured 6 pixels a byte wide and 10 pixels high whatever the font,
// so tests of the drawing code compute exact positions.  DotsPerInch answers
// Dpi (96 unless the test sets it).
//
// The lines, with colours as 8 hex digits:
//   pen 000000FF 1 solid             (solid, none, dot, dash, dashdot)
//   brush solid 00FF0000             mode mask    (copy, mask, notxor)
//   font 1 1 12 0 0 2 0              (number scale size angle orientation
//                                     colour style)
//   textcolor 000000FF
//   text 10 20 2 3 opaque 'Hello'    (x y horizontal vertical [opaque] text)
//   line 10 20 110 20                rect 10 40 20 50
//   roundrect 10 40 20 50 4 4        ellipse 10 40 20 50
//   polyline 1,2 3,4                 polygon 1,2 3,4 5,6      bezier 1,2 ...
//   arrow 1,2 3,4 1 2 1 1            (start end width colour kind scale)
//   accent bar 10 20 30 'x' 1        (kind x y width letter scale)
//   picture 10 20 110 70 1234        (rect and the number of bytes)
//   into 40 20 ... done              (a bitmap's drawing: its size, then
//                                     its calls, answering a white bitmap)
//   bitmap 10 20 40 20 transparent   (x y width height [transparent])
//   clip rect 10 10 50 50            clip ellipse ...         clip none
//   save                             restore
#pragma once

#include <string>
#include <vector>

#include "plot/plot_canvas.h"

namespace zol {

class RecordingCanvas : public PlotCanvas {
 public:
  static constexpr int CharWidth = 6;
  static constexpr int LineHeight = 10;

  std::vector<std::string> Lines;
  int Dpi = 96;

  void SetPen(TColor color, int width, PenStyle style) override;
  CanvasPen Pen() const override { return pen_; }
  void SetBrush(BrushStyle style, TColor color) override;
  void SetRasterMode(RasterMode mode) override;
  void SelectFont(int fontNo, double scale, int size, double angle, int orientation, int colorNo,
                  int style) override;
  void SetTextColor(TColor color) override;
  void Text(int x, int y, const std::string& text, TextAlignment align, bool opaque) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void PolyLine(const std::vector<PlotPoint>& points) override;
  void Polygon(const std::vector<PlotPoint>& points) override;
  void Rectangle(const TRect& rect) override;
  void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) override;
  void Ellipse(const TRect& rect) override;
  void PolyBezier(const std::vector<PlotPoint>& points) override;
  void ArrowHead(PlotPoint start, PlotPoint end, int width, TColor color, ArrowHeadType kind,
                 double scale) override;
  void Accent(AccentKind kind, int x, int y, int width, const std::string& letter,
              double scale) override;
  void Picture(const TRect& rect, const std::vector<std::uint8_t>& metafile) override;
  RgbBitmap DrawIntoBitmap(int width, int height,
                           const std::function<void(PlotCanvas&)>& draw) override;
  void Bitmap(int x, int y, const RgbBitmap& bitmap, bool whiteTransparent) override;
  void SetClip(const CanvasClip& clip) override;
  void Save() override;
  void Restore() override;
  int DotsPerInch() override { return Dpi; }

 private:
  CanvasPen pen_;
  std::vector<CanvasPen> saved_;
};

}  // namespace zol
