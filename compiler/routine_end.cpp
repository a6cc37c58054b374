/*
 * Closes the routine in CurrentRoutine: END becomes a last labelled statement, the main program's
 * state that the header set aside comes back, and then the routine is checked as a whole. GOTOs
 * are resolved last because a jump may lead forward, so its target is known only once the whole
 * chain is built. An error that is pending when the checks begin keeps them from running.
 */
#include "compiler/routine_end.h"

#include "compiler/compile_state.h"
#include "compiler/if_blocks.h"
#include "compiler/name_scanning.h"
#include "compiler/routine_headers.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/model_disposal.h"
#include "core/variable_services.h"

namespace zol {

namespace {

constexpr std::int32_t GotoOperand = -4;
constexpr std::int32_t FirstGeneratedLabel = 30000;

// Every statement of the routine once: the chain, and the ELSE statements
// that IF tests hold off the chain.
template <typename Visit>
void ForEachStatement(const UserFunctionRec& routine, Visit visit) {
  for (EquationRec* eqn = routine.FirstEqnHndl; eqn; eqn = eqn->NextEqn) {
    visit(*eqn);
    if (eqn->TestHndl && eqn->TestHndl->ElseOffChain) visit(*eqn->TestHndl->ElseOffChain);
  }
}

bool IsGoto(const EquationRec& eqn) {
  return eqn.NPols == 2 && eqn.PolArray.size() >= 2 && eqn.PolArray[0] == GotoOperand;
}

}  // namespace

void CompileRoutineEnd(const std::string& label, const std::string& keyword, std::int32_t selBeg,
                       std::int32_t selEnd) {
  const std::int32_t n = CurrentRoutine;
  UserFunctionRec& routine = *UserFunctions[n];
  // Jumps to the routine's end land here.
  CompileStatement(label.empty() ? "99999:" : label, selBeg, selEnd, SetUpLineNo);
  if (ErrorState != 0) return;
  // Old statements that the new body did not take over are freed first; then the main program's
  // own chain, set aside by the header, returns.
  DisposeEquationChain(ReusableEquations);
  ReusableEquations = SavedReusableEquations;
  SavedReusableEquations = nullptr;
  MatchNameCaseInEditor(keyword, keyword, selBeg, KeywordKind, selEnd);

  if (routine.NOuts == 0 && !routine.ResultAssigned) ErrorState = ErrFunctionValueNotAssigned;
  // The index is built even for a Function without a result; the earlier error is then put back,
  // so that one from the index cannot replace it.
  const int pending = ErrorState;
  BuildFunctionVarIndex(n);
  if (pending != 0) ErrorState = pending;
  routine.TextEnd = selBeg;
  MainBlock->StartPos = selBeg + 1;
  CurrentRoutine = 0;
  CurrentEquation = nullptr;
  MainBlock->LastEqnHndl = HeldMainLastEquation;
  HeldMainLastEquation = nullptr;
  if (!IfBlockStack.empty()) {
    IfBlockStack.clear();
    SetErrorIfNone(ErrMissingEndIf);
  }
  PendingIfTest = nullptr;
  FinishRoutineChecks(n);
}

void FinishRoutineChecks(std::int32_t n) {
  if (ErrorState != 0) return;
  const UserFunctionRec& routine = *UserFunctions[n];
  // The first record is the result, which bears the routine's own name and would match routine n
  // itself. NIns ends the walk before a Procedure's outputs, which follow the inputs.
  const ParRec* input = routine.FirstParHndl ? routine.FirstParHndl->next : nullptr;
  for (std::int32_t i = 1; i <= routine.NIns && input; ++i, input = input->next) {
    for (std::int32_t k = 1; k <= n; ++k) {
      const UserFunctionRec* other = UserFunctions[k];
      if (!other || other->UCName != input->UCName) continue;
      SetError(ErrParameterIsFunctionName, other->Name);
      FreeFunctionEquationTexts(n);
      return;
    }
  }
  ResolveRoutineGotos(n);
}

int CountLabelledEquations(std::int32_t n, std::int32_t label, EquationRec*& last) {
  int count = 0;
  last = nullptr;
  ForEachStatement(*UserFunctions[n], [&](EquationRec& eqn) {
    if (eqn.EqnLabel != label) return;
    ++count;
    last = &eqn;
  });
  return count;
}

void ResolveGoto(std::int32_t n, EquationRec& statement) {
  const std::int32_t label = statement.PolArray[1];
  EquationRec* target = nullptr;
  const int count = CountLabelledEquations(n, label, target);
  // A target is set only when exactly one statement carries the label; a jump to ReturnLabel may
  // stay without one and is no error.
  statement.GoToHndl = count == 1 ? target : nullptr;
  if (count > 1) {
    if (label >= FirstGeneratedLabel) {
      ErrorState = ErrIfNesting;
    } else {
      SetError(ErrDuplicateLabel, std::to_string(label));
    }
  } else if (count == 0 && label != ReturnLabel) {
    // Labels from 30000 on report an IF problem instead of a number the user never typed: a
    // missing 120 gives ErrLabelNotFound, a missing 30005 gives ErrMissingEndIf, or nothing in a
    // library routine.
    if (label < FirstGeneratedLabel) {
      SetError(ErrLabelNotFound, std::to_string(label));
    } else if (!UserFunctions[n]->FromLibrary) {
      ErrorState = ErrMissingEndIf;
    }
  }
}

void ResolveRoutineGotos(std::int32_t n) {
  ForEachStatement(*UserFunctions[n], [n](EquationRec& eqn) {
    if (ErrorState == 0 && IsGoto(eqn)) ResolveGoto(n, eqn);
  });
}

}  // namespace zol
