// The growable code arrays of the equation being compiled and of its call
// records.  Code elements are defined with the postfix code generator.
#pragma once

#include <cstdint>
#include <string>

#include "core/message_ids.h"
#include "core/model.h"

namespace zol {

// Bytes of one 32-bit element or id of the code arrays (the array sizes are
// counted in bytes).
inline constexpr int CodeElementBytes = 4;

// A call may count at most this many arguments: ArgCount needs one entry
// after the last argument for its 9999 end mark.
inline constexpr int MaxCountedArgs = MaxCallArgs - 1;

// Appends e to CurrentEquation's PolArray (grown 200 bytes at a time).
void EmitCode(std::int32_t e);

// Appends e to the call record's argument code (ArgArray[1..NArgs]) and
// counts it: e >= 0 starts a new argument, e < 0 adds to the current one.
void AppendCode(FunctionRefRec& record, std::int32_t e);

// A new call record pushed in front of list; null and error 229 when it
// cannot be made.
FunctionRefRec* NewFunctionRef(std::int32_t number, const std::string& name, FunctionRefRec*& list);

// Appends the record at the end of CurrentEquation's FirstFuncRefHndl or
// FirstNArgFuncRefHndl list; a missing record is error 229.
void AppendFunctionRef(FunctionRefRec* record);
void AppendNArgFunctionRef(FunctionRefRec* record);

}  // namespace zol
