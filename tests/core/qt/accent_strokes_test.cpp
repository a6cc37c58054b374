#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/qt/accent_strokes.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// Black pixels of a row, as [first, last]; {-1, -1} when none.
std::pair<int, int> InkInRow(const QImage& image, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (qGray(image.pixel(x, y)) < 128) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last};
}

QImage Blank() {
  QImage image(100, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(AccentStrokes, OverBarIsWidenedForNarrowLettersAndLoweredForSmallOnes) {
  test::EnsureQtApplication();
  QImage image = Blank();
  {
    QPainter canvas(&image);
    canvas.setPen(QPen(Qt::black, 3));
    DrawOverBar(canvas, "X", 40, 2.0, 4, 20);   // 5s = 10 > 4: start 3 to the left
    EXPECT_EQ(3, canvas.pen().width());         // the old pen width is back
    DrawOverBar(canvas, "x", 40, 2.0, 20, 30);  // wide enough; lowered by s
  }
  const auto narrow = InkInRow(image, 20);
  EXPECT_NEAR(37, narrow.first, 1);
  EXPECT_NEAR(50, narrow.second, 1);
  const auto wide = InkInRow(image, 32);
  EXPECT_NEAR(40, wide.first, 1);
  EXPECT_NEAR(60, wide.second, 1);
  EXPECT_EQ(-1, InkInRow(image, 30 - 3).first);

  QImage hat = Blank();
  {
    QPainter canvas(&hat);
    DrawHatAccent(canvas, "A", 30, 2.0, 12, 40);
  }
  // From (30, 40) up and back down to (30 + 13, 41).
  EXPECT_NEAR(30, InkInRow(hat, 40).first, 1);
  EXPECT_NEAR(43, InkInRow(hat, 41).second, 1);
}

}  // namespace
}  // namespace zol
