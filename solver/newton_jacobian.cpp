// The forward-difference Jacobian of a solver block.
#include <cmath>

#include "core/error_state.h"
#include "core/user_interface.h"
#include "solver/evaluate_guarded.h"
#include "solver/evaluator.h"
#include "solver/guesses_limits.h"
#include "solver/newton_solver.h"

namespace zol {

namespace {

// Relative step away from zero, absolute near it.
constexpr Extended RelativeStep = 1.00001L;
constexpr Extended AbsoluteStep = 1E-5L;
// A derivative of exactly 0 may only mean the step was too small to show.
constexpr int MaxWidenings = 6;
// Beside a residual of 1E21 a change of 10 is lost in the rounding (the
// 64-bit mantissa resolves about 1 part in 2E19), so the widening goes on
// while the step stays this small a part of the residual.
constexpr Extended ResidualWideningFraction = 1E-14L;
constexpr int MostWidenings = 40;

}  // namespace

Extended JacobianElement(std::int32_t varNo, EquationRec* equation) {
  VariableRec& v = *CurrentBlock->Variable[varNo];
  if (v.isStringVar) return 1.0;

  const Extended x0 = v.Value;
  const Extended firstTrial =
      std::fabs(x0) <= JacobianZeroThreshold ? x0 + AbsoluteStep : x0 * RelativeStep;
  bool moved = false;
  Extended trial = firstTrial;
  ClampToLimits(varNo, trial, moved);
  Extended h = trial - x0;
  if (h == 0) {
    // Held at a limit: step the other way.
    trial = x0 - (firstTrial - x0);
    ClampToLimits(varNo, trial, moved);
    h = trial - x0;
    if (h == 0) {
      v.Value = x0;
      return 1.0;
    }
  }

  v.Value = trial;
  Extended r = EvaluateGuarded(equation);
  if (ErrorState > 0) {
    v.Value = x0;
    return EvaluationFailed;
  }
  Extended d = (r - equation->Res) / h;

  if (d == 0 && std::fabs(equation->Res) > JacobianZeroThreshold && !equation->FirstIntegral) {
    const Extended residualScale = std::fabs(equation->Res) * ResidualWideningFraction;
    for (int widening = 0; widening < MostWidenings; ++widening) {
      const Extended wide = (trial - x0) * 10;
      if (widening >= MaxWidenings && std::fabs(wide) > residualScale) break;
      if (wide == 0) {
        v.Value = x0;
        return 1.0;
      }
      trial = x0 + wide;
      ClampToLimits(varNo, trial, moved);
      v.Value = trial;
      r = EvaluateGuarded(equation);
      d = (r - equation->Res) / wide;
      if (d != 0 || ErrorState > 0) break;
    }
  }

  v.Value = x0;
  return d;
}

void ComputeJacobian() {
  BlockRec& block = *CurrentBlock;
  ++JacobianDepth;
  for (std::int32_t row = block.RowStart; row <= block.RowStop && ErrorState <= 0; ++row) {
    for (SparseMatrixRecordType* e = block.RowHead[row]; e && ErrorState <= 0; e = e->RowNext) {
      if (e->VarNo < 1 || e->VarNo > block.NVars) {
        e->Value = 0;  // fill-in of an earlier factorisation
      } else {
        const Extended d = JacobianElement(e->VarNo, e->EqnHndl);
        // A failed Subprogram solve inside the evaluation frees the sparse
        // structures, this element included.
        if (ErrorState > 0) break;
        e->Value = d;
      }
      UI().ProcessMessages();
    }
  }
  --JacobianDepth;
}

}  // namespace zol
