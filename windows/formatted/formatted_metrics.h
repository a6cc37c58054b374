// Font choice and text measuring of the Formatted Equations window.  The
// layout measures every item through this interface: the window measures with
// its fonts (screen, picture or printer), and tests use a fixed fake, so the
// laid-out boxes are exact.
#pragma once

#include <string_view>

namespace zol {

class FormattedMetrics {
 public:
  virtual ~FormattedMetrics() = default;
  // Selects the font for the next measurements: Size in pixels at 96 dots
  // per inch, Style 0 normal, 1 bold, 2 italic, 4 underlined, 5 Symbol,
  // 55 bold Symbol.
  virtual void TextSizeStyle(int size, int style) = 0;
  // The face of the fonts selected from now on, by font number
  // (FontNoToName): comments are drawn in the face the preferences choose,
  // equations in font 1.
  virtual void SelectFace(int fontNo) { (void)fontNo; }
  // Width and height of a code page 1252 text in the selected font.
  virtual int StringWidth(std::string_view text) = 0;
  virtual int GetFontHeight(std::string_view text) = 0;
};

// The base font of the window as SetupFonts chooses it.
struct FormattedFonts {
  int FontNo = 1;
  int FontSize = 13;    // pixels at 96 dots per inch
  int FontHeight = 17;  // height of "Hg" at FontSize
  int LineStep = 13;    // vertical step of the view's lines
};

// Chooses the base size from the preferences (FormatInfo.SFontSizeNo on the
// screen, PFontSizeNo when printing) and measures it.  When printing, the
// printer's line height and line step are given by the print job.
FormattedFonts SetupFonts(FormattedMetrics& metrics, bool printing = false,
                          int printerLineHeight = 0, int printerLineStep = 0);

}  // namespace zol
