#include "core/window_commands.h"

#include "core/program_flags.h"

namespace zol {

bool RunWindowCommand(CommandEffect effect, const std::function<void()>& command) {
  if (effect == CommandEffect::ChangesModel && CalcInProgress) return false;
  command();
  return true;
}

CalculationScope::CalculationScope() : wasRunning_(CalcInProgress) { CalcInProgress = true; }

CalculationScope::~CalculationScope() { CalcInProgress = wasRunning_; }

}  // namespace zol
