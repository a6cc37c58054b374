// libFuzzer target: whatever the sections of a model document hold, their
// readers must neither read nor write out of bounds, run into undefined
// behaviour or hang, and a failure must name its section.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/document_sections_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunDocumentSectionsInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
