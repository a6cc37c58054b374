// One fuzz input for the settings files: the first byte's bit 0 picks the
// preferences file, else the defaults block; the rest is the file.  Shared
// by the libFuzzer target and the plain test that replays its corpus.
// Besides the sanitizers: a file is applied whole or not at all, and the
// trigonometric factor always follows the unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/preferences_file.h"
#include "core/binary_io.h"
#include "core/defaults_file.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"

namespace zol::fuzz {

inline void RunSettingsFileInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  ResetAllGlobalState();
  PreferenceFolders.assign(3, std::string());
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  bool applied = false;
  if (data[0] & 1) {
    applied = ReadPreferencesBytes(bytes);
  } else {
    ByteReader in(bytes);
    StoredSettingsBlock block;
    applied = ReadDefaultsBlock(in, block);
    if (applied) ApplyDefaultsBlock(block);
  }
  if (!applied && FormatInfo.PlotWidth != FormatInfoRec{}.PlotWidth) std::abort();
  const Extended factor = UnitSettings.Trig == Radians ? 1 : RadiansPerDegree;
  if (UnitSettings.RDConv != factor) std::abort();
  if (PreferenceFolders.size() < 3) std::abort();
}

}  // namespace zol::fuzz
