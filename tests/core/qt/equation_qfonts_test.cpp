#include <gtest/gtest.h>

#include <QFontMetrics>

#include "core/qt/equation_qfonts.h"
#include "core/settings.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

TEST(EquationQFonts, CarryFaceHeightWeightAndSlant) {
  test::EnsureQtApplication();
  FormatInfo.SFontNo = 0;
  FormatInfo.SFontSizeNo = 6;  // 24 points: 32 pixels at 96 per inch
  CreateEquationFonts();
  QFont normal = EquationQFont(1);
  EXPECT_EQ(normal.family(), "MS Sans Serif");
  EXPECT_EQ(normal.pixelSize(), 32);
  EXPECT_FALSE(normal.bold());
  EXPECT_TRUE(EquationQFont(2).bold());
  QFont italic = EquationQFont(3);
  EXPECT_TRUE(italic.italic());
  EXPECT_EQ(italic.family(), "Arial");
  EXPECT_EQ(EquationQFont(4).pixelSize(), 30);
  EXPECT_EQ(EquationQFont(5).family(), "Symbol");
  EXPECT_EQ(EquationQFont(5).pixelSize(), 33);
  EXPECT_EQ(EquationQFont(6).pixelSize(), 30);
}

TEST(EquationQFonts, MeasuredAfterEveryCreation) {
  test::EnsureQtApplication();
  StartEquationFontMeasuring();
  CreateEquationFonts();  // the factory font: 10 points, 13 pixels at 96 per inch
  const QFontMetrics metrics(EquationQFont(1));
  const int internalLeading = metrics.height() - 13;
  EXPECT_GT(internalLeading, 0);
  EXPECT_EQ(EquationCharWidth, metrics.averageCharWidth());
  EXPECT_EQ(EquationLineHeight, metrics.height() + metrics.leading() + internalLeading);

  const int width = EquationCharWidth;
  const int height = EquationLineHeight;
  // Twice the standard dots per inch doubles the figures of the same font.
  ScreenPPI = 192;
  MeasureEquationFont();
  EXPECT_EQ(EquationCharWidth, 2 * width);
  EXPECT_EQ(EquationLineHeight, 2 * height);

  ScreenPPI = 96;
  FormatInfo.SFontSizeNo = 6;  // 24 points
  CreateEquationFonts();
  EXPECT_GT(EquationCharWidth, width);
  EXPECT_GT(EquationLineHeight, height);
}

// Another window's font takes the chosen face and size, and keeps its own
// while none is chosen.
TEST(EquationQFonts, OtherWindowsTakeTheChosenFaceAndSize) {
  test::EnsureQtApplication();
  QFont own(QStringLiteral("Courier"), 9);
  own.setBold(true);
  EquationFontName.clear();
  EquationFontPoints = 0;
  EXPECT_EQ(WithEquationFace(own), own);
  EquationFontName = "Arial";
  EquationFontPoints = 14;
  const QFont chosen = WithEquationFace(own);
  EXPECT_EQ(chosen.family(), "Arial");
  EXPECT_EQ(chosen.pointSize(), 14);
  EXPECT_TRUE(chosen.bold());
}

}  // namespace
}  // namespace zol
