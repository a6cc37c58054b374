// Macro lines that assign values to variables of the main program ("X = 3",
// "S$ = 'abc'", "ASSIGN X = Y + 1", "CALL P(1: A)"), and how the assigned
// variables survive the opening of another model.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// The assignment handler.  handled stays false when the command does not
// compile (another handler may take it); otherwise each equation is
// evaluated and its variable gets the value, InUse -4 and a place in
// AssignedMacroVariables.
void AssignMacroVariables(const std::string& command, bool& handled);

// Main-program variable n takes the value as a macro assignment gives it:
// its HoldValue too, InUse -4, out of the reference list and listed in
// AssignedMacroVariables.
void StoreAssignedValue(std::int32_t n, Extended value);

// Before a model file is read: copies of the assigned variables' records;
// AssignedMacroVariables is emptied.
void SaveMacroVariables();
// After it was read: each saved variable comes back, listed again in
// AssignedMacroVariables unless the new model names it (an existing one
// keeps the new model's record), and the UNTIL condition follows its new
// number.
void RestoreMacroVariables();

// The UNTIL condition refers to variable newNo where it referred to oldNo.
void RenumberUntilVariable(std::int32_t newNo, std::int32_t oldNo);

}  // namespace zol
