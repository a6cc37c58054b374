#include "solver/user_routine_call.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/memory.h"
#include "core/messages.h"
#include "core/ticks.h"
#include "core/windows/warnings_window.h"
#include "solver/evaluator.h"
#include "solver/lookup_cell_assignment.h"
#include "solver/routine_call_cache.h"
#include "solver/routine_call_support.h"
#include "solver/table_lookup.h"

namespace zol {

namespace {

constexpr Extended MissingRoutineValue = 999;
constexpr std::int32_t GotoOperand = -4;
constexpr std::int32_t ConstantOperand = -1;
constexpr std::int32_t StringOperand = -5;
constexpr std::int32_t RoutineOperand = -3;
constexpr std::int32_t CommonVariableMask = 0x3FFFFFFF;
constexpr int HelpFunction = 147;
constexpr int HelpProcedure = 148;

// The call record of this call: the next one of the equation that calls a
// user routine (external function calls have records of their own there).
FunctionRefRec* NextRoutineCall(EvaluationFrame& f) {
  FunctionRefRec* record =
      f.LastRoutineCall ? f.LastRoutineCall->next : f.Equation->FirstFuncRefHndl.get();
  while (record && record->theFuncNo < 0) record = record->next;
  if (record) f.LastRoutineCall = record;
  return record;
}

// While the routine runs: marked in call, and the routine whose statement
// called it current again afterwards.
class RunningRoutine {
 public:
  explicit RunningRoutine(UserFunctionRec& routine) : routine_(routine), caller_(CurrentRoutine) {
    routine_.InCall = true;
  }
  ~RunningRoutine() {
    routine_.InCall = false;
    CurrentRoutine = caller_;
  }
  RunningRoutine(const RunningRoutine&) = delete;
  RunningRoutine& operator=(const RunningRoutine&) = delete;

 private:
  UserFunctionRec& routine_;
  std::int32_t caller_;
};

class RoutineCall {
 public:
  RoutineCall(EvaluationFrame& frame, std::int32_t n, FunctionRefRec& call)
      : f_(frame), n_(n), routine_(*UserFunctions[n]), call_(call) {}

  void Run() {
    if (routine_.InCall) {
      // Its parameters hold the running call's values; a second activation
      // would overwrite them.
      EndAtOnce(ErrRecursion);
      return;
    }
    const RunningRoutine running(routine_);
    routine_.Used = true;
    const bool procedure = routine_.NOuts > 0;
    if (procedure && f_.Top < 1) {
      EndAtOnce(ErrSyntaxOrUnknownFunction);
      return;
    }
    if (procedure) {
      wanted_ = static_cast<std::int32_t>(std::lround(f_.Values[f_.Top]));
      --f_.Top;
    }
    if (!BindArguments(procedure)) return;

    routine_.StartTick = TickCount();
    bool execute = !FindCachedResult(n_);
    if (execute && routine_.CallCount > routine_.MaxCalls) {
      execute = false;  // the values of its last execution stay
      if (routine_.CallCount == routine_.MaxCalls + 1) {
        SetErrorArg(1, routine_.Name);
        WindowOf<WarningsWindow>().AddWarning(GetMessageText(ErrMaxCallsExceeded));
        ++routine_.CallCount;
      }
    }
    if (execute && PrepareExecution()) RunStatements();
    PushResult();
    // A run that warned is not kept: its inputs must warn again next time.
    if (execute && ErrorState <= 0 && !routine_.Warned) StoreCachedResult(n_);
    routine_.ElapsedMs += static_cast<std::int32_t>(
        std::abs(static_cast<long long>(TickCount()) - static_cast<long long>(routine_.StartTick)));
  }

 private:
  void EndAtOnce(int error) {
    ErrorState = error;
    f_.EndAtOnce = true;
  }

