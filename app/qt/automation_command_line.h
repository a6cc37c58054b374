// "zol /SERVE" serves automation requests without a window until QUIT or
// SIGTERM; "zol /SEND TEXT" sends one request to the serving ZOL and prints
// its reply.
#pragma once

#include <string>
#include <vector>

namespace zol {

// Exit codes: /SERVE 0 after QUIT or SIGTERM, 1 when another ZOL serves or
// the folder is refused; /SEND 0 for "CalcsDone" (or no reply after QUIT),
// 1 for "Error", 2 when nothing listens.
int RunAutomationCommandLine(int argc, char** argv, const std::vector<std::string>& args);

}  // namespace zol
