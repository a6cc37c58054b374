// One fuzz input as what a distributable program carries behind its code: a
// small fixed program prefix, then the input's bytes as the blocks, the
// record and the end marker.  The settings, unit list and constants readers
// of the start and the opening of models 1 and 100 run on it.  Shared by the
// libFuzzer target and the plain test that replays its corpus.
//
// Besides the sanitizers: no reader may read past the file (the sanitizers
// see that), and a model that opens leaves its number among the program's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/distributable_switches.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/startup_settings.h"
#include "files/distributable_model.h"
#include "info/constants_block.h"
#include "tests/support/temp_folder.h"
#include "units/unit_list.h"

namespace zol::fuzz {

// The bytes before the blocks: as the offsets of a written program count
// them, the blocks start at 64.
inline const std::string DistributablePrefix = std::string(
                                                   "\x7F"
                                                   "ELF",
                                                   4) +
                                               std::string(60, 'p');

inline void RunDistributableTrailerInput(const std::uint8_t* data, std::size_t size) {
  // One folder a process, removed when the process ends.
  static const test::TempFolder scratch("zol_trailer_fuzz_");
  static const std::string file = (scratch.Path() / "program").string();
  ResetAllGlobalState();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      << DistributablePrefix << std::string(reinterpret_cast<const char*>(data), size);
  ProgramFileOverride = file;
  ReadStartupSettings("", nullptr);
  if (DistributableMode) {
    LoadDistributableUnitList(file);
    LoadDistributableConstants(file);
    for (const int model : {1, 100}) {
      if (OpenDistributableModel(model) &&
          (ModelSwitches.ModelNo < 1 || ModelSwitches.ModelNo > model))
        std::abort();
    }
  }
  ProgramFileOverride.clear();
}

}  // namespace zol::fuzz
