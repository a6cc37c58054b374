// libFuzzer target: no LaTeX rewriting pass may crash, hang or grow a line
// beyond its bound, alone or in the order of the line driver's pipelines.
#include <cstddef>
#include <cstdint>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "tests/fuzz/latex_passes_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = [] {
    zol::SetUserInterface(new zol::RecordingUserInterface);
    zol::ResetAllGlobalState();
    return true;
  }();
  zol::fuzz::RunLatexPassesInput(data, size);
  return 0;
}
