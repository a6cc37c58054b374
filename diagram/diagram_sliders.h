// An input item's slider as data: a new slider over its item, and the
// linear mapping between its positions (-100 to 100) and the variable's
// lower and upper limits.
#pragma once

#include <cstdint>
#include <optional>

#include "diagram/diagram_records.h"

namespace zol {

// A slider as it is set up over its item: 100 × 22 pixels at the item's
// left and top (less the scroll positions), on varNo, whole numbers off.
// The position is not set here.
DiagramSlider NewSlider(const DiagramTextRec& item, std::int32_t varNo, std::int32_t scrollX = 0,
                        std::int32_t scrollY = 0);

// The position that shows value between the limits, rounded and kept
// within the range; 0 when the limits are equal or not limits at all.
std::int32_t SliderPositionOf(Extended value, Extended lower, Extended upper);

// The value at a position: linear from lower (at -100) to upper (at 100),
// with integersOnly rounded half to even.  None when a limit is the
// infinity marker (no limit): such a slider writes nothing.
std::optional<Extended> SliderValueAt(std::int32_t position, Extended lower, Extended upper,
                                      bool integersOnly);

}  // namespace zol
