// libFuzzer target: whatever bytes a model file holds, opening it must
// neither read nor write out of bounds, run into undefined behaviour or
// hang, and what was read must save again.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/document_reader_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunDocumentReaderInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
