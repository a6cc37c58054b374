// The six fonts of the Equations window, derived from the preferences'
// font and size numbers.  The core keeps what each font is (face, pixel
// height, weight, italic); the windows turn these into font objects.
#pragma once

#include <array>
#include <string>

namespace zol {

inline constexpr int EquationFontCount = 6;
inline constexpr int NormalWeight = 400;
inline constexpr int BoldWeight = 700;

struct EquationFontSpec {
  bool Created = false;
  std::string Face;
  int Height = 0;  // negative: character height in pixels
  int Weight = NormalWeight;
  bool Italic = false;
};

// Fonts 1..6 at EquationFonts[1..6] (entry 0 unused): 1 normal, 2 bold,
// 3 italic, 4 two pixels smaller, 5 Symbol one pixel larger, 6 Symbol two
// pixels smaller.
extern std::array<EquationFontSpec, EquationFontCount + 1> EquationFonts;
extern std::string EquationFontName;  // the face chosen by FormatInfo.SFontNo
extern int EquationFontPoints;        // the size chosen by FormatInfo.SFontSizeNo
// The screen's pixels per inch; 96 until the windows measure the screen.
extern int ScreenPPI;
// The screen's logical dots per inch, which pictures' sizes refer to.
inline int ScreenDpi() { return ScreenPPI > 0 ? ScreenPPI : 96; }
// Average character width and line height of equation font 1 in pixels, as
// the windows measured it (MeasureEquationFont); the result windows size
// their columns and rows by them.
extern int EquationCharWidth;
extern int EquationLineHeight;

// The windows' measuring of equation font 1, run at the end of every
// CreateEquationFonts; without one the figures stay as they are.
class EquationFontMeasurer {
 public:
  virtual ~EquationFontMeasurer() = default;
  virtual void MeasureEquationFont() {}
};
// Registers the measurer (not owned; nullptr: none).
void SetEquationFontMeasurer(EquationFontMeasurer* measurer);

// Face of an SFontNo (0..7); other numbers give the face of 0.
std::string EquationFaceName(int sFontNo);
// Points of an SFontSizeNo (0..6); other numbers give 10.
int EquationFontSize(int sFontSizeNo);

// Empties the six font entries.
void ClearEquationFonts();
// (Re)creates the six fonts from FormatInfo.SFontNo and SFontSizeNo.
void CreateEquationFonts();

}  // namespace zol
