// The compiled model's side of the Residuals listing: unit checks of single
// equations and the values of computed array subscripts.
#pragma once

#include "windows/residuals/residual_listing.h"

namespace zol {

class CompiledModelResiduals : public ResidualListingServices {
 public:
  std::string CheckUnits(EquationRec& eqn) override;
  std::string EvaluateSubscripts(const std::string& text, BlockRec& block) override;
  std::int32_t TableRunCount() override;
};

}  // namespace zol
