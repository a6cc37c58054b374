// The plot the Property Plot dialog chose last, to open on it again; -1 when
// it is forgotten (at start-up and whenever the unit system may change, since
// the remembered values are in the old units).
#pragma once

#include <cstdint>

namespace zol {

extern std::int32_t LastPropPlotIndex;

// Forgets the remembered choice.
void ForgetPropertyPlotChoice();

}  // namespace zol
