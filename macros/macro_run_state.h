// The state of the macro run: the lines being run, their labels, the line
// queued by IF, the REPEAT loop, the arguments of a diagram button and the
// flags the handlers reach.  One macro runs at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"

namespace zol {

// The lines of the macro being run (a blank line appended); empty outside a run.
extern std::vector<std::string> MacroLines;
// 0-based index of the next line of MacroLines to read.
extern std::int32_t MacroLineIndex;

struct MacroLabel {
  std::int32_t Number = 0;
  std::int32_t LineIndex = 0;  // 0-based into MacroLines
};
inline constexpr std::size_t MaxMacroLabels = 100;
extern std::vector<MacroLabel> MacroLabels;

// Lines to run before the next line of MacroLines (the branch of an IF).
extern std::deque<std::string> PendingMacroLines;

// The REPEAT loop: its body, whether it loops, and the compiled UNTIL
// condition with its comparison code (the codes of MacroComparison).  Each
// body line keeps its 1-based line number, so that a failure names it.
struct RepeatBodyLine {
  std::string Text;
  std::int32_t LineNumber = 0;
};
extern std::vector<RepeatBodyLine> RepeatBody;
extern bool RepeatActive;
extern OwnedEquation UntilCondition;
extern std::int32_t UntilComparison;

// The texts that "%%n" stands for; present only while a macro started from a
// diagram button runs.
extern std::optional<std::vector<std::string>> MacroArguments;

// The Stop button of the Macro window (or a line budget) ends the run.
extern bool MacroStopRequested;

// Lines (and REPEAT passes) a run may still take; negative: no limit.  At
// zero the run stops as by the Stop button (an unattended run's budget).
extern std::int64_t MacroLinesLeft;

// Copies of the assigned variables' records across the opening of a model,
// each with the number the variable had.
struct SavedMacroVariable {
  std::int32_t VarNo = 0;
  std::unique_ptr<VariableRec> Record;
};
extern std::vector<SavedMacroVariable> SavedMacroVariables;

// The GETNEXTFILE lines run so far and the result of the last file search
// step (0: a file was found); a non-zero status ends every REPEAT loop.
extern std::vector<std::string> SearchedFileLines;
extern std::int32_t FileSearchStatus;

// The dispatcher's LogLines flag, which the handlers read.
extern bool MacroLogLines;
// 1-based number of the macro line where the run failed; 0 when unknown.
extern std::int32_t FailedMacroLine;

// The comparison codes of IF and UNTIL conditions.
enum MacroComparison : std::int32_t {
  CompareLess = 0,
  CompareGreater = 1,
  CompareLessOrEqual = 2,
  CompareGreaterOrEqual = 3,
  CompareEqual = 4,
  CompareNotEqual = 5,
};

// Whether x (left side minus right side) satisfies the comparison.
bool ComparisonHolds(std::int32_t comparison, Extended x);

}  // namespace zol
