// One fuzz input run as the lines of a macro file: the Macro window's header
// lines, the label pass, argument
// substitution with two fixed arguments, line splitting, dispatch, and the
// real IF, GOTO, REPEAT and assignments.  The log has no file; the
// commands on files and folders work in a scratch folder that each input
// starts empty.  A line budget stops endless GOTO and REPEAT loops.  Shared by the libFuzzer target
// and the plain test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "compiler/model_reset.h"
#include "core/folders.h"
#include "core/user_interrupt.h"
#include "core/error_state.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "macros/macro_run_state.h"
#include "macros/macro_runner.h"
#include "tests/support/manual_clock.h"
#include "windows/macro/macro_file.h"

namespace zol::fuzz {

// Files the macro writes, deletes or opens stay in a scratch folder, and a
// PAUSE passes at once: the clock jumps a second at each look.
inline std::uint32_t FuzzTicks() {
  static std::uint32_t ticks = 0;
  return ticks += 1000;
}

// The folder goes when the process ends.
struct MacroScratch {
  std::string folder;
  MacroScratch() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("zol-macro-fuzz-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(path);
    folder = path.string();
  }
  ~MacroScratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

inline const std::string& MacroScratchFolder() {
  static const MacroScratch scratch;
  return scratch.folder;
}

inline void RunMacroInput(const std::uint8_t* data, std::size_t size) {
  ResetModel();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(MacroScratchFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  CurrentFolder = MacroScratchFolder();
  FolderList.clear();
  zol::test::UseTickFunction(FuzzTicks);
  MacroLines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  // The Macro window reads the same lines' header first.
  std::vector<std::string> withHeader = MacroLines;
  TakeMacroFileHeader(withHeader);
  MacroArguments = std::vector<std::string>{"X", "2"};
  MacroStopRequested = false;
  MacroLinesLeft = 2000;
  MacroRunning = true;
  ErrorState = 0;
  RunLoadedMacro();
  MacroRunning = false;
  MacroArguments.reset();
  MacroLines.clear();
  PendingMacroLines.clear();
  UntilCondition.reset();
  MacroLinesLeft = -1;
  ErrorState = 0;
  InterruptRequested = false;
  SetTickClock(nullptr);
}

}  // namespace zol::fuzz
