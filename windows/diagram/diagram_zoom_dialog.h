// "Change Window Size": the scale of a diagram window in percent, one of the
// fixed choices, fit to window (-100), or a typed value of 10 to 1000.  It
// opens on "Fit to Window"; typing a value chooses "Enter Value".
#pragma once

#include <array>
#include <cstdint>

namespace zol {

class TDiagZoomDlg {
 public:
  static constexpr std::array<const char*, 7> Choices = {
      "50%", "75%", "125%", "150%", "200%", "Fit to Window", "Enter Value"};
  static constexpr int FitToWindow = 5;
  static constexpr int EnterValue = 6;
  static constexpr std::int32_t LowestValue = 10;
  static constexpr std::int32_t HighestValue = 1000;

  TDiagZoomDlg();
  ~TDiagZoomDlg();
  TDiagZoomDlg(const TDiagZoomDlg&) = delete;
  TDiagZoomDlg& operator=(const TDiagZoomDlg&) = delete;

  // The chosen entry and the value box.
  int Choice = FitToWindow;
  std::int32_t Value = 100;
  // The value box was entered or changed.
  void ValueEntered() { Choice = EnterValue; }
  // OK: the scale in percent, -100 for fit to window.
  std::int32_t ScaleFactor() const;
};

}  // namespace zol
