// The macro commands on variables and libraries: VAR (also VARINFO) sets the
// guess, limits, display format and units of one variable; DEFVARINFO the
// defaults of a first letter; LOADLIB loads a library file.  Also the text
// helpers DefaultValueArgument and ResolveStringVariable.
#pragma once

#include <cstddef>
#include <string>

#include "core/types.h"

namespace zol {

// "VAR [block/]name" then GUESS v, LOWER v, UPPER v, DISPLAY code,
// UNITS 'text' or a bare guess, in any order.  Items read before an error
// keep their effect; CurrentBlock is restored in every case.
void VarCommand(const std::string& command, bool& handled);

// "DEFVARINFO letter" then the items of VAR, for the defaults that new
// variables of that first letter take.
void DefVarInfoCommand(const std::string& command, bool& handled);

// "LOADLIB file".
void LoadLibCommand(const std::string& command, bool& handled);

// The value of a DEFVARINFO item: "INF" and "-INF" (any case, also
// "INFINITY") mean no limit, other texts are numbers.  ok false on an empty
// text (no error) or with ErrorState 364 (the command as its argument).
Extended DefaultValueArgument(const std::string& text, const std::string& command, bool& ok);

// When the text (right blanks removed) names a string variable of the main
// program ("S$", "S$[2]"), its string, cut to maxLength; otherwise the text.
// Quote marks are kept.
void ResolveStringVariable(std::string& text, std::size_t maxLength);

}  // namespace zol
