/*
 * Turns up to five preferred tab entries, in hundredths of a screen unit, into fifteen stops and
 * scales stops to pixels.
 */
#include "windows/equations/tab_stops.h"

namespace zol {

bool TabStopsFromPreference(const TabPreference& preference, TabStopArray& stops) {
  for (int k = 1; k <= 5; ++k) {
    const std::int32_t entry = preference[k - 1];
    if (entry > 0) {
      stops[k] = entry / 100;
      continue;
    }
    if (k == 1) {
      for (int n = 1; n <= 5; ++n) stops[n] = 20 * n;
      return false;
    }
    // The last gap is repeated: entries 2000, 5000, 0 give stops 20, 50, 80, 110, 140, then 170
    // onwards.
    const std::int32_t spacing = k == 2 ? stops[1] : stops[k - 1] - stops[k - 2];
    for (int n = k; n <= 5; ++n) stops[n] = stops[n - 1] + spacing;
    break;
  }
  const std::int32_t spacing = stops[5] - stops[4];
  for (int k = 6; k <= 15; ++k) stops[k] = stops[k - 1] + spacing;
  return true;
}

int TabStopPixels(std::int32_t stop, int pixelsPerInch) {
  return (stop * 7 / 8) * 96 / pixelsPerInch;
}

}  // namespace zol
