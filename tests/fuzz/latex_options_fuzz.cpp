// libFuzzer target: the LaTeX report's options file "ZOL_TEX.ini" never
// crashes or hangs its reader, and every setting it gives stays within the
// report dialog's limits.
#include <cstddef>
#include <cstdint>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "tests/fuzz/latex_options_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = [] {
    zol::SetUserInterface(new zol::RecordingUserInterface);
    zol::ResetAllGlobalState();
    return true;
  }();
  zol::fuzz::RunLatexOptionsInput(data, size);
  return 0;
}
