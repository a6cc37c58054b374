// libFuzzer target: whatever bytes a document or the clipboard holds for a
// plot record, reading them must neither read nor write out of bounds, run
// into undefined behaviour, nor give a record that does not write back to
// the bytes it reads from.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/plot_records_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunPlotRecordsInput(data, size);
  return 0;
}
