// libFuzzer target: whatever bytes a document or the clipboard holds for a
// picture, the player must check them before libemf2svg sees them and draw
// them, or its grey frame, without reading or writing out of bounds or
// running into undefined behaviour.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/qt/picture_player_fuzz_driver.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zol::fuzz::RunPicturePlayerInput(data, size);
  return 0;
}
