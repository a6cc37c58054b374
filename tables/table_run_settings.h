// The settings and flags of a Solve Table run that outlive it: the options
// of the Solve Table dialog, the animation state of the Diagram window's
// animation bar, and the order in which the runs come.
#pragma once

#include <cstdint>

namespace zol {

// "Solve in reverse order", "Update guess values", "Stop if error occurs",
// "Use input from Diagram" and "Show unit checking warnings".
extern bool SolveBackwards;
extern bool UpdateGuessesOption;
extern bool StopOnErrorOption;
extern bool UseDiagramInputOption;
extern bool ShowUnitWarningsOption;

// The tables chosen in the Solve Table dialog; every table chosen (with more
// than one).
extern std::int32_t SelectedTableCount;
extern bool AllTablesSelected;
// The Solve Table dialog is open (its window sets this); its "Stop if error
// occurs" box as ticked there.
extern bool SolveTableDialogOpen;
extern bool DialogStopOnError;

// The animation bar: loop over the run range, its speed (1..12) and the
// passes made.  Whether an animation runs is AnimationRunning.
extern bool AnimationLoop;
extern std::uint32_t AnimationSpeed;
extern std::int32_t AnimationCycle;

// The pending error was raised by the model's own equations with a prepared
// message; cleared at the start of every run.
extern bool ModelRaisedError;
// The one-time set-up of a table run failed and has shown its error.
extern bool SetUpReportedError;

// Advances run over FirstRun..LastRun (downwards when SolveBackwards); false
// when the range is done.  A looping animation starts a new pass instead.
// Without a Parametric table there is no run.
bool NextRun(std::int32_t& run);

// An animation's speed as it is used: 0 and above 12 count as 8.
std::uint32_t ValidAnimationSpeed(std::uint32_t speed);
// How an animation paces its runs: the delay after a drawn run, and which
// runs are drawn (those whose number is a multiple of DrawEvery).
struct RunPacing {
  std::int32_t DelayMs = 1;
  std::int32_t DrawEvery = 1;
};
RunPacing AnimationRunPacing(std::uint32_t speed, std::int32_t rows);

}  // namespace zol
