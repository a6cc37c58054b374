/*
 * Unlinks and disposes old equations from the ReusableEquations chain, which the current block's
 * FirstEqnHndl may also head, so the two pointers are kept in step.
 */
#include "compiler/reusable_equations.h"

#include "core/model.h"
#include "core/model_disposal.h"

namespace zol {

void PruneReusableEquations() {
  EquationRec* lastKept = nullptr;
  EquationRec* eqn = ReusableEquations;
  for (int examined = 0; eqn && examined < MaxVariables; ++examined) {
    if (eqn->PEqn.empty() || eqn->PEqn[0] != '~') {
      lastKept = eqn;
      eqn = eqn->NextEqn;
      continue;
    }
    (lastKept ? lastKept->NextEqn : ReusableEquations) = eqn->NextEqn;
    EquationRec* marked = eqn;
    eqn = eqn->NextEqn;
    marked->NextEqn = nullptr;
    DisposeEquation(marked);
  }
  CurrentBlock->FirstEqnHndl = ReusableEquations;
}

void FreeReusableEquations() {
  // Compared first, while ReusableEquations still holds the address that the disposal clears.
  if (CurrentBlock->FirstEqnHndl == ReusableEquations) CurrentBlock->FirstEqnHndl = nullptr;
  DisposeEquationChain(ReusableEquations);
}

}  // namespace zol
