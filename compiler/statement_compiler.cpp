#include "compiler/statement_compiler.h"

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "core/model.h"

namespace zol {

// For now a statement only becomes an equation record with its text; the
// code generator fills in its code.
void CompileStatement(const std::string& line, std::int32_t selBeg, std::int32_t selEnd,
                      std::int32_t lineNo) {
  StatementSelBeg = selBeg;
  StatementSelEnd = selEnd;
  if (!CompilingDetached && CurrentRoutine == 0) CurrentBlock->NEqns += 1;
  if (NewEquationRec(line, lineNo)) return;
  if (CurrentEquation) CurrentEquation->PEqn = line;
}

}  // namespace zol
