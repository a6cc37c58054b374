// The headless command line: `zol MODEL /SOLVE` and `zol MODEL /CHECK`.
#pragma once

#include <string>
#include <vector>

namespace zol {

// Runs the command line; answers the process exit code.
int RunCommandLine(const std::vector<std::string>& args);

}  // namespace zol
