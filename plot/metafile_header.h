// The header of a picture's bytes (an enhanced metafile), read before any
// other code is handed the bytes: they come from documents and the
// clipboard, so every size in them is checked against the bytes themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/types.h"

namespace zol {

struct MetafileHeader {
  TRect Bounds;  // in device pixels, right and bottom inclusive
  TRect Frame;   // in hundredths of a millimetre
  std::uint32_t Bytes = 0;
  std::uint32_t Records = 0;
};

// The header of a sound metafile: the first record is the header (type 1)
// with the signature " EMF", every record lies within the bytes with a size
// of at least 8 that is a multiple of 4, and the last record is the end of
// file; anything else gives nullopt.
std::optional<MetafileHeader> ReadMetafileHeader(const std::vector<std::uint8_t>& bytes);

struct PictureSize {
  int Width = 0;
  int Height = 0;
};
// The picture's own size in pixels at the screen's dots per inch: its frame,
// else its bounds.
PictureSize MetafilePixelSize(const MetafileHeader& header, int screenPPI);

// The picture's frame becomes width × height pixels at the screen's dots
// per inch, so that it is drawn at that size; bytes that are not a sound
// metafile, and sizes that are not positive, are left alone.
void SetMetafilePixelSize(std::vector<std::uint8_t>& bytes, int width, int height, int screenPPI);

}  // namespace zol
