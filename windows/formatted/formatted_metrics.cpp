/*
 * Turns the preferred size number into a pixel size, then derives line height and step from
 * measurements on screen or from the print job's values.
 */
#include "windows/formatted/formatted_metrics.h"

#include <algorithm>

#include "core/settings.h"

namespace zol {

namespace {

// Points of the size numbers 0 .. 6; a number outside that range takes the
// first entry.
constexpr int kScreenPoints[] = {10, 9, 10, 12, 14, 16, 18};
constexpr int kPrinterPoints[] = {9, 8, 9, 10, 11, 12, 14};

int PointsOf(const int (&table)[7], int number) {
  return number >= 0 && number <= 6 ? table[number] : table[0];
}

}  // namespace

FormattedFonts SetupFonts(FormattedMetrics& metrics, bool printing, int printerLineHeight,
                          int printerLineStep) {
  FormattedFonts fonts;
  const int points = printing ? PointsOf(kPrinterPoints, FormatInfo.PFontSizeNo)
                              : PointsOf(kScreenPoints, FormatInfo.SFontSizeNo);
  fonts.FontNo = 1;
  // Converts points to pixels at 96 dots per inch, rounding down: 10 points become 13.
  fonts.FontSize = std::min(points * 96 / 72, 28);
  if (printing) {
    fonts.FontHeight = printerLineHeight;
    // Rounds down to an even step, so 15 becomes 14.
    fonts.LineStep = printerLineStep / 2 * 2;
  } else {
    // The font must be selected before it is measured; a height of 17 gives a step of 13.
    metrics.TextSizeStyle(fonts.FontSize, 0);
    fonts.FontHeight = metrics.GetFontHeight("Hg");
    fonts.LineStep = fonts.FontHeight * 3 / 4 + 1;
  }
  return fonts;
}

}  // namespace zol
