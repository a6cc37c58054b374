// The state of one minimisation or maximisation run: the best point found,
// the sign that turns a maximisation into a minimisation, the log, and the
// current search line of the several-variable methods.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/types.h"
#include "solver/minmax_settings.h"

namespace zol {

using MinMaxPoint = std::array<Extended, MaxIndependentVars + 1>;  // 1-based

extern Extended BestValue;               // the best signed objective of the run
extern MinMaxPoint BestPoint;            // the independent values of that trial
extern Extended ObjectiveSign;           // +1 minimising, -1 maximising
extern std::filesystem::path MinMaxLog;  // the log being written; empty when none
extern std::int32_t GenerationNo;

extern bool TrialFailed;  // the last trial solve failed
extern bool CancelFlag;   // the run is to stop
// The user declined more function calls: the run ends with its best point,
// which is a result, not a cancellation.
extern bool MoreCallsDeclined;
// The genetic search's end status; non-zero makes the solution invalid.
extern int GeneticStatus;
// The Guess of the one independent variable when the run began.
extern Extended SearchStartValue;

// The current search line of the several-variable methods: a step t stands
// for LineBase + t * LineDirection (1-based, NIndependent entries).
extern MinMaxPoint LineBase;
extern MinMaxPoint LineDirection;

}  // namespace zol
