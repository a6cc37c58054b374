// libFuzzer target: the window placement file "ZOL.ini" is read whatever it
// holds.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/window_geometry_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunWindowGeometryInput(data, size);
  return 0;
}
