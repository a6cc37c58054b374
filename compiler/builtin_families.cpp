/*
 * Maps each upper-case function name to the routine that rewrites its call arguments; the first
 * lookup registers the compiler's own families, while evaluators are passed straight on to the
 * solver's table.
 */
#include "compiler/builtin_families.h"

#include <unordered_map>

#include "compiler/table_arguments.h"

namespace zol {

namespace {

// Looked up for every function call compiled: a hash, not a tree walk.
std::unordered_map<std::string, BuiltinArgumentCompiler>& ArgumentCompilers() {
  static std::unordered_map<std::string, BuiltinArgumentCompiler> compilers;
  return compilers;
}

void RegisterCompilerBuiltinFamilies() {
  RegisterUnitArguments();
  RegisterSumProductArguments();
  RegisterModelQueryArguments();
  RegisterRandomArguments();
  RegisterTableArguments();
  RegisterInterpolationArguments();
}

}  // namespace

void RegisterBuiltinFamily(std::span<const BuiltinFamilyRow> rows) {
  for (const BuiltinFamilyRow& row : rows) {
    // A null compiler is stored too, and a lookup then answers the same nullptr as for an unknown
    // name.
    ArgumentCompilers()[row.Name] = row.CompileArguments;
    if (row.Evaluate) {
      const BuiltinEvaluatorRow evaluator{row.Name, row.Evaluate};
      RegisterBuiltinEvaluators({&evaluator, 1});
    }
  }
}

BuiltinArgumentCompiler FindBuiltinArgumentCompiler(const std::string& upperName) {
  // The static's initialiser runs once, before the first search; its rows replace any registered
  // earlier under the same name.
  static const bool registered = (RegisterCompilerBuiltinFamilies(), true);
  (void)registered;
  const auto found = ArgumentCompilers().find(upperName);
  return found == ArgumentCompilers().end() ? nullptr : found->second;
}

}  // namespace zol
