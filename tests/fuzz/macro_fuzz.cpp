// libFuzzer target: a macro file of any bytes runs to its end, its first
// error or its line budget, never past its texts.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/quiet_start.h"
#include "tests/fuzz/macro_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = zol::fuzz::StartQuietly();
  zol::fuzz::RunMacroInput(data, size);
  return 0;
}
