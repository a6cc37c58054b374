// The built-in functions by family: each family's file registers its names
// with what compiles their arguments beyond the count check and what
// evaluates them.  Adding a family is adding one file with one registration
// function (see builtin_unit_arguments.cpp); the compiler's families are
// registered from RegisterCompilerBuiltinFamilies the first time a name is
// looked up, and a family in a folder above the compiler registers from its
// layer's start-up.  Explicit calls, not static objects' constructors: the
// layers are static libraries, and the linker drops an object file that
// nothing refers to.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "compiler/call_scanning.h"
#include "core/function_table.h"
#include "solver/builtin_families.h"

namespace zol {

// A built-in call in the working text while its name compiles.
struct BuiltinCallText {
  std::string& Text;
  size_t Open;     // the call's "("
  CallScan& Scan;  // its arguments as counted
  const BuiltinFunctionRec& Record;
  const std::string& Name;  // as written
  int SubCode;              // written in as the first argument when above 0
  int Code;                 // the code byte the name becomes
};

// Rewrites a call's arguments (or sets ErrorState); it runs also after an
// argument-count error, and tests ErrorState itself.
using BuiltinArgumentCompiler = void (*)(BuiltinCallText& call);

struct BuiltinFamilyRow {
  const char* Name;                          // as in the function table
  BuiltinArgumentCompiler CompileArguments;  // nullptr: compiled as written
  BuiltinEvaluator Evaluate;                 // nullptr: a solver family evaluates it
};

// Registers the argument compilers by name (a later row for a name replaces
// an earlier one) and the evaluators with the solver's table
// (solver/builtin_families.h).
void RegisterBuiltinFamily(std::span<const BuiltinFamilyRow> rows);

// The argument compiler of the function with this upper-case name; nullptr
// when it compiles as written.
BuiltinArgumentCompiler FindBuiltinArgumentCompiler(const std::string& upperName);

// The compiler's own families, each in its own file.
void RegisterUnitArguments();
void RegisterSumProductArguments();
void RegisterModelQueryArguments();
void RegisterRandomArguments();

}  // namespace zol
