// libFuzzer target: whatever a drop-down list's entries file holds must
// neither read nor write out of bounds nor run into undefined behaviour.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/drop_down_entries_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunDropDownEntriesInput(data, size);
  return 0;
}
