// libFuzzer target: a document's link button may bring any macro text; cutting
// it into arguments must end and stay within the text.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/macro_link_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunMacroLinkInput(data, size);
  return 0;
}
