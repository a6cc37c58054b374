// The tab stops of the Equations panes from the tab preference.
#pragma once

#include <array>
#include <cstdint>

namespace zol {

using TabPreference = std::array<std::int32_t, 5>;

// TabWidthA: stops 1 to 15 in screen units (index 0 unused).
using TabStopArray = std::array<std::int32_t, 16>;

// Fills stops from the preference.  Answers false when the first entry is 0
// or less: stops 1 to 5 are then 20, 40, 60, 80 and 100 (for printing) and
// nothing is to be applied to the panes.
bool TabStopsFromPreference(const TabPreference& preference, TabStopArray& stops);

// The pane position of a stop in pixels at the screen's pixels per inch.
int TabStopPixels(std::int32_t stop, int pixelsPerInch);

}  // namespace zol
