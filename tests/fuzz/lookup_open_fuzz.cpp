// libFuzzer target: whatever a text lookup file and its format file hold
// must neither read nor write out of bounds, run into undefined behaviour,
// hang, nor disturb the Lookup tables loaded before.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/lookup_open_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunLookupOpenInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  ui->lookupProblems.clear();
  return 0;
}
