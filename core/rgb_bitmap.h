// A 24-bit bitmap, as turned shapes, pictures and button glyphs hold it:
// rows from the top, three bytes a pixel (blue, green, red), no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace zol {

struct RgbBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  // A new bitmap starts white.
  RgbBitmap() = default;
  RgbBitmap(int width, int height)
      : Width(width),
        Height(height),
        Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0xFF) {}

  std::size_t At(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
            static_cast<std::size_t>(x)) *
           3;
  }
  bool operator==(const RgbBitmap&) const = default;
};

}  // namespace zol
