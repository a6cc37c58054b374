// The picture files a Diagram button shows: JPEG files through libjpeg and
// Windows bitmap files, decoded into a 24-bit bitmap.  Both readers take the
// file's bytes and refuse anything they cannot decode whole.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/rgb_bitmap.h"

namespace zol {

// Pictures larger than this many pixels are refused: a button never needs
// them, and a damaged header must not make the reader allocate without end.
inline constexpr std::int64_t MaxGlyphPicturePixels = 16L * 1024 * 1024;

std::optional<RgbBitmap> ReadJpegPicture(const std::vector<std::uint8_t>& bytes);

// Uncompressed bitmaps of 1, 4, 8, 16, 24 or 32 bits a pixel, bottom-up or
// top-down; compressed ones are refused.
std::optional<RgbBitmap> ReadBmpPicture(const std::vector<std::uint8_t>& bytes);

}  // namespace zol
