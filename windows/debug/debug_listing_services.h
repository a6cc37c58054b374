// The compiled model's side of the Debug window's listings: the Equations
// text's lines and the unit check of single equations.
#pragma once

#include "windows/debug/debug_listing.h"

namespace zol {

class CompiledModelDebugServices : public DebugListingServices {
 public:
  std::int32_t LineIndexOf(std::int32_t position) override;
  std::string EditorText(std::int32_t selBeg, std::int32_t length) override;
  // Checks with the unit-check list's help topic and records the verdict in
  // the equation's UnitsOK.
  std::int32_t CheckUnits(EquationRec& eqn, std::int32_t routine, std::string& text) override;
};

}  // namespace zol
