// The document windows by slot.  The windows put their own object in their
// slot; the core only asks whether a window exists.
#pragma once

#include <array>

namespace zol {

inline constexpr int WindowSlotCount = 12;

// Slot n holds window number n + 1.
enum WindowSlot : int {
  EquationsWindowSlot = 0,
  SolutionWindowSlot = 1,
  ResidualsWindowSlot = 2,
  ParametricTableSlot = 3,
  FormattedEquationsSlot = 4,
  LookupTableSlot = 5,
  DiagramWindowSlot = 6,
  ArraysTableSlot = 7,
  PlotWindowSlot = 8,
  IntegralTableSlot = 9,
  DebugWindowSlot = 10,
  ReportWindowSlot = 11,
};

// An empty slot (nullptr) means that the window does not exist.
extern std::array<void*, WindowSlotCount> WindowTable;

}  // namespace zol
