// libFuzzer target: whatever model text it is given, the set-up pass and the
// solve must neither read nor write out of bounds, run into undefined
// behaviour, hang, nor fail without telling the user.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/model_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string silent = zol::fuzz::RunModelInput(data, size);
  if (!silent.empty()) {
    std::fprintf(stderr, "%s\n", silent.c_str());
    std::abort();
  }
  return 0;
}
