/*
 * Draws onto a small white image through PainterCanvas and reads single pixels back to check line
 * ends, rectangle edges, clips, mask mode and text placement. The fixture owns the image, and a
 * test wraps it in a QPainter and the painter in a canvas. Pixels are read after the painter has
 * ended, either because its block has closed or through a call to end(). The last test has its own
 * image and draws a sheet of primitives, of which it checks just that the picture was saved.
 */
#include "plot/qt/painter_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "tests/support/qt_application.h"

namespace zol {
namespace {

// A TColor holds red in its lowest byte, so 0x000000FF reads back from the image as QColor(255, 0,
// 0).
constexpr TColor Red = 0x000000FF;
constexpr TColor Silver = 0x00C0C0C0;

class PainterCanvasTest : public ::testing::Test {
 protected:
  // A QImage made from a size has undefined pixels, so the white fill must come before any
  // drawing: the helpers below count whatever is not white as painted.
  void SetUp() override {
    test::EnsureQtApplication();
    image.fill(Qt::white);
  }
  // The columns of a row that are not white.
  std::vector<int> PaintedColumns(int row) const {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, row) != QColor(Qt::white)) columns.push_back(x);
    return columns;
  }
  int PaintedPixels() const {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) count += static_cast<int>(PaintedColumns(y).size());
    return count;
  }
  QImage image{200, 100, QImage::Format_RGB32};
};

TEST_F(PainterCanvasTest, LinesAndRectanglesKeepTheDevicesPixelRules) {
  {
    // The block ends the painter before the pixels are read.
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetPen(Red, 1, PenStyle::Solid);
    canvas.Line(10, 20, 110, 20);
  }
  // From x = 10 to x = 110 exactly 100 columns are painted, 10 to 109, since the end point is left
  // out.
  const std::vector<int> line = PaintedColumns(20);
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.front(), 10);
  EXPECT_EQ(line.back(), 109) << "the last point is not painted";
  EXPECT_EQ(line.size(), 100u);
  EXPECT_EQ(image.pixelColor(10, 20), QColor(255, 0, 0));

  // The right and bottom edges are exclusive, so {10, 40, 20, 50} covers columns 10 to 19 and rows
  // 40 to 49, which is 100 pixels. The count must be the same with and without a pen: the outline
  // falls inside the area and doesn't widen it.
  for (PenStyle pen : {PenStyle::Solid, PenStyle::None}) {
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PainterCanvas canvas(painter);
      canvas.SetPen(Red, 1, pen);
      canvas.SetBrush(BrushStyle::Solid, Red);
      canvas.Rectangle({10, 40, 20, 50});
    }
    EXPECT_EQ(PaintedPixels(), 100) << (pen == PenStyle::Solid ? "outlined" : "without a pen");
    EXPECT_EQ(PaintedColumns(40).front(), 10);
    EXPECT_EQ(PaintedColumns(49).back(), 19);
  }
}

TEST_F(PainterCanvasTest, ClipsCutWhatIsDrawn) {
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetPen(Red, 1, PenStyle::Solid);
    canvas.SetClip({ClipKind::Rect, {50, 0, 100, 100}});
    // The line spans the whole image, so the clip alone decides its ends: column 50 is the first
    // painted and 99 the last, because the clip's right edge of 100 is exclusive.
    canvas.Line(0, 10, 200, 10);
    // An ellipse clip switched off and set again clips again.
    canvas.SetClip({ClipKind::Ellipse, {120, 20, 180, 80}});
    canvas.SetClip({ClipKind::None, {}});
    canvas.SetClip({ClipKind::Ellipse, {120, 20, 180, 80}});
    canvas.SetPen(Red, 1, PenStyle::None);
    canvas.SetBrush(BrushStyle::Solid, Red);
    // The rectangle equals the box around the ellipse. Without the clip its corners would be red,
    // so white at (121, 21) proves that the second ellipse clip took effect.
    canvas.Rectangle({120, 20, 180, 80});
  }
  const std::vector<int> cut = PaintedColumns(10);
  ASSERT_FALSE(cut.empty());
  EXPECT_EQ(cut.front(), 50);
  EXPECT_EQ(cut.back(), 99);
  EXPECT_EQ(image.pixelColor(121, 21), QColor(Qt::white)) << "a corner of the square";
  EXPECT_EQ(image.pixelColor(178, 78), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(150, 50), QColor(255, 0, 0)) << "its middle";
}

TEST_F(PainterCanvasTest, MaskModeKeepsWhatLiesUnderGridLines) {
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetPen(Red, 1, PenStyle::None);
    canvas.SetBrush(BrushStyle::Solid, Red);
    canvas.Rectangle({100, 0, 200, 100});
    // Mask combines pen and picture with a bitwise AND. Silver C0C0C0 over white FFFFFF stays
    // C0C0C0, and over red FF0000 it gives C00000, which is (192, 0, 0).
    canvas.SetRasterMode(RasterMode::Mask);
    canvas.SetPen(Silver, 1, PenStyle::Solid);
    canvas.Line(0, 50, 200, 50);
  }
  EXPECT_EQ(image.pixelColor(50, 50), QColor(192, 192, 192)) << "over white";
  EXPECT_EQ(image.pixelColor(150, 50), QColor(192, 0, 0)) << "over red";
}

