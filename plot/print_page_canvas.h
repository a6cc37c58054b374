// The plot canvas over a print job's page (core/print_job.h): plots and the
// Diagram window's objects print through it.  Lines, outlines, fills,
// ellipses, texts and arrow heads go to the page as they are; a Bézier curve
// is drawn as short straight pieces along it; texts take the screen's face
// (the page's Symbol font for Greek letters) at their own size, in the
// style, colour and direction asked; hatched fills print as their lines at
// the screen's spacing times DrawScale, dotted and dashed pens in the plot's
// own dash patterns (plot/line_styles.h); a picture prints as a vector drawing,
// or as its grey frame when it cannot be converted.  The page has no raster
// operations: figures drawn NotXor print as outlines, as on any printer.
#pragma once

#include <utility>
#include <vector>

#include "core/print_job.h"
#include "plot/plot_canvas.h"

namespace zol {

// The points of a Bézier poly-line (the first point, then groups of
// control, control, end point) as a poly-line along the curve.
std::vector<PlotPoint> FlattenBezier(const std::vector<PlotPoint>& points);

// The pieces of a hatch brush's lines inside a polygon: the lines repeat
// every spacing pixels, as the screen's patterns do, from the page's origin.
std::vector<std::pair<PlotPoint, PlotPoint>> HatchLines(const std::vector<PlotPoint>& polygon,
                                                        BrushStyle style, int spacing);

class PrintPageCanvas : public PlotCanvas {
 public:
  explicit PrintPageCanvas(PrintPage& page) : page_(page) {}

  void SetPen(TColor color, int width, PenStyle style) override;
  CanvasPen Pen() const override { return state_.Pen; }
  void SetBrush(BrushStyle style, TColor color) override;
  void SetRasterMode(RasterMode mode) override { state_.OutlineOnly = mode == RasterMode::NotXor; }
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
  // The page draws no figures into bitmaps itself: the picture renderer does.
  RgbBitmap DrawIntoBitmap(int width, int height,
                           const std::function<void(PlotCanvas&)>& draw) override;
  void Bitmap(int x, int y, const RgbBitmap& bitmap, bool whiteTransparent) override;
  void SetClip(const CanvasClip& clip) override;
  void Save() override { saved_.push_back(state_); }
  void Restore() override;
  int DotsPerInch() override { return OutputPPI; }

 private:
  struct State {
    CanvasPen Pen;
    BrushStyle Brush = BrushStyle::None;
    TColor BrushColor = 0;
    PrintTextStyle Text;
    CanvasClip Clip;
    bool OutlineOnly = false;
  };
  std::vector<PrintPoint> Points(const std::vector<PlotPoint>& points) const;
  bool Outlined() const { return state_.Pen.Style != PenStyle::None; }
  bool Filled() const { return state_.Brush == BrushStyle::Solid && !state_.OutlineOnly; }
  bool Hatched() const { return state_.Brush > BrushStyle::Solid && !state_.OutlineOnly; }
  // A dotted or dashed pen: the page draws solid lines only.
  bool Patterned() const {
    return state_.Pen.Style != PenStyle::Solid && state_.Pen.Style != PenStyle::None;
  }
  // The hatch lines of the brush inside the outline, when it hatches.
  void Hatch(const std::vector<PlotPoint>& outline);
  // The poly-line in the pen's dash pattern.
  void Dashed(const std::vector<PlotPoint>& points);
  // The state's clip on the page.
  void ApplyClip();

  PrintPage& page_;
  State state_;
  std::vector<State> saved_;
};

}  // namespace zol
