#include "units/unit_stack.h"

#include <algorithm>
#include <utility>

namespace zol {

namespace {

// A model's check runs once for each of its equations: making the room of
// a stack anew each time cost more than most checks.  A check inside a check
// takes a room of its own, so a few are kept.
constexpr size_t MostKeptStacks = 4;
std::vector<std::vector<UnitStackEntry>> KeptStacks;

}  // namespace

std::vector<UnitStackEntry> TakeUnitStack() {
  std::vector<UnitStackEntry> stack;
  if (KeptStacks.empty()) {
    stack.reserve(UnitStackSize + 1);
  } else {
    stack = std::move(KeptStacks.back());
    KeptStacks.pop_back();
    stack.resize(std::min(stack.size(), FirstStackEntries));
    for (UnitStackEntry& entry : stack) entry.Clear();
  }
  stack.resize(FirstStackEntries);
  return stack;
}

void KeepUnitStack(std::vector<UnitStackEntry> stack) {
  if (stack.capacity() > UnitStackSize && KeptStacks.size() < MostKeptStacks)
    KeptStacks.push_back(std::move(stack));
}

}  // namespace zol
