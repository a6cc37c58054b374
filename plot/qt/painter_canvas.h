// The plot canvas on a QPainter, so on any Qt paint device: a widget, a
// QImage, a printer, a PDF or SVG file.  Lines and fills are drawn without
// antialiasing, as the device the positions were computed for draws them;
// text goes through the program's font selection and text drawing
// (core/qt/font_selection.h), pictures through the picture player
// (plot/qt/picture_player.h).
#pragma once

#include <QBrush>
#include <QFontMetrics>
#include <QImage>
#include <QPen>
#include <QStaticText>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/qt/font_selection.h"
#include "plot/plot_canvas.h"

class QPainter;

namespace zol {

class EmfDevice;

// The image as a 24-bit bitmap.
RgbBitmap ImageBitmap(const QImage& image);
// A white bitmap with draw's figures on it, drawn with the pen and brush.
RgbBitmap FigureBitmap(int width, int height, CanvasPen pen, BrushStyle brush, TColor brushColor,
                       const std::function<void(PlotCanvas&)>& draw);
// The bitmap as an image; whiteTransparent leaves its white pixels clear.
QImage BitmapImage(const RgbBitmap& bitmap, bool whiteTransparent);

class PainterCanvas : public PlotCanvas {
 public:
  // Draws with painter, which stays the caller's and must be active.
  explicit PainterCanvas(QPainter& painter);

  void SetPen(TColor color, int width, PenStyle style) override;
  CanvasPen Pen() const override { return state_.Canvas; }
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
  void RichText(const TRect& rect, const RichDocument& text, double scale) override;
  RgbBitmap DrawIntoBitmap(int width, int height,
                           const std::function<void(PlotCanvas&)>& draw) override;
  void Bitmap(int x, int y, const RgbBitmap& bitmap, bool whiteTransparent) override;
  void SetClip(const CanvasClip& clip) override;
  void Save() override;
  void Restore() override;
  int DotsPerInch() override;

 private:
  // A font built by SelectFontNo with its metrics on this device; fonts are
  // kept by their settings, as text is laid out one character at a time.
  struct BuiltFont {
    SelectedFont Font;
    QFontMetrics Metrics;
    int Height = 0;
    // Widths measured, by text: plot text measures the same few characters
    // again and again, and Qt shapes a text anew at every measuring.
    std::unordered_map<std::string, int> Widths;
  };
  using FontSettings = std::tuple<int, double, int, double, int, int, int, bool, bool, bool>;

  struct State {
    QPen Pen;
    QBrush Brush;
    BuiltFont* Font = nullptr;
    // SetTextColor's colour, in place of the font's, until SelectFont.
    std::optional<QColor> TextColor;
    CanvasPen Canvas;
    // NotXor on a device without raster operations: outlines only.
    bool OutlineOnly = false;
  };
  // The figure pen and brush on the painter (text changes its pen).
  void UseFigurePen();

  // The font selected, or the painter's own before any.
  BuiltFont& CurrentFont();
  // The metafile being drawn, or nullptr for any other device.
  EmfDevice* Metafile();

  QPainter& painter_;
  std::map<FontSettings, BuiltFont> fonts_;
  // Upright texts laid out once (plot text draws a character at a time).
  std::map<std::pair<const BuiltFont*, QString>, QStaticText> laidOut_;
  State state_;
  std::vector<State> saved_;
  // The pen set before the current one, as a dashed line sets it again.
  CanvasPen previousCanvas_;
  QPen previousPen_;
};

}  // namespace zol