TEST_F(PainterCanvasTest, TextIsMeasuredAndPlacedInTheSelectedFont) {
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  canvas.SelectFont(1, 1, 12, 0, 0, 1, 0);
  QPainter reference(&image);
  const SelectedFont font = SelectFontNo(reference, 1, 1, 12, 0, 0, 1, 0);
  // The metrics are taken for the image as paint device, so that they follow its resolution.
  const QFontMetrics metrics(font.Font, &image);
  EXPECT_EQ(canvas.TextWidth("Pressure"), metrics.horizontalAdvance(QStringLiteral("Pressure")));
  EXPECT_EQ(canvas.TextHeight("Pressure"), metrics.height());
  reference.end();

  canvas.Text(100, 60, "H", {2, 3}, false);
  painter.end();
  // These start values are outside the image on the wrong side, so the first painted pixel
  // replaces them all. If nothing was painted, right stays -1 and the assertion below stops the
  // test.
  int left = image.width(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  // The middle of the painted pixels may be 2 off, since a glyph's ink need not sit evenly within
  // its advance width.
  EXPECT_NEAR((left + right) / 2.0, 100, 2) << "centred on x";
  EXPECT_LE(bottom, 60) << "above y";
  EXPECT_GE(bottom, 60 - metrics.height()) << "within one line of y";
}

// Every primitive, with texts in fonts 1, 2 and 8, for a person to look at.
TEST(PainterCanvasPicture, Screenshot) {
  test::EnsureQtApplication();
  QImage picture(420, 260, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    PainterCanvas canvas(painter);
    canvas.SetPen(0x00000000, 1, PenStyle::Solid);
    canvas.Line(10, 10, 200, 10);
    canvas.SetPen(0x000000FF, 3, PenStyle::Solid);
    canvas.PolyLine({{10, 30}, {60, 60}, {110, 30}, {160, 60}});
    canvas.SetPen(0x00008000, 1, PenStyle::Solid);
    canvas.PolyBezier({{10, 90}, {60, 60}, {110, 120}, {160, 90}});
    canvas.ArrowHead({170, 90}, {200, 90}, 1, 0x0000FF, ArrowHeadType::Filled, 1);
    canvas.Line(170, 90, 200, 90);
    const BrushStyle styles[] = {
        BrushStyle::Solid,     BrushStyle::BDiagonal, BrushStyle::FDiagonal, BrushStyle::Cross,
        BrushStyle::DiagCross, BrushStyle::Vertical,  BrushStyle::Horizontal};
    // Seven boxes, 40 wide and 50 apart, run from column 10 to 350, one for each brush style.
    int x = 10;
    for (BrushStyle style : styles) {
      canvas.SetPen(0x00000000, 1, PenStyle::Solid);
      canvas.SetBrush(style, 0x00FF0000);
      canvas.Rectangle({x, 130, x + 40, 170});
      x += 50;
    }
    canvas.SetBrush(BrushStyle::Solid, 0x0000FFFF);
    canvas.RoundRect({220, 10, 300, 60}, 20, 20);
    canvas.Ellipse({310, 10, 410, 60});
    canvas.Polygon({{220, 80}, {300, 120}, {220, 120}});
    // The grid lines come after the filled shapes, so they cross the polygon and show the mask
    // over a colour. Copy mode must be back before the texts are drawn.
    canvas.SetRasterMode(RasterMode::Mask);
    canvas.SetPen(0x00C0C0C0, 1, PenStyle::Solid);
    for (int gx = 220; gx <= 410; gx += 20) canvas.Line(gx, 70, gx, 125);
    canvas.SetRasterMode(RasterMode::Copy);
    canvas.SelectFont(1, 1, 14, 0, 0, 1, 0);
    canvas.Text(10, 185, "Font 1: Pressure [kPa]", {1, 1}, false);
    canvas.SelectFont(2, 1, 14, 0, 0, 2, 2);
    canvas.Text(10, 205, "Font 2 italic, opaque", {1, 1}, true);
    canvas.SelectFont(8, 1, 14, 0, 0, 10, 0);
    canvas.Text(10, 225, "abgDpq", {1, 1}, false);
    canvas.SelectFont(1, 1, 12, 0, 1, 0, 0);
    canvas.Text(400, 250, "Vertical", {1, 1}, false);
  }
  EXPECT_TRUE(test::SaveScreenshot(picture, "plot-canvas"));
}

}  // namespace
}  // namespace zol
