// Compiling one statement into the current block.  In the main program, a
// Module or a Subprogram every statement is an equation; inside a Function
// or Procedure a statement may also be an assignment (":="), a labelled
// statement, GOTO, RETURN, IF ... THEN ... ELSE, REPEAT and UNTIL, or
// PRINT, which are rewritten into equations, jumps and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"

namespace zol {

// Generated labels inside routines.
inline constexpr int ReturnLabel = 32766;
inline constexpr int RepeatLabelBase = 32000;

// The test of the last IF statement whose targets are not complete yet, and
// whether that IF had an ELSE part.  The test belongs to its condition's
// equation.
extern TestInfoRec* PendingIfTest;
extern bool PendingIfHasElse;
// REPEAT numbers not yet closed by UNTIL, and the REPEAT counter of the
// routine being compiled.
extern std::vector<int> RepeatList;
extern int RepeatCount;
// Set by REPEAT and while an IF block is expanded: labels above 30000 are
// accepted until the next set-up pass.
extern bool LabelRangeLifted;

// Start of a set-up pass: no REPEAT is open, no IF waits for its targets,
// and the label range is checked again.  (The REPEAT counter restarts with
// each routine header instead.)
void StartStatementCompilerPass();

// Compiles the line into CurrentBlock; the equation made is CurrentEquation
// and the result is in ErrorState.
void CompileStatement(const std::string& line, std::int32_t selBeg, std::int32_t selEnd,
                      std::int32_t lineNo);

// Compiles the line on its own, outside the block's equation list, and
// hands over the equation made (CompilingDetached); CurrentEquation is left
// as it was.  The result is in ErrorState.
OwnedEquation CompileDetachedStatement(const std::string& line, std::int32_t selBeg = 0,
                                       std::int32_t selEnd = 0, std::int32_t lineNo = 0);

// Compiles one equation line; isCondition: the line is an IF condition.
void CompileEquation(const std::string& line, std::int32_t selBeg, std::int32_t selEnd,
                     std::int32_t lineNo, bool isCondition);

// Compiles a CALL statement (the line starts with "CALL ").
void CompileCall(const std::string& line);

// The statement just compiled is where the pending IF goes on: its ELSE
// target unless it had an ELSE part, and the continuation of its THEN
// statement.  Clears the handle.
void LinkPendingIfTargets(TestInfoRec*& pending);

// The compilers of CALL statements, tried in order: true when one took the
// call (or reported an error in it).  name is the upper-case routine name.
bool CompileProcedureCall(const std::string& callText, const std::string& name);
bool CompileSubprogramCall(const std::string& callText, const std::string& name);
bool CompileModuleCall(const std::string& callText, const std::string& name);
bool CompileExternalProcedureCall(const std::string& callText, const std::string& name);

}  // namespace zol
