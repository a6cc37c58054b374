/*
 * Keeps the globals that steer a table run, restores their start values through the reset hook,
 * and works out the next run number and the drawing pace of an animation. NextRun reads FirstRun
 * and LastRun at each call, so a changed range takes effect at the next step.
 */
#include "tables/table_run_settings.h"

#include <cmath>

#include "core/global_reset.h"
#include "core/progress_window.h"
#include "tables/table_store.h"

namespace zol {

bool SolveBackwards = false;
bool UpdateGuessesOption = true;
bool StopOnErrorOption = false;
bool UseDiagramInputOption = true;
bool ShowUnitWarningsOption = false;
std::int32_t SelectedTableCount = 0;
bool AllTablesSelected = false;
bool SolveTableDialogOpen = false;
bool DialogStopOnError = false;
bool AnimationLoop = false;
std::uint32_t AnimationSpeed = 8;
std::int32_t AnimationCycle = 0;
bool ModelRaisedError = false;
bool SetUpReportedError = false;

static void ResetTableRunSettings() {
  SolveBackwards = StopOnErrorOption = ShowUnitWarningsOption = false;
  UpdateGuessesOption = UseDiagramInputOption = true;
  SelectedTableCount = 0;
  AllTablesSelected = AnimationLoop = SolveTableDialogOpen = DialogStopOnError = false;
  AnimationSpeed = 8;
  AnimationCycle = 0;
  ModelRaisedError = SetUpReportedError = false;
}
ZOL_RESET_HOOK(ResetTableRunSettings)

bool NextRun(std::int32_t& run) {
  if (!TableWindows[ParametricKind]) return false;
  const bool looping = AnimationRunning && AnimationLoop;
  if (!SolveBackwards) {
    // A finished run rests at LastRun + 1: with LastRun 3, run goes from 3 to 4 and further calls
    // leave it at 4.
    if (run <= LastRun) ++run;
    if (run <= LastRun) return true;
    if (!looping) return false;
    run = FirstRun;
    return true;
  }
  if (run > FirstRun) {
    --run;
    return true;
  }
  if (!looping) return false;
  run = LastRun;
  return true;
}

std::uint32_t ValidAnimationSpeed(std::uint32_t speed) {
  return speed == 0 || speed > 12 ? 8 : speed;
}

RunPacing AnimationRunPacing(std::uint32_t speed, std::int32_t rows) {
  speed = ValidAnimationSpeed(speed);
  RunPacing pacing;
  if (speed < 8) {
    // Speed 1 gives 1354 - 228 = 1126 ms and speed 7 gives 301 - 228 = 73 ms, so the delay stays
    // positive below 8.
    const double delay = (5 - 2.49 * std::log10(speed * 100.0 / 12)) * 500;
    pacing.DelayMs = static_cast<std::int32_t>(std::lround(delay)) - 228;
    return pacing;
  }
  pacing.DrawEvery = 1 << (speed - 8);
  // With 40 rows at speed 12, 16 exceeds 40 / 4 = 10, so DrawEvery becomes 40 and just the last
  // run is drawn.
  if (pacing.DrawEvery > rows / 4) pacing.DrawEvery = rows;
  return pacing;
}

}  // namespace zol
