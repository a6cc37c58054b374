// libFuzzer target: the Equations section of a LaTeX report never crashes or
// hangs, keeps its environments balanced, lets no marker byte through and
// stays within its bound on growth.
#include <cstddef>
#include <cstdint>

#include "core/global_reset.h"
#include "core/recording_user_interface.h"
#include "tests/fuzz/latex_report_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool ready = [] {
    zol::SetUserInterface(new zol::RecordingUserInterface);
    zol::ResetAllGlobalState();
    return true;
  }();
  zol::fuzz::RunLatexReportInput(data, size);
  return 0;
}
