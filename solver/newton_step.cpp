// Residuals of a solver block and the control of the Newton step: every
// change is kept inside the limits, and a step that makes the residual grow
// is pulled back.
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "solver/evaluate_guarded.h"
#include "solver/guesses_limits.h"
#include "solver/newton_solver.h"
#include "solver/newton_work.h"

namespace zol {

namespace {

constexpr int MaxPullBacks = 7;

// Stands in whenever no solve has swapped in its own work, so CurrentWork is never null.
NewtonWork SpareWork;
NewtonWork* CurrentWork = &SpareWork;

void ResetNewtonWork() {
  SpareWork = NewtonWork{};
  CurrentWork = &SpareWork;
}
ZOL_RESET_HOOK(ResetNewtonWork)

// The right-hand side, sized for the current block.
std::vector<Extended>& Rhs() {
  std::vector<Extended>& w = CurrentWork->W;
  const std::size_t size = static_cast<std::size_t>(CurrentBlock->NVarRefNo) + 1;
  // Only grows, so W can be indexed directly by row numbers, which start at 1; element 0 is left
  // over.
  if (w.size() < size) w.resize(size, 0);
  return w;
}

}  // namespace

NewtonWork& ActiveWork() { return *CurrentWork; }

// The caller keeps ownership and must hand the returned pointer back before its own work goes out
// of scope, as SolveEquations does with its local one. Null selects SpareWork.
NewtonWork* SwapActiveWork(NewtonWork* work) {
  NewtonWork* previous = CurrentWork;
  CurrentWork = work ? work : &SpareWork;
  return previous;
}

EquationRec* RowEquation(std::int32_t k) {
  for (SparseMatrixRecordType* e = CurrentBlock->RowHead[k]; e; e = e->RowNext) {
    if (e->EqnHndl) return e->EqnHndl;
  }
  return nullptr;
}

// Elements with VarNo 0 are passed over; 0 is returned when the column has no other, which callers
// must test before indexing Variable.
std::int32_t ColumnVariable(std::int32_t k) {
  for (SparseMatrixRecordType* e = CurrentBlock->ColHead[k]; e; e = e->ColNext) {
    if (e->VarNo != 0) return e->VarNo;
  }
  return 0;
}

void ReportInconsistentBlock() {
  SetError(ErrInconsistentEquationsInBlock, std::to_string(CurrentBlock->Block));
  ErrorHelpContext = 362;
  CurrentBlock->LastEqnHndl = nullptr;
}

void BlockResiduals(bool store) {
  BlockRec& block = *CurrentBlock;
  block.MaxRes = 0;
  for (std::int32_t k = block.RowStart; k <= block.RowStop; ++k) {
    EquationRec* equation = RowEquation(k);
    if (!equation) {
      ReportInconsistentBlock();
      return;
    }
    equation->Res = EvaluateGuarded(equation);
    if (ErrorState > 0) return;
    // MaxRes keeps its sign, hence the magnitudes taken on both sides. It is relative, while W
    // receives the absolute Res.
    if (std::fabs(equation->RelRes) > std::fabs(block.MaxRes)) block.MaxRes = equation->RelRes;
    if (store) Rhs()[k] = equation->Res;
  }
}

void RecordVariableChange(std::int32_t k, std::int32_t varNo, Extended old) {
  BlockRec& block = *CurrentBlock;
  VariableRec& v = *block.Variable[varNo];
  bool moved = false;
  Extended value = v.Value;
  ClampToLimits(varNo, value, moved);
  v.Value = value;
  if (moved) CurrentWork->clamped = true;
  // From here W[k] holds the change actually made, after limiting, with the sign of new minus old.
  // Callers must therefore read the step from W[k] before this call.
  Extended& change = Rhs()[k];
  change = v.Value - old;
  if (std::fabs(change) > block.MaxChange) {
    block.MaxChange = std::fabs(change);
    block.MaxChangeVarNo = varNo;
  }
}

void PullBackStep() {
  BlockRec& block = *CurrentBlock;
  std::vector<Extended>& w = Rhs();
  // MaxRes still belongs to the point before the step; the next call overwrites it.
  block.LastMaxRes = std::fabs(block.MaxRes);
  BlockResiduals(false);

  // Each pass halves the change of the pass before, so the points tried
  // after a step d from x are x - d, x - d/2, x - 3d/4, x - 5d/8, ...
  if (StopCriteria.ResidTol < block.LastMaxRes) {
    int passes = 0;
    // A limited change forces a pass even when the residual fell, but only the first one, since
    // the flag is cleared after each pass.
    while ((std::fabs(block.MaxRes) > block.LastMaxRes || CurrentWork->clamped) &&
           ErrorState <= 0 && passes < MaxPullBacks && !InterruptRequested) {
      ++passes;
      CheckStopRequest();
      block.MaxChange = 0;
      block.MaxChangeVarNo = 0;
      for (std::int32_t k = block.RowStart; k <= block.RowStop && ErrorState <= 0; ++k) {
        const std::int32_t varNo = ColumnVariable(k);
        if (varNo == 0) {
          ReportInconsistentBlock();
          break;
        }
        VariableRec& v = *block.Variable[varNo];
        const Extended old = v.Value;
        // With x = 100 and d = 8 the value goes 92, 96, 94, 95: W holds -8, then 4, then -2, so
        // each pass turns back by half.
        v.Value = old - w[k] * 0.5L;
        RecordVariableChange(k, varNo, old);
      }
      CurrentWork->clamped = false;
      if (ErrorState > 0) break;
      // Storing residuals now would overwrite the changes that the next pass halves.
      BlockResiduals(false);
    }
  }

  if (ErrorState > 0) return;
  // The changes are no longer needed; W becomes the right-hand side of the next SolveNewtonStep.
  for (std::int32_t k = block.RowStart; k <= block.RowStop; ++k) w[k] = RowEquation(k)->Res;
}

}  // namespace zol
