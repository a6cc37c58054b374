// libFuzzer target: whatever a ".MDI" file holds must neither read nor write
// out of bounds, run into undefined behaviour nor leave a half-read record.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/mdi_file_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunMdiFileInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
