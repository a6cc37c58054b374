// "$COMMON": main-program variables that a Module, Subprogram, Function or
// Procedure uses without passing them as arguments.  In a Module or
// Subprogram each listed name becomes a block variable tied to the
// main-program variable of that name; in a Function or Procedure it becomes
// a local record that refers to the main-program variable.
#pragma once

#include <string>

namespace zol {

// A "$COMMON" line inside a routine or a block; true when it took the line
// (or reported an error in it).  Error 342 while a library loads.
bool CompileCommonDirective(const std::string& statement);

// The list (blanks removed) of a Module or Subprogram: error 252 after the
// block's first equation.
void CompileModuleCommon(const std::string& list);
// The list of a Function or Procedure: a changed list forces the routine to
// be rebuilt at the next compile.
void CompileRoutineCommon(const std::string& list);

// One item of a block's list: a name, an array range, or in a complex main
// program an array range whose elements are tied as real and imaginary
// parts.  Errors 3 and 266 for a range that is not one.
void LinkCommonVariable(const std::string& name);
void LinkCommonRange(const std::string& item);
void LinkCommonComplexRange(const std::string& item);

// One item of a routine's list: a name or an array range.
void AddRoutineCommonVariable(const std::string& name);
void AddRoutineCommonRange(const std::string& item);

}  // namespace zol
