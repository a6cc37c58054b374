// The frame size of an AVI file, read from its RIFF headers: the first
// stream whose header says "vids" gives the width and height of its bitmap
// information header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zol {

struct AviFrameSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// The frame size of the AVI file held in bytes; nullopt when they are no
// AVI, hold no video stream or a size runs past them.  A negative height
// (a picture stored top down) counts as its absolute value.
std::optional<AviFrameSize> AviFrameSizeOf(const std::uint8_t* data, std::size_t size);
// The same read from the file's headers.
std::optional<AviFrameSize> ReadAviFrameSize(const std::string& fileName);

}  // namespace zol
