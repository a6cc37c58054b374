/*
 * Checks how colour numbers, font numbers, sizes and style bits turn into Qt colours and fonts,
 * and how text is then turned, translated and measured. SelectFontNo sets font and pen on a
 * painter and returns what the painter cannot hold, such as the symbol flag and the angle, which
 * the caller passes on to DrawingText and DrawTextAt. Its result also depends on the globals
 * Printing, PrintCanvasMode and FormatInfo.PrintColor, so they are set before the call wherever
 * they matter. Recording devices stand in for the screen, which lets a test read back what was
 * drawn.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "core/drawing_state.h"
#include "core/qt/font_selection.h"
#include "core/qt/palette_colors.h"
#include "core/settings.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_paint_device.h"

namespace zol {
namespace {

// Numbers on either side of 1 to 16 give black and not an error, as 0 and 17 show.
TEST(FontSelection, PaletteColours) {
  test::EnsureQtApplication();
  EXPECT_EQ(ColorNoToColor(0), QColor(Qt::black));
  EXPECT_EQ(ColorNoToColor(17), QColor(Qt::black));
  EXPECT_EQ(ColorNoToColor(1), QColor(0, 0, 255));
  EXPECT_EQ(ColorNoToColor(13), QColor(0, 128, 128));
  EXPECT_EQ(ColorNoToColor(15), QColor(255, 128, 64));
  EXPECT_EQ(ColorNoToColor(16), QColor(Qt::white));
}

// Stored colour values: system colours from the application's palette,
// the others by their bytes, and back.
TEST(FontSelection, StoredColourValues) {
  test::EnsureQtApplication();
  // Red is in the lowest byte: 0x00FF8040 is red 0x40, green 0x80 and blue 0xFF, the reverse of
  // the usual RGB order.
  EXPECT_EQ(TColorToColor(0x00FF8040), QColor(0x40, 0x80, 0xFF));
  EXPECT_EQ(ColorToTColor(QColor(0x40, 0x80, 0xFF)), 0x00FF8040u);
  EXPECT_EQ(TColorToColor(ButtonFaceTColor), QGuiApplication::palette().color(QPalette::Button));
  // A top byte of 0xFF marks a system colour, looked up in the palette by the low byte, so the
  // expected value depends on the running application.
  EXPECT_EQ(TColorToColor(0xFF00000D), QGuiApplication::palette().color(QPalette::Highlight));
}

TEST(FontSelection, HeightsFacesStylesAndColour) {
  test::EnsureQtApplication();
  // At scale 1 or when printing, the height is 98% cut to a whole number: 12 gives 11.76 and so
  // 11, 10 gives 9.8 and so 9. At scale 12 on the screen it stays 12. Style bits 1, 2 and 4 are
  // bold, italic and underline, so 7 sets all three; bit 8 asks for the Symbol font, which drops
  // the other styles, as font 8 does.
  const struct {
    const char* what;
    int fontNo;
    double scale;
    int size;
    int style;
    bool printing, printColor;
    int pixels;
    const char* family;
    bool symbol, bold, italic, underline;
    QColor color;  // for colour number 2, red
  } cases[] = {
      {"size 12: 98% truncated", 2, 1, 12, 0, false, true, 11, "Times New Roman", false, false,
       false, false, QColor(255, 0, 0)},
      {"size 1 at scale 12: rounded", 1, 12, 1, 0, false, true, 12, "Arial", false, false, false,
       false, QColor(255, 0, 0)},
      {"printing: 98% truncated", 1, 12, 1, 0, true, true, 11, "Arial", false, false, false, false,
       QColor(255, 0, 0)},
      {"printing without colour: black", 1, 1, 10, 0, true, false, 9, "Arial", false, false, false,
       false, QColor(Qt::black)},
      {"style bits", 3, 1, 10, 7, false, true, 9, "Courier New", false, true, true, true,
       QColor(255, 0, 0)},
      {"font 8: upright, normal weight", 8, 1, 10, 7, false, true, 9, "Times New Roman", true,
       false, false, false, QColor(255, 0, 0)},
      {"font 4: the Symbol face with its styles", 4, 1, 10, 1, false, true, 9, "Times New Roman",
       true, true, false, false, QColor(255, 0, 0)},
      {"style 8: the Symbol font", 2, 1, 10, 8 | 1, false, true, 9, "Times New Roman", true, false,
       false, false, QColor(255, 0, 0)},
      {"unknown number: font 0's face", 12, 1, 10, 0, false, true, 9, "Arial", false, false, false,
       false, QColor(255, 0, 0)},
  };
  for (const auto& c : cases) {
    // Both globals are set for each row, so no row depends on the one before it.
    Printing = c.printing;
    FormatInfo.PrintColor = c.printColor;
    test::RecordingPaintDevice device;
    QPainter painter(&device);
    const SelectedFont selected =
        SelectFontNo(painter, c.fontNo, c.scale, c.size, 0, 0, 2, c.style);
    EXPECT_EQ(painter.font().pixelSize(), c.pixels) << c.what;
    EXPECT_EQ(painter.font().family(), c.family) << c.what;
    EXPECT_EQ(selected.Symbol, c.symbol) << c.what;
    EXPECT_EQ(painter.font().bold(), c.bold) << c.what;
    EXPECT_EQ(painter.font().italic(), c.italic) << c.what;
    EXPECT_EQ(painter.font().underline(), c.underline) << c.what;
    EXPECT_EQ(painter.pen().color(), c.color) << c.what;
  }
}

TEST(FontSelection, PrintCanvasModeChangesOnlyTheTextColour) {
  test::EnsureQtApplication();
  // Unlike Printing, this mode keeps the height at 12 where printing would give 11, yet it still
  // lets PrintColor decide between red and black.
  PrintCanvasMode = true;
  test::RecordingPaintDevice device;
  QPainter painter(&device);
  FormatInfo.PrintColor = false;
  EXPECT_EQ(SelectFontNo(painter, 1, 12, 1, 0, 0, 2, 0).Color, QColor(Qt::black));
  EXPECT_EQ(painter.font().pixelSize(), 12);  // rounded: the 98% rule is the printer's
  FormatInfo.PrintColor = true;
  EXPECT_EQ(SelectFontNo(painter, 1, 12, 1, 0, 0, 2, 0).Color, QColor(255, 0, 0));
}

TEST(FontSelection, ItalicSymbolTextIsSpacedInstead) {
  test::EnsureQtApplication();
  test::RecordingPaintDevice device;
  QPainter painter(&device);
  EXPECT_EQ(SelectFontNo(painter, 8, 1, 12, 0, 0, 1, 2).Font.letterSpacing(), 4);  // 12 / 3
  // 2 / 3 is 0 in whole numbers, so the spacing has a lower limit of 1.
  EXPECT_EQ(SelectFontNo(painter, 8, 1, 2, 0, 0, 1, 2).Font.letterSpacing(), 1);
  EXPECT_EQ(SelectFontNo(painter, 8, 1, 12, 0, 0, 1, 0).Font.letterSpacing(), 0);
}

// The direction in degrees (counter-clockwise on the screen) in which the
// transform sends the x axis.
double Direction(const QTransform& transform) {
  const QLineF axis = transform.map(QLineF(0, 0, 1, 0));
  // Screen y grows downwards, so dy is negated to make counter-clockwise angles positive.
  return std::atan2(-axis.dy(), axis.dx()) * 180 / M_PI;
}

TEST(FontSelection, OrientationTurnsTheText) {
  test::EnsureQtApplication();
  test::RecordingPaintDevice device;
  {
    QPainter painter(&device);
    // The same 30 degrees under three orientations: 0 ignores them, 1 gives a fixed 90 and 2 uses
    // them as they are.
    const double angles[] = {SelectFontNo(painter, 1, 1, 10, 30, 0, 1, 0).Angle,
                             SelectFontNo(painter, 1, 1, 10, 30, 1, 1, 0).Angle,
                             SelectFontNo(painter, 1, 1, 10, 30, 2, 1, 0).Angle};
    for (double angle : angles) DrawTextAt(painter, {50, 60}, "Tx", angle);
  }
  const auto& items = device.Items();
  ASSERT_EQ(items.size(), 3u);
  const double expected[] = {0, 90, 30};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i].What, test::DrawnItem::Kind::Text);
    EXPECT_EQ(items[i].Text, "Tx");
    EXPECT_NEAR(Direction(items[i].Transform), expected[i], 1E-9) << i;
    // Turned about the text's top-left corner.
    const QPointF corner = items[i].Transform.map(QPointF(0, 0));
    // Text that is not turned may be placed without moving the origin of the transform, so the
    // corner is compared for the turned items alone.
    if (i > 0) {
      EXPECT_EQ(corner, QPointF(50, 60)) << i;
    }
  }
}

TEST(FontSelection, SymbolTextAndMeasures) {
  test::EnsureQtApplication();
  // Letters go through the Symbol table while the underscore and digit stay as they are. In
  // ordinary text the byte 0xB0 becomes the degree sign.
  EXPECT_EQ(DrawingText("a_1", true), QString::fromUtf8("α_1"));
  EXPECT_EQ(DrawingText("a\xB0", false), QString::fromUtf8("a°"));

  test::RecordingPaintDevice device;
  QPainter painter(&device);
  SelectFontNo(painter, 1, 1, 20, 0, 0, 1, 0);
  const QString text = "WWW iii";
  EXPECT_EQ(DrawTextWidth(painter, text, 0), 0);
  // The last argument is a count of characters from the start, so 3 measures "WWW" and 0 gives no
  // width.
  EXPECT_EQ(DrawTextWidth(painter, text, 3), QFontMetrics(painter.font()).horizontalAdvance("WWW"));
  EXPECT_GT(DrawTextWidth(painter, text, 7), DrawTextWidth(painter, text, 3));
  // Size 20 at scale 1 gives 19.6, cut to 19 pixels, and a line of text is at least that high.
  EXPECT_GE(DrawTextHeight(painter), 19);
}

}  // namespace
}  // namespace zol
