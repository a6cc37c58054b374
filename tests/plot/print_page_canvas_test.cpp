#include "plot/print_page_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/recording_print_page.h"

namespace zol {
namespace {

using Kind = test::PrintedItem::Kind;

// A Bézier segment prints along the curve, through both ends, and never on
// its straight chord through the control points.
TEST(PrintPageCanvas, BeziersFollowTheCurve) {
  const std::vector<PlotPoint> flat = FlattenBezier({{0, 0}, {0, 300}, {300, 300}, {300, 0}});
  ASSERT_GT(flat.size(), 10u);
  EXPECT_EQ(flat.front(), (PlotPoint{0, 0}));
  EXPECT_EQ(flat.back(), (PlotPoint{300, 0}));
  // At t = 1/2 the curve stands at (150, 225).
  EXPECT_EQ(flat[flat.size() / 2], (PlotPoint{150, 225}));
  EXPECT_TRUE(FlattenBezier({}).empty());
  EXPECT_EQ(FlattenBezier({{5, 5}, {6, 6}}).size(), 1u) << "an unfinished segment is dropped";

  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SetPen(0, 3, PenStyle::Solid);
  canvas.PolyBezier({{0, 0}, {0, 300}, {300, 300}, {300, 0}});
  ASSERT_EQ(record.Sheets.at(0).size(), 1u);
  const test::PrintedItem& line = record.Sheets[0][0];
  EXPECT_EQ(line.What, Kind::PolyLine);
  EXPECT_EQ(line.Points.size(), flat.size());
  EXPECT_EQ(line.Width, 3);
}

// Arrow heads print as on the screen: a triangle filled in the line's
// colour, white for an open head, notched for a stick head, a dot for a
// simple head; none prints nothing.
TEST(PrintPageCanvas, ArrowHeads) {
  struct Case {
    ArrowHeadType kind;
    Kind first;
    std::size_t corners;  // of the filled polygon
    RgbColor fill;
  };
  const RgbColor red{255, 0, 0}, white{255, 255, 255};
  for (const Case& c : {Case{ArrowHeadType::Filled, Kind::Polygon, 3, red},
                        Case{ArrowHeadType::Open, Kind::Polygon, 3, white},
                        Case{ArrowHeadType::Stick, Kind::Polygon, 4, red},
                        Case{ArrowHeadType::Simple, Kind::Ellipse, 0, red}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    test::RecordedPrint record;
    test::RecordingPrintPage page(record);
    PrintPageCanvas canvas(page);
    canvas.ArrowHead({0, 100}, {200, 100}, 2, 0x0000FF, c.kind, 5);
    ASSERT_FALSE(record.Sheets.empty());
    const test::PrintedItem& head = record.Sheets[0][0];
    EXPECT_EQ(head.What, c.first);
    if (c.first == Kind::Polygon) {
      ASSERT_EQ(head.Points.size(), c.corners);
      EXPECT_EQ(head.Points[0], (PrintPoint{200, 100})) << "the tip";
      // Length 3 × 2 × 5 back from the tip, half-width 2 × 5.
      EXPECT_EQ(head.Points[1], (PrintPoint{170, 90}));
      EXPECT_EQ(head.Points.back(), (PrintPoint{170, 110}));
      EXPECT_EQ(head.Color, c.fill);
      ASSERT_EQ(record.Sheets[0].size(), 2u);
      EXPECT_EQ(record.Sheets[0][1].Color, red) << "outlined in the line's colour";
    } else {
      EXPECT_EQ(head.Rect, (TRect{190, 90, 210, 110}));
    }
  }
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.ArrowHead({0, 0}, {10, 10}, 1, 0, ArrowHeadType::none, 1);
  EXPECT_TRUE(record.Sheets.empty());
}

// Texts print at their own size: the screen's pixels at the page's scale,
// a little smaller; the page's fonts give the face and its style.
TEST(PrintPageCanvas, TextsKeepTheirSize) {
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SelectFont(1, 5, 12, 0, 0, 0, 1);
  EXPECT_EQ(canvas.TextHeight("x"), 58);
  canvas.Text(100, 200, "10", TextAlignment{1, 2}, false);
  canvas.SelectFont(8, 5, 24, 0, 0, 0, 0);
  canvas.Text(100, 300, "a", TextAlignment{}, false);
  ASSERT_EQ(record.Sheets.at(0).size(), 2u);
  const PrintTextStyle& number = record.Sheets[0][0].Style;
  EXPECT_EQ(number.PixelSize, 58);  // 12 × 5 × 0.98
  EXPECT_EQ(number.Font, PrintNormalFont);
  EXPECT_TRUE(number.Bold);
  EXPECT_EQ(record.Sheets[0][0].Y, 200 - 29) << "centred on its own height";
  const PrintTextStyle& greek = record.Sheets[0][1].Style;
  EXPECT_EQ(greek.PixelSize, 117);
  EXPECT_EQ(greek.Font, PrintSymbolFont);
}

}  // namespace
}  // namespace zol
