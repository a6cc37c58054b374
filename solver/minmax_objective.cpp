/*
 * Turns a point proposed by a search method into one number: the point goes into the independent
 * variables, a trial solves the model, and the objective is read back with its sign. The objective
 * functions reach SolveTrial through RunTrial, which leaves the outcome in ErrorState and
 * TrialFailed. BestValue and BestPoint are both results and inputs, because penalties for unusable
 * trials are measured from the best value so far. ObjectiveAtUnitPoint keeps the largest result,
 * the other recording functions the smallest.
 */
#include "solver/minmax_objective.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "solver/guesses_limits.h"
#include "solver/minmax_log.h"
#include "solver/minmax_settings.h"
#include "solver/newton_solver.h"

namespace zol {

namespace {

constexpr int MaxCallDigits = 5;

// The error text of a failed trial, with its call (and run) prefix.
std::string TrialErrorText() {
  // Prepared-text errors carry their message in ErrorMessageText; other codes are looked up by
  // number.
  std::string text = ErrorState == ErrPreparedText || ErrorState == ErrPreparedText900
                         ? ErrorMessageText
                         : GetMessageText(ErrorState);
  if (ErrorState == ErrBlockNotConverged) {
    ErrorHelpContext = 46;
    // Keeps the first sentence with its full stop; a text without one stays whole.
    const size_t stop = text.find('.');
    if (stop != std::string::npos) text.resize(stop + 1);
  }
  std::string prefix =
      "Call " + std::to_string(MinMaxSettings.FunctionCalls).substr(0, MaxCallDigits) + ": ";
  if (TableRunNumber >= 1) prefix = "Run " + std::to_string(TableRunNumber) + ", " + prefix;
  return prefix + text;
}

// A limit given by another variable of the main block takes its value.
void RefreshFromVariable(SmallInt varNo, Extended& field) {
  // A number outside 1..NVars leaves the field alone, so a limit given as a plain number survives.
  if (varNo >= 1 && varNo <= MainBlock->NVars) field = MainBlock->Variable[varNo]->Value;
}

void RefreshLimits(VariableRec& v) {
  RefreshFromVariable(v.GuessVarNo, v.Guess);
  RefreshFromVariable(v.LowerVarNo, v.Lower);
  RefreshFromVariable(v.UpperVarNo, v.Upper);
}

// Solves the trial when nothing stops it and there is something to solve.
void RunTrial() {
  CurrentBlock = MainBlock;
  MainBlock->Iteration = 1;
  // When the solve is skipped, FunctionCalls does not rise and the callers read the objective's
  // present value.
  if (ErrorState < 1 && MainBlock->NVarRefNo > 0) SolveTrial();
}

// MaxRes keeps its sign: a large negative residual is as unconverged as a
// large positive one.
bool TrialUsable() {
  // A trial can end without an error and still leave a residual above ResidTol, so both are
  // tested.
  return !TrialFailed && !(std::fabs(MainBlock->MaxRes) > StopCriteria.ResidTol);
}

// Keeps a better result and writes the log line the log mode asks for.
void RecordResult(Extended result, bool better, const MinMaxPoint& point, int n) {
  // The best point is stored before logging because LogTrial reads BestPoint in LogBestPoints
  // mode.
  if (better) {
    BestValue = result;
    for (int i = 1; i <= n; ++i) BestPoint[i] = point[i];
  }
  const int mode = MinMaxSettings.LogMode;
  // ErrorState alone does not tell: SolveTrial returns it to 0 after a failure when StopOnError is
  // off.
  const bool succeeded = ErrorState == 0 && !TrialFailed;
  if ((mode == LogAllPoints && succeeded) || (mode == LogBestPoints && better))
    LogTrial(LogNumber(result));
}

}  // namespace

bool ProblemNamesMainVariables() {
  const MinMaxSettingsRec& s = MinMaxSettings;
  auto valid = [](SmallInt n) { return n >= 1 && n <= MainBlock->NVars; };
  // The count is tested before the loop, which keeps the index inside IndependentVarNos.
  if (!valid(s.ObjectiveVarNo) || s.NIndependent < 1 || s.NIndependent > MaxIndependentVars)
    return false;
  for (int i = 1; i <= s.NIndependent; ++i)
    if (!valid(s.IndependentVarNos[i])) return false;
  return true;
}

// Neither accessor checks its number, so the settings must already satisfy
// ProblemNamesMainVariables.
VariableRec& ObjectiveVariable() { return *MainBlock->Variable[MinMaxSettings.ObjectiveVarNo]; }

VariableRec& IndependentVariable(int i) {
  return *MainBlock->Variable[MinMaxSettings.IndependentVarNos[i]];
}

void SolveTrial() {
  ErrorState = 0;
  TrialFailed = false;
  ++MinMaxSettings.FunctionCalls;
  SolveEquations();
  // The constraint check runs only after a solve without error; its own error then counts as the
  // trial's.
  if (ErrorState <= 0) CheckConstrainedEquations(true);
  if (ErrorState <= 0) return;
  const int error = ErrorState;
  // Built while ErrorState still holds the trial's code, which TrialErrorText reads and the
  // branches below change.
  const std::string text = TrialErrorText();
  // Set in both cases, so a cancellation is remembered even when ErrorState goes back to 0 below.
  if (error == ErrUserCancelled) CancelFlag = true;
  // With StopOnError the positive ErrorState stays, and RunTrial solves nothing more until it is
  // cleared.
  if (MinMaxSettings.StopOnError) {
    UI().HideProgressWindow();
    ErrorMessageText = text;
    if (error != ErrUserCancelled) ErrorState = ErrPreparedText;
  } else {
    TrialFailed = true;
    ErrorState = 0;
  }
}

Extended TrialObjective() {
  RunTrial();
  return ObjectiveVariable().Value * ObjectiveSign;
}

Extended ObjectiveOneVariable(Extended x) {
  VariableRec& v = IndependentVariable(1);
  v.Value = x;
  RunTrial();
  // Limits taken from other variables follow the values this trial has just produced.
  RefreshLimits(v);
  Extended result = ObjectiveVariable().Value * ObjectiveSign;
  // The penalty is not below BestValue, so a failed point cannot become the best: with a best of 3
  // it returns 4.
  if (!TrialUsable()) result = BestValue + 1;
  MinMaxPoint point{};
  point[1] = x;
  RecordResult(result, result < BestValue, point, 1);
  return result;
}

Extended ObjectiveAtPoint(const MinMaxPoint& x) {
  const int n = MinMaxSettings.NIndependent;
  MinMaxPoint point{};
  for (int i = 1; i <= n; ++i) {
    VariableRec& v = IndependentVariable(i);
    // With limits 0 and 5 an entry of 7 is tried, and recorded, as 5; the caller's x stays
    // unchanged. Lower is applied last and wins if the limits cross.
    point[i] = std::max(v.Lower, std::min(x[i], v.Upper));
    v.Value = point[i];
  }
  RunTrial();
  Extended result = ObjectiveVariable().Value * ObjectiveSign;
  // The absolute value puts the penalty on the worse side of a negative best too: -2 gives -2 + 20
  // = 18.
  if (!TrialUsable()) result = BestValue + 10 * std::fabs(BestValue);
  RecordResult(result, result < BestValue, point, n);
  return result;
}

Extended ObjectiveAtUnitPoint(const MinMaxPoint& u) {
  const int n = MinMaxSettings.NIndependent;
  MinMaxPoint point{};
  for (int i = 1; i <= n; ++i) {
    VariableRec& v = IndependentVariable(i);
    // Refreshed before the scaling, which needs the current range.
    RefreshLimits(v);
    // With limits 10 and 30, 0.25 becomes 15 and 1.2 is cut to 1, giving 30.
    point[i] = v.Lower + std::clamp(u[i], Extended(0), Extended(1)) * (v.Upper - v.Lower);
    v.Value = point[i];
  }
  RunTrial();
  const Extended value = ObjectiveVariable().Value;
  Extended result = value * ObjectiveSign;
  const bool usable = TrialUsable();
  // The penalty lies below the best because larger is better here: a best of 5 gives 5 - 50 = -45.
  if (!usable && BestValue > -UnsetValue) result = BestValue - 10 * std::fabs(BestValue);
  const bool better = result > BestValue;
  if (better) {
    // RecordResult is not used because the log line differs and the generation of the improvement
    // is noted as well.
    BestValue = result;
    for (int i = 1; i <= n; ++i) BestPoint[i] = point[i];
    MinMaxSettings.BestProgressPosition = GenerationNo;
  }
  const int mode = MinMaxSettings.LogMode;
  if ((mode == LogAllPoints && ErrorState == 0) || (mode == LogBestPoints && better))
    LogTrial(usable ? LogNumber(value) : "***DID NOT CONVERGE***");
  return result;
}

Extended ObjectiveAlongLine(Extended t) {
  PollUserInterrupt();
  const MinMaxSettingsRec& s = MinMaxSettings;
  Extended result;
  if (s.NIndependent == 1) {
    result = ObjectiveOneVariable(t);
  } else {
    MinMaxPoint x{};
    // With base (1, 2), direction (3, -1) and t = 0.5 the point is (2.5, 1.5).
    for (int i = 1; i <= s.NIndependent; ++i) x[i] = LineBase[i] + t * LineDirection[i];
    result = ObjectiveAtPoint(x);
  }
  // Tested after the trial, so with a limit of 400 the 401st call is still evaluated and recorded.
  // An earlier error is not overwritten.
  if (s.FunctionCalls > s.MaxFunctionCalls && ErrorState <= 0) ErrorState = ErrTooManyFunctionCalls;
  return result;
}

}  // namespace zol
