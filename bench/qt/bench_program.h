// The windowed program of a window benchmark: started as a user starts it,
// with the build's program and data folders.
#pragma once

#include <memory>

#include "app/qt/main_window.h"
#include "app/qt/windowed_start.h"
#include "core/folders.h"
#include "core/global_reset.h"

inline std::unique_ptr<zol::TZOL_D> StartBenchProgram() {
  zol::ResetAllGlobalState();
  zol::ProgramFolder = ZOL_BINARY_DIR;
  zol::DataFolder = ZOL_BINARY_DIR "/data";
  return zol::StartWindowedProgram({"/MULT"});
}
