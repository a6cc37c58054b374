#include "solver/single_unknown.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/root_step.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "core/variable_services.h"
#include "core/windows/warnings_window.h"
#include "solver/blocking.h"
#include "solver/evaluate_guarded.h"
#include "solver/evaluator.h"
#include "solver/guesses_limits.h"
#include "solver/newton_solver.h"

namespace zol {

bool UncertaintyTableRun = false;

namespace {

constexpr int HelpNoConvergence = 389;
constexpr int LookupCallCode = 244;
constexpr int MaxScalings = 50;
constexpr int MaxHalvings = 20;

std::mt19937_64 RestartRandom;

void ResetSingleUnknownState() {
  UncertaintyTableRun = false;
  RestartRandom.seed(std::mt19937_64::default_seed);
}
ZOL_RESET_HOOK(ResetSingleUnknownState)

// Uniform in [0, 1).
Extended NextRestartRandom() { return std::generate_canonical<long double, 64>(RestartRandom); }

bool IsVariableOperand(std::int32_t element) { return element == -2 || element == -12; }

// A LOOKUP-family call that makes up the whole equation.
bool IsLookupEquation(const EquationRec& eq) {
  return (eq.NPols == 15 && eq.PolArray[13] == LookupCallCode) ||
         (eq.NPols == 14 && eq.PolArray[12] == LookupCallCode);
}

// A call of a user routine that reaches main-program variables through
// $COMMON: its unknowns do not show in the equation's code.
bool CallsCommonRoutine(const EquationRec& eq) {
  for (const FunctionRefRec* ref = eq.FirstFuncRefHndl; ref != nullptr; ref = ref->next) {
    const int n = ref->theFuncNo;
    if (n >= 1 && n <= MaxUserFunctions && UserFunctions[n] != nullptr &&
        UserFunctions[n]->HasCommon)
      return true;
  }
  return false;
}

VariableRec& Var(std::int32_t varNo) { return *CurrentBlock->Variable[varNo]; }

// Equations that call a block are solved in the blocks.  The link equation
// that carries a merged Module's call (negative CallBlockNo) is a plain
// equation up to its -21; when it links a string, it is solved here: the
// blocks' step for a string unknown holds only for one on the left side, and
// a string output's argument stands on the right.
bool LeftToBlocks(const EquationRec& eq) {
  if (eq.CallBlockNo >= 0) return eq.CallBlockNo > 0;
  if (eq.NPols < 2 || eq.PolArray[0] != -2) return true;
  const std::int32_t v = eq.PolArray[1];
  return v < 1 || v > CurrentBlock->NVars || !Var(v).isStringVar;
}

void SetNoConvergence(const VariableRec& v) {
  SetError(ErrEquationNotConverged, v.Name);
  ErrorHelpContext = HelpNoConvergence;
}

// Finds the one unknown of the equation; 0 when the equation is to be left
// alone (with ErrorState set when it cannot be solved at all).
std::int32_t FindUnknown(const EquationRec& eq) {
  const bool allUnknown = UncertaintyActive && !IsLookupEquation(eq);
  bool hasVariable = false;
  int unknowns = 0;
  std::int32_t lastUnknown = 0;
  std::vector<std::int32_t> met;
  for (std::int32_t i = 0; i < eq.NPols; i += TakesIndex(eq.PolArray[i]) ? 2 : 1) {
    const std::int32_t element = eq.PolArray[i];
    if (element == -21) break;
    if (element == -6) {  // TABLERUN#
      if (UncertaintyTableRun && unknowns == 1) MainBlock->Variable[lastUnknown]->UCXTra = -2;
      return 0;
    }
    if (!IsVariableOperand(element) || i + 1 >= eq.NPols) continue;
    const std::int32_t v = eq.PolArray[i + 1];
    hasVariable = true;
    if (Var(v).InUse == -3 || CurrentBlock->IsIntegrationVariable(v)) return 0;
    if (v != lastUnknown && (Var(v).InUse > 0 || allUnknown)) {
      ++unknowns;
      lastUnknown = v;
    }
    if (UncertaintyActive) met.push_back(v);
  }
  if (!hasVariable) {
    SetError(ErrNoVariable);
    return 0;
  }
  if (unknowns == 0) {
    SetError(ErrResetsDefinedVariable);
    return 0;
  }
  if (unknowns == 1) return lastUnknown;
  // Under uncertainty propagation every variable counted; look again at the
  // ones that are really unknown.
  if (!UncertaintyActive || CurrentBlock != MainBlock || UncertaintyTableRun) return 0;
  int found = 0;
  std::int32_t candidate = 0;
  for (std::int32_t v : met) {
    if (Var(v).InUse > 0) {
      ++found;
      candidate = v;
    }
  }
  if (found != 1) return 0;
  if (Var(candidate).UCXTra > 0) return candidate;
  Var(candidate).UCXTra = (eq.NPols == 15 && eq.PolArray[13] == LookupCallCode) ? -2 : -1;
  return 0;
}

Extended Evaluate(EquationRec* eq, VariableRec& v, Extended x) {
  v.Value = x;
  return EvaluateGuarded(eq);
}

// Where the search for a root started.
struct SearchStart {
  Extended x;
  Extended residual;
};

// A root that exists only through rounding: x = x + 1 has a residual of
// exactly 0 once x is so large that adding 1 leaves it unchanged, and the
// search runs out there.  Such a root lies far from the start (1000 times
// its magnitude, at least 1), where the rounding of the unknown, even
// multiplied by a modest coefficient, outweighs the whole residual the search
// set out to remove, and where the residual no longer responds to the
// unknown.  A true root far out still moves its residual when the unknown
// moves; a step function's root lies where rounding is far below its step.
// Leaves the equation evaluated at x.
bool RootLostInRounding(EquationRec* eq, VariableRec& v, Extended x, Extended r,
                        const SearchStart& start) {
  constexpr Extended RunAway = 1000;
  constexpr Extended Coefficient = 1000;
  constexpr Extended Epsilon = std::numeric_limits<Extended>::epsilon();
  constexpr Extended ProbeStep = 1E-5L;
  if (start.residual == 0 || std::fabs(x) < RunAway * std::max(std::fabs(start.x), Extended{1}) ||
      std::fabs(x) * Epsilon * Coefficient < std::fabs(start.residual)) {
    return false;
  }
  const int before = ErrorState;
  const bool flat = Evaluate(eq, v, x * (1 + ProbeStep)) == r && ErrorState <= 0;
  if (ErrorState > 0) ErrorState = before;  // a failed probe decides nothing
  Evaluate(eq, v, x);
  return flat;
}

}  // namespace

void SolveEquationForUnknown(EquationRec* eq, bool& solved, std::int32_t& counter, bool restart) {
  solved = false;
  if (eq->FirstIntegral != nullptr) return;  // the integral stepping solves those
  CurrentBlock->LastEqnHndl = eq;
  if (!eq->OneUnknown || CallsCommonRoutine(*eq)) return;
  const std::int32_t varNo = FindUnknown(*eq);
  if (varNo == 0) return;
  VariableRec& v = Var(varNo);
  if (v.InUse < 0) {
    SetError(ErrValuePreviouslySet, v.Name);
    return;
  }
  // A guess taken from another variable is left for the blocks, except on a restart.
  if (v.GuessVarNo > 0 && !restart && !v.isStringVar) return;

  // First point: the guess (a random multiple of it on a restart).
  CheckGuessLimits(varNo, true);
  Extended x0 = v.Guess;
  if (restart) x0 = v.Guess * (NextRestartRandom() - 0.5L) * 10;
  bool moved = false;
  ClampToLimits(varNo, x0, moved);
  v.Value = x0;
  if (ErrorState > 0) return;
  --counter;
  eq->Block = counter;
  v.DebugBlock = static_cast<SmallInt>(counter);
  Extended r0 = EvaluateGuardedAtStart(eq);
  if (ErrorState > 0) return;
  const SearchStart start{x0, r0};

  // Second point: a small step away, inward when the guess sits on a limit.
  Extended x1 = std::fabs(x0) <= 1E-16L ? StopCriteria.VarChangeTol * 1E-4L : x0 * 1.001L;
  ClampToLimits(varNo, x1, moved);
  if (moved && x1 == x0) {
    x1 = x0 != 0 ? x0 * 0.999L : StopCriteria.VarChangeTol * -1E-4L;
    ClampToLimits(varNo, x1, moved);
    if (moved) {
      if (CalcInProgress) SetError(ErrEqualBounds, v.Name);
      return;
    }
  }
  Extended r1 = Evaluate(eq, v, x1);
  if (std::fabs(r1 - r0) / std::fabs(x1 - x0) == 0) {
    x1 = -r1 / 2;
    ClampToLimits(varNo, x1, moved);
    if (!moved) r1 = Evaluate(eq, v, x1);
  }
  if (ErrorState > 0) ErrorState = 0;

  // A residual that does not change near the guess: look farther out, then closer in.
  const Extended beforeScaling = v.Value;
  for (int k = 0; k < MaxScalings && r1 == r0; ++k) {
    x1 *= 1000;
    ClampToLimits(varNo, x1, moved);
    r1 = Evaluate(eq, v, x1);
  }
  v.Value = beforeScaling;
  for (int k = 0; k < MaxScalings && r1 == r0; ++k) {
    x1 /= 1000;
    ClampToLimits(varNo, x1, moved);
    r1 = Evaluate(eq, v, x1);
  }

  // Secant iterations inside a bracket, halving back while the residual grows.
  bool bisecting = false;
  Extended fNeg = 0, xNeg = v.Lower, fPos = 0, xPos = v.Upper;
  bool converged = false;
  for (int l = 1; !converged; ++l) {
    if (ErrorState > 0) {
      eq->Res = eq->RelRes = UnsetValue;
      return;
    }
    SafeSecantStep(l == 1, x1, r1, bisecting, fNeg, xNeg, fPos, xPos, r0, x0);
    ClampToLimits(varNo, x1, moved);
    r1 = Evaluate(eq, v, x1);
    if (ErrorState > 0) return;
    if (x0 >= UnsetValue || x1 >= UnsetValue) {
      SetNoConvergence(v);
      return;
    }
    int h = 1;
    while (std::fabs(r1) > std::fabs(r0) && h < MaxHalvings && !InterruptRequested) {
      x1 = x0 + (x1 - x0) / 2;
      r1 = Evaluate(eq, v, x1);
      if (ErrorState > 0) return;
      ++h;
      PollUserInterrupt();
    }
    const bool stopRuleMet = l > 1 && ((std::fabs(x1 - x0) < StopCriteria.VarChangeTol && h > 3) ||
                                       std::fabs(eq->RelRes) < StopCriteria.ResidTol);
    if (stopRuleMet && RootLostInRounding(eq, v, x1, r1, start)) break;
    converged = stopRuleMet;
    if (l > StopCriteria.Iterations || ErrorState > 0 || InterruptRequested) break;
  }

  if (converged) {
    v.Value = x1;
    v.InUse = -1;
    solved = true;
    eq->Res = r1;
    CurrentBlock->NEqns -= 1;
    RemoveVarRef(varNo);
    eq->Skip = true;
    if (FormatInfo.ShowWarnings && std::fabs(x1) < StopCriteria.VarChangeTol * 0.01L &&
        std::fabs(eq->RelRes) > StopCriteria.ResidTol) {
      SetErrorArg(1, v.Name + "=" + ValueToText(v.DisplayF, v.Value));
      SetErrorArg(2, ValueToText(MessageDecForm, StopCriteria.VarChangeTol));
      WindowOf<WarningsWindow>().AddWarning(GetMessageText(WarnSmallChange));
    }
    return;
  }
  if (ErrorState <= 0) {
    SetNoConvergence(v);
    ConvergenceFailed = true;
    counter += 1;  // the number is given back; the equation keeps it
  }
}

void SolveSingleUnknownEquations(bool checkAndBlock) {
  if (checkAndBlock) {
    BlockRec* keep = CurrentBlock;
    CheckAllGuessLimits();
    BlockEquations(nullptr);
    CurrentBlock = keep;
  }
  BlockRec& block = *CurrentBlock;
  block.MaxRes = 0;
  if (ErrorState > 0) ErrorState = 0;

  // A repeated pass continues the numbering below the lowest number held.
  std::int32_t counter = 0;
  for (EquationRec* eq = block.FirstEqnHndl; eq != nullptr; eq = eq->NextEqn) {
    if (eq->Skip && eq->Block != NoEquationBlock && eq->Block < counter) counter = eq->Block;
  }

  bool progress = false;
  do {
    progress = false;
    for (EquationRec* eq = block.FirstEqnHndl;
         eq != nullptr && ErrorState <= 0 && !InterruptRequested; eq = eq->NextEqn) {
      if (eq->Skip || eq->Block == NoEquationBlock || LeftToBlocks(*eq)) continue;
      if (CheckOnlyMode && eq->CallsFunction) continue;
      eq->Res = UnsetValue;
      if (TraceCount > 0) block.Block = 0;
      bool solved = false;
      SolveEquationForUnknown(eq, solved, counter, false);
      for (int retry = 0; retry < SingleUnknownRestarts && !solved && !InterruptRequested &&
                          (ErrorState == ErrDiverged || ErrorState == ErrEquationNotConverged);
           ++retry) {
        ErrorState = 0;
        if (TraceCount > 0) block.Block = 0;
        SolveEquationForUnknown(eq, solved, counter, true);
        PollUserInterrupt();
      }
      if (solved) {
        progress = true;
        if (std::fabs(eq->RelRes) > std::fabs(block.MaxRes)) block.MaxRes = eq->RelRes;
      }
    }
  } while (ErrorState <= 0 && progress && !InterruptRequested);

  if (InterruptRequested) {
    ErrorState = ErrUserCancelled;
    CurrentBlock->LastEqnHndl = nullptr;
  }
}

}  // namespace zol
