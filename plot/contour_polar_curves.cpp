/*
 * Keeps the one handler slot for special curve drawing, which a global reset sets back to null.
 */
#include "plot/contour_polar_curves.h"

#include "core/global_reset.h"

namespace zol {

namespace {

HandlerSlot<SpecialCurveDrawing> slot;

void ResetSpecialCurveDrawers() { slot.Set(nullptr); }
ZOL_RESET_HOOK(ResetSpecialCurveDrawers)

}  // namespace

HandlerSlot<SpecialCurveDrawing>& SpecialCurveDrawers() { return slot; }

}  // namespace zol
