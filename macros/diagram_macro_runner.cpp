#include "macros/diagram_macro_runner.h"

#include "core/held_value.h"
#include "macros/macro_run_state.h"
#include "macros/macro_runner.h"
#include "windows/diagram/macro_link.h"

namespace zol {

namespace {

class ButtonMacroRunner : public DiagramMacroRunner {
 public:
  void RunMacro(const std::string& file, const MacroArgumentList& arguments) override {
    // The arguments go with the run, however it ends.
    const Held<MacroArgumentList> held(MacroArguments, arguments);
    zol::RunMacro(file);
  }
};

}  // namespace

void InstallDiagramMacroRunner() {
  static ButtonMacroRunner runner;
  DiagramMacroRunners().Set(&runner);
}

}  // namespace zol
