// libFuzzer target: whatever a user's library installation holds as ".TOC"
// libraries, lookup-file titles or the solid-liquid property list, reading
// it must neither read nor write out of bounds, run into undefined
// behaviour, keep fields longer than their records hold, nor place a
// picture outside its frame.
#include <cstddef>
#include <cstdint>

#include "core/recording_user_interface.h"
#include "tests/fuzz/library_catalog_fuzz_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zol::RecordingUserInterface* ui = [] {
    auto* recording = new zol::RecordingUserInterface;
    zol::SetUserInterface(recording);
    return recording;
  }();
  zol::fuzz::RunLibraryCatalogInput(data, size);
  ui->alerts.clear();
  ui->sounds.clear();
  return 0;
}
