/*
 * Connects the debug listings to the Equations text and the unit checker, turning their results
 * into the values the listings expect.
 */
#include "windows/debug/debug_listing_services.h"

#include <algorithm>

#include "core/equations_text.h"
#include "core/model.h"
#include "units/equation_unit_check.h"

namespace zol {

namespace {
// The help topic of the unit-check list, given to the messages it prepares.
inline constexpr std::int32_t UnitCheckListTopic = 259;
}  // namespace

std::int32_t CompiledModelDebugServices::LineIndexOf(std::int32_t position) {
  if (position < 0) return -1;
  return EquationsLines().LineFromChar(position);
}

std::string CompiledModelDebugServices::EditorText(std::int32_t selBeg, std::int32_t length) {
  const auto size = static_cast<std::int32_t>(EquationsText.size());
  // Clamping start keeps substr from throwing on a position past the end, and the length is cut to
  // what remains.
  const std::int32_t start = std::clamp(selBeg, 0, size);
  return EquationsText.substr(static_cast<std::size_t>(start),
                              static_cast<std::size_t>(std::clamp(length, 0, size - start)));
}

std::int32_t CompiledModelDebugServices::CheckUnits(EquationRec& eqn, std::int32_t routine,
                                                    std::string& text) {
  text = RecordEquationUnits(eqn, UnitCheckListTopic, routine, false);
  // Zero and negative values both come back as 0, which the listing takes as no finding.
  return eqn.UnitsOK > 0 ? eqn.UnitsOK : 0;
}

}  // namespace zol
