// Fonts, sizes and text styles as plots, diagrams and printing store them:
// small numbers, turned here into face names, pixel heights and style flags.
#pragma once

#include <string>

namespace zol {

// Font 8 is the Symbol font of Greek letters; style bit 8 selects it too.
inline constexpr int SymbolFontNo = 8;
inline constexpr int SymbolStyleBit = 8;

// The face of a font number 0..8: 0 and 1 "Arial", 2 "Times New Roman",
// 3 "Courier New", 4 and 8 "Symbol", 5 "Century SchoolBk", 6 "Bookman Old
// Style", 7 "MS Sans Serif".  Other numbers leave name as it is.
void FontNoToName(int fontNo, std::string& name);

// The pixel height of a size number at ScreenPPI, negative (a character
// height): sizes 1, 3, 4, 5, 6 are 8, 10, 11, 12, 14 points, any other 9.
int FontSizeNoToHeight(int sizeNo);

struct TextStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const TextStyle&) const = default;
};

// Style bits: 1 bold, 2 italic, 4 underline.
int PackTextStyle(TextStyle style);
TextStyle UnpackTextStyle(int bits);

}  // namespace zol
