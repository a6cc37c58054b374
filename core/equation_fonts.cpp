/*
 * Turns the font and size numbers of FormatInfo into six font descriptions. CreateEquationFonts
 * looks up face and points, derives five variants from the normal font, stores them all and then
 * calls the registered measurer. The character width and line height keep their starting figures
 * until something else sets them; nothing here computes them.
 */
#include "core/equation_fonts.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/settings.h"

namespace zol {

std::array<EquationFontSpec, EquationFontCount + 1> EquationFonts;
std::string EquationFontName;
int EquationFontPoints = 0;
int ScreenPPI = 96;
// Until the windows measure: the factory font's figures on a 96-ppi screen.
constexpr int kStartCharWidth = 7;
constexpr int kStartLineHeight = 16;
int EquationCharWidth = kStartCharWidth;
int EquationLineHeight = kStartLineHeight;

namespace {
const char* const kFaces[] = {"MS Sans Serif",     "Arial",       "Times New Roman",
                              "Courier New",       "MS LineDraw", "Century SchoolBook",
                              "Bookman Old Style", "System"};
const int kPoints[] = {10, 8, 10, 12, 14, 18, 24};
constexpr int kFaceCount = sizeof(kFaces) / sizeof(kFaces[0]);
constexpr int kSizeCount = sizeof(kPoints) / sizeof(kPoints[0]);

HandlerSlot<EquationFontMeasurer> Measurer;
}  // namespace

void SetEquationFontMeasurer(EquationFontMeasurer* measurer) { Measurer.Set(measurer); }

std::string EquationFaceName(int sFontNo) {
  // A number outside the table falls back to entry 0, so a bad preference still yields a face.
  return kFaces[sFontNo >= 0 && sFontNo < kFaceCount ? sFontNo : 0];
}

int EquationFontSize(int sFontSizeNo) {
  return kPoints[sFontSizeNo >= 0 && sFontSizeNo < kSizeCount ? sFontSizeNo : 0];
}

void ClearEquationFonts() { EquationFonts.fill(EquationFontSpec{}); }

void CreateEquationFonts() {
  ClearEquationFonts();
  EquationFontName = EquationFaceName(FormatInfo.SFontNo);
  EquationFontPoints = EquationFontSize(FormatInfo.SFontSizeNo);

  EquationFontSpec normal;
  normal.Created = true;
  normal.Face = EquationFontName;
  // 10 points at 96 pixels per inch give -960 / 72, which is -13. The product comes before the
  // division, so only the final result is truncated.
  normal.Height = -(EquationFontPoints * ScreenPPI) / 72;  // truncated toward zero

  EquationFontSpec bold = normal;
  bold.Weight = BoldWeight;
  EquationFontSpec italic = normal;
  italic.Italic = true;
  // The bitmap face has no italic of its own.
  if (italic.Face == "MS Sans Serif") italic.Face = "Arial";
  EquationFontSpec smaller = normal;
  // Heights are negative, so adding makes a font smaller: -13 becomes -11 here, and the larger
  // Symbol font below gets -14.
  smaller.Height = normal.Height + 2;
  EquationFontSpec symbolLarger = normal;
  symbolLarger.Face = "Symbol";
  symbolLarger.Height = normal.Height - 1;
  EquationFontSpec symbolSmaller = normal;
  symbolSmaller.Face = "Symbol";
  symbolSmaller.Height = normal.Height + 2;

  EquationFonts = {EquationFontSpec{}, normal, bold, italic, smaller, symbolLarger, symbolSmaller};
  // Measuring comes last because the measurer may need the finished EquationFonts entries.
  Measurer.Get().MeasureEquationFont();
}

static void ResetEquationFonts() {
  ClearEquationFonts();
  EquationFontName.clear();
  EquationFontPoints = 0;
  ScreenPPI = 96;
  EquationCharWidth = kStartCharWidth;
  EquationLineHeight = kStartLineHeight;
  // The reset also drops the measurer, so it must be registered again afterwards.
  Measurer.Set(nullptr);
}
ZOL_RESET_HOOK(ResetEquationFonts)

}  // namespace zol
