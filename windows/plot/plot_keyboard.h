// The keys of the Plot window: the arrow keys nudge the selected items (by
// 1 pixel, then by 5 while the key repeats, always 1 with Ctrl), shift a
// second axis with Ctrl or show the neighbouring tab when nothing is
// selected; Delete cuts the selection; Esc stops an animation or asks a
// running calculation to stop; holding Ctrl and Shift shows the crosshair
// with its read-out until a key is released, taking every other key.
#pragma once

#include <cstdint>

#include "windows/plot/plot_mouse_editing.h"

namespace zol {

// Virtual-key codes of the keys handled.
inline constexpr int VkEscape = 27;
inline constexpr int VkLeft = 37;
inline constexpr int VkUp = 38;
inline constexpr int VkRight = 39;
inline constexpr int VkDown = 40;
inline constexpr int VkDelete = 46;
inline constexpr int VkShift = 16;
inline constexpr int VkControl = 17;

class PlotKeyboard {
 public:
  PlotKeyboard(PlotMouseEditor& editor, PlotEditView& view) : editor_(editor), view_(view) {}

  // pointer: the mouse pointer's client position, for the crosshair.
  void KeyDown(int key, PlotModifiers mods, PlotPoint pointer);
  void KeyUp(int key, PlotModifiers mods);
  // The window lost the keyboard: the keyboard's crosshair ends as at a
  // key release.
  void FocusLost();

  // The tick count of the last nudge; 0 after any key release.
  std::uint32_t LastKeyDown = 0;

 private:
  void Nudge(int key, bool ctrl);
  void CtrlShiftCrossHair(PlotModifiers mods, PlotPoint pointer);

  PlotMouseEditor& editor_;
  PlotEditView& view_;
  // The undo copies of the last run of nudges: UndoSerial and the plot then.
  std::uint32_t runSerial_ = 0;
  std::int32_t runPlot_ = 0;
};

}  // namespace zol
