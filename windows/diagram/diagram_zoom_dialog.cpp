/*
 * Turns the dialog's choice into a percentage: a typed value is held between 10 and 1000, so 5
 * gives 10, and other choices index the fixed scales.
 */
#include "windows/diagram/diagram_zoom_dialog.h"

#include <algorithm>

#include "core/dialog_state.h"

namespace zol {

namespace {

constexpr std::array<std::int32_t, 6> FixedScales = {50, 75, 125, 150, 200, -100};

}  // namespace

TDiagZoomDlg::TDiagZoomDlg() { DialogActive = true; }

TDiagZoomDlg::~TDiagZoomDlg() { DialogActive = false; }

std::int32_t TDiagZoomDlg::ScaleFactor() const {
  if (Choice == EnterValue) return std::clamp(Value, LowestValue, HighestValue);
  return FixedScales[static_cast<std::size_t>(std::clamp(Choice, 0, FitToWindow))];
}

}  // namespace zol
