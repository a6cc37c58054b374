// Every command that needs the compiled model comes here: SetUpEquations
// runs the set-up pass once or twice and then the "$DOLAST" section;
// CompileIfChanged compiles only when the compiled model is out of date.
#pragma once

#include <cstdint>

#include "core/model_status.h"  // ModelCompiled, DoLastPassRunning

namespace zol {

extern bool ArraysTableRequested;  // a built-in call of the first pass uses the Arrays table

// The Arrays table's size after SizeArraysTable: one row per subscript value
// from the smallest to the largest, one column per array.
extern std::int32_t ArraysTableRows;
extern std::int32_t ArraysTableColumns;

// The user stopped the last compile's reading (Esc, Abort or a key in the
// Compiling window); an error of the model or a command's stop request
// during the calculation is no such stop.
extern bool SetUpStopped;

// One complete compile: pass 1, pass 2 when the first pass met values not yet
// known, and the "$DOLAST" section after a successful solve.
void SetUpEquations(bool showSummary, bool setUpIntegrals);

// True in a first pass that a second pass may follow, so that a value not
// known yet may wait for it; false in the second pass and in the "$DOLAST"
// pass, which nothing follows.
bool SecondPassMayFollow();

// Compiles when the model is not compiled (or has a "$DOLAST" section); with
// evaluate, also solves the directly solvable equations.  Leaves
// CheckOnlyMode (and without evaluate CompileOnlyMode) set.
void CompileIfChanged(bool evaluate);

// Sets up and solves the saved "$DOLAST" lines with the solved values.
void RunDoLastSection();

// Sizes the Arrays table for the array variables of the main block.
void SizeArraysTable();

}  // namespace zol
