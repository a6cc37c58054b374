/*
 * Holds the variables of the one macro run and puts them back to their starting values on a global
 * reset. RunMacro clears only some of them when it starts: the arguments, the stop request, the
 * line budget and the logging flag keep what they were given before. A variable added here needs
 * its line in the reset as well.
 */
#include "macros/macro_run_state.h"

#include "core/global_reset.h"

namespace zol {

std::vector<std::string> MacroLines;
std::int32_t MacroLineIndex = 0;
std::vector<MacroLabel> MacroLabels;
std::deque<std::string> PendingMacroLines;
std::vector<RepeatBodyLine> RepeatBody;
bool RepeatActive = false;
OwnedEquation UntilCondition;
std::int32_t UntilComparison = CompareLess;
std::optional<std::vector<std::string>> MacroArguments;
bool MacroStopRequested = false;
std::int64_t MacroLinesLeft = -1;
std::vector<SavedMacroVariable> SavedMacroVariables;
std::vector<std::string> SearchedFileLines;
std::int32_t FileSearchStatus = 0;
bool MacroLogLines = false;
std::int32_t FailedMacroLine = 0;

static void ResetMacroRunState() {
  MacroLines.clear();
  MacroLineIndex = 0;
  MacroLabels.clear();
  PendingMacroLines.clear();
  RepeatBody.clear();
  RepeatActive = false;
  UntilCondition.reset();
  UntilComparison = CompareLess;
  MacroArguments.reset();
  MacroStopRequested = false;
  MacroLinesLeft = -1;
  SavedMacroVariables.clear();
  SearchedFileLines.clear();
  FileSearchStatus = 0;
  MacroLogLines = false;
  FailedMacroLine = 0;
}
ZOL_RESET_HOOK(ResetMacroRunState)

bool ComparisonHolds(std::int32_t comparison, Extended x) {
  // For 3 < 5 x is -2, so CompareLess holds; a code outside the list is judged as CompareNotEqual.
  switch (comparison) {
    case CompareLess: return x < 0;
    case CompareGreater: return x > 0;
    case CompareLessOrEqual: return x <= 0;
    case CompareGreaterOrEqual: return x >= 0;
    case CompareEqual: return x == 0;
    default: return x != 0;
  }
}

}  // namespace zol
