// The traceback list: which blocks and user routines are being evaluated,
// newest first, each with the equation it evaluates now.  The evaluator keeps
// it in step at every evaluation; error alerts and the Debug window show it.
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zol {

// More entries than this empty the list before the next push.
inline constexpr std::size_t MaxCallStackEntries = 200;

// Puts a new entry for the block (routine 0) or user routine on top.
void PushCallStack(BlockRec* block, std::int32_t routine, std::int32_t callCount,
                   EquationRec* equation);

// At the start of an evaluation: the entry of the block or routine (the top
// one, or the first one below after a return from deeper calls, which are
// removed) takes the equation; a block or routine not on the list is pushed.
void UpdateCallStack(BlockRec* block, std::int32_t routine, std::int32_t callCount,
                     EquationRec* equation);

}  // namespace zol
