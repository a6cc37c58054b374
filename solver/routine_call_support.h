// What a call of a user Function or Procedure needs around it: the routine a
// compiled call names, the check of array arguments against the header, the
// place of an output when array arguments differ in size, and a routine's
// parameters and locals by number.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// The routine that a call names: the number it was compiled with while the
// routine there still has the call's name, else the first routine of that
// name (stored in the call's theFuncNo; the calling equation's text is
// cleared so that its next compile starts afresh).  -1 and error 379 when no
// routine has the name.
std::int32_t FindCalledRoutine(std::int32_t number, FunctionRefRec& call, EquationRec* caller);

// Error 186 (help 231) when an input argument of the call supplies more
// values than the header declares for it; false then.
bool CheckArrayArguments(std::int32_t routineNo, const FunctionRefRec& call);

// The position among the routine's outputs of position a among the values
// the call gives for them, when the call's output arrays differ in size from
// the header's.  Without the counts of both (call and header) it is a.
std::int32_t OutputPosition(std::int32_t a, std::int32_t routineNo, const FunctionRefRec* call,
                            const FunctionRefRec* header);

// Parameter or local n (its ParVarNo) of the routine; nullptr when none.
ParRec* LocalRecord(const UserFunctionRec& routine, std::int32_t n);

}  // namespace zol
