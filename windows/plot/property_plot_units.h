// The unit texts and value rounding of the Property Plot dialog: the
// bracketed units of its rows, axis titles and line labels, and the rounding
// that turns computed default isoline values into round numbers.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// " [kPa]" and the like for a property indicator code (1 T, 2 P, 3 h, 5 s,
// 6 v with the plot text's inline codes, -6 v as plain text, 7 x, 13
// humidity ratio, 14 relative humidity; 7, 13 and 14 give "").  Leaves in
// ScratchDecForm (plot/curve_names.h) fixed notation with the decimals the
// property's values are shown with; code 7 keeps the decimals it has.
std::string SUnits(int code);

// x rounded down to digits + 1 significant figures, and to a multiple of 5
// above 20 in those figures; 0 stays 0 and a value that would become 0
// stays as it is.
Extended RoundIsolineValue(int digits, Extended x);

}  // namespace zol
