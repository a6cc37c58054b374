// libFuzzer target: the tokeniser must never read or write past its texts,
// whatever line it is given.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "core/window_table.h"
#include "tests/fuzz/tokeniser_fuzz_driver.h"

namespace {
// Keeps the tokeniser's warnings off standard error.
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
  zol::fuzz::RunTokeniserInput(data, size);
  return 0;
}
