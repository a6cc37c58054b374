#include "solver/evaluate_guarded.h"

#include <cfenv>
#include <cmath>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "solver/evaluator.h"

namespace zol {

Extended EvaluateGuarded(EquationRec* equation) {
  constexpr int Faults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  // Only this evaluation's faults count; the caller's flags are kept aside.
  // Clearing and restoring the flags is slow on the x87 unit, so it happens
  // only when a fault flag is actually set.
  std::fexcept_t held;
  std::fegetexceptflag(&held, FE_ALL_EXCEPT);
  const bool callerFaults = std::fetestexcept(Faults) != 0;
  if (callerFaults) std::feclearexcept(Faults);

  const Extended result = EvaluateEquation(equation, 0);
  const int raised = std::fetestexcept(Faults);
  if (raised != 0 || callerFaults) std::fesetexceptflag(&held, FE_ALL_EXCEPT);
  if (raised == 0) return result;

  // An evaluation stops at its first fault.  Flags carry no order, but the
  // infinities of an overflow or a division by zero only lead on to invalid
  // operations, never the other way round, so those two win.
  if (raised & FE_OVERFLOW) {
    ErrorState = ErrOverflow;
  } else if (raised & FE_DIVBYZERO) {
    ErrorState = ErrDivisionByZeroException;
  } else {
    ErrorState = ErrInvalidOperation;
  }
  return 1.0;
}

Extended EvaluateGuardedAtStart(EquationRec* equation) {
  const Extended result = EvaluateGuarded(equation);
  // From UnsetValue on a value reads as not set: the model's numbers end
  // there, and a result beyond is an overflow as much as the processor's.
  if (ErrorState <= 0 && std::fabs(result) >= UnsetValue) {
    ErrorState = ErrOverflow;
    return 1.0;
  }
  return result;
}

}  // namespace zol
