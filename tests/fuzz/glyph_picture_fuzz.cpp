// libFuzzer target: a button's picture file, however malformed, is read
// without reading out of bounds or undefined behaviour, or refused cleanly.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/glyph_picture_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunGlyphPictureInput(data, size);
  return 0;
}
