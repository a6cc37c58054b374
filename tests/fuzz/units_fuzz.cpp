// libFuzzer target: whatever a user puts into "UNITS.TXT" (or a damaged
// distributable program holds as its unit list), and whatever unit texts a
// model converts, must neither read nor write out of bounds, run into
// undefined behaviour, nor loop.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/units_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunUnitsInput(data, size);
  // The alerts of damaged lines are expected; only keep memory flat.
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
