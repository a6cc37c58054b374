// libFuzzer target: whatever equations compile, their formatted layout ends
// with one of its errors or a list whose group heads hold their items.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/formatted_layout_fuzz_driver.h"
#include "tests/fuzz/quiet_start.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = zol::fuzz::StartQuietly();
  zol::fuzz::RunFormattedLayoutInput(data, size);
  return 0;
}
