// The Calculate menu's Min/Max and uncertainty commands without their
// windows: what each does to the model and the program's state around the
// "Find Minimum or Maximum" and "Determine Propagation of Uncertainty"
// dialogs, which the main window (app/qt/) shows.  The stop test comes first,
// in the main window's handler.
#pragma once

#include <string>

#include "app/calculate_commands.h"

namespace zol {

// The analysis dialogs as the commands open them, modally.
class AnalysisDialogs {
 public:
  virtual ~AnalysisDialogs() = default;
  // "Determine Propagation of Uncertainty": true when it ended with OK.
  virtual bool ShowUncertainty(bool table) = 0;
  // "Find Minimum or Maximum" over the Parametric table's runs: true on OK.
  virtual bool ShowMinMaxTable() = 0;
};

// Who gave a Min/Max or uncertainty command.  The Diagram window's
// Calculate buttons keep the progress window's end summary skipped, as their
// animation asked, and start Min/Max with the stored settings (the main
// window registers no Min/Max dialog for them); the menu, keys and tool
// buttons do neither.
enum class CommandSender { Menu, Diagram };

// Min/Max: solves with MinMaxActive; the solve step asks for the objective
// through its Min/Max dialog handler.  A Diagram window in front with items
// that show values comes back to the front after the solve.
void MinMaxArrangingWindows(CalculateWindows& windows, CommandSender sender = CommandSender::Menu);
// Min/Max Table: the dialog over the Parametric table, then its runs.
void MinMaxTableArrangingWindows(CalculateWindows& windows, AnalysisDialogs& dialogs);
// Uncertainty Propagation: sets the model up, shows the dialog (whose OK
// propagates), then the results.
void UncertaintyArrangingWindows(CalculateWindows& windows, AnalysisDialogs& dialogs,
                                 CommandSender sender = CommandSender::Menu);
// Uncertainty Propagation Table: the dialog, then the table's runs.
void UncertaintyTableArrangingWindows(CalculateWindows& windows, AnalysisDialogs& dialogs);

// "UNCERTAINTY " with the chosen calculated variables, then each measured
// variable as name=A or R and its uncertainty in its display format.
std::string UncertaintyMacroLine();

}  // namespace zol
