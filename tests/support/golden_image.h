// Pictures compared with a golden picture a person checked.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdlib>

namespace zol::test {

// The share of pixels of two pictures of one size that differ by more than
// 48 levels in a channel; difference, when given, shows them in red.
inline double DifferingShare(const QImage& a, const QImage& b, QImage* difference = nullptr) {
  if (difference) {
    *difference = QImage(a.size(), QImage::Format_RGB32);
    difference->fill(Qt::white);
  }
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > 48 || std::abs(p.green() - q.green()) > 48 ||
          std::abs(p.blue() - q.blue()) > 48) {
        ++differing;
        if (difference) difference->setPixelColor(x, y, Qt::red);
      }
    }
  }
  return static_cast<double>(differing) / (a.width() * a.height());
}

}  // namespace zol::test
