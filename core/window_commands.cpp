/*
 * Gates window commands on CalcInProgress and Printing, and lets CalculationScope raise the first
 * of these flags while a calculation runs.
 */
#include "core/window_commands.h"

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/program_flags.h"

namespace zol {

bool RunWindowCommand(CommandEffect effect, const std::function<void()>& command) {
  if (effect == CommandEffect::ChangesEquations && !ModelChangeAllowed()) return false;
  // A print job (and its preview's wait) draws the model as it stands.
  if (effect == CommandEffect::ChangesModel && (CalcInProgress || Printing)) return false;
  command();
  return true;
}

bool ModelChangeAllowed() {
  if (CalcInProgress) {
    ErrorState = ErrUserCancelled;
    return false;
  }
  return !Printing;
}

// Remembers the earlier flag, so an inner scope that ends inside an outer one leaves
// CalcInProgress true.
CalculationScope::CalculationScope() : wasRunning_(CalcInProgress) { CalcInProgress = true; }

CalculationScope::~CalculationScope() { CalcInProgress = wasRunning_; }

}  // namespace zol
