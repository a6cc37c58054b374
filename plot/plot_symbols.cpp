/*
 * Turns a symbol number into drawing calls on a PlotCanvas. DrawPlotSymbol first wraps the number,
 * then sets the pen, and from there takes one of three paths: the red circle of the moving point,
 * a bar through DrawBar, or an entry of Symbols that pairs a shape with a look. The two tables are
 * indexed straight from the number, so the wrapping and the tests for 0 and 16 must come before
 * any lookup.
 */
#include "plot/plot_symbols.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/line_styles.h"
#include "plot/plot_colors.h"
#include "plot/plot_drawing_state.h"

namespace zol {

namespace {

enum class Shape { Circle, Square, TriangleUp, BowTie, TriangleDown, Hourglass, Diamond, Cross };
enum class Look { Open, Filled, Ringed, PenOnly };

struct SymbolKind {
  Shape Form;
  Look Drawing;
};

// Symbols 1 to 15.
constexpr SymbolKind Symbols[] = {
    {Shape::Circle, Look::Open},       {Shape::Square, Look::Open},
    {Shape::TriangleUp, Look::Open},   {Shape::BowTie, Look::Open},
    {Shape::TriangleDown, Look::Open}, {Shape::Hourglass, Look::Open},
    {Shape::Diamond, Look::Open},      {Shape::Circle, Look::Ringed},
    {Shape::Square, Look::Ringed},     {Shape::TriangleUp, Look::Ringed},
    {Shape::BowTie, Look::Filled},     {Shape::TriangleDown, Look::Ringed},
    {Shape::Hourglass, Look::Filled},  {Shape::Diamond, Look::Ringed},
    {Shape::Cross, Look::PenOnly}};

// The brush of bars 16 to 21.
constexpr BrushStyle BarBrushes[] = {BrushStyle::Solid,     BrushStyle::DiagCross,
                                     BrushStyle::BDiagonal, BrushStyle::FDiagonal,
                                     BrushStyle::Cross,     BrushStyle::None};

// The closed outline of a shape of half size h, its first point repeated.
std::vector<PlotPoint> Outline(Shape shape, int x, int y, int h) {
  std::vector<PlotPoint> corners;
  switch (shape) {
    case Shape::Square: corners = {{-h, -h}, {h, -h}, {h, h}, {-h, h}}; break;
    case Shape::TriangleUp: corners = {{0, -h}, {-h, h}, {h, h}}; break;
    // The corner order makes the edges cross at the centre: BowTie keeps upright sides at left and
    // right, Hourglass level sides at top and bottom. Sorting the corners around the centre would
    // turn both into squares.
    case Shape::BowTie: corners = {{-h, h}, {h, -h}, {h, h}, {-h, -h}}; break;
    case Shape::TriangleDown: corners = {{0, h}, {-h, -h}, {h, -h}}; break;
    case Shape::Hourglass: corners = {{-h, -h}, {h, h}, {-h, h}, {h, -h}}; break;
    case Shape::Diamond: corners = {{0, h}, {-h, 0}, {0, -h}, {h, 0}}; break;
    case Shape::Circle:
    case Shape::Cross: break;
  }
  for (PlotPoint& p : corners) p = {x + p.X, y + p.Y};
  // Circle and Cross have no corners, and front() of an empty vector is undefined.
  if (!corners.empty()) corners.push_back(corners.front());
  return corners;
}

void DrawShape(PlotCanvas& canvas, Shape shape, int x, int y, int h) {
  if (shape == Shape::Circle) {
    canvas.Ellipse({x - h, y + 1 - h, x + h, y + 1 + h});
  } else {
    canvas.Polygon(Outline(shape, x, y, h));
  }
}

void DrawBar(PlotCanvas& canvas, int x, int y, int symbolNo, TColor color, int size, int barCount,
             const TRect& cell, int barBase) {
  TRect bar{cell.Left, cell.Top + 1, cell.Right, cell.Bottom - 1};
  if (barCount > 0) {
    // Size 18 makes the bars of one cell fill its width; size 9 with 4 bars in a cell 320 wide
    // gives 0.5 * 320 / 8 = 20, a bar 40 wide.
    const int halfWidth =
        NearestPixel(static_cast<Extended>(size) / 18 * (cell.Right - cell.Left) / (2 * barCount));
    const int base =
        std::clamp(barBase, std::min(cell.Top, cell.Bottom), std::max(cell.Top, cell.Bottom));
    bar = {x - halfWidth, std::min(y, base), x + halfWidth, std::max(y, base)};
  }
  canvas.Save();
  // The white pass goes first so that the gaps of a hatched brush, or the whole inside with
  // BrushStyle::None, show white rather than what was drawn there before.
  canvas.SetPen(WhiteTColor, canvas.Pen().Width, PenStyle::Solid);
  canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
  canvas.Rectangle(bar);
  canvas.SetPen(color, canvas.Pen().Width, PenStyle::Solid);
  canvas.SetRasterMode(RasterMode::Copy);
  canvas.SetBrush(BarBrushes[symbolNo - 16], color);
  canvas.Rectangle(bar);
  canvas.Restore();
}

}  // namespace

void DrawPlotSymbol(PlotCanvas& canvas, int x, int y, int symbolNo, int colorNo, int size,
                    int barCount, const TRect& cell, int barBase) {
  if (symbolNo != MovingPointSymbol)
    while (symbolNo > 21) symbolNo -= 21;
  colorNo = DrawnColorNo(colorNo);
  SetPlotPen(canvas, 1, colorNo);
  if (symbolNo <= 0) return;
  const TColor color = ColorNoToTColor(colorNo);
  const int width = canvas.Pen().Width;
  if (symbolNo == MovingPointSymbol) {
    const TColor red = ColorNoToTColor(2);
    canvas.SetPen(red, width, PenStyle::Solid);
    canvas.SetBrush(BrushStyle::Solid, red);
    canvas.Ellipse({x - 4, y + 1 - 4, x + 4, y + 1 + 4});
    return;
  }
  // size / 2 is an integer division, so sizes 8 and 9 both give 4 before scaling.
  const int h = NearestPixel((size / 2) * DrawScale);
  if (symbolNo >= 16) {
    DrawBar(canvas, x, y, symbolNo, color, size, barCount, cell, barBase);
    return;
  }
  const SymbolKind kind = Symbols[symbolNo - 1];
  switch (kind.Drawing) {
    case Look::Open:
      canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
      DrawShape(canvas, kind.Form, x, y, h);
      break;
    case Look::Ringed:
      // A white copy one scaled pixel larger goes down first and sets the symbol off from what
      // lies under it; the pen then returns to the colour, and the fall through draws the filled
      // shape on top.
      canvas.SetPen(WhiteTColor, width, PenStyle::Solid);
      canvas.SetBrush(BrushStyle::Solid, WhiteTColor);
      DrawShape(canvas, kind.Form, x, y, h + NearestPixel(DrawScale));
      canvas.SetPen(color, width, PenStyle::Solid);
      [[fallthrough]];
    case Look::Filled:
      canvas.SetBrush(BrushStyle::Solid, color);
      DrawShape(canvas, kind.Form, x, y, h);
      break;
    case Look::PenOnly:
      canvas.Line(x - h, y - h, x + h + 1, y + h + 1);
      canvas.Line(x + h, y - h, x - h - 1, y + h + 1);
      break;
  }
}

}  // namespace zol
