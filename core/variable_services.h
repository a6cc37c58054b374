// Services over variables that many commands share: guesses from solved
// values, resets to the default-variable information, the reference list,
// value tests for diagram and plot items, automatic units, traced values,
// the call stack, and the local-variable index and records of a routine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"

namespace zol {

// Copies solved values into guesses: one block by its BlockList position,
// or every block for -1.
void UpdateGuesses(int blockIndex);
// UpdateGuesses for every block whose AutoUpdateGuesses flag is set.
void AutoUpdateGuesses();

// Back to the default-variable information of the name's first letter: one
// variable, or all for a number outside 1..NVars, in every block shown in
// the Equations window.
void ResetGuesses(std::int32_t varNo);
void ResetLimits(std::int32_t varNo);
void ResetBlockGuesses(BlockRec& block, std::int32_t varNo);
void ResetBlockLimits(BlockRec& block, std::int32_t varNo);

// Takes the variable out of CurrentBlock's reference list.
void RemoveVarRef(std::int32_t varNo);

// Removes the main block's variables above count, the newest first, with
// their slots in the name hash (the one-line statements of the Calculator
// and of column equations add variables that the model does not keep).
void RemoveMainVariablesAbove(std::int32_t count);

// Whether a main-block variable has a usable value; an unset value becomes
// -9999 on the way.
bool MainVariableHasValue(std::int32_t varNo);
bool MainVariableHasValueOrHeld(std::int32_t varNo);

// Removes every automatically set unit.
void ClearAutoSetUnits();

// After the units of element [1] changed from oldUnits to newUnits, the other
// elements follow unless the user typed units of their own.
void PropagateArrayUnits(std::int32_t varNo, BlockRec& block, const std::string& newUnits,
                         bool autoFlag, const std::string& oldUnits);

// Traced variables of the main block: each buffer holds TraceLength + 1
// values; value 0 is the next free position plus the block number / 10000.
extern std::int32_t TraceCount;
extern std::int32_t TraceLength;
extern std::vector<std::int32_t> TraceVariables;
extern std::vector<std::vector<Extended>> TraceBuffers;

// Set by the block solver while it forms the Jacobian: its trial values are
// not recorded in variable traces.
extern bool InJacobian;

// Position of the variable among the traced ones (1-based), 0 when untraced.
std::int32_t TraceIndex(std::int32_t varNo);
void RecordTraceValue(std::int32_t varNo);

void ClearCallStack();

// Builds the routine's LocalIndex and LocalHash from its ParRec list.
void BuildFunctionVarIndex(std::int32_t routineNo);

// Fills a new local-variable record of the routine (ParVarNo position) and
// takes over the units setting kept for it in SavedLocalSettings.
void NewParRec(ParRec& par, std::int32_t routine, std::int32_t position, const std::string& name);

}  // namespace zol
