// Values of the operands whose data belongs to other parts of the program:
// routine parameters and locals, named constants, the Parametric table's
// name, the screen resolution and the DUPLICATE loop counter.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "solver/evaluation_frame.h"

namespace zol {

// LOOP#: the counter of the DUPLICATE loop being expanded.
extern std::int32_t LoopCounter;

// Parameter or local n of the routine whose statement the frame runs (0 when
// the routine has no such entry; a string's id rounded).  Reading one that
// is not set, other than as the target of the statement's assignment, is
// error 37.
Extended RoutineOperandValue(const EvaluationFrame& frame, std::int32_t n);

// Named constant at that 0-based position of the constants list, in the
// current unit system.
Extended NamedConstantValue(std::int32_t index);

// TABLENAME$: string id of the name of the table the Parametric window
// shows, 0 without that window.
Extended ParametricTableNameId();

// PIXELSPERINCH#: the screen resolution the equation fonts use (96 until the
// application shell reads the screen's, and without a display).
Extended ScreenPixelsPerInch();

}  // namespace zol
