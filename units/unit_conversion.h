// Conversion of a quantity between two unit texts.  Temperatures convert as
// differences (C to F is 1.8); no offset is ever applied.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// The factor that turns a quantity in `from` units into `to` units (from ft
// to m: 0.3048) and its display text.  Enclosing "[" "]" and single quotes
// around a unit text are dropped.  Does nothing while ErrorState is set.
// Units that measure different things give ErrorState 352 with factor 1 and
// text "1", once every search direction was tried (see UnitSearchBackward);
// any other error leaves factor and text alone.
void UnitConversionFactor(const std::string& from, const std::string& to, Extended& factor,
                          std::string& text);

// The display text of a conversion factor: about nine significant digits
// without trailing zeros, floating form (1E10, 2.54E-05) beyond 1E6 and below
// 0.001.
std::string FormatConversionFactor(Extended value);

}  // namespace zol
