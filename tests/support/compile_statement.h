// Compiling one statement of equation text the way the second set-up pass does.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/compile_state.h"
#include "compiler/directive_parser.h"
#include "compiler/statement_compiler.h"
#include "core/error_state.h"
#include "core/model.h"

namespace zol::test {

// Compiles the statement into the current block (or routine); true when it
// compiled without an error.
inline bool Compile(const std::string& statement, std::int32_t lineNo = 1) {
  SetUpPassNo = 2;
  CompileStatement(statement, 0, static_cast<std::int32_t>(statement.size()), lineNo);
  return ErrorState == 0;
}

// Parses one statement as the set-up pass does; true when it was a directive.
inline bool ParseDirectiveLine(const std::string& line) {
  bool isDirective = false;
  ParseDirective(line, isDirective);
  return isDirective;
}

// Makes FUNCTION f (routine 1, with its result entry) the routine that
// statements compile into.
inline void EnterFunction() {
  auto* routine = new UserFunctionRec;
  routine->Name = "f";
  routine->UCName = "F";
  auto* result = new ParRec;
  result->Name = "f";
  result->UCName = "F";
  routine->FirstParHndl = result;
  UserFunctions.Replace(1, std::unique_ptr<UserFunctionRec>(routine));
  CurrentRoutine = 1;
}

}  // namespace zol::test
