/*
 * Looks up the generated tables by scanning them in order for an exact name match; the first
 * matching row wins, and both results refer to the table data, so callers own nothing.
 */
#include "properties/helmholtz/real_fluid_tables.h"

namespace zol {

const ResidualEquation* FindResidualEquation(std::string_view fluid) {
  for (std::size_t i = 0; i < kResidualEquationCount; ++i) {
    if (kResidualEquations[i].fluid == fluid) return &kResidualEquations[i];
  }
  return nullptr;
}

std::span<const Extended> FluidCoefficients(std::string_view item, std::string_view fluid) {
  for (std::size_t i = 0; i < kFluidCoefficientRowCount; ++i) {
    const FluidCoefficientRow& row = kFluidCoefficientRows[i];
    if (row.item == item && row.fluid == fluid) return row.values;
  }
  return {};
}

}  // namespace zol
