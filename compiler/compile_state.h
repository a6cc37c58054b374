// Compile state shared by the set-up pass, the statement compiler and the
// directives (the block, equation and pass globals live in core/model.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/program_flags.h"  // CompileOnlyMode, MinMaxActive, UncertaintyActive
#include "core/types.h"
#include "core/variable_services.h"  // InJacobian and the variable traces

namespace zol {

extern std::int32_t
    CurrentModuleTag;           // Tag of the Module or Subprogram body being compiled; 0 none
extern bool MainEquationsSeen;  // the main program has compiled an equation this pass
// Editor positions of the statement being compiled (start and end).
extern std::int32_t StatementSelBeg;
extern std::int32_t StatementSelEnd;
extern bool CheckUnitsEnabled;  // copied into DoCheckUnits of new equations
extern bool LenientCompile;     // the New Parametric Table command compiles the model

// Flags of the statement being compiled, cleared for every statement: a list
// function or a user or external function call was met, or a Module or
// Subprogram call statement is being compiled.  While either is set, an
// element range such as X[1..3] stands for one operand per element.
extern bool ListCallInStatement;
extern bool CallStatementCompiling;
// Set while a macro's statement compiles: a subscript written as a variable
// name takes that variable's current value.
extern bool MacroSubscripts;

// Ask before a library routine replaces one from another library file; set
// at start-up and by each model reset, cleared when the user declines.
extern bool WarnLibraryReplace;

}  // namespace zol
