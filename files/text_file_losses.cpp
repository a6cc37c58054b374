/*
 * Looks through the document's global lists of tables, plots and Diagram items and the Report
 * window's text, and joins what it finds into one phrase for a sentence.
 */
#include "files/text_file_losses.h"

#include <vector>

#include "core/windows/report_window.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "plot/plot_list.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// "a plot" or "2 plots".
std::string Counted(std::size_t count, const std::string& singular) {
  // The article and the plural are fixed, so a noun passed here must take "a" and a plain "s".
  if (count == 1) return "a " + singular;
  return std::to_string(count) + " " + singular + "s";
}

// A background picture counts as one item, so a Diagram with nothing else still gives 1.
std::size_t DiagramItemCount() {
  return Diagram.TextList.size() + Diagram.HotAreaList.size() + Diagram.ButtonList.size() +
         Diagram.CheckButtonList.size() + Diagram.RadioGroupList.size() +
         DiagramObjects.ObjectList.size() + (Diagram.BackgroundPicture.empty() ? 0 : 1);
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // With three parts, index 1 is preceded by ", " and index 2, the last, by " and ".
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

}  // namespace

std::string PartsATextFileCannotHold() {
  std::vector<std::string> parts;
  if (const std::size_t n = TableLists[ParametricKind].size(); n > 0)
    parts.push_back(Counted(n, "Parametric table"));
  if (const std::size_t n = TableLists[LookupKind].size(); n > 0)
    parts.push_back(Counted(n, "Lookup table"));
  if (!PlotList.empty()) parts.push_back(Counted(PlotList.size(), "plot"));
  if (const std::size_t n = DiagramItemCount(); n > 0) parts.push_back(Counted(n, "Diagram item"));
  if (WindowOf<ReportWindow>().TextLength() > 0) parts.emplace_back("a Report");
  return Listed(parts);
}

}  // namespace zol
