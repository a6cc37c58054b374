// Timing the compile and solve of a whole model text, as the Solve command
// runs them, from a clean program state each time.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/progress_window.h"

// A clean program state holding the model text, with no window shown.
inline void StartModel(const std::string& text) {
  zol::ResetAllGlobalState();
  zol::HiddenRun = true;
  zol::EquationsText = text;
  zol::ErrorState = 0;
}

// Each iteration compiles and solves the text; the state is made outside
// the timing.
inline void SolveModelText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    state.PauseTiming();
    StartModel(text);
    zol::CheckOnlyMode = false;
    state.ResumeTiming();
    zol::SetUpEquations(false, false);
    if (zol::ErrorState != 0) {
      state.SkipWithError(("solve failed with error " + std::to_string(zol::ErrorState)).c_str());
      return;
    }
  }
}
