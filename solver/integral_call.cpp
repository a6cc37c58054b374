#include "solver/integral_call.h"

#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/windows/integral_table_window.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "solver/builtin_call.h"
#include "solver/integral_steps.h"

namespace zol {

namespace {

constexpr int TableFormArguments = 3;
constexpr int LimitsFormArguments = 6;
constexpr Extended LastTermNo = 88889;
constexpr Extended SmallestMagnitude = 1E-6L;
constexpr Extended UpperLimitTolerance = 1E-6L;
constexpr Extended LowerLimitTolerance = 1E-5L;

bool IsTermNo(Extended x) { return x > FirstIntegralTermNo - 1 && x <= LastTermNo; }

IntegralTerm* FindTerm(const EquationRec* eqn, Extended termNo) {
  if (!eqn) return nullptr;
  const auto wanted = static_cast<std::int32_t>(std::lround(termNo));
  for (IntegralTerm* term = eqn->FirstIntegral; term; term = term->Next) {
    if (term->TermNo == wanted) return term;
  }
  return nullptr;
}

bool Moved(Extended now, Extended stored, Extended tolerance) {
  return std::fabs(now - stored) > tolerance * std::max(std::fabs(now), SmallestMagnitude);
}

// The first call of a stepping stores the upper limit and the step; every
// call compares its limits with the stored ones.
void CheckLimits(IntegralTerm& term, IntegralInfoRec& record, Extended lower, Extended upper,
                 Extended step) {
  bool storing = false;
  if (!record.LimitsStored) {
    record.IntEnd = upper;
    record.IntStep = record.RelativeStep ? record.StepFraction * (upper - record.IntStart) : step;
    record.LimitsStored = true;
    term.StoredLimits = true;
    storing = true;
  }
  const bool lowerMoved = Moved(lower, record.IntStart, LowerLimitTolerance);
  // The start comes from the lower limit of the variable's last integral, so
  // a first call that starts elsewhere differs from another integral.
  const bool differs = !term.StoredLimits || (storing && lowerMoved && record.NTerms > 1);
  if (Moved(upper, record.IntEnd, UpperLimitTolerance) || lowerMoved) {
    SetErrorIfNone(differs ? ErrIntegralLimitsDiffer : ErrIntegralLimitsVary);
  }
}

}  // namespace

void EvaluateIntegralCall(EvaluationFrame& frame) {
  BuiltinCall call(frame, IntegralCallCode);
  int arguments = 0;
  if (frame.Top > TableFormArguments && IsTermNo(call.Arg(0))) {
    arguments = TableFormArguments;
  } else if (frame.Top > LimitsFormArguments && IsTermNo(call.Arg(3))) {
    arguments = LimitsFormArguments;
  }
  IntegralTerm* term = nullptr;
  if (arguments > 0)
    term = FindTerm(frame.Equation, call.Arg(arguments == TableFormArguments ? 0 : 3));
  std::int32_t recordNo = 0;
  const bool bound = term && (term->TableForm || FindIntegralVariable(term->VarNo, recordNo));
  if (!bound || term->TableForm != (arguments == TableFormArguments)) {
    call.EndAtOnce(ErrIntegralNesting);
    return;
  }

  term->FCur = call.Arg(arguments - 1);
  if (!term->TableForm) {
    term->InfoIndex = recordNo;
    CheckLimits(*term, CurrentBlock->IntegralInfo[recordNo], call.Arg(2), call.Arg(1), call.Arg(0));
    if (WindowOpen<IntegralTableWindow>()) WindowOf<IntegralTableWindow>().ManageRowInfo();
  }
  call.Result(arguments, IntegralStep(*term));
  // The table form's -999 (outside a table run, an empty cell) ends the evaluation.
  if (term->TableForm && ErrorState > 0) frame.EndAtOnce = true;
}

}  // namespace zol
