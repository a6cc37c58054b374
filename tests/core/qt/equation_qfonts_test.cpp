#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zol
