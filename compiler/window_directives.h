// "$SHOWWINDOW" and "$HIDEWINDOW": which windows to show when the solve ends
// (recorded here and read by the main window), and which to hide at once.
// The requests hold one slot per window of WindowTable plus the Calculator;
// every set-up pass clears them.
#pragma once

#include <array>
#include <string>

#include "core/windows/window_slots.h"

namespace zol {

inline constexpr int CalculatorRequestSlot = WindowSlotCount;  // 12
inline constexpr int WindowRequestSlots = WindowSlotCount + 1;

extern std::array<bool, WindowRequestSlots> ShowWindowRequests;
// The tab, table, plot, diagram or lookup name given after the window word
// (upper case; empty: none).
extern std::array<std::string, WindowRequestSlots> ShowWindowNames;
extern std::array<bool, WindowRequestSlots> HideWindowRequests;

// Every request and name of the last pass forgotten.
void ClearWindowRequests();

// dirText is the directive in upper case, without "$".
void ShowWindowDirective(const std::string& dirText);
void HideWindowDirective(const std::string& dirText);

}  // namespace zol
