// libFuzzer target: an audio-visual file's headers and a typed position,
// however malformed, are read without reading out of bounds or undefined
// behaviour, and refused cleanly.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/avi_frame_size_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunAviFrameSizeInput(data, size);
  return 0;
}
