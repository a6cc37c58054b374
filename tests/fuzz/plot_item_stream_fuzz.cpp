// libFuzzer target: whatever another program puts on the clipboard under the
// Plot window's object format, pasting it must neither read nor write out of
// bounds, run into undefined behaviour, nor paste part of a damaged stream.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/plot_item_stream_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunPlotItemStreamInput(data, size);
  return 0;
}
