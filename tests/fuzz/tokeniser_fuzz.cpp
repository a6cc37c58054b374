// libFuzzer target: the tokeniser must never read or write past its texts,
// whatever line it is given.
#include <cstddef>
#include <cstdint>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "tests/fuzz/tokeniser_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    zol::ResetAllGlobalState();
    return recording;
  }();
  ui->warnings.clear();
  zol::fuzz::RunTokeniserInput(data, size);
  return 0;
}
