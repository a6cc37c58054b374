// libFuzzer target: whatever a hand-edited ".EPT" template holds, applying
// it must neither read nor write out of bounds, run into undefined
// behaviour, nor leave a limited value outside its limits.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/plot_template_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunPlotTemplateInput(data, size);
  return 0;
}
