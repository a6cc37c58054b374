// One fuzz input for "ZOL.ini": the file's text.  Shared by the libFuzzer
// target and the plain test that replays its corpus.  Besides the sanitizers:
// a placement read has a positive size, and kept on a monitor it starts on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/window_geometry_file.h"

namespace zol::fuzz {

inline void RunWindowGeometryInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<WindowGeometry> read =
      ParseWindowGeometry(std::string(reinterpret_cast<const char*>(data), size));
  if (!read) return;
  if (read->width <= 0 || read->height <= 0) std::abort();
  const MonitorArea monitor{1920, 0, 1280, 1024};
  const WindowGeometry placed = ClampToMonitor(*read, monitor);
  if (placed.left < monitor.left || placed.left > monitor.left + monitor.width) std::abort();
}

}  // namespace zol::fuzz
