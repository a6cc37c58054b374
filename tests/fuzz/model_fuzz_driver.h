// One fuzz input taken along the whole road of the headless command line: the
// bytes are read as a model file, set up and solved the way "/SOLVE" does,
// then read again and set up the way "/CHECK" does.  Shared by the libFuzzer
// target and the plain test that replays its corpus.
//
// Every run has a budget so that no input can hang the fuzzer: the solver's
// stop criteria allow few iterations and seconds, and once the run is over its
// time the interrupt poll asks to stop, as Esc would.  Loops that never poll
// are left to the fuzzer's own time-out.
//
// Besides the sanitizers, one check of our own: a run that fails (an error
// state, an unbalanced model) must have told the user something.  A failure
// with no alert at all would leave the command line's standard error empty.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program_state.h"
#include "compiler/compile_driver.h"
#include "compiler/solve_model.h"
#include "compiler/unit_check_switches.h"
#include "core/equations_text.h"
#include "core/check_summary.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/progress_window.h"
#include "core/recording_user_interface.h"
#include "core/settings.h"
#include "core/windows/warnings_window.h"
#include "files/document_reader.h"
#include "files/solution_text.h"
#include "solver/random_values.h"
#include "units/model_unit_check.h"

namespace zol::fuzz {

// The budget of one run (the solve and the check each get it).
struct RunBudget {
  std::chrono::milliseconds time{3000};
  SmallInt iterations = 100;  // Newton iterations a block
};

// Answers questions with their default button, as the headless interface
// does, and asks to stop once the run is over its time.
class BudgetedUserInterface : public RecordingUserInterface {
 public:
  explicit BudgetedUserInterface(std::chrono::milliseconds budget)
      : deadline_(std::chrono::steady_clock::now() + budget) {}
  bool overBudget = false;

  bool PollInterrupt() override {
    if (std::chrono::steady_clock::now() > deadline_) overBudget = true;
    return overBudget;
  }

 private:
  std::chrono::steady_clock::time_point deadline_;
};

// Warnings are not kept: a run is judged by its alerts.
class DroppedWarnings : public WarningsWindow {
 public:
  void AddWarning(const std::string&) override {}
};

// The model file every run reads, one per process, removed at exit; in
// $ZOL_FUZZ_MODEL_DIR when set (the fuzz script's own folder, which also
// collects the files of runs that crashed), else in the temporary folder.
// The name is never destroyed, so the exit handler may still read it.
inline const std::string& ModelFilePath() {
  static const std::string* path = [] {
    const char* dir = std::getenv("ZOL_FUZZ_MODEL_DIR");
    const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
    auto* name = new std::string(
        (folder / ("zol_model_fuzz_" + std::to_string(::getpid()) + ".txt")).string());
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove(ModelFilePath(), ignored);
    });
    return name;
  }();
  return *path;
}

// The start-up state of a command-line run with the model file read in;
// false when the file could not be read (reported like any error).
inline bool StartRun(const RunBudget& budget) {
  ResetAllGlobalState();
  SetProgramFolders(RunningProgramFile());
  InitProgramState(nullptr);
  static DroppedWarnings dropped;
  SetWindow<WarningsWindow>(&dropped);
  SetRandomSeed(1);  // the same input runs the same way every time
  StopCriteria.Iterations = budget.iterations;
  StopCriteria.Time = static_cast<std::int32_t>((budget.time.count() + 999) / 1000);
  return OpenModelFile(false, ModelFilePath());
}

// What a failed run that showed no alert left behind; empty when the run
// passed, failed with a message or by the user's cancel, or ran out of its
// budget.
inline std::string SilentFailure(const BudgetedUserInterface& ui, bool failed, const char* road) {
  // A cancelled file dialog stops the set-up as the user asked.
  if (!failed || ui.overBudget || !ui.alerts.empty() || ErrorState == ErrUserCancelled) return {};
  return std::string("silent failure after ") + road + ": ErrorState " +
         std::to_string(ErrorState) + ", degrees of freedom " + std::to_string(DegreesOfFreedom);
}

// "/SOLVE" (set up and solve, then the Solution text) or "/CHECK" (set up
// without solving, then the Check summary).
inline std::string RunRoad(const RunBudget& budget, bool check) {
  BudgetedUserInterface ui(budget.time);
  SetUserInterface(&ui);
  std::string silent;
  if (StartRun(budget)) {
    HiddenRun = true;
    ErrorState = 0;
    CheckOnlyMode = check;
    SetUpEquations(false, false);
    const bool failed = check ? ErrorState != 0 : ErrorState > 0 || DegreesOfFreedom != 0;
    silent = SilentFailure(ui, failed, check ? "/CHECK" : "/SOLVE");
    // The unit-check switches the command line applies after its compile.
    const std::string text = EquationsText;
    if (const auto switches = FindUnitCheckSwitches(EquationsText)) {
      if (switches->start >= text.size() || (switches->end && *switches->end > text.size()))
        silent += "unit-check switches outside the text";
      SwitchOffUnitChecks(switches->lines);
    }
    if (EquationsText != text) silent += "unit-check switches changed the text";
    if (!failed && !ui.overBudget) {
      if (check) {
        CheckSummaryText(MainBlock, 0);
      } else {
        // The unit warnings of the command line, then the Solution.
        ClearUnitsCheck();
        CheckModelUnits();
        HasAutoSetUnits(SolveSucceeded);
        SolutionText(*MainBlock, CurrentSolutionTextFilter());
      }
    }
  }
  SetUserInterface(nullptr);
  return silent;
}

// Both roads; answers the silent failures met, empty when none.
inline std::string RunModelInput(const std::uint8_t* data, std::size_t size,
                                 const RunBudget& budget = {}) {
  {
    std::ofstream file(ModelFilePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string silent = RunRoad(budget, false);
  const std::string checked = RunRoad(budget, true);
  if (!checked.empty()) silent += (silent.empty() ? "" : "; ") + checked;
  return silent;
}

}  // namespace zol::fuzz
