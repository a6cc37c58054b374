// One fuzz input for the settings files: a first byte "D" picks the
// default-variable file ".DVI" as the Default Variable Information dialog
// loads it, else its bit 0 picks the preferences file, else the defaults
// block; the rest is the file.  Shared
// by the libFuzzer target and the plain test that replays its corpus.
// Besides the sanitizers: a file is applied whole or not at all, and the
// trigonometric factor always follows the unit; a refused ".DVI" file
// leaves the entries as they were, and an accepted one has no units longer
// than their field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/binary_io.h"
#include "core/default_var_file.h"
#include "core/defaults_file.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "files/preferences_file.h"

namespace zol::fuzz {

inline void RunSettingsFileInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  ResetAllGlobalState();
  PreferenceFolders.assign(3, std::string());
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  bool applied = false;
  if (data[0] == 'D') {
    const std::vector<std::uint8_t> before = DefaultVarFileBytes(DefaultVarInfo);
    applied = ReadDefaultVarBytes(bytes, DefaultVarInfo);
    if (!applied && DefaultVarFileBytes(DefaultVarInfo) != before) std::abort();
    for (const DefaultVarInfoRec& entry : DefaultVarInfo)
      if (entry.Units.size() > 30) std::abort();
    return;
  }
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
