// One fuzz input read as an AVI file's headers (first byte even) or as a
// location or size field of the audio-visual button's dialog (odd).
// Shared by the libFuzzer target and the plain test that replays its
// corpus.
//
// Besides the sanitizers: a frame size read is positive on both sides, and
// an accepted field holds none of the characters that are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "windows/diagram/av_file_dialog.h"
#include "windows/diagram/avi_frame_size.h"

namespace zol::fuzz {

inline void RunAviFrameSizeInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  if ((data[0] & 1) == 0) {
    const auto frame = AviFrameSizeOf(data + 1, size - 1);
    if (frame && (frame->Width <= 0 || frame->Height <= 0)) std::abort();
    return;
  }
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  SmallInt varNo = 0;
  std::int32_t value = 25;
  if (ReadPositionField(text, 1270, varNo, value) &&
      text.find_first_of(" =+-*/^(){},:;\"\r\xC0") != std::string::npos) {
    std::abort();
  }
}

}  // namespace zol::fuzz