  // Copies the input values into the parameters and takes them off the stack.
  bool BindArguments(bool procedure) {
    const std::int32_t values = call_.NIns - (procedure ? 1 : 0);
    if (values < 0 || f_.Top < values) {
      EndAtOnce(ErrSyntaxOrUnknownFunction);
      return false;
    }
    const Extended* given = &f_.Values[f_.Top - values + 1];
    f_.Top -= values;
    ParRec* par = routine_.FirstParHndl ? routine_.FirstParHndl->next : nullptr;
    exactCounts_ =
        call_.NIns == routine_.NIns + (procedure ? 1 : 0) && call_.NOuts == routine_.NOuts;
    if (exactCounts_) {
      for (std::int32_t i = 0; i < values && par; ++i, par = par->next) par->Value = given[i];
      return true;
    }
    // Array arguments of other sizes than the header's: each declared
    // element that the call does not give is not set.
    if (!CheckArrayArguments(n_, call_)) {
      f_.EndAtOnce = true;
      return false;
    }
    std::int32_t next = 0;
    for (std::int32_t i = 1; i <= routine_.NInTexts; ++i) {
      const std::int32_t supplied = i <= call_.NActualArgs ? call_.ArgCount[i] : 0;
      const std::int32_t declared = routine_.CallRef.ArgCount[i];
      for (std::int32_t e = 0; e < declared && par; ++e, par = par->next)
        par->Value = e < supplied && next < values ? given[next++] : UnsetValue;
      next += std::max(0, supplied - declared);
    }
    return true;
  }

  // Every record after the inputs starts unset, the result too; a $COMMON
  // record takes the main program's value.  False (error 333) when the main
  // program never gave it one.
  bool PrepareExecution() {
    std::int32_t position = 0;
    for (ParRec* par = routine_.FirstParHndl; par; par = par->next, ++position) {
      if (position >= 1 && position <= routine_.NIns) continue;
      if (par->ParVarNo >= 0) {
        par->Value = LocalUnsetValue;
        continue;
      }
      const VariableRec* main = CommonMainVariable(*par);
      if (!main || main->Value == UnsetGuess) {
        SetError(ErrCommonVariableUndefined, main ? main->Name : par->Name);
        FreeFunctionEquationTexts(n_);
        f_.EndAtOnce = true;
        return false;
      }
      par->Value = main->Value;
    }
    routine_.Warned = false;
    ++routine_.NCalls;
    ++routine_.CallCount;
    return true;
  }

  void RunStatements() {
    EquationRec* eq = routine_.FirstEqnHndl;
    while (eq && ErrorState <= 0) {
      if (eq->NPols == 0 || eq->PolArray.empty()) {
        eq = eq->NextEqn;
        continue;
      }
      if (eq->PolArray[0] == GotoOperand) {
        eq = eq->GoToHndl;  // none: RETURN
        continue;
      }
      const bool test = eq->TestHndl != nullptr;
      const bool common = !test && AssignsCommonVariable(*eq);
      if (!test && !common && !MayAssignLocal(*eq)) {
        if (!IsColumnTitleStatement(*eq)) {
          if (!AssignLookupCell(*eq, n_)) return MarkErrorAt(*eq);
          eq = eq->NextEqn;
          continue;
        }
        const Extended title = EvaluateEquation(eq, n_);
        if (ErrorState > 0) return;
        AssignDesignatedColumnTitle(title);
        eq = eq->NextEqn;
        continue;
      }
      const Extended value = EvaluateEquation(eq, n_);
      if (ErrorState > 0) return;
      if (test) {
        eq = value > 0.9L ? eq->TestHndl->ThenEqnHndl : eq->TestHndl->ElseEqnHndl;
        continue;
      }
      if (common) {
        const ParRec* par = LocalRecord(routine_, eq->PolArray[1]);
        SetError(ErrCommonVariableAssigned, par ? par->Name : std::string());
        return;
      }
      // The statement's right side goes to the local its left side names:
      // a parameter or local by number, or the element that ARRAYELMT found.
      const std::vector<std::int32_t>& code = eq->PolArray;
      ParRec* target =
          code[0] == RoutineOperand ? LocalRecord(routine_, code[1]) : eq->FirstDParHndl;
      if (!target) {
        ErrorState = ErrNoLookupTable;
        return MarkErrorAt(*eq);
      }
      // An element with computed subscripts may be a $COMMON one too.
      if (target->ParVarNo < 0) {
        SetError(ErrCommonVariableAssigned, target->Name);
        return;
      }
      target->Value = eq->LHS;
      eq = eq->NextEqn;
    }
  }

