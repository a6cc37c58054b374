/*
 * Draws small icons from canvas rectangles, ellipses, polygons and lines. DrawStandardPicture
 * wraps the canvas and the target rectangle in a Figure and picks a drawing routine by the
 * picture's kind and index; that routine gives its shapes in grid coordinates, which Figure scales
 * to the rectangle. Later shapes cover earlier ones, so the order of calls within a routine
 * matters. Figure sets the pen, and for filled shapes the brush, before each shape, so no routine
 * depends on colours left by another.
 */
#include "windows/diagram/standard_button_pictures.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "plot/plot_canvas.h"

namespace zol {

namespace {

// Colour values (blue in the high byte).
constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Grey = 0x808080;
constexpr TColor Silver = 0xC0C0C0;
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00A000;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Navy = 0x800000;
constexpr TColor Yellow = 0x00E0FF;
constexpr TColor Orange = 0x0080FF;
constexpr TColor Purple = 0x800080;
constexpr TColor Teal = 0x808000;

// The pictures are laid out on a 16 x 16 grid mapped onto the target
// rectangle.
constexpr int Grid = 16;

// Holds the canvas by reference, so a Figure must not outlive it; DrawStandardPicture makes one on
// the stack for a single picture.
class Figure {
 public:
  Figure(PlotCanvas& canvas, const TRect& r) : canvas_(canvas), r_(r) {}

  // Multiplies before dividing to lose less in the integer division: in a rectangle 40 wide, x = 3
  // gives 3 * 40 / 16 = 7, where 3 * (40 / 16) would give 6. Grid position 16 falls exactly on the
  // right or bottom edge.
  PlotPoint At(int x, int y) const {
    return {r_.Left + x * (r_.Right - r_.Left) / Grid, r_.Top + y * (r_.Bottom - r_.Top) / Grid};
  }
  TRect Box(int left, int top, int right, int bottom) const {
    const PlotPoint a = At(left, top);
    const PlotPoint b = At(right, bottom);
    return {a.X, a.Y, b.X, b.Y};
  }
  void Colours(TColor pen, TColor fill) {
    canvas_.SetPen(pen, PenWidth(1), PenStyle::Solid);
    canvas_.SetBrush(BrushStyle::Solid, fill);
  }
  void Rect(int left, int top, int right, int bottom, TColor pen, TColor fill) {
    Colours(pen, fill);
    canvas_.Rectangle(Box(left, top, right, bottom));
  }
  void Oval(int left, int top, int right, int bottom, TColor pen, TColor fill) {
    Colours(pen, fill);
    canvas_.Ellipse(Box(left, top, right, bottom));
  }
  void Shape(std::initializer_list<PlotPoint> grid, TColor pen, TColor fill) {
    Colours(pen, fill);
    canvas_.Polygon(Points(grid));
  }
  void Lines(std::initializer_list<PlotPoint> grid, TColor pen, int width = 1) {
    canvas_.SetPen(pen, PenWidth(width), PenStyle::Solid);
    canvas_.PolyLine(Points(grid));
  }

 private:
  // Line widths grow with the rectangle but stay at least 1: width 2 gives 4 in a rectangle 32
  // wide, and 1 in one 6 wide, where the division yields 0.
  int PenWidth(int width) const { return std::max(1, width * (r_.Right - r_.Left) / Grid); }
  std::vector<PlotPoint> Points(std::initializer_list<PlotPoint> grid) const {
    std::vector<PlotPoint> points;
    for (PlotPoint p : grid) points.push_back(At(p.X, p.Y));
    return points;
  }

