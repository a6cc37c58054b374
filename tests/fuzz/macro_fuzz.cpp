// libFuzzer target: a macro file of any bytes runs to its end, its first
// error or its line budget, never past its texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "core/window_table.h"
#include "tests/fuzz/macro_fuzz_driver.h"

namespace {
// Keeps the compiler's warnings off standard error.
struct NoWarnings : zol::WarningsWindow {
  void AddWarning(const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = [] {
    zol::SetUserInterface(new zol::RecordingUserInterface);
    zol::ResetAllGlobalState();
    zol::SetWindow<zol::WarningsWindow>(new NoWarnings);
    return true;
  }();
  zol::fuzz::RunMacroInput(data, size);
  return 0;
}
