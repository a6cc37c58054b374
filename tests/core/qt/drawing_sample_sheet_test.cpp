// Draws one sheet of everything the drawing helpers offer and saves it as
// build/screenshots/drawing-helpers.png, for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "core/display_names.h"
#include "core/font_numbers.h"
#include "core/palette.h"
#include "core/qt/font_selection.h"
#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// Colour numbers run from 1 to 16; 0 lies outside them and is drawn black.
constexpr int kBlack = 0;

// Leaves its own font and pen on the painter, so code that draws after a label has to select what
// it needs.
void Label(QPainter& painter, int x, int y, const std::string& text) {
  SelectFontNo(painter, 1, 1, 12, 0, 0, kBlack, 1);
  DrawTextAt(painter, {x, y}, DrawingText(text, false));
}

void DrawPalette(QPainter& painter, int top) {
  Label(painter, 10, top, "Colours 1 to 16");
  for (int n = 1; n <= PaletteSize; ++n) {
    // Swatches are 36 wide and start every 44 pixels, so the sixteenth ends at 10 + 15 * 44 + 36 =
    // 706, inside the 820 of the sheet.
    const QRect swatch(10 + (n - 1) * 44, top + 20, 36, 24);
    painter.fillRect(swatch, ColorNoToColor(n));
    // The black outline keeps the white swatch, number 16, visible on the white sheet.
    painter.setPen(Qt::black);
    painter.drawRect(swatch);
    const RgbColor gray = ColorToGray(ColorNoToRGB(n));
    // The gray version of the colour goes below it: 24 pixels of swatch and a gap of 4.
    painter.fillRect(swatch.translated(0, 28), QColor(gray.Red, gray.Green, gray.Blue));
  }
}

void DrawFonts(QPainter& painter, int top) {
  Label(painter, 10, top, "Fonts 0 to 8, sizes 1 to 6");
  for (int font = 0; font <= SymbolFontNo; ++font) {
    int x = 10;
    // Nine rows of 24 pixels put the last one at 100 + 22 + 192 = 314, above the arrows that start
    // at 350.
    const int y = top + 22 + font * 24;
    for (int size = 1; size <= 6; ++size) {
      const int pixels = std::abs(FontSizeNoToHeight(size));
      const SelectedFont selected =
          SelectFontNo(painter, font, 1, pixels, 0, 0, font == SymbolFontNo ? 1 : kBlack, 0);
      std::string face;
      FontNoToName(font, face);
      // The symbol font gets letters and bytes that its table turns into signs; the other fonts
      // show the start of their own name.
      const std::string text = selected.Symbol ? "abgDWq \xA5\xB6\xF2" : face.substr(0, 7);
      const QString shown = DrawingText(text, selected.Symbol);
      DrawTextAt(painter, {x, y}, shown);
      // Moves on by the measured width, so that larger sizes do not run into each other.
      x += DrawTextWidth(painter, shown, shown.size()) + 14;
    }
  }
}

void DrawArrowsAndStyles(QPainter& painter, int top) {
  Label(painter, 10, top, "Arrow heads 1 to 4");
  for (int kind = 1; kind <= 4; ++kind) {
    const int y = top + 20 + kind * 22;
    const auto head = static_cast<ArrowHeadType>(kind);
    painter.setPen(QPen(ColorNoToColor(kind), 2));
    painter.drawLine(20, y, 150, y);
    // The number of the head also picks its colour. Each head is drawn on a level line and again
    // on a slanted one, to show that it turns with the line.
    DrawArrowHead(painter, {20, y}, {150, y}, 2, kind, head, 1.5);
    painter.drawLine(200, y + 10, 300, y - 12);
    DrawArrowHead(painter, {200, y + 10}, {300, y - 12}, 2, kind, head, 1.5);
  }
  Label(painter, 360, top, "Line styles 0 to 8");
  for (int style = 0; style <= 8; ++style) {
    painter.setPen(Qt::black);
    DrawLineStyleSample(painter, style, QRect(360, top + 22 + style * 16, 160, 14), true,
                        style == 4 ? 17 : 0);
  }
}

// Draws a name's display form: the head (a Greek letter through the Symbol
// table) and a lowered subscript after the first "_".
void DrawDisplayName(QPainter& painter, int x, int y, const std::string& name) {
  // The two calls below rewrite the name in place, hence the copy. The underscore is looked up
  // after them, because its position may have moved.
  std::string shown = name;
  ApplyPrimeSuffixes(shown, 255);
  const bool greek = GreekDisplayName(shown, 255);
  const std::size_t underscore = shown.find('_');
  const std::string head = shown.substr(0, underscore);
  SelectFontNo(painter, greek ? SymbolFontNo : 2, 1, 22, 0, 0, kBlack, 0);
  const QString headText = DrawingText(head, greek);
  DrawTextAt(painter, {x, y}, headText);
  if (underscore == std::string::npos) return;
  // Measured while the font of the head is still selected; after the next SelectFontNo the width
  // would be that of the subscript font.
  const int headWidth = DrawTextWidth(painter, headText, headText.size());
  SelectFontNo(painter, 2, 1, 15, 0, 0, kBlack, 0);
  DrawTextAt(painter, {x + headWidth, y + 10}, DrawingText(shown.substr(underscore + 1), false));
}

void DrawNames(QPainter& painter, int top) {
  Label(painter, 560, top, "Names: ALPHA_1, DELTA_T, X_PRIME");
  int x = 560;
  for (const char* name : {"ALPHA_1", "DELTA_T", "X_PRIME"}) {
    DrawDisplayName(painter, x, top + 30, name);
    x += 80;
  }
}

TEST(DrawingSampleSheet, SavesAPictureOfEveryHelper) {
  test::EnsureQtApplication();
  QImage sheet(820, 560, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    // The painter lives in a block of its own, so that it has finished with the image before the
    // image is saved.
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawPalette(painter, 10);
    DrawFonts(painter, 100);
    DrawArrowsAndStyles(painter, 350);
    DrawNames(painter, 350);
  }
  EXPECT_TRUE(test::SaveScreenshot(sheet, "drawing-helpers"));
}

}  // namespace
}  // namespace zol
