#include "macros/macro_statement.h"

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/statement_compiler.h"
#include "core/held_value.h"
#include "core/error_state.h"
#include "core/variable_services.h"
#include "macros/macro_helpers.h"
#include "solver/evaluator.h"

namespace zol {

namespace {
// The postfix elements followed by a variable number, and those followed
// by another index.
constexpr std::int32_t VariableOperand = -2;
constexpr std::int32_t ImagVariableOperand = -12;
constexpr std::int32_t RoutineValueOperand = -3;
constexpr std::int32_t GotoLabelOperand = -4;
constexpr std::int32_t NamedConstantOperand = -7;
constexpr std::int32_t EndOfCode = -21;
}  // namespace

OwnedEquation CompileMacroStatement(const std::string& text) {
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  const Held<bool> detached(CompilingDetached, true);
  const Held<bool> subscripts(MacroSubscripts, true);
  EquationRec* const before = CurrentEquation;
  DetachedEquation.clear();
  CompileStatement(text, 0, 0, 0);
  OwnedEquation equation(DetachedEquation.get());
  DetachedEquation = nullptr;  // owned here now
  CurrentEquation = before;
  return equation;
}

Extended EvaluateMacroStatement(EquationRec& equation) {
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  const Held<bool> direct(DirectEvaluation, true);
  ClearCallStack();
  return EvaluateEquation(&equation, 0);
}

void ForEachVariableReference(EquationRec& equation, std::int32_t from,
                              const std::function<void(std::int32_t& varNo)>& visit) {
  const auto length =
      std::min<std::int32_t>(equation.NPols, static_cast<std::int32_t>(equation.PolArray.size()));
  for (std::int32_t i = 0; i < length; ++i) {
    const std::int32_t element = equation.PolArray[i];
    if (element == EndOfCode) break;
    const bool variable = element == VariableOperand || element == ImagVariableOperand;
    const bool indexed = variable || element == RoutineValueOperand ||
                         element == GotoLabelOperand || element == NamedConstantOperand;
    if (!indexed || i + 1 >= length) continue;
    ++i;
    if (variable && i >= from) visit(equation.PolArray[i]);
  }
}

}  // namespace zol
