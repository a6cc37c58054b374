// What the Print dialog remembers from one Print to the next: the choice of
// each window, and whether each window starts a new page.
#pragma once

#include <array>
#include <cstdint>

namespace zol {

// Indexed by window number (1 Equations .. 12 Report): 0 not printed, 1
// printed, -1 never chosen (every model starts so).
extern std::array<std::int16_t, 13> PrintWindowChoice;
// Each printed window after the first starts a new page.
extern bool PageBreaks;

}  // namespace zol
