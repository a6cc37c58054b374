// INTEGRALVALUE(t, x) reads the Integral table, which the stepping of an
// integration fills row by row: a call evaluated at an early step may ask for
// a row that a later step writes.
#pragma once

namespace zol {

// While an integral system steps, the warning that a value is not determined
// waits: a later call that finds the value drops it, and the warnings still
// waiting are given when the outermost hold ends.  So neither the Warnings
// window nor a macro's log holds a warning that the stepping answered.
void HoldIntegralValueWarnings();
void ReleaseIntegralValueWarnings();

}  // namespace zol
