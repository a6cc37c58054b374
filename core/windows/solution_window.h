// The Solution window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/window_slots.h"

namespace zol {

// A tab of the Solution window as reports read it.
struct SolutionTabChoice {
  // 0 the main program, 991 Key Variables, 999 Uncertainty Results, k block
  // k of BlockList, -j user routine j.
  std::int32_t Number = 0;
  std::string Caption;
  bool PrintSelected = false;
};

class SolutionWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = SolutionWindowSlot;
  // The tab strip in tab order with each tab's print flag; empty while the
  // strip is hidden.
  virtual std::vector<SolutionTabChoice> ReportTabs() { return {}; }
  // Selects tab index (0-based, in the order of ReportTabs) and shows what
  // it holds.
  virtual void SelectTab(std::int32_t /*index*/) {}
  // The shown tab's index in ReportTabs; -1 while the strip is hidden.
  virtual std::int32_t ShownTabIndex() { return -1; }
  // Prints tab index (0-based) on the print job's page.
  virtual void Print(std::int32_t /*index*/) {}
  // The print flag of tab index (0-based; tab 0 also while the strip is
  // hidden).
  virtual void SetPrintSelected(std::int32_t /*index*/, bool /*on*/) {}
  // Clears the print flags of tab 2 and later (index 1 on), kept from a
  // strip of several tabs.
  virtual void ClearLaterPrintSelected() {}
  // Draws the values anew while the window is shown (their formats or
  // limits changed).
  virtual void Repaint() {}
};

}  // namespace zol
