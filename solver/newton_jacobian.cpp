// The forward-difference Jacobian of a solver block.
#include <cfenv>
#include <cmath>
#include <vector>

#include "core/error_state.h"
#include "core/user_interface.h"
#include "solver/evaluate_guarded.h"
#include "solver/evaluator.h"
#include "solver/guesses_limits.h"
#include "solver/newton_solver.h"

namespace zol {

namespace {

// Relative step away from zero, absolute near it.
constexpr Extended RelativeTrialFactor = 1.00001L;
constexpr Extended AbsoluteStep = 1E-5L;
// A derivative of exactly 0 may only mean the step was too small to show.
constexpr int MaxWidenings = 6;
// Beside a residual of 1E21 a change of 10 is lost in the rounding (the
// 64-bit mantissa resolves about 1 part in 2E19), so the widening goes on
// while the step stays this small a part of the residual.
constexpr Extended ResidualWideningFraction = 1E-14L;
constexpr int MostWidenings = 40;
constexpr int Faults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The evaluation of a row's elements between two tests of the fault flags.
Extended EvaluateUnguarded(EquationRec* equation) { return EvaluateEquation(equation, 0); }

// The element's derivative, each trial evaluated by evaluate.
template <Extended (*evaluate)(EquationRec*)>
Extended Derivative(std::int32_t varNo, EquationRec* equation) {
  VariableRec& v = *CurrentBlock->Variable[varNo];
  if (v.isStringVar) return 1.0;

  const Extended x0 = v.Value;
  const Extended firstTrial =
      std::fabs(x0) <= JacobianZeroThreshold ? x0 + AbsoluteStep : x0 * RelativeTrialFactor;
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
  Extended r = evaluate(equation);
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
      Extended next = x0 + wide;
      ClampToLimits(varNo, next, moved);
      // Held at a limit: the same point again would give the same residual.
      if (next == trial) break;
      trial = next;
      v.Value = trial;
      r = evaluate(equation);
      d = (r - equation->Res) / wide;
      if (d != 0 || ErrorState > 0) break;
    }
    // A residual beyond the widenings' reach (beside 1E60 only a change of
    // about 1E41 shows): one step scaled to the residual itself.
    if (d == 0 && ErrorState <= 0 && std::fabs(trial - x0) < residualScale) {
      Extended next = x0 + std::copysign(residualScale, trial - x0);
      ClampToLimits(varNo, next, moved);
      if (next != x0 && next != trial) {
        v.Value = next;
        r = evaluate(equation);
        d = (r - equation->Res) / (next - x0);
      }
    }
  }

  v.Value = x0;
  return d;
}

// One element of a row: what it needs after its structure may be gone.
struct RowElement {
  SparseMatrixRecordType* element;
  std::int32_t varNo;
  EquationRec* equation;
  // The equation's counts before the row, given back before it is evaluated
  // again, so that its Calls stay those of one evaluation an element.
  std::int32_t countUse;
  std::int32_t iterationNo;
};

// The row's elements one by one, each evaluation tested for faults.
void GuardedRow(const std::vector<RowElement>& elements, std::int32_t nVars) {
  for (const RowElement& each : elements) {
    if (ErrorState > 0) break;
    if (each.varNo < 1 || each.varNo > nVars) {
      each.element->Value = 0;
    } else {
      const Extended d = Derivative<EvaluateGuarded>(each.varNo, each.equation);
      if (ErrorState > 0) break;
      each.element->Value = d;
    }
    UI().ProcessMessages();
  }
}

// The row's elements with the fault flags tested once, at the end.  When a
// fault was raised, the row is evaluated again element by element, so that
// the error and its equation are those of the first fault.
struct RowWork {
  std::vector<RowElement> elements;
  std::vector<Extended> values;
};

void ComputeRow(BlockRec& block, std::int32_t row, RowWork& work) {
  std::vector<RowElement>& elements = work.elements;
  std::vector<Extended>& values = work.values;
  const int errorBefore = ErrorState;
  // As EvaluateGuarded does: the caller's flags are kept aside.
  std::fexcept_t held;
  std::fegetexceptflag(&held, FE_ALL_EXCEPT);
  const bool callerFaults = std::fetestexcept(Faults) != 0;
  if (callerFaults) std::feclearexcept(Faults);

  elements.clear();
  for (SparseMatrixRecordType* e = block.RowHead[row]; e; e = e->RowNext)
    elements.push_back({e, e->VarNo, e->EqnHndl, e->EqnHndl ? e->EqnHndl->CountUse : 0,
                        e->EqnHndl ? e->EqnHndl->IterationNo : 0});
  values.assign(elements.size(), 0);
  std::size_t done = 0;
  for (; done < elements.size(); ++done) {
    const RowElement& each = elements[done];
    if (each.varNo >= 1 && each.varNo <= block.NVars)
      values[done] = Derivative<EvaluateUnguarded>(each.varNo, each.equation);
    // A failed Subprogram solve inside the evaluation frees the sparse
    // structures, this row included: its value is not stored.
    if (ErrorState > 0) break;
    UI().ProcessMessages();
  }
  const int raised = std::fetestexcept(Faults);
  if (raised != 0 || callerFaults) std::fesetexceptflag(&held, FE_ALL_EXCEPT);
  if (raised != 0) {
    ErrorState = errorBefore;
    for (const RowElement& each : elements) {
      if (!each.equation) continue;
      each.equation->CountUse = each.countUse;
      each.equation->IterationNo = each.iterationNo;
    }
    GuardedRow(elements, block.NVars);
    return;
  }
  // Fill-ins of an earlier factorisation become 0.
  for (std::size_t k = 0; k < done; ++k) elements[k].element->Value = values[k];
}

}  // namespace

Extended JacobianElement(std::int32_t varNo, EquationRec* equation) {
  return Derivative<EvaluateGuarded>(varNo, equation);
}

void ComputeJacobian() {
  BlockRec& block = *CurrentBlock;
  ++JacobianDepth;
  RowWork work;
  for (std::int32_t row = block.RowStart; row <= block.RowStop && ErrorState <= 0; ++row)
    ComputeRow(block, row, work);
  --JacobianDepth;
}

}  // namespace zol