  PlotCanvas& canvas_;
  TRect r_;
};

void DrawPlot(Figure& f) {
  f.Rect(1, 1, 15, 15, Black, White);
  f.Lines({{3, 2}, {3, 13}, {14, 13}}, Black);
  f.Lines({{3, 12}, {6, 8}, {9, 9}, {13, 3}}, Blue);
}

void DrawPrint(Figure& f) {
  f.Rect(4, 1, 12, 7, Black, White);
  f.Rect(1, 6, 15, 12, Black, Grey);
  f.Rect(4, 10, 12, 15, Black, White);
  f.Rect(12, 7, 14, 9, Green, Green);
}

void DrawHelp(Figure& f) {
  f.Oval(1, 1, 15, 15, Navy, Blue);
  f.Lines({{5, 6}, {5, 4}, {7, 3}, {10, 3}, {11, 5}, {8, 8}, {8, 10}}, White, 2);
  f.Rect(7, 12, 9, 14, White, White);
}

void DrawMovie(Figure& f) {
  f.Rect(1, 3, 15, 13, Black, Black);
  // x takes 2, 5, 8 and 11, which puts four holes along the top and four along the bottom of the
  // strip.
  for (int x = 2; x < 14; x += 3) {
    f.Rect(x, 4, x + 2, 5, White, White);
    f.Rect(x, 11, x + 2, 12, White, White);
  }
  f.Shape({{6, 6}, {11, 8}, {6, 10}}, White, White);
}

// A calculator: its display coloured by the kind of calculation (Solve,
// Min/Max, Uncertainty), and a table's grid on the keys for the table
// runs.
void DrawCalculate(Figure& f, int action) {
  // Actions count from 0 and come in pairs: action / 2 picks the display colour, and an odd action
  // gets the table. Action 3 gives 3 / 2 = 1, an orange display above a table.
  static constexpr std::array<TColor, 3> displays{Green, Orange, Purple};
  f.Rect(3, 1, 13, 15, Black, Silver);
  f.Rect(4, 2, 12, 6, Black, displays[static_cast<std::size_t>(action / 2 % 3)]);
  if (action % 2 == 1) {
    f.Rect(4, 7, 12, 14, Black, White);
    f.Lines({{4, 9}, {12, 9}}, Black);
    f.Lines({{4, 11}, {12, 11}}, Black);
    f.Lines({{8, 7}, {8, 14}}, Black);
    return;
  }
  // Three rows of three keys: y runs 7, 10, 13 and x runs 4, 7, 10, so the last row ends at 15,
  // the lower edge of the case.
  for (int y = 7; y < 14; y += 3)
    for (int x = 4; x < 12; x += 3) f.Rect(x, y, x + 2, y + 2, Black, Grey);
}

void DrawSave(Figure& f) {
  f.Rect(2, 2, 14, 14, Black, Navy);
  f.Rect(4, 2, 12, 7, Black, White);
  f.Rect(5, 10, 11, 14, Black, Silver);
}

void DrawLoad(Figure& f) {
  f.Shape({{1, 5}, {6, 5}, {7, 6}, {15, 6}, {15, 14}, {1, 14}}, Black, Yellow);
  f.Shape({{8, 1}, {11, 4}, {9, 4}, {9, 10}, {7, 10}, {7, 4}, {5, 4}}, Black, Green);
}

// The other link icons: six shapes in six colours.
void DrawLinkIcon(Figure& f, int index) {
  static constexpr std::array<TColor, 6> colours{Blue, Red, Green, Orange, Purple, Teal};
  // The shape changes with each index and the colour after every six: index 8 gives 7 / 6 = 1,
  // red, and 7 % 6 = 1, the folder. After 36 indexes the pairs repeat. Callers pass at least 1,
  // since a lower index could make the subscript negative.
  const TColor colour = colours[static_cast<std::size_t>((index - 1) / 6 % 6)];
  switch ((index - 1) % 6) {
    case 0:  // a page
      f.Shape({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}, Black, White);
      for (int y = 6; y < 14; y += 3) f.Lines({{5, y}, {11, y}}, colour);
      return;
    case 1:  // a folder
      f.Shape({{1, 4}, {6, 4}, {7, 5}, {15, 5}, {15, 14}, {1, 14}}, Black, colour);
      return;
    case 2:  // an arrow
      f.Shape({{1, 6}, {8, 6}, {8, 2}, {15, 8}, {8, 14}, {8, 10}, {1, 10}}, Black, colour);
      return;
    case 3:  // a globe
      f.Oval(1, 1, 15, 15, Black, colour);
      f.Lines({{1, 8}, {15, 8}}, White);
      f.Lines({{8, 1}, {8, 15}}, White);
      return;
    case 4:  // a star
      f.Shape(
          {{8, 1}, {10, 6}, {15, 6}, {11, 9}, {13, 15}, {8, 11}, {3, 15}, {5, 9}, {1, 6}, {6, 6}},
          Black, colour);
      return;
    default:  // a diamond
      f.Shape({{8, 1}, {15, 8}, {8, 15}, {1, 8}}, Black, colour);
      return;
  }
}

}  // namespace

void DrawStandardPicture(PlotCanvas& canvas, StandardPicture picture, const TRect& r) {
  Figure f(canvas, r);
  switch (picture.Kind) {
    case StandardPictureKind::Plot: DrawPlot(f); return;
    case StandardPictureKind::Print: DrawPrint(f); return;
    case StandardPictureKind::Help: DrawHelp(f); return;
    case StandardPictureKind::Movie: DrawMovie(f); return;
    // Index counts from 1 here and action from 0; the lower bound keeps the display colour's
    // subscript from going negative.
    case StandardPictureKind::Calculate: DrawCalculate(f, std::max(picture.Index - 1, 0)); return;
    case StandardPictureKind::Link:
      // The save and load numbers are tested before the general case, which would otherwise turn
      // them into one of the coloured shapes.
      if (picture.Index == SaveIconNo) {
        DrawSave(f);
      } else if (picture.Index == LoadIconNo) {
        DrawLoad(f);
      } else {
        DrawLinkIcon(f, std::max(picture.Index, 1));
      }
      return;
  }
}

}  // namespace zol
