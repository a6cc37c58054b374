#include "plot/print_page_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/plot_drawing_state.h"
#include "plot/plot_picture_renderer.h"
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

// Texts print in the direction the screen draws them: vertical ones turned
// by 90 degrees, inclined ones by their angle, about the corner that the
// alignment gives once turned; the others upright whatever angle they
// carry.  The face is the screen's, except that Greek letters take the
// page's Symbol font.
TEST(PrintPageCanvas, TextsTurnAndKeepTheirFace) {
  struct Case {
    const char* name;
    int fontNo, orientation, angle, style;
    TextAlignment align;
    double printedAngle;
    PrintPoint corner;  // for a text 4 × 25 wide and 58 high at (1000, 1000)
    int slot;
    const char* face;
  };
  for (const Case& c : {
           Case{"upright", 1, 0, 45, 0, {2, 2}, 0, {950, 971}, PrintNormalFont, "Arial"},
           Case{
               "vertical", 2, 1, 0, 0, {2, 2}, 90, {971, 1050}, PrintNormalFont, "Times New Roman"},
           Case{"inclined", 3, 2, 30, 0, {1, 1}, 30, {1000, 1000}, PrintNormalFont, "Courier New"},
           Case{"inclined, centred",
                3,
                2,
                30,
                0,
                {2, 1},
                30,
                {957, 1025},
                PrintNormalFont,
                "Courier New"},
           Case{"Greek by style", 1, 1, 0, 8 | 1, {1, 1}, 90, {1000, 1000}, PrintSymbolFont, ""},
           Case{"the Symbol face", 4, 0, 0, 1, {1, 1}, 0, {1000, 1000}, PrintSymbolFont, ""},
       }) {
    SCOPED_TRACE(c.name);
    test::RecordedPrint record;
    test::RecordingPrintPage page(record);
    PrintPageCanvas canvas(page);
    canvas.SelectFont(c.fontNo, 5, 12, c.angle, c.orientation, 0, c.style);
    canvas.Text(1000, 1000, "1234", c.align, false);
    const test::PrintedItem& text = record.Sheets.at(0).at(0);
    EXPECT_EQ(text.Style.Angle, c.printedAngle);
    EXPECT_EQ((PrintPoint{text.X, text.Y}), c.corner);
    EXPECT_EQ(text.Style.Font, c.slot);
    EXPECT_EQ(text.Style.Face, c.face);
    EXPECT_EQ(text.Style.Bold, (c.style & 1) != 0 && (c.style & 8) == 0)
        << "Greek letters are never bold";
  }
}

// A picture prints as the vector drawing its metafile converts to, in its
// rectangle; one that cannot be converted (or without a renderer at all)
// prints as its grey frame.  Pen and brush are the caller's afterwards.
TEST(PrintPageCanvas, PicturesPrintAsDrawings) {
  struct SvgRenderer : PlotPictureRenderer {
    std::optional<std::string> PictureSvg(const std::vector<std::uint8_t>& metafile) override {
      if (metafile.empty()) return std::nullopt;
      return "<svg/>";
    }
  } renderer;
  PlotPictureRenderers().Set(&renderer);
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SetPen(0x0000FF, 3, PenStyle::Solid);
  canvas.SetBrush(BrushStyle::Solid, 0x00FF00);
  canvas.Picture({100, 200, 700, 650}, {1, 2, 3});
  canvas.Picture({10, 20, 30, 40}, {});
  PlotPictureRenderers().Set(nullptr);
  canvas.Picture({10, 20, 30, 40}, {1, 2, 3});
  canvas.Rectangle({0, 0, 5, 5});

  const std::vector<test::PrintedItem>& items = record.Sheets.at(0);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].What, test::PrintedItem::Kind::Drawing);
  EXPECT_EQ(items[0].Rect, (TRect{100, 200, 700, 650}));
  EXPECT_EQ(items[0].Text, "<svg/>");
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(items[i].What, test::PrintedItem::Kind::PolyLine) << i;
    EXPECT_EQ(items[i].Color, (RgbColor{128, 128, 128})) << i;
    EXPECT_EQ(items[i].Width, 1) << i;
  }
  EXPECT_EQ(items[3].What, test::PrintedItem::Kind::Band) << "the brush is back";
  EXPECT_EQ(items[3].Color, (RgbColor{0, 255, 0}));
  EXPECT_EQ(items[4].Color, (RgbColor{255, 0, 0}));
  EXPECT_EQ(items[4].Width, 3) << "the pen is back";
}

