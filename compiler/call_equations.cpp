#include "compiler/call_equations.h"

#include "compiler/compile_state.h"
#include "compiler/statement_compiler.h"
#include "core/model.h"
#include "core/types.h"

namespace zol {

std::string CallAssignment() { return CurrentRoutine > 0 ? ":=" : "="; }

void CompileCallEquation(const std::string& equation) {
  // A range among the inputs stands for one operand per element.
  CallStatementCompiling = true;
  CompileEquation(equation, StatementSelBeg, StatementSelEnd, SetUpLineNo, false);
  LinkPendingIfTargets(PendingIfTest);
}

std::string OutputsText(const std::string& text) {
  std::string outputs = text;
  for (size_t p; (p = outputs.find("..")) != std::string::npos;)
    outputs.replace(p, 2, 1, RangeMarker);
  return outputs;
}

std::string NextOutputName(std::string& outputs, TextList& pending, std::int32_t& id) {
  std::string name = NextCallArgument(pending, MaxNameLength, id, outputs);
  // Range markers go back to ".." in the equation's text.
  for (size_t p; (p = name.find(RangeMarker)) != std::string::npos;) name.replace(p, 1, "..");
  return name;
}

}  // namespace zol
