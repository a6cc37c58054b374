// The statements that open and close user Functions and Procedures: a
// FUNCTION or PROCEDURE header builds (or reuses) the routine and makes it
// the one that the following statements compile into, and END closes it.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"

namespace zol {

// The main program's last equation while a routine's statements are linked.
extern EquationRec* HeldMainLastEquation;

// A FUNCTION header or an END; true when it took the statement.  Errors:
// 31 (inside a routine, Module or Subprogram), 36 (after main-program
// equations), 35 (END outside any routine or block), and those of the
// header and of the END.
bool CompileFunctionStatement(const std::string& statement, std::int32_t selBeg,
                              std::int32_t selEnd);

// A PROCEDURE header, compiled in the FUNCTION form with the outputs after
// the inputs; true when it took the statement.  Any statement that reaches
// it with a separator right before ":" is error 3; no ":" is error 83.
bool CompileProcedureHeader(const std::string& statement);

// Builds or reuses the routine of a header (the statement begins with
// "FUNCTION") and makes it CurrentRoutine; false after an error, which
// leaves no routine of that header behind.
bool CompileRoutineHeader(const std::string& statement);

// A leading label of digits (and blanks) and ":" moves from the statement
// to label, with its colon; the rest is trimmed on the left.
bool SplitStatementLabel(std::string& statement, std::string& label);

}  // namespace zol
