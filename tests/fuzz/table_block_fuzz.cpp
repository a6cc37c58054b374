// libFuzzer target: whatever a ".LKT" file holds must neither read nor write
// out of bounds, run into undefined behaviour, hang, nor leave a half-read
// table behind.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/table_block_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunTableBlockInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
