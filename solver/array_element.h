// ARRAYELMT (code 234, sub-code 1): the array element whose subscripts are
// known only when the statement runs.  On the stack, from the deepest: the
// sub-code, the array's name (string id), the subscripts, and on top their
// count plus one.  The element's value replaces them all.
//
// In a routine the element is a local, made on its first use; as the
// statement's first operand (the target of its assignment) the statement
// notes it (FirstDParHndl).  Reading a local that is not set is error 37.
// In a block equation the element is a variable of the block; one that does
// not exist is error 321.
#pragma once

#include "core/builtin_codes.h"
#include "solver/builtin_call.h"

namespace zol {

void EvaluateArrayElement(BuiltinCall& call);

}  // namespace zol
