#include "macros/diagram_macro_runner.h"

#include "macros/macro_run_state.h"
#include "macros/macro_runner.h"
#include "windows/diagram/macro_link.h"

namespace zol {

namespace {

class ButtonMacroRunner : public DiagramMacroRunner {
 public:
  void RunMacro(const std::string& file, const MacroArgumentList& arguments) override {
    MacroArguments = arguments;
    zol::RunMacro(file);
    MacroArguments.reset();
  }
};

}  // namespace

void InstallDiagramMacroRunner() {
  static ButtonMacroRunner runner;
  DiagramMacroRunners().Set(&runner);
}

}  // namespace zol
