/*
 * Maps slider positions to variable values and back along a straight line between two limits. Both
 * directions turn away limits that are infinite or not numbers, but one then answers position 0
 * and the other no value.
 */
#include "diagram/diagram_sliders.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace zol {

namespace {

bool IsLimit(Extended limit) { return std::isfinite(limit) && std::fabs(limit) < InfinityValue; }

}  // namespace

DiagramSlider NewSlider(const DiagramTextRec& item, std::int32_t varNo, std::int32_t scrollX,
                        std::int32_t scrollY) {
  DiagramSlider slider;
  slider.VarNo = varNo;
  slider.HoldLeft = item.theRect.Left;
  slider.HoldTop = item.theRect.Top;
  slider.Left = slider.HoldLeft - scrollX;
  slider.Top = slider.HoldTop - scrollY;
  return slider;
}

std::int32_t SliderPositionOf(Extended value, Extended lower, Extended upper) {
  if (!IsLimit(lower) || !IsLimit(upper) || !std::isfinite(value) || upper == lower) return 0;
  // With limits 0 and 50, a value of 20 gives 0.4 * 200 - 100 = -20.
  const Extended place =
      std::nearbyint((value - lower) / (upper - lower) * (SliderMax - SliderMin)) + SliderMin;
  if (!std::isfinite(place)) return 0;
  // The track bar keeps its position within its range.
  return static_cast<std::int32_t>(std::clamp<Extended>(place, SliderMin, SliderMax));
}

std::optional<Extended> SliderValueAt(std::int32_t position, Extended lower, Extended upper,
                                      bool integersOnly) {
  if (!IsLimit(lower) || !IsLimit(upper)) return std::nullopt;
  Extended value =
      static_cast<Extended>(position - SliderMin) / (SliderMax - SliderMin) * (upper - lower) +
      lower;
  if (integersOnly) {
    // nearbyint follows the current rounding mode, so round-to-nearest is set for this one call
    // (2.5 becomes 2) and the caller's mode put back.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    value = std::nearbyint(value);
    std::fesetround(mode);
  }
  return value;
}

}  // namespace zol
