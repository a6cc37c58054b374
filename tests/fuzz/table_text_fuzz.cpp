// libFuzzer target: whatever the cell lines of a table's export text hold
// must neither read nor write out of bounds, run into undefined behaviour,
// nor resize the table's columns.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/table_text_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunTableTextInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
