/*
 * Looks up main-block variables by number for the diagram items and narrows their values to whole
 * numbers and colours.
 */
#include "diagram/diagram_variables.h"

#include <cmath>

#include "core/model.h"
#include "core/variable_services.h"
#include "diagram/diagram_items.h"

namespace zol {

std::optional<Extended> VariableValue(std::int32_t varNo) {
  // The range test must come first, because varNo is used as an index.
  if (!ValidMainVarNo(varNo) || !MainVariableHasValue(varNo)) return std::nullopt;
  return MainBlock->Variable[varNo]->Value;
}

std::optional<long long> RoundedVariable(std::int32_t varNo) {
  const auto value = VariableValue(varNo);
  constexpr Extended Limit = 1e9L;
  // Written as a negated comparison so that a NaN is turned away too.
  if (!value || !(std::fabs(*value) < Limit)) return std::nullopt;
  return std::llround(*value);
}

TColor ColorFromValue(long long value, TColor fallback) {
  if (value < 0 || value > 0xFFFFFF) return fallback;
  return static_cast<TColor>(value);
}

}  // namespace zol
