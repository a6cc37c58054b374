// Conversion of a quantity between two unit texts.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// The factor that turns a quantity in `from` units into `to` units (from ft
// to m: 0.3048) and its display text.  Does nothing while ErrorState is set;
// an unknown unit or a dimension mismatch sets ErrorState.
void UnitConversionFactor(const std::string& from, const std::string& to, Extended& factor,
                          std::string& text);

}  // namespace zol
