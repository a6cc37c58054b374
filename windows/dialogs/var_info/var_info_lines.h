// The VARINFO macro line that repeats the changes the Variable Information
// dialog made to one variable.
#pragma once

#include <string>

#include "core/model.h"

namespace zol {

// "VARINFO  " with the block's name and "/" outside the main program, the
// variable's name, two blanks, then " GUESS=", " LOWER=", " UPPER=",
// " DISPLAY=" and " UNITS='...'" for what differs from copy, the state at
// opening; empty when nothing recorded differs.  Guesses and limits are
// written at full precision.
std::string VarInfoMacroLine(const BlockRec& block, const VariableRec& var,
                             const VariableRec& copy);

}  // namespace zol
