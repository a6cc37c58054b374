// libFuzzer target: the JANAF data file searched for a species.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/janaf_dlp_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunJanafDlpInput(data, size);
  return 0;
}
