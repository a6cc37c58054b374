// The actions of a Diagram window's Calculate button: one of the main
// window's six calculations, or, when the button skips confirmations, the
// table runs driven directly.
#pragma once

#include <cstdint>

namespace zol {

class DiagramModel;
struct DiagramWindowState;

enum class CalcButtonKind : std::int32_t {
  Solve = 0,
  SolveTable = 1,
  MinMax = 2,
  MinMaxTable = 3,
  Uncertainty = 4,
  UncertaintyTable = 5
};

// Runs the button's calculation in use mode (nothing in design mode) on
// table tableID of the Parametric table (0 every table), then brings the
// window that was in front back and shows and hides the windows the
// calculation asked for.
void doCalcButtonSolve(DiagramModel& model, DiagramWindowState& window, std::int32_t kind,
                       std::int32_t tableID, bool skipConfirmations);

// One run of the Parametric table's shown tab without the Solve Table
// dialog; the run range follows the table's run variables.  False when the
// run was abandoned or could not start.
bool RunTableFromDiagram(bool minMax);

}  // namespace zol
