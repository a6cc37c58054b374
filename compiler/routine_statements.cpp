/*
 * Offers each statement to the routine and block compilers in a fixed order, and resets the
 * routines' state around a set-up pass. StartRoutinesForPass comes first, CompileRoutineStatement
 * then runs for the statements, and CloseRoutineLeftOpen and FreeRoutineCallCaches end the pass.
 * The steps share CurrentRoutine, CurrentModuleTag and ErrorState, which decide how far a
 * statement travels.
 */
#include "compiler/routine_statements.h"

#include "compiler/block_headers.h"
#include "compiler/common_directive.h"
#include "compiler/compile_state.h"
#include "compiler/if_blocks.h"
#include "compiler/routine_headers.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"

namespace zol {

namespace {

// Every header and END starts with one of these letters, after a label that
// needs a colon: most equations are told apart by their first character.
bool MayBeHeaderOrEnd(const std::string& statement) {
  // The first character of "10: END" is the label's, so a colon anywhere forces the full check.
  if (statement.find(':') != std::string::npos) return true;
  const size_t first = statement.find_first_not_of(' ');
  if (first == std::string::npos) return true;
  switch (statement[first]) {
    case 'P':
    case 'p':
    case 'F':
    case 'f':
    case 'E':
    case 'e':
    case 'S':
    case 's':
    case 'M':
    case 'm': return true;
    default: return false;
  }
}

}  // namespace

bool CompileRoutineStatement(const std::string& statement, std::int32_t selBeg,
                             std::int32_t selEnd) {
  // Inside a routine or block the first letter settles nothing, as $COMMON and IF statements must
  // still reach the steps below. In the main program "x = 3" leaves here at once, while "Pressure
  // = 5" goes through the header checks.
  const bool plainMainStatement = CurrentRoutine <= 0 && CurrentModuleTag <= 0 && ErrorState == 0;
  if (plainMainStatement && !MayBeHeaderOrEnd(statement)) return false;
  // A pending error counts as taken whatever the step returns, so no later step works on that
  // statement.
  if (CompileProcedureHeader(statement) || ErrorState != 0) return true;
  if (CompileFunctionStatement(statement, selBeg, selEnd) || ErrorState != 0) return true;
  // Also inside a routine, where a block header is error 31 (the routine's
  // END was taken above).
  if (CompileSubprogramHeader(statement, selBeg, selEnd) || ErrorState != 0) return true;
  const bool inRoutineOrBlock = CurrentRoutine > 0 || CurrentModuleTag > 0;
  if (!inRoutineOrBlock) return false;
  if (CompileCommonDirective(statement) || ErrorState != 0) return true;
  return ExpandIfBlock(statement, selBeg, selEnd) || ErrorState != 0;
}

void StartRoutinesForPass() {
  if (!LoadingLibrary) RoutineOrder.clear();
  const bool firstPass = SetUpPassNo == 1 && !DoLastPassRunning;
  for (UserFunctionRec* routine : UserFunctions) {
    if (!routine) continue;
    if (firstPass) routine->Used = routine->Compiled = false;
    routine->FormatHeaderSelected = routine->FormatFooterSelected = false;
    routine->NCalls = routine->CallCount = routine->ElapsedMs = 0;
    routine->MaxCalls = NoMaxCalls;
    // FindOrReserveRoutine reads 0 or more as a header already met in this pass; without the
    // reset, unchanged text would be reported as defining its routine twice.
    routine->TextStart = -1;
    routine->PrintFiles.clear();
    routine->InCall = false;
  }
  IfBlockStack.clear();
  IfBlockCount = 0;
}

bool CloseRoutineLeftOpen(bool report) {
  if (CurrentModuleTag > 0) return CloseBlockLeftOpen(report);
  const std::int32_t n = CurrentRoutine;
  if (n < 1 || n > MaxUserFunctions || !UserFunctions[n]) return false;
  // The main program's old equations come back from where the routine kept them.
  DisposeEquationChain(ReusableEquations);
  // The routine's own chain is freed before its pointer is overwritten; clearing the saved pointer
  // then leaves one holder of the main chain.
  ReusableEquations = SavedReusableEquations;
  SavedReusableEquations = nullptr;
  MainBlock->LastEqnHndl = HeldMainLastEquation;
  HeldMainLastEquation = nullptr;
  CurrentRoutine = 0;
  IfBlockStack.clear();
  // The routine is closed by now, even when an earlier error keeps this one unreported.
  if (!report || ErrorState != 0) return false;
  const UserFunctionRec& routine = *UserFunctions[n];
  SetError(ErrRoutineNotClosed,
           std::string(routine.NOuts == 0 ? "Function " : "Procedure ") + routine.Name);
  StatementSelBeg = routine.HeaderSelBeg;
  StatementSelEnd = routine.HeaderSelEnd;
  SetUpLineNo = routine.HeaderLineNo;
  return true;
}

void FreeRoutineCallCaches() {
  for (UserFunctionRec* routine : UserFunctions) {
    if (!routine) continue;
    for (OwnedChain<ParRec>& slot : routine->CallCache) slot.clear();
    // A hit left set would outlive the cache entries just cleared.
    routine->CacheHit = false;
  }
}

}  // namespace zol
