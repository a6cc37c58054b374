// What the compilers of CALL statements share: each output of a call becomes
// one equation "output = call(inputs, k)" (":=" inside a routine), compiled
// at the CALL statement's place.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/call_arguments.h"

namespace zol {

// "=" in the main program and in blocks, ":=" inside a routine.
std::string CallAssignment();

// Compiles one equation generated for the CALL statement being compiled, and
// lets a pending IF go on to it.
void CompileCallEquation(const std::string& equation);

// The outputs text of a call (after its ":"), ".." replaced by the range
// marker, so that NextCallArgument expands ranges.
std::string OutputsText(const std::string& text);

// The next output name of the outputs text (at most 30 characters, a range
// expanded through pending); id receives its value for a call description.
std::string NextOutputName(std::string& outputs, TextList& pending, std::int32_t& id);

}  // namespace zol
