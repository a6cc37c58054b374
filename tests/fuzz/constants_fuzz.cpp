// libFuzzer target: whatever a user puts into "Constants.txt" (or a damaged
// distributable program holds as its constants), reading it must neither read
// nor write out of bounds, run into undefined behaviour, nor keep fields
// longer than their records hold.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/constants_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunConstantsFileInput(data, size);
  // The warnings of bad lines are expected; only keep memory flat.
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
