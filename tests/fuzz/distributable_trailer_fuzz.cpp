// libFuzzer target: whatever a distributable program carries behind its code
// must neither read past the file nor run into undefined behaviour while it
// starts and opens its models.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/distributable_trailer_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    recording->soundsPlay = false;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunDistributableTrailerInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
