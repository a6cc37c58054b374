// libFuzzer target: a mixture file (*.MIX) through its reader.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/mix_file_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunMixFileInput(data, size);
  return 0;
}
