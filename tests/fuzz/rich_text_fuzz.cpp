// libFuzzer target: whatever the rich text of a document holds must neither
// read nor write out of bounds, run into undefined behaviour, recurse
// without bound nor hang.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/rich_text_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunRichTextInput(data, size);
  return 0;
}
