#include "app/command_line.h"

#include <cstdio>

#include "core/folders.h"
#include "core/global_reset.h"
#include "core/program_state.h"
#include "core/types.h"

namespace zol {

int RunCommandLine(const std::vector<std::string>& args) {
  ResetAllGlobalState();
  SetProgramFolders(RunningProgramFile());
  InitProgramState(nullptr);
  std::string model;
  bool solve = false;
  for (const auto& arg : args) {
    if (UpperCase(arg) == "/SOLVE") {
      solve = true;
    } else if (!arg.empty() && arg[0] != '/') {
      model = model.empty() ? arg : model + " " + arg;
    }
  }
  if (solve) {
    std::fprintf(stderr, "not yet able to solve\n");
    return 2;
  }
  std::fprintf(stderr, "usage: zol MODEL /SOLVE\n");
  return 2;
}

}  // namespace zol
