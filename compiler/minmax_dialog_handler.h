// How the solve step reaches the Min/Max dialog, which lives in a layer
// above: the windowed program registers a handler that shows it; without
// one (headless runs, macros, tests) the solve uses the stored settings.
#pragma once

namespace zol {

enum class MinMaxDialogResult {
  Chosen,     // OK: MinMaxSettings hold the choice
  Cancelled,  // the minimisation ends here
  NoDialog    // the stored settings apply
};

class MinMaxDialogHandler {
 public:
  virtual ~MinMaxDialogHandler() = default;
  // Called after the problem was set up (SetUpMinMax), before the search.
  virtual MinMaxDialogResult ChooseMinMaxSettings() { return MinMaxDialogResult::NoDialog; }
};

// The registered handler, or the one that shows no dialog.
MinMaxDialogHandler& MinMaxDialogWork();
// Registers handler (not owned; nullptr: none).
void SetMinMaxDialogHandler(MinMaxDialogHandler* handler);

}  // namespace zol
