// Pictures compared with golden PNG files in tests/fixtures/golden/: fonts,
// antialiasing and rounding may move a few pixels, so the comparison allows
// a share of pixels to differ by more than a number of levels in a channel.
// ZOL_UPDATE_GOLDEN=1 writes the picture as the golden instead.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>

namespace zol::test {

inline QString GoldenPath(const char* name) {
  return QStringLiteral(ZOL_FIXTURES_DIR "/golden/") + QString::fromLatin1(name) + ".png";
}

// Two pictures of one size alike but for maxShare of their pixels, which
// may differ by more than channelTolerance levels in a channel.
inline ::testing::AssertionResult ImagesAlike(const QImage& image, const QImage& other,
                                              double maxShare = 0.005, int channelTolerance = 16) {
  if (image.size() != other.size()) return ::testing::AssertionFailure() << "sizes differ";
  const QImage a = image.convertToFormat(QImage::Format_RGB32);
  const QImage b = other.convertToFormat(QImage::Format_RGB32);
  long long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > channelTolerance ||
          std::abs(p.green() - q.green()) > channelTolerance ||
          std::abs(p.blue() - q.blue()) > channelTolerance)
        ++differing;
    }
  }
  const double share =
      static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
  if (share > maxShare)
    return ::testing::AssertionFailure() << differing << " pixels (" << share * 100 << " %) differ";
  return ::testing::AssertionSuccess();
}

// maxShare: the share of pixels (0.005 = 0.5 %) that may differ by more
// than channelTolerance levels in a channel.
inline ::testing::AssertionResult MatchesGolden(const QImage& image, const char* name,
                                                double maxShare = 0.005,
                                                int channelTolerance = 16) {
  const QString path = GoldenPath(name);
  if (const char* update = std::getenv("ZOL_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    QDir().mkpath(QStringLiteral(ZOL_FIXTURES_DIR "/golden"));
    if (!image.save(path)) return ::testing::AssertionFailure() << "cannot write " << name;
    return ::testing::AssertionSuccess();
  }
  const QImage golden(path);
  if (golden.isNull())
    return ::testing::AssertionFailure() << "no golden " << name << " (ZOL_UPDATE_GOLDEN=1)";
  if (golden.size() != image.size())
    return ::testing::AssertionFailure() << name << ": size differs from the golden";
  return ImagesAlike(image, golden, maxShare, channelTolerance) << " (" << name << ")";
}

}  // namespace zol::test
