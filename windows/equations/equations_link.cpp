/*
 * Sorts a link from the Equations text into a command, a file or a plain document and answers the
 * result without opening or running it. The test for a command comes first, so a "file:" link that
 * holds "\ZOL_" is a command too. In a command the window and the calculation are looked up
 * separately, each by its first matching word.
 */
#include "windows/equations/equations_link.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/types.h"
#include "core/link_target.h"

namespace zol {

EquationsLink ReadEquationsLink(const std::string& link, bool parametricTable) {
  EquationsLink result;
  const std::string upper = UpperCase(link);
  const std::size_t zol = upper.find("\\ZOL_");
  if (zol == std::string::npos) {
    result.Target = link;
    if (upper.rfind("FILE:", 0) == 0) {
      result.What = EquationsLink::Kind::File;
      // The search leaves the working folder as it was.
      const std::optional<std::filesystem::path> located = FoundFilePath(link.substr(5));
      result.Target = located && !IsProgramFile(*located) ? PathText(*located) : std::string();
    }
    return result;
  }
  result.What = EquationsLink::Kind::Command;
  // Skips the five characters of "\ZOL_"; words before it don't count.
  const std::string command = upper.substr(zol + 5);
  const auto has = [&](const char* word) { return command.find(word) != std::string::npos; };
  // One window at most: "PLOT2 ARRAY" shows ArraysTableSlot and leaves PlotTab at 0.
  if (has("PARAMETRIC")) {
    result.Show = ParametricTableSlot;
  } else if (has("LOOKUP")) {
    result.Show = LookupTableSlot;
  } else if (has("ARRAY")) {
    result.Show = ArraysTableSlot;
  } else if (has("INTEGRAL")) {
    result.Show = IntegralTableSlot;
  } else if (has("FORMAT")) {
    result.Show = FormattedEquationsSlot;
  } else if (has("SOLUTION")) {
    result.Show = SolutionWindowSlot;
  } else if (has("REPORT")) {
    result.Show = ReportWindowSlot;
  } else if (has("CALCULATOR")) {
    result.Calculator = true;
  } else if (const std::size_t plot = command.find("PLOT"); plot != std::string::npos) {
    // atoi stops at the first non-digit: "PLOT2 SOLVE" gives 2, a bare "PLOT" 0, and a negative
    // number is raised to 0.
    result.PlotTab = std::max(std::atoi(command.c_str() + plot + 4), 0);
    result.Show = PlotWindowSlot;
  } else if (has("DIAGRAM")) {
    result.Show = DiagramWindowSlot;
  }
  // The longer words are tested first because "SOLVE" and "MINMAX" are also found inside them.
  if (has("SOLVETABLE") && parametricTable)
    result.Calculation = EquationsLink::Run::SolveTable;
  else if (has("SOLVE"))
    result.Calculation = EquationsLink::Run::Solve;
  else if (has("MINMAXTABLE") && parametricTable)
    result.Calculation = EquationsLink::Run::MinMaxTable;
  else if (has("MINMAX"))
    result.Calculation = EquationsLink::Run::MinMax;
  return result;
}

}  // namespace zol