// The page has no raster operations: what the screen draws NotXor (a
// transparent object) prints as its outline, as a printer draws it.
TEST(PrintPageCanvas, NotXorFiguresPrintAsOutlines) {
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SetBrush(BrushStyle::Solid, 0xFF0000);
  canvas.SetRasterMode(RasterMode::NotXor);
  canvas.Rectangle({0, 0, 10, 10});
  canvas.Polygon({{0, 0}, {10, 0}, {10, 10}});
  canvas.Ellipse({0, 0, 10, 10});
  canvas.SetRasterMode(RasterMode::Copy);
  canvas.Rectangle({0, 0, 10, 10});
  std::vector<test::PrintedItem::Kind> kinds;
  for (const test::PrintedItem& item : record.Sheets.at(0)) kinds.push_back(item.What);
  using K = test::PrintedItem::Kind;
  EXPECT_EQ(kinds, (std::vector<K>{K::PolyLine, K::PolyLine, K::Ellipse, K::Band, K::PolyLine}));
  EXPECT_FALSE(record.Sheets[0][2].Filled) << "the ellipse is outlined only";
  EXPECT_EQ(record.Sheets[0][2].Width, 1);
}

// Hatched fills print as their lines, cut at the figure's outline, every
// 8 screen pixels at the page's scale; a solid fill stays one band.
TEST(PrintPageCanvas, HatchedFillsPrintTheirLines) {
  using Segment = std::pair<PlotPoint, PlotPoint>;
  const std::vector<PlotPoint> square{{0, 0}, {39, 0}, {39, 39}, {0, 39}};
  struct Case {
    BrushStyle style;
    std::size_t lines;
    Segment first;
  };
  for (const Case& c :
       {Case{BrushStyle::Horizontal, 4, {{0, 8}, {39, 8}}},
        Case{BrushStyle::Vertical, 4, {{8, 0}, {8, 39}}},
        Case{BrushStyle::Cross, 8, {{0, 8}, {39, 8}}},
        Case{BrushStyle::BDiagonal, 9, {{0, 8}, {8, 0}}},
        Case{BrushStyle::FDiagonal, 9, {{0, 32}, {7, 39}}},
        Case{BrushStyle::DiagCross, 18, {{0, 8}, {8, 0}}}, Case{BrushStyle::Solid, 0, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    const std::vector<Segment> lines = HatchLines(square, c.style, 8);
    ASSERT_EQ(lines.size(), c.lines);
    if (!lines.empty()) {
      EXPECT_EQ(lines.front(), c.first);
    }
  }
  // A concave outline cuts a line into pieces.
  const std::vector<Segment> u =
      HatchLines({{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 40}, {0, 40}},
                 BrushStyle::Horizontal, 16);
  ASSERT_EQ(u.size(), 3u);
  EXPECT_EQ(u[0], (Segment{{0, 16}, {10, 16}}));
  EXPECT_EQ(u[1], (Segment{{20, 16}, {30, 16}}));
  EXPECT_EQ(u[2], (Segment{{0, 32}, {30, 32}}));

  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  DrawScale = 2;
  canvas.SetBrush(BrushStyle::Horizontal, 0x0000FF);
  canvas.Rectangle({0, 0, 40, 40});
  DrawScale = 1;
  using K = test::PrintedItem::Kind;
  std::vector<K> kinds;
  for (const test::PrintedItem& item : record.Sheets.at(0)) kinds.push_back(item.What);
  EXPECT_EQ(kinds, (std::vector<K>{K::Line, K::Line, K::PolyLine})) << "every 16 pixels";
  EXPECT_EQ(record.Sheets[0][0].Color, (RgbColor{255, 0, 0}));
  EXPECT_EQ(record.Sheets[0][0].Points, (std::vector<PrintPoint>{{0, 16}, {39, 16}}));
}

// Rounded corners print rounded: the outline leaves the rectangle's corner
// and meets its sides where the corner ellipse ends.
TEST(PrintPageCanvas, RoundedRectangles) {
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SetBrush(BrushStyle::Solid, 0xFFFFFF);
  canvas.RoundRect({0, 0, 101, 61}, 40, 20);
  ASSERT_EQ(record.Sheets.at(0).size(), 2u);
  const test::PrintedItem& fill = record.Sheets[0][0];
  EXPECT_EQ(fill.What, test::PrintedItem::Kind::Polygon);
  const std::vector<PrintPoint>& p = fill.Points;
  EXPECT_EQ(p.front(), (PrintPoint{100, 10})) << "the right side, below the top-right corner";
  EXPECT_TRUE(std::find(p.begin(), p.end(), PrintPoint{80, 0}) != p.end());
  EXPECT_TRUE(std::find(p.begin(), p.end(), PrintPoint{0, 0}) == p.end()) << "no sharp corner";
  EXPECT_EQ(record.Sheets[0][1].What, test::PrintedItem::Kind::PolyLine);
}

// The page draws solid lines only: dotted and dashed pens print in the
// plot's own patterns, in pieces, carried on around an outline; a filled
// ellipse keeps its fill and loses only its solid outline.
TEST(PrintPageCanvas, PatternedPensPrintTheirDashes) {
  using K = test::PrintedItem::Kind;
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SetPen(0x0000FF, 2, PenStyle::Dot);
  canvas.PolyLine({{0, 0}, {20, 0}, {20, 20}});
  const std::vector<test::PrintedItem> dots = record.Sheets.at(0);
  ASSERT_GE(dots.size(), 4u);
  for (const test::PrintedItem& item : dots) {
    EXPECT_EQ(item.What, K::Line);
    EXPECT_EQ(item.Width, 2);
    EXPECT_EQ(item.Color, (RgbColor{255, 0, 0}));
  }
  // Dots of 5 and gaps of 3 at scale 1.
  EXPECT_EQ(dots[0].Points, (std::vector<PrintPoint>{{0, 0}, {5, 0}}));
  EXPECT_EQ(dots[1].Points, (std::vector<PrintPoint>{{8, 0}, {13, 0}}));
  EXPECT_EQ(dots[2].Points, (std::vector<PrintPoint>{{16, 0}, {20, 0}}));
  EXPECT_EQ(dots[3].Points, (std::vector<PrintPoint>{{20, 0}, {20, 1}})) << "round the corner";
  EXPECT_EQ(canvas.Pen().Style, PenStyle::Dot) << "the pen is the caller's again";

  record.Sheets.clear();
  canvas.SetBrush(BrushStyle::Solid, 0xFFFFFF);
  canvas.Ellipse({0, 0, 100, 50});
  ASSERT_GE(record.Sheets.at(0).size(), 10u);
  EXPECT_EQ(record.Sheets[0][0].What, K::Ellipse);
  EXPECT_EQ(record.Sheets[0][0].Width, 0) << "filled, not outlined";
  EXPECT_TRUE(record.Sheets[0][0].Filled);
  EXPECT_EQ(record.Sheets[0][1].What, K::Line);
}

// A polar plot's curves are cut at its circle on the page too; Restore puts
// back the clip that was kept.
TEST(PrintPageCanvas, ClipsKeepTheirShape) {
  using K = test::PrintedItem::Kind;
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SetClip({ClipKind::Rect, {0, 0, 500, 400}});
  canvas.Save();
  canvas.SetClip({ClipKind::Ellipse, {10, 10, 310, 310}});
  canvas.Restore();
  canvas.SetClip({});
  const std::vector<test::PrintedItem>& clips = record.Sheets.at(0);
  ASSERT_EQ(clips.size(), 4u);
  const std::vector<std::pair<K, TRect>> expected{{K::Clip, {0, 0, 500, 400}},
                                                  {K::ClipEllipse, {10, 10, 310, 310}},
                                                  {K::Clip, {0, 0, 500, 400}},
                                                  {K::Clip, {}}};
  for (std::size_t i = 0; i < clips.size(); ++i) {
    EXPECT_EQ(clips[i].What, expected[i].first) << i;
    EXPECT_EQ(clips[i].Rect, expected[i].second) << i;
  }
}

// Accents print as the screen draws them: a bar widened for a narrow letter
// and lowered for a small one, a hat of two strokes, in the pen's colour at
// half the scale's width.
TEST(PrintPageCanvas, AccentsKeepTheirShape) {
  test::RecordedPrint record;
  test::RecordingPrintPage page(record);
  PrintPageCanvas canvas(page);
  canvas.SetPen(0x0000FF, 1, PenStyle::Solid);
  canvas.SelectFont(1, 4, 12, 0, 0, 0, 0);  // 47 pixels high
  canvas.Accent(AccentKind::Bar, 100, 50, 8, "X", 4);
  canvas.Accent(AccentKind::Bar, 100, 50, 40, "x", 4);
  canvas.Accent(AccentKind::Hat, 100, 50, 48, "A", 4);
  const std::vector<test::PrintedItem>& strokes = record.Sheets.at(0);
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(strokes[0].Points, (std::vector<PrintPoint>{{94, 50}, {120, 50}})) << "5s wide";
  EXPECT_EQ(strokes[1].Points, (std::vector<PrintPoint>{{100, 54}, {140, 54}})) << "lowered";
  EXPECT_EQ(strokes[2].Points, (std::vector<PrintPoint>{{112, 50}, {124, 41}, {137, 51}}));
  for (const test::PrintedItem& stroke : strokes) {
    EXPECT_EQ(stroke.Width, 2);
    EXPECT_EQ(stroke.Color, (RgbColor{255, 0, 0}));
  }
}

}  // namespace
}  // namespace zol
