// Compiling and solving a model whose 2,000 assignments come from the
// Diagram window's input items, against the same model with the
// assignments in the Equations text.  The two run interleaved in one run;
// the closing line prints their ratio (goal: at most 1.2, the collection
// of the inputs and their hand-over to the set-up pass cost little).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/diagram_model.h"

namespace {

using namespace zol;

constexpr int Count = 2000;

std::string Name(int i) { return "x" + std::to_string(i); }

// y_i = 2*x_i, with x_i = i in the text when asked.
std::string ModelText(bool assignments) {
  std::string text;
  for (int i = 1; i <= Count; ++i) {
    if (assignments) text += Name(i) + " = " + std::to_string(i) + "\r\n";
    text += "y" + std::to_string(i) + " = 2*" + Name(i) + "\r\n";
  }
  return text;
}

// A clean state with the model compiled once, so that its variables exist,
// and, for the Diagram's case, one shown input item for each x_i.
void Prepare(bool fromDiagram) {
  StartModel(ModelText(true));
  InstallDiagramModel();
  CheckOnlyMode = false;
  SetUpEquations(false, false);
  if (!fromDiagram) return;
  CurrentBlock = MainBlock;
  for (int i = 1; i <= Count; ++i) {
    auto item = std::make_unique<DiagramTextRec>();
    item->TextType = DiagTextType::inputvar;
    item->VarNo = static_cast<SmallInt>(FindVariable(Name(i)));
    item->Hidden = false;
    item->SetText(std::to_string(i));
    Diagram.TextList.push_back(std::move(item));
  }
  TheDiagramModel().MainWindow().Visible = true;
  EquationsText = ModelText(false);
  // Once untimed, as the text's case was: a compile takes over the records
  // of the equations the last one made, in their order.
  UseDiagramInput = true;
  SetUpEquations(false, false);
}

void Solve(benchmark::State& state, bool fromDiagram) {
  Prepare(fromDiagram);
  for (auto _ : state) {
    UseDiagramInput = true;
    ErrorState = 0;
    CheckOnlyMode = false;
    SetUpEquations(false, false);
    if (ErrorState != 0) {
      state.SkipWithError(("solve failed with error " + std::to_string(ErrorState)).c_str());
      return;
    }
  }
  const VariableRec& last = *MainBlock->Variable[FindVariable("y" + std::to_string(Count))];
  if (last.Value != 2 * Count) state.SkipWithError("wrong result");
}

void BM_AssignmentsInText(benchmark::State& state) { Solve(state, false); }
void BM_AssignmentsFromDiagram(benchmark::State& state) { Solve(state, true); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Interleaved, so that a change in the machine's load touches both.
  for (int round = 0; round < 3; ++round) {
    benchmark::RegisterBenchmark("BM_AssignmentsInText", BM_AssignmentsInText)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_AssignmentsFromDiagram", BM_AssignmentsFromDiagram)
        ->Unit(benchmark::kMillisecond);
  }
  RatioReporter reporter([](const RatioReporter& r) {
    r.PrintRatio("Diagram inputs / Equations text", "BM_AssignmentsFromDiagram",
                 "BM_AssignmentsInText", 1.2);
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
