// Variables and local variables met while a statement is compiled: name
// checks, creation with the defaults of the name's first letter, reference
// numbering, routine-local records and the texts of string variables.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"
#include "core/variable_services.h"  // NewParRec

namespace zol {

// Error 16 or 18 when the name is not acceptable; subscripts are evaluated
// on a copy.
void CheckVariableName(const std::string& name);

// Appends a new variable to CurrentBlock (its number is NVars); error 70 at
// the limit.
void CreateVariable(const std::string& name);

// Gives variable n its reference number on its first reference in this
// compile; a non-empty name becomes its spelling.
void MarkVariableReferenced(std::int32_t n, const std::string& name);

// The variable of that name, created when missing, marked referenced; 0 or
// less after an error.  start and end are the statement's editor positions.
std::int32_t FindOrAddVariable(const std::string& name, std::int32_t start, std::int32_t end);

// ParVarNo of the local variable of CurrentRoutine, created when missing;
// 0 after an error.  offset is the name's position in the statement.
std::int32_t FindOrAddLocalVariable(const std::string& name, std::int32_t offset);

// The current text and StringValues id of a string variable or element.
void GetStringVariableText(const std::string& name, std::int32_t& id, std::string& text);

// True when the name holds a "$" that ends it or is followed by "[" or the
// argument separator.
bool IsStringName(const std::string& name);

}  // namespace zol
