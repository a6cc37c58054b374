/*
 * Compiles macro text and evaluates the result as two separate steps, both held to the main
 * program whatever block is current, so an UNTIL condition compiled once can be evaluated after
 * each pass.
 */
#include "macros/macro_statement.h"

#include "compiler/compile_state.h"
#include "compiler/statement_compiler.h"
#include "core/held_value.h"
#include "core/error_state.h"
#include "core/variable_services.h"
#include "macros/macro_helpers.h"
#include "solver/evaluator.h"

namespace zol {

OwnedEquation CompileMacroStatement(const std::string& text) {
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  const Held<bool> subscripts(MacroSubscripts, true);
  return CompileDetachedStatement(text);
}

Extended EvaluateMacroStatement(EquationRec& equation) {
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  const Held<bool> direct(DirectEvaluation, true);
  // Calls left on the stack by an earlier evaluation must not count here.
  ClearCallStack();
  return EvaluateEquation(&equation, 0);
}

}  // namespace zol
