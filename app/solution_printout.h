// The Solution window as reports and printouts read it in a run without a
// display: the tabs the window would show for the solved model, each
// printed as its view draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/windows/solution_window.h"
#include "windows/solution/solution_view.h"

namespace zol {

struct SolutionPrintout : SolutionWindow {
  SolutionView view;
  int unitProblems = -1;
  // Nobody ticks the tabs without the window: a report takes them all.
  bool everyTabChosen = false;
  std::vector<SolutionTabChoice> ReportTabs() override;
  void Print(std::int32_t index) override;
};

}  // namespace zol
