// The value a name stands for while a subscript or a loop limit is worked out
// at compile time: a named constant, TABLERUN#, a local of the routine being
// compiled or a variable of the current block.  The callers decide what a
// name without a value means for them.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// The answer of a subscript or limit that could not be worked out.
inline constexpr long NotWorkedOut = -999;

enum class NameValueKind {
  TableRun,          // TABLERUN#: Value is the run number (0 outside runs)
  Constant,          // a named constant: Value
  UnknownConstant,   // ends in "#" but names no constant
  StringName,        // ends in "$": error 245 is set
  Local,             // a local of the routine being compiled: Value
  UnknownLocal,      // inside a routine, no local of that name
  KnownVariable,     // a variable of the current block with a value: Value
  VariableNotKnown,  // a variable of the current block without a value yet
  NoVariable,        // no variable of that name
};

struct NameValue {
  NameValueKind Kind = NameValueKind::NoVariable;
  Extended Value = 0;
  std::int32_t Number = 0;  // the variable's number for the variable kinds
};

NameValue LookUpNameValue(const std::string& name);

// Whole number nearest to v, halves upward, kept inside the range of long.
long RoundToLong(Extended v);

// The value of variable n in the current run of the Parametric table, when
// it has a whole-number size one: the name then counts as known (the error
// is cleared and the model is marked as using the table run).
bool ValueFromTableRun(std::int32_t n, long& value);

}  // namespace zol