  // A $COMMON variable belongs to the main program: the routine only reads it.
  static bool AssignsCommonVariable(const EquationRec& eq) {
    return eq.NPols >= 2 && eq.PolArray.size() >= 2 && eq.PolArray[0] == RoutineOperand &&
           eq.PolArray[1] < 0;
  }

  static const VariableRec* CommonMainVariable(const ParRec& par) {
    const std::int32_t v = -par.ParVarNo & CommonVariableMask;
    return MainBlock && v >= 1 && v <= MainBlock->NVars ? MainBlock->Variable[v] : nullptr;
  }

  // A parameter or local (-3 with its number), or an element with computed
  // subscripts (ARRAYELMT: its sub-code 1, then the array's name).
  static bool MayAssignLocal(const EquationRec& eq) {
    const std::vector<std::int32_t>& code = eq.PolArray;
    if (eq.NPols < 2 || code.size() < 2) return false;
    if (code[0] == RoutineOperand) return code[1] >= 0;
    return code[0] == ConstantOperand && code[1] == StringOperand && !eq.ConArray.empty() &&
           eq.ConArray[0] == 1;
  }

  // The statement that failed is where the error is shown, unless the
  // routine came from a library.
  void MarkErrorAt(EquationRec& eq) {
    if (!routine_.FromLibrary && CurrentBlock) CurrentBlock->LastEqnHndl = &eq;
  }

  void PushResult() {
    Extended value = 0;
    if (wanted_ > 0) {
      const std::int32_t k =
          exactCounts_ ? wanted_ : OutputPosition(wanted_, n_, &call_, &routine_.CallRef);
      const ParRec* output = LocalRecord(routine_, routine_.NIns + k);
      value = output ? output->Value : LocalUnsetValue;
      if (value == LocalUnsetValue && ErrorState <= 0) {
        SetError(ErrProcedureOutputNotSet, output ? output->Name : std::to_string(k),
                 routine_.Name);
        ErrorHelpContext = HelpProcedure;
      }
    } else {
      const ParRec* result = routine_.FirstParHndl;
      value = result ? result->Value : LocalUnsetValue;
      if (value == LocalUnsetValue && ErrorState <= 0) {
        SetError(ErrValueNotSet, routine_.Name);
        ErrorHelpContext = HelpFunction;
      }
    }
    f_.Values[++f_.Top] = value;
    if (f_.Complex && f_.Top <= ImagStackLimit) {
      f_.ImagTop = f_.Top;
      f_.Imag[f_.Top] = 0;
    }
  }

  EvaluationFrame& f_;
  const std::int32_t n_;
  UserFunctionRec& routine_;
  FunctionRefRec& call_;
  std::int32_t wanted_ = 0;  // the output a Procedure gives; 0 for a Function
  bool exactCounts_ = true;
};

}  // namespace

void EvaluateUserRoutineCall(EvaluationFrame& frame) {
  FunctionRefRec* call = NextRoutineCall(frame);
  if (!call || frame.Top < 1) {
    ErrorState = ErrSyntaxOrUnknownFunction;
    frame.EndAtOnce = true;
    return;
  }
  const auto number = static_cast<std::int32_t>(std::lround(frame.Values[frame.Top]));
  const std::int32_t n = FindCalledRoutine(number, *call, frame.Equation);
  --frame.Top;
  if (n < 1) {
    frame.EndAtOnce = true;
    frame.EndAtOnceValue = MissingRoutineValue;
    return;
  }
  UserFunctions[n]->IsCalled = true;
  RoutineCall(frame, n, *call).Run();
}

}  // namespace zol
