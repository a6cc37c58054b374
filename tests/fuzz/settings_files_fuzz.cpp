// libFuzzer target: the defaults and preferences readers must never read
// past a file, whatever it holds.
#include <cstddef>
#include <cstdint>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "tests/fuzz/settings_files_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = [] {
    zol::SetUserInterface(new zol::RecordingUserInterface);
    zol::ResetAllGlobalState();
    return true;
  }();
  zol::fuzz::RunSettingsFileInput(data, size);
  return 0;
}
