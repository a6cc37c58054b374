// Unit checking of every equation of a model against compiling it: a chain
// of 10,000 equations x[i] = x[i-1]*k + y with x and y in m (one y: a
// y[i] each would pass the limit of 12000 variables).  Checking should take
// no longer than compiling (ratio at most 1).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "ratio_reporter.h"
#include "units/equation_unit_check.h"
#include "units/units_table.h"

namespace {

constexpr int ChainLength = 10000;

std::string UnitsChainModel(int n) {
  std::string text = "k = 0.5\r\nx[1] = 1 [m]\r\n";
  for (int i = 2; i < n; ++i)
    text += "x[" + std::to_string(i) + "] = x[" + std::to_string(i - 1) + "]*k + y\r\n";
  return text;
}

// The units table the program ships, copied next to the build's programs.
void LoadUnits() {
  const std::filesystem::path program = zol::RunningProgramFile();
  zol::LoadUnitsTable((program.parent_path().parent_path() / "data").string());
}

void Prepare(const std::string& text) {
  zol::ResetAllGlobalState();
  LoadUnits();
  zol::EquationsText = text;
}

void Compile() {
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
  if (zol::ErrorState != 0) std::abort();
}

void BM_CompileUnitsChain(benchmark::State& state) {
  const std::string text = UnitsChainModel(ChainLength);
  for (auto _ : state) {
    state.PauseTiming();
    Prepare(text);
    state.ResumeTiming();
    Compile();
  }
}
BENCHMARK(BM_CompileUnitsChain)->Unit(benchmark::kMillisecond);

void BM_CheckUnitsChain(benchmark::State& state) {
  Prepare(UnitsChainModel(ChainLength));
  Compile();
  zol::BlockRec& main = *zol::MainBlock;
  for (std::int32_t n = 1; n <= main.NVars; ++n)
    if (main.Variable[n]->Name != "k") main.Variable[n]->Units = "m";
  zol::CurrentBlock = zol::MainBlock;
  for (auto _ : state) {
    for (zol::EquationRec* eqn = main.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
      zol::RecordEquationUnits(*eqn, 0, 0, false);
      if (eqn->UnitsOK != 0) std::abort();
    }
  }
}
BENCHMARK(BM_CheckUnitsChain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("unit check / compile", "BM_CheckUnitsChain", "BM_CompileUnitsChain", 1);
  });
  return RunBenchmarks(argc, argv, reporter);
}
