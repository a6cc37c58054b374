/*
 * Translates stored font, size and style numbers through a face table, a switch of point sizes and
 * three bit masks.
 */
#include "core/font_numbers.h"

#include <cmath>

#include "core/equation_fonts.h"

namespace zol {

namespace {
constexpr int kBoldBit = 1;
constexpr int kItalicBit = 2;
constexpr int kUnderlineBit = 4;

// The position is the stored font number, so reordering entries would change the fonts of existing
// plots.
const char* const kFaces[] = {"Arial",
                              "Arial",
                              "Times New Roman",
                              "Courier New",
                              "Symbol",
                              "Century SchoolBk",
                              "Bookman Old Style",
                              "MS Sans Serif",
                              "Symbol"};
constexpr int kFaceCount = sizeof(kFaces) / sizeof(kFaces[0]);

int SizeNoToPoints(int sizeNo) {
  switch (sizeNo) {
    case 1: return 8;
    case 3: return 10;
    case 4: return 11;
    case 5: return 12;
    case 6: return 14;
    default: return 9;
  }
}
}  // namespace

void FontNoToName(int fontNo, std::string& name) {
  if (fontNo >= 0 && fontNo < kFaceCount) name = kFaces[fontNo];
}

int FontSizeNoToHeight(int sizeNo) {
  // There are 72 points to an inch: at 96 pixels per inch, size 3 is 10 points, 13.33 pixels, and
  // gives -13.
  return -static_cast<int>(std::lround(ScreenPPI * SizeNoToPoints(sizeNo) / 72.0));
}

int PackTextStyle(TextStyle style) {
  return (style.Bold ? kBoldBit : 0) | (style.Italic ? kItalicBit : 0) |
         (style.Underline ? kUnderlineBit : 0);
}

TextStyle UnpackTextStyle(int bits) {
  // Other bits are dropped: 10 (8 + 2) unpacks to italic alone and packs again as 2.
  return {(bits & kBoldBit) != 0, (bits & kItalicBit) != 0, (bits & kUnderlineBit) != 0};
}

}  // namespace zol
