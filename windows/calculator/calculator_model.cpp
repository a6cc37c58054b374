/*
 * Turns events of the Calculator window into calls on the engine and on the view. Enter passes a
 * typed line to CalculatorEngine() and carries out the action that comes back through view_, so no
 * widget is touched here. The model is registered as the Calculator window from its construction
 * to its destruction. The flag for the instructions belongs to the program, not to one window.
 */
#include "windows/calculator/calculator_model.h"

#include "core/global_reset.h"
#include "core/program_flags.h"
#include "core/window_commands.h"

namespace zol {

namespace {
// The instructions show in the program's first Calculator only.
bool madeBefore = false;
// As a reset hook this makes the next StartLines give the instructions again.
void ResetMadeBefore() { madeBefore = false; }
ZOL_RESET_HOOK(ResetMadeBefore)
}  // namespace

const std::vector<std::string>& CalculatorInstructions() {
  static const std::vector<std::string> lines = {
      "{This window evaluates simple one-line expressions.  The expressions can contain "
      "constants ",
      "and/or ZOL variables that have been defined in the Equations window.  All  built-in "
      "functions ",
      "can be accessed.  Each line must be less than 255 characters.   New variables can be "
      "defined",
      "using an equal sign e.g.,     NewVar=x+y",
      "To evaluate an expression, enter ? as the first character,  e.g.,      ?(X+Y)/2 ",
      "Press the ENTER key after entering each line.",
      "}"};
  return lines;
}

std::string CalculatorFontName(std::int32_t fontNo, const std::string& current) {
  switch (fontNo) {
    case 0:
    case 4: return "MS Sans Serif";
    case 1: return "Arial";
    case 2: return "Times New Roman";
    case 3: return "Courier New";
    case 5: return "Century SchoolBook";
    case 6: return "Bookman Old Style";
    case 7: return "System";
    default: return current;
  }
}

// The numbers are not in order of size: 0 and 2 both give 10 points while 1 gives 8.
int CalculatorFontSize(std::int32_t sizeNo, int current) {
  switch (sizeNo) {
    case 0:
    case 2: return 10;
    case 1: return 8;
    case 3: return 12;
    case 4: return 14;
    case 5: return 18;
    case 6: return 24;
    default: return current;
  }
}

CalculatorModel::CalculatorModel(CalculatorView& view) : view_(view) { SetCalculatorWindow(this); }

// Without this the registered pointer would outlive the model, and CalculatorActive could stay set
// with no window behind it.
CalculatorModel::~CalculatorModel() {
  SetCalculatorWindow(nullptr);
  CalculatorActive = false;
}

std::vector<std::string> CalculatorModel::StartLines() {
  const bool first = !madeBefore;
  // Set on the first call, whether or not the caller shows the lines.
  madeBefore = true;
  return first ? CalculatorInstructions() : std::vector<std::string>{};
}

void CalculatorModel::Enter(std::int32_t lineNo, const std::string& text) {
  const CalculatorAnswer answer = CalculatorEngine().Evaluate(text, lineNo == 0);
  switch (answer.action) {
    case CalculatorAction::None: return;
    case CalculatorAction::ShowValue: view_.InsertResult(lineNo, answer.text); return;
    case CalculatorAction::Clear: view_.ClearEditor(); return;
    case CalculatorAction::Exit: view_.CloseWindow(); return;
    case CalculatorAction::Solve:
      // Recompiled stands in the same command as Solve and after it, so the engine takes the
      // variable count from the new compilation, and does nothing if the command is refused.
      RunWindowCommand(CommandEffect::ChangesModel, [this] {
        view_.Solve();
        // The compile rebuilt the main block: its variables are the model's.
        CalculatorEngine().Recompiled();
      });
      return;
  }
}

void CalculatorModel::Activate() { CalculatorEngine().Activate(); }

void CalculatorModel::Deactivate() { CalculatorEngine().Deactivate(); }

void CalculatorModel::Close() { CalculatorEngine().Close(); }

}  // namespace zol
