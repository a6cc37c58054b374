/*
 * Keeps CallStack as a trail of the blocks and routines being evaluated, newest at the front.
 * UpdateCallStack searches from the front, drops the entries above a match and renews its
 * equation; without a match, PushCallStack adds an entry.
 */
#include "solver/call_stack.h"

#include <new>

namespace zol {

namespace {

// Routine 0 stands for a block's own equations, so the block decides; otherwise the routine number
// alone does. CallCount is not compared, so a matched entry keeps the count it was pushed with.
bool Matches(const CallStackEntry& entry, BlockRec* block, std::int32_t routine) {
  return routine == 0 ? entry.RoutineNo == 0 && entry.Block == block : entry.RoutineNo == routine;
}

}  // namespace

void PushCallStack(BlockRec* block, std::int32_t routine, std::int32_t callCount,
                   EquationRec* equation) {
  // An overfull stack is emptied whole, and the trail restarts with this entry.
  if (CallStack.size() > MaxCallStackEntries) CallStack.clear();
  CallStackEntry entry;
  entry.Block = block;
  entry.RoutineNo = routine;
  entry.CallCount = callCount;
  entry.Equation = equation;
  const UserFunctionRec* owner =
      routine >= 1 && routine <= MaxUserFunctions ? UserFunctions[routine] : nullptr;
  if (owner) {
    entry.External = owner->FromLibrary;
    entry.Private = owner->isPrivate;
  } else if (block) {
    entry.External = block->isExternal;
    entry.Private = block->isPrivate;
  }
  try {
    CallStack.insert(CallStack.begin(), entry);
  } catch (const std::bad_alloc&) {
    // Running out of memory costs the trail, not the evaluation.
    CallStack.clear();
  }
}

void UpdateCallStack(BlockRec* block, std::int32_t routine, std::int32_t callCount,
                     EquationRec* equation) {
  // Most evaluations follow one of the same block or routine.
  if (!CallStack.empty() && Matches(CallStack.front(), block, routine)) {
    CallStack.front().Equation = equation;
    return;
  }
  for (std::size_t k = 1; k < CallStack.size(); ++k) {
    if (!Matches(CallStack[k], block, routine)) continue;
    // Entries above the match belong to calls that have returned.
    CallStack.erase(CallStack.begin(), CallStack.begin() + static_cast<std::ptrdiff_t>(k));
    CallStack.front().Equation = equation;
    return;
  }
  PushCallStack(block, routine, callCount, equation);
}

}  // namespace zol
