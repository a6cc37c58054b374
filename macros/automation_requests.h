// The requests of the automation server: other programs send one line each
// and get one reply line.  "[macro line]" runs a macro line, "PLAY file"
// plays a macro file, "RUN model" opens, solves and writes the Solution text
// beside the model, "SOLVE" solves, and "QUIT" ends the program.  This is
// the window-free handler; the socket lives in platform/qt.
#pragma once

#include <string>

namespace zol {

// What the handler does to files, models and processes; the tests and the
// fuzz target put recorders in its place.
class AutomationServices {
 public:
  virtual ~AutomationServices() = default;
  virtual bool LocateFile(const std::string& name);
  virtual void ExecuteMacroLine(const std::string& line);
  virtual void PlayMacro(const std::string& file);
  virtual bool OpenModel(const std::string& file);
  virtual void Solve();
  virtual void SaveSolution(const std::string& file);
  // The full name of the open model (after OpenModel).
  virtual std::string DocumentName();
};

struct AutomationReply {
  bool send = true;   // false: the connection closes without a reply
  bool quit = false;  // the program is asked to end
  std::string text;   // "CalcsDone", or "Error", a tab and the error's text
};

inline constexpr const char* CalcsDoneReply = "CalcsDone";

// Handles one request line (program text, its line end removed).
AutomationReply HandleAutomationRequest(const std::string& request, AutomationServices& services);
// The same with the real services.
AutomationReply HandleAutomationRequest(const std::string& request);

// The Solution text's name for RUN: the model's file name cut before its
// first ".ZOL" (any case), followed by ".TXT", in the model's folder.
std::string RunSolutionFileName(const std::string& modelPath);

}  // namespace zol
