// libFuzzer target: any bytes as an Equations text with a block range and two
// names must be scanned for a rename without reading out of bounds, hanging
// or finding an occurrence that is not there.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/var_rename_scan_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunVarRenameScanInput(data, size);
  return 0;
}
