// One fuzz input read as a button's picture file: a JPEG file (first byte
// even) or a bitmap file (odd).  Shared by the libFuzzer target and the
// plain test that replays its corpus.
//
// Besides the sanitizers: a picture read has a positive size within the
// limit and exactly three bytes a pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "diagram/glyph_picture_files.h"

namespace zol::fuzz {

inline void RunGlyphPictureInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  const std::optional<RgbBitmap> picture =
      (data[0] & 1) == 0 ? ReadJpegPicture(bytes) : ReadBmpPicture(bytes);
  if (!picture) return;
  const std::int64_t pixels = std::int64_t{picture->Width} * picture->Height;
  if (picture->Width <= 0 || picture->Height <= 0 || pixels > MaxGlyphPicturePixels ||
      picture->Pixels.size() != static_cast<std::size_t>(pixels) * 3)
    std::abort();
}

}  // namespace zol::fuzz
