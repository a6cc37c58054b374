// libFuzzer target: whatever model text it is given, the set-up pass and the
// solve must neither read nor write out of bounds, run into undefined
// behaviour, hang, nor fail without telling the user.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/model_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunModelInput(data, size);
  return 0;
}
