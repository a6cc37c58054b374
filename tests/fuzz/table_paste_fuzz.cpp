// libFuzzer target: whatever text the clipboard holds must paste into a
// table without reading or writing out of bounds, undefined behaviour, or
// columns and grid counts that disagree.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/table_paste_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunTablePasteInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
