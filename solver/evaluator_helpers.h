// Small services of the evaluator: temperature scales of CONVERTTEMP, the
// variables a table run sets, the bounds that follow other variables after a
// Module call, and the solid-liquid substance list.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace zol {

// CONVERTTEMP: value converted from the scale named by the string fromId to
// the one named by toId (each "C", "F", "K" or "R"; an id above 216006 is
// first reduced by 216006).  Another name: ErrorState 496 (help 323) and -999.
Extended ConvertTemperature(Extended fromId, Extended toId, Extended value);

// True while the Parametric table exists, a table run is under way and the
// table's columns set variable varNo.
bool IsTableRunVariable(std::int32_t varNo);

// After a Module or Subprogram call copied its inputs: every referenced
// variable of CurrentBlock takes its limits (and guess) from the variables
// that supply them.
void RefreshLinkedBounds();

// A substance name no property table knows (error 29) may still be one of
// the solid-liquid library: when its list names it, error 29 is cleared.
// The value of the substance-constant call is -1 either way.
Extended CheckSolidLiquidSubstance(std::int32_t substanceId);

}  // namespace zol
