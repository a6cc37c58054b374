// libFuzzer target: whatever a variable-information file holds (written on
// another machine, edited by hand, damaged), reading it must neither read nor
// write out of bounds, run into undefined behaviour, nor leave a record with
// a field it cannot hold.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/var_info_file_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunVarInfoFileInput(data, size);
  return 0;
}
