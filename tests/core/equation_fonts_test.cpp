/*
 * Sets a font choice, has CreateEquationFonts build the variants and reads them back from
 * EquationFonts, after checking the two number lookups by themselves. The choice travels through
 * globals: FormatInfo gives the face and size numbers and ScreenPPI the scale. They therefore have
 * to be set before CreateEquationFonts is called.
 */
#include <gtest/gtest.h>

#include "core/equation_fonts.h"
#include "core/settings.h"

namespace zol {
namespace {

TEST(EquationFonts, FaceAndSizeNumbers) {
  const char* faces[] = {"MS Sans Serif",     "Arial",       "Times New Roman",
                         "Courier New",       "MS LineDraw", "Century SchoolBook",
                         "Bookman Old Style", "System"};
  for (int n = 0; n < 8; ++n) EXPECT_EQ(EquationFaceName(n), faces[n]) << n;
  const int points[] = {10, 8, 10, 12, 14, 18, 24};
  for (int n = 0; n < 7; ++n) EXPECT_EQ(EquationFontSize(n), points[n]) << n;
  // Numbers outside the lists fall back to the first entry.
  EXPECT_EQ(EquationFaceName(8), "MS Sans Serif");
  EXPECT_EQ(EquationFaceName(-1), "MS Sans Serif");
  EXPECT_EQ(EquationFontSize(7), 10);
  EXPECT_EQ(EquationFontSize(-1), 10);
}

TEST(EquationFonts, SixVariantsOfTheChosenFont) {
  // Size number 2 means 10 points, the same as number 0. The expected heights need ScreenPPI to be
  // 96 when this test runs.
  FormatInfo.SFontNo = 0;
  FormatInfo.SFontSizeNo = 2;
  CreateEquationFonts();
  EXPECT_EQ(EquationFontName, "MS Sans Serif");
  EXPECT_EQ(EquationFontPoints, 10);
  const struct {
    const char* face;
    int height, weight;
    bool italic;
  } expected[] = {
      {"MS Sans Serif", -13, 400, false},  // -(10 * 96) / 72 truncated
      {"MS Sans Serif", -13, 700, false}, {"Arial", -13, 400, true},
      {"MS Sans Serif", -11, 400, false}, {"Symbol", -14, 400, false},
      {"Symbol", -11, 400, false},
  };
  EXPECT_FALSE(EquationFonts[0].Created);
  // The variants are numbered from 1 and entry 0 stays uncreated, so EquationFonts[n] is compared
  // with expected[n - 1].
  for (int n = 1; n <= EquationFontCount; ++n) {
    const EquationFontSpec& font = EquationFonts[n];
    const auto& want = expected[n - 1];
    EXPECT_TRUE(font.Created) << n;
    EXPECT_EQ(font.Face, want.face) << n;
    EXPECT_EQ(font.Height, want.height) << n;
    EXPECT_EQ(font.Weight, want.weight) << n;
    EXPECT_EQ(font.Italic, want.italic) << n;
  }
}

TEST(EquationFonts, ItalicKeepsOtherFacesAndHeightFollowsTheScreen) {
  FormatInfo.SFontNo = 2;
  FormatInfo.SFontSizeNo = 1;
  ScreenPPI = 120;
  CreateEquationFonts();
  // Entry 3 is the italic variant. With MS Sans Serif it switched to Arial; here it keeps the
  // chosen face.
  EXPECT_EQ(EquationFonts[3].Face, "Times New Roman");
  EXPECT_EQ(EquationFonts[1].Height, -13);  // -(8 * 120) / 72 = -13.33
  // 8 points at 120 pixels per inch and 10 points at 96 both come to 960 / 72, so this height
  // equals the one expected in the test before.
  EXPECT_EQ(EquationFonts[4].Height, -11);
}

}  // namespace
}  // namespace zol
