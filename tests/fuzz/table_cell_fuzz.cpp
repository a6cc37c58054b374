// libFuzzer target: see table_cell_fuzz_driver.h.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/quiet_start.h"
#include "tests/fuzz/table_cell_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static's initialiser runs on the first call only; after that, RunTableCellInput itself
  // rebuilds the scratch tables for each non-empty input.
  [[maybe_unused]] static const bool ready = zol::fuzz::StartQuietly();
  zol::fuzz::RunTableCellInput(data, size);
  return 0;
}
