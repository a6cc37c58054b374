// libFuzzer target: any bytes as a library file or a context file of the
// help viewer must neither read nor write out of bounds nor hang.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/help_viewer_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunHelpViewerInput(data, size);
  return 0;
}
