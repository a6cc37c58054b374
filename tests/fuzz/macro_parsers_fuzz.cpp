// libFuzzer target: see macro_parsers_fuzz_driver.h.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/quiet_start.h"
#include "tests/fuzz/macro_parsers_fuzz_driver.h"

// Runs the quiet start once, when the first input arrives, then hands each input's bytes to the
// macro parsers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = zol::fuzz::StartQuietly();
  zol::fuzz::RunMacroParserInput(data, size);
  return 0;
}
