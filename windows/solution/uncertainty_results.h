// The results of an uncertainty propagation as the Solution window shows
// them: the "±" text after a value, which variables the window shows while
// the results are up, and each measured variable's share of a calculated
// variable's uncertainty.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "files/solution_text.h"  // UncertaintyResultsShown

namespace zol {

inline constexpr std::int32_t UncertaintyResultsTabObject = 999;
inline constexpr const char* UncertaintyResultsCaption = "Uncertainty Results";
// The partial sign of the Symbol font.
inline constexpr char SymbolPartialSign = '\xB6';

// "±" and the uncertainty of main-block variable n in its display format
// (a measured variable's source variable gives it; a relative one is scaled
// by the value); u receives the number.  Empty for a string variable,
// without results, and for a number that is no main-block variable.
std::string UncertaintyText(std::int32_t n, Extended* u = nullptr);

// Whether variable n of the main block is shown, and its UCNo: every
// variable without results (-1); with results a calculated one (0) or a
// measured one (its 1-based position in the measured list).
bool UncertaintyMember(std::int32_t n, std::int32_t& ucNo);

// The partial derivative of calculated variable i by measured variable j
// (1-based list positions); 0 outside the lists.
Extended UncertaintyDerivative(std::int32_t i, std::int32_t j);

// The share in percent of measured variable j in calculated variable i's
// uncertainty: 100 (derivative × uM)² / uC², 0 when uC is 0.
Extended UncertaintyShare(std::int32_t i, std::int32_t j);

// "12.34 %".
std::string ShareText(Extended percent);

}  // namespace zol
