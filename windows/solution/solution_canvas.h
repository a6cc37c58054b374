// The Solution window's drawing as a list of items: text runs (each with its
// font, colour and pixel position), fills, underlines, frames and accents.
// The layout measures text through SolutionMetrics, so tests use a
// fixed-width fake and the window measures with its fonts; the window then
// paints the items in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/palette.h"
#include "core/types.h"

namespace zol {

// The fonts of the result windows: the small ones for subscripts and
// exponents, the Symbol ones for Greek letters and signs (their text is
// Symbol-font bytes).
enum class SolutionFont { Normal, Bold, Small, Symbol, SmallSymbol, Italic };

class SolutionMetrics {
 public:
  virtual ~SolutionMetrics() = default;
  virtual int TextWidth(std::string_view text, SolutionFont font) const = 0;
  // The normal font's size in points (accents scale by it).
  virtual int FontSize() const { return 10; }
};

enum class SolutionItemKind {
  Text,       // Text in Font at (X, Y), Y the top of the text
  Fill,       // Rect filled with Color
  Underline,  // a line from (X, Y) to (X + W, Y)
  Frame,      // a frame around Rect
  Bar,        // a bar over Text (the base letters) at X, width W, line top Y
  Hat,        // a hat over Text, as the bar
  Dot,        // a filled dot of radius W centred at (X, Y)
  Invert,     // Rect drawn inverted (a selected cell)
};

struct SolutionItem {
  SolutionItemKind Kind = SolutionItemKind::Text;
  int X = 0;
  int Y = 0;
  int W = 0;
  std::string Text;
  SolutionFont Font = SolutionFont::Normal;
  RgbColor Color;
  TRect Rect;
  bool Capital = false;  // accents stand higher over a capital letter
};

// The colours of the window's texts.
inline constexpr RgbColor SolutionBlack{0, 0, 0};
inline constexpr RgbColor SolutionRed{255, 0, 0};
inline constexpr RgbColor SolutionBlue{0, 0, 255};
inline constexpr RgbColor SolutionGreen{0, 128, 0};
inline constexpr RgbColor SolutionGrey{128, 128, 128};
inline constexpr RgbColor SolutionPurple{128, 0, 128};

// WriteStr colour codes.
enum WriteStrColor {
  PlainStyleText = 1,
  RedText = 2,
  BlueText = 3,
  GreenText = 4,
  SymbolText = 5,
  BoldText = 6,
  GreyText = 8,
  PurpleText = 9,
  BoldBlueText = 33,
};

class SolutionCanvas {
 public:
  SolutionCanvas(const SolutionMetrics& metrics, int charWidth, int lineHeight)
      : Metrics(metrics), CharWidth(charWidth), LineHeight(lineHeight) {}

  const SolutionMetrics& Metrics;
  int CharWidth;              // pixels of a column
  int LineHeight;             // SolutionLineHeight
  int TopMargin = 10;         // SolnTopMargin: pixel y of line 0
  bool Color = true;          // doColor
  bool Superscripts = false;  // HasSuperscripts: some shown name has "|"
  double PRatio = 1;          // printer pixels per inch / 96 while printing
  int SWidth = 0;             // width of the last WriteStr text
  int YW = 0;                 // pixel y of the last WriteStr line
  std::vector<SolutionItem> Items;

  int LineY(int line) const { return line * LineHeight + TopMargin; }
  // Screen pixels as printer pixels: round(pixels × PRatio).
  int Scaled(int pixels) const { return static_cast<int>(pixels * PRatio + 0.5); }
  int ColumnX(int column) const { return column * CharWidth; }
  int Width(std::string_view text, SolutionFont font = SolutionFont::Normal) const {
    return Metrics.TextWidth(text, font);
  }

  // A text at column x and line y: colour and font by the colour code, a
  // foreground index fc above 0 overriding the colour.
  void WriteStr(int x, int y, int fc, int code, const std::string& text);
  // A run at pixel (x, y); adjacent runs of one font, colour and height merge.
  void AddText(int x, int y, const std::string& text, SolutionFont font, RgbColor color);
  // Fills the rectangle before item first, so that the items from there on
  // are drawn over the fill.
  void FillUnder(std::size_t first, const TRect& rect, RgbColor color);
  void AddUnderline(int x, int y, int w);
  void AddFrame(const TRect& rect);
  void AddInvert(const TRect& rect);
  void AddAccent(SolutionItemKind kind, int x, int y, int w, const std::string& base, bool capital);

  // The colour of a text: the code's colour, fc's colour when fc is above 0,
  // black without colour.
  RgbColor TextColor(int fc, int code) const;

 private:
  SolutionItem& NewItem(SolutionItemKind kind, int x = 0, int y = 0, int w = 0);
};

// Draws a variable's name at column x of line y (x advances past it), with
// Greek letters, subscripts, superscripts and accents; fc as for WriteStr,
// style PlainStyleText or BoldText.
void DrawVariableName(SolutionCanvas& canvas, int& x, int y, std::string name, int fc, int style);

// Draws units at column x of line y with raised exponents and the ohm sign,
// blue (purple when set automatically); answers the drawn width in pixels.
int WriteNiceUnits(SolutionCanvas& canvas, const std::string& units, int x, bool autoSet, int y);

// The units text with the exponent marks and ohm sign codes that
// WriteNiceUnits draws from ("^" before a raised part, bytes 5 and 6 around
// the Symbol-font ohm sign "W").
std::string MarkedUnitsText(const std::string& units);

}  // namespace zol
