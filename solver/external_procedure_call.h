// The call of an external procedure from compiled code (code 254).  On the
// stack, from the deepest: the string argument's id, the inputs, the input
// count plus one (for the string), the count of outputs, the procedure's
// number and the number of the output wanted; the wanted output replaces
// them all.
//
// A CALL with k outputs is evaluated k times, once per output equation: the
// procedure's result cache (its inputs, string id and counts, compared
// exactly) makes k - 1 of them free.  CURVEFIT1D is never served from the
// cache.  The program answers three procedures itself, by name: CURVEFIT1D
// and REZODER6 (array interface) and JANAF (list interface).
//
// Errors: 382 (no procedure of that number) with -999; a text the routine
// leaves in s becomes error 100 (the value 1 for a list procedure); a
// non-zero status without a text is 324; an exception or a NaN output of a
// list procedure is error 100 with messages 662 and 663 and -999; an
// exception of an array procedure shows the alert 662 and sets 58.
#pragma once

#include <optional>
#include <string>

#include "solver/evaluation_frame.h"
#include "solver/external_routines.h"

namespace zol {

inline constexpr int ExternalProcedureCallCode = 254;

void EvaluateExternalProcedureCall(EvaluationFrame& frame);

// The call template of a routine (mode -1): the text it leaves in s; none
// when the routine threw.  An array procedure receives status -1, the
// record's two counts and arrays of 20 doubles; CURVEFIT1D answers message
// 724.
std::optional<std::string> ExternalFunctionTemplate(const ExternalFunctionRec& function);
std::optional<std::string> ExternalProcedureTemplate(const ExternalProcedureRec& procedure);

}  // namespace zol
