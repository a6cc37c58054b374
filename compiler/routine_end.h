// The END of a Function or Procedure: the statement that jumps to the end
// land on, the routine's local index, and the checks of the whole routine
// (its result assigned, no parameter named like a routine, every GOTO with
// exactly one target).
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zol {

// Closes CurrentRoutine.  label is the label that stood before END (with its
// colon), empty for none; keyword is "END" as typed.  Errors: 39, 90, and
// those of FinishRoutineChecks.
void CompileRoutineEnd(const std::string& label, const std::string& keyword, std::int32_t selBeg,
                       std::int32_t selEnd);

// Error 41 for an input named like a routine of number 1..n, else resolves
// every GOTO of routine n; nothing while an error is pending.
void FinishRoutineChecks(std::int32_t n);

// How many of routine n's statements carry the label; last receives the last
// of them.
int CountLabelledEquations(std::int32_t n, std::int32_t label, EquationRec*& last);

// Points the GOTO statement of routine n to its target.  Errors: 341 (no
// such label), 92 (two of them; 218 for generated labels), 90 (a generated
// label with no target).
void ResolveGoto(std::int32_t n, EquationRec& statement);
void ResolveRoutineGotos(std::int32_t n);

}  // namespace zol
