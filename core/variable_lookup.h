// Turning names into variable numbers: the per-block open-addressing hash of
// upper-case names, the per-routine hash of local names, and the small
// services that turn a stored name into display text.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

struct BlockRec;

// Hash value of an upper-case name (at most 30 characters), before the
// modulo.  The block hash and the routine hash differ only in how a
// subscripted name's last character is taken.
std::int32_t BlockNameHashValue(const std::string& ucName);
std::int32_t RoutineNameHashValue(const std::string& ucName);

// Start slot of a hash value in a table of n slots (1..n).
std::int32_t HashStartSlot(std::int32_t hash, std::int32_t n);

// Slot of CurrentBlock's name hash that holds ucName, or the first empty
// slot of its probe sequence.  Removed (negative) entries are passed over.
std::int32_t VarNameHashSlot(const std::string& ucName);

// Writes variable varNo of CurrentBlock into slot (from VarNameHashSlot).
void EnterVariableInHash(std::int32_t slot, std::int32_t varNo);

// Takes variable varNo of block out of the block's name hash, found by its
// UCName.  Its slot is marked removed (-1), not emptied, so that the probe
// runs of the other names hold.
void RemoveVariableFromHash(BlockRec& block, std::int32_t varNo);

// Slot of the routine's local hash that holds ucName or the first empty slot
// on the way; 0 when the routine has no hash, fewer than 5 slots, or the
// probe runs past the last slot.
std::int32_t LocalNameHashSlot(const std::string& ucName, std::int32_t routine);

// Number of the variable of CurrentBlock with that name (any case), 0 when
// absent.  In a Module or Subprogram the block's own name is error 253.
std::int32_t FindVariable(const std::string& name);
// As above; slot receives the name's hash slot from VarNameHashSlot, where a
// missing name would be entered.
std::int32_t FindVariable(const std::string& name, std::int32_t& slot);

// ParVarNo of the routine's local variable of that name, -1 when absent;
// inUse and value receive its use mark and value.  A subscripted local whose
// value is known only at run time is error 481.
std::int32_t FindLocalVariable(const std::string& name, std::int32_t routine, std::int32_t& inUse,
                               Extended& value);

// The text to show for a name: a string variable shows its string.
std::string StringVariableText(const std::string& name, std::int32_t routine, bool strip);

// "@3\X.Y" shows as the block's name followed by "\X: Y".
std::string LocalNameDisplay(const std::string& name);

// The name without its first backslash span and its first brace span, cut
// to the length of a name.
std::string StripFormatCodes(const std::string& name);
// The same spans removed from a text of any length (a unit text).
std::string RemoveFormatCodes(const std::string& text);

}  // namespace zol
