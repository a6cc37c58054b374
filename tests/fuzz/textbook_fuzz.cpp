// libFuzzer target: textbook files (".TXB") are read whatever they hold.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/textbook_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunTextbookInput(data, size);
  return 0;
}
