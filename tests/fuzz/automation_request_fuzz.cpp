// libFuzzer target: see automation_request_fuzz_driver.h.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/quiet_start.h"
#include "tests/fuzz/automation_request_fuzz_driver.h"

// Hands each input to the request driver; the static's initializer runs StartQuietly just once,
// before the first input is handled.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = zol::fuzz::StartQuietly();
  zol::fuzz::RunAutomationRequestInput(data, size);
  return 0;
}
