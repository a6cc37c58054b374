// The document windows shown again after a model file was opened: the
// stacking order that the window positions section stored, front window
// last, or the Equations window alone for a text file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zol {

// The state of an open that the windows are shown from.
struct OpenedWindowOrder {
  // Entry n (1..12): window n's place in the stored stacking order, 1 for
  // the front one; 0 keeps the window closed.
  std::array<std::int32_t, 13> Order{};
  // Working copy of the stored front window, and whether it was maximised.
  std::int16_t FrontWindowNo = 1;
  bool Maximize = false;
  // The opened file's extension in capitals (".ZOL").
  std::string Extension;
};
extern OpenedWindowOrder OpenedWindows;

// A new open of a file with that extension: only the Equations window is to
// be shown until the document says otherwise.
void StartOpenedWindows(const std::string& extension);

// The window number (1..12) with the largest order number above 0, the
// lowest number among equals; its order number becomes 0.  0 when none is
// left.
int TakeFrontmostWindowNo();

// Closes the document windows and shows them again from OpenedWindows, the
// front one last (a text file shows the Equations window); in a
// distributable program the model's switches then show, close and maximise
// windows.  Then the Report window in front when the document stored it
// there, and the maximising.  Nothing happens while a library loads.
void ShowWindowsAfterOpen();

}  // namespace zol
