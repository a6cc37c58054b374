// libFuzzer target: whatever a user puts into a Martin-Hou file (".MHE"),
// reading it must neither read nor write out of bounds, run into undefined
// behaviour, nor leave a half-read record behind.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/mhe_file_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunMheFileInput(data, size);
  return 0;
}
