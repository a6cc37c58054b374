// Stored equation texts made readable: the CALL statement's marker and the
// local names "@" + block number + "\" of Modules and Subprograms.  Used by
// the Residuals listing and the Debug window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

struct EquationRec;

// A CALL statement (its text holds the marker "þ") becomes the statement as
// the Equations text has it on the equation's line: from one character
// before its first "CALL" up to its first ";".  Other texts stay.
std::string FixCall(const std::string& text, const EquationRec& eqn);

// Every "@", block number and "\" becomes that BlockList entry's name and
// the "\"; a number beyond the list keeps its digits, an "@" without a
// number stays, and at most 101 are replaced.
std::string FixAtSigns(const std::string& text);

// Every variable reference of an equation, repeats kept: those of its
// integral terms, then those of its compiled code up to the end marker.
std::vector<std::int32_t> EquationVariableReferences(const EquationRec& eqn);

}  // namespace zol
