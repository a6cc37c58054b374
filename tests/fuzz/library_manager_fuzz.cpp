// libFuzzer target: "LibraryManager.txt" and a general library's name list
// are read whatever they hold.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/library_manager_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunLibraryManagerInput(data, size);
  return 0;
}
