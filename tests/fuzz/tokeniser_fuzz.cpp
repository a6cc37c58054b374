// libFuzzer target: the tokeniser must never read or write past its texts,
// whatever line it is given.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/quiet_start.h"
#include "tests/fuzz/tokeniser_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = zol::fuzz::StartQuietly();
  zol::fuzz::RunTokeniserInput(data, size);
  return 0;
}
