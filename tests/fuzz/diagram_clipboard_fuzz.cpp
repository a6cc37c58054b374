// libFuzzer target: whatever another program puts on the clipboard under the
// Diagram window's three types, reading it must neither read nor write out
// of bounds nor run into undefined behaviour, and what is read copies out
// again.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/diagram_clipboard_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunDiagramClipboardInput(data, size);
  return 0;
}
