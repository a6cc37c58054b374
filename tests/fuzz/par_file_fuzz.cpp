// libFuzzer target: whatever a stored Parametric table (".PAR") holds must
// neither read nor write out of bounds, run into undefined behaviour, nor
// change the tables when it is refused.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/par_file_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  (void)ui;
  zol::fuzz::RunParFileInput(data, size);
  return 0;
}
