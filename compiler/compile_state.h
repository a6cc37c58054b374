// Compile state shared by the set-up pass, the statement compiler and the
// directives (the block, equation and pass globals live in core/model.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

extern bool CompileOnlyMode;          // compile without solving
extern std::int32_t CurrentModuleTag; // Tag of the Module or Subprogram body being compiled; 0 none
extern bool MainEquationsSeen;        // the main program has compiled an equation this pass
// Editor positions of the statement being compiled (start and end).
extern std::int32_t StatementSelBeg;
extern std::int32_t StatementSelEnd;
extern bool CheckUnitsEnabled;        // copied into DoCheckUnits of new equations
// Statement texts the user excluded from unit checking (Residuals window).
extern std::vector<std::string> UnitCheckExcludedEquations;
extern bool LenientCompile;           // the New Parametric Table command compiles the model
extern bool UsesTableRun;             // a value was taken from the table run being prepared
extern bool MinMaxActive;             // a minimisation is set up or solved
extern bool UncertaintyActive;        // an uncertainty propagation is set up or runs

// Flags of the statement being compiled, cleared for every statement: a list
// function or a user or external function call was met, or a Module or
// Subprogram call statement is being compiled.  While either is set, an
// element range such as X[1..3] stands for one operand per element.
extern bool ListCallInStatement;
extern bool CallStatementCompiling;
// Set while a macro's statement compiles: a subscript written as a variable
// name takes that variable's current value.
extern bool MacroSubscripts;

// Traced variables of the main block: each buffer holds TraceLength + 1
// values; value 0 is the next free position plus the block number / 10000.
extern std::int32_t TraceCount;
extern std::int32_t TraceLength;
extern std::vector<std::int32_t> TraceVariables;
extern std::vector<std::vector<Extended>> TraceBuffers;

// Set by the block solver while it forms the Jacobian: its trial values are
// not recorded in variable traces.
extern bool InJacobian;

}  // namespace zol
