/*
 * Both methods activate the view before they read or print its tabs, so neither depends on the
 * other having run first.
 */
#include "app/solution_printout.h"

#include "windows/solution/solution_facts.h"

namespace zol {

std::vector<SolutionTabChoice> SolutionPrintout::ReportTabs() {
  view.Activate();
  std::vector<SolutionTabChoice> tabs;
  for (std::size_t i = 0; i < view.Tabs.size(); ++i)
    tabs.push_back(
        {view.Tabs[i].Object, view.Tabs[i].Caption, everyTabChosen || view.PrintSelected[i]});
  return tabs;
}

void SolutionPrintout::Print(std::int32_t index) {
  view.Activate();
  // Without tabs the index passed is ignored.
  view.TabIndex = view.Tabs.empty() ? -1 : index;
  view.Print(GatherSolutionFacts(unitProblems));
}

}  // namespace zol
