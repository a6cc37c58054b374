/*
 * Takes a snapshot of the solver, settings and warning globals for the Solution window.
 * GatherSolutionFacts fills the caller's cached unit problem count when it is negative, and
 * ForgetUnitProblems makes it negative again, so both work on one integer that the caller owns.
 * The routine and block counts walk an equation chain instead, and the Arrays table functions
 * write column formats back into the model.
 */
#include "windows/solution/solution_facts.h"

#include <algorithm>
#include <cstdlib>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/unit_summary.h"
#include "core/warning_list.h"
#include "core/windows/arrays_table_window.h"
#include "solver/complex_math.h"
#include "solver/evaluator.h"
#include "solver/minmax_settings.h"
#include "units/equation_unit_check.h"
#include "units/model_unit_check.h"

namespace zol {

namespace {

// Unit problems of one routine's or one block's equations, checked when
// still unchecked.
int CountChainProblems(EquationRec* first, std::int32_t routineNo) {
  int count = 0;
  for (EquationRec* eqn = first; eqn != nullptr; eqn = eqn->NextEqn) {
    // Must come before the test below, which reads the mark again; only a positive mark counts as
    // a problem.
    if (eqn->UnitsOK == UnitsNotChecked) RecordEquationUnits(*eqn, 0, routineNo, false);
    if (eqn->UnitsOK > 0) ++count;
  }
  return count;
}

}  // namespace

int RoutineUnitProblems(std::int32_t routineNo) {
  return CountChainProblems(UserFunctions[routineNo]->FirstEqnHndl, routineNo);
}

int BlockUnitProblems(BlockRec& block) {
  BlockRec* const held = CurrentBlock;
  // The check runs with this block as the current one; the previous block is put back before
  // returning, so callers see no change.
  CurrentBlock = &block;
  const int count = CountChainProblems(block.FirstEqnHndl, 0);
  CurrentBlock = held;
  return count;
}

SolutionFacts GatherSolutionFacts(int& unitProblems) {
  SolutionFacts facts;
  facts.UnitSummary = UnitSystemSummary();
  facts.Degrees = UnitSettings.Trig == Degrees;
  // A count of 0 or more is reused, so repeated gatherings do not check the model again. A count
  // still negative is shown as 0 below.
  if (FormatInfo.AutoCheckUnits && unitProblems < 0 && !CalcInProgress)
    unitProblems = static_cast<int>(CheckModelUnits().size());
  facts.UnitProblems = std::max(unitProblems, 0);
  facts.ElapsedMs = CalcEndTime >= CalcStartTime ? CalcEndTime - CalcStartTime : 0;
  facts.WarningsOccurred = WarningsExist;
  facts.WarningLines = WarningCount;
  facts.AlwaysDisplayWarnings = AlwaysDisplayWarnings;
  facts.EvalBlock = CurrentEquationBlock;
  // The MainBlock test here is what lets nameOf use MainBlock unchecked.
  facts.MinMaxRun = MinMaxActive && !UncertaintyActive && MainBlock != nullptr;
  if (facts.MinMaxRun) {
    const MinMaxSettingsRec& s = MinMaxSettings;
    MinMaxSummary& run = facts.MinMax;
    run.Maximize = s.Maximize != 0;
    const auto nameOf = [](std::int32_t n) {
      return n >= 1 && n <= MainBlock->NVars ? MainBlock->Var(n)->Name : std::string();
    };
    run.Objective = nameOf(s.ObjectiveVarNo);
    for (int i = 1; i <= s.NIndependent && i <= MaxIndependentVars; ++i)
      run.Independent.push_back(nameOf(s.IndependentVarNos[static_cast<std::size_t>(i)]));
    run.Iterations = s.FunctionCalls;
    // Nelder-Mead is reported under the golden section number; MinMaxSummaryText then picks the
    // wording by the number of independent variables.
    run.Method = s.Method == NelderMeadMethod ? GoldenSectionMethod : s.Method;
    run.Individuals = std::abs(s.Individuals);
    run.Generations = std::abs(s.Generations);
  }
  facts.ToPolar = RectToPolar;
  return facts;
}

void ForgetUnitProblems(int& unitProblems) {
  if (FormatInfo.AutoCheckUnits) ClearUnitsCheck();
  unitProblems = -1;
}

bool ArraysTableShown() { return WindowOpen<ArraysTableWindow>() && FormatInfo.UseArrayWindow; }

void TakeArraysTableFormats() {
  if (!ArraysTableShown() || MainBlock == nullptr) return;
  ArraysTableWindow& arrays = WindowOf<ArraysTableWindow>();
  for (int a = 1; a <= MainBlock->NAlphaVar; ++a) {
    VariableRec& v = *MainBlock->Variable[MainBlock->AlphaVar[a]];
    if (v.ColNo <= 0) continue;
    DecForm form = v.DisplayF;
    // Works on copies, so the variable keeps its own format and units when the table has none for
    // its column.
    std::string units = v.Units;
    if (!arrays.MainColumnFormat(v.ColNo, form, units)) continue;
    v.DisplayF = form;
    v.Units = units;
  }
}

}  // namespace zol
