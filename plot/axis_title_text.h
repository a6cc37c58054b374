// The texts of axis titles and legend entries made from table columns: a
// column name in its display form and units with raised and lowered runs,
// in the markup of plot text items (plot/formatted_text.h).
#pragma once

#include <string>

namespace zol {

// The display form of a column name: with FormatInfo.ShowSubscripts on, a
// Greek-letter name in the Symbol font ("\s" ... "\") and the first "_@"
// turned into "\n"; with it off, the name unchanged.
std::string FixedVarName(const std::string& name);

// The first "_" followed by the infinity sign (byte 165) gets "\s" between
// them, so that the sign is drawn in the Symbol font.
std::string InfinitySuffixName(const std::string& name);

// Units with each "^" as "\u" and each "_" as "\d"; after such a code the
// first of " */^-[]" that follows gets "\" before it, ending the run.
std::string SuperscriptUnits(const std::string& units);

}  // namespace zol
