/*
 * Holds the flag, due at start, and makes it due again on a global reset.
 */
#include "files/polyline_warning.h"

#include "core/global_reset.h"

namespace zol {

bool PolylineWarningDue = true;

namespace {
void ResetPolylineWarning() { PolylineWarningDue = true; }
ZOL_RESET_HOOK(ResetPolylineWarning)
}  // namespace

}  // namespace zol
