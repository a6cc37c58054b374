// libFuzzer target: whatever a user puts into an ideal-gas file (".IDG"),
// reading it must neither read nor write out of bounds, run into undefined
// behaviour, nor report anything but the line it could not read.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/idg_file_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunIdgFileInput(data, size);
  return 0;
}
