// One fuzz input as a request line of the automation server, handled with
// recorders in place of the files, macros and model it would touch.  Shared
// by the libFuzzer target and the plain test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/error_state.h"
#include "core/program_flags.h"
#include "macros/automation_requests.h"

namespace zol::fuzz {

// Every effect is only counted; a file "exists" when its name is even long.
class RecordingAutomationServices : public AutomationServices {
 public:
  int effects = 0;
  bool LocateFile(const std::string& name) override { return name.size() % 2 == 0; }
  void ExecuteMacroLine(const std::string&) override { ++effects; }
  void PlayMacro(const std::string&) override { ++effects; }
  bool OpenModel(const std::string&) override { return ++effects > 0; }
  void Solve() override { ++effects; }
  void SaveSolution(const std::string&) override { ++effects; }
  std::string DocumentName() override { return "/m/model.ZOL"; }
};

inline void RunAutomationRequestInput(const std::uint8_t* data, std::size_t size) {
  RecordingAutomationServices services;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const AutomationReply reply = HandleAutomationRequest(line, services);
  // A reply is one line, and the macro flag is as it was.
  if (reply.text.find('\n') != std::string::npos || MacroRunning) __builtin_trap();
  ErrorState = 0;
}

}  // namespace zol::fuzz
