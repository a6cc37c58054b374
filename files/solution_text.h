// The solution text file: one line per variable of the main block, in
// alphabetical order, "name=value [units]", and one empty line at the end.
// The macro command SAVESOL, the data-exchange request "RUN" and the headless
// /SOLVE all write it.
#pragma once

#include <string>

#include "core/model.h"

namespace zol {

// The results of an uncertainty propagation are up: its mode stays on after
// it until the next calculation, and calculated variables were chosen.
bool UncertaintyResultsShown();

// The last digit of a variable's display setting: 0 hides it from the
// Solution.
int HighlightDigit(const VariableRec& v);

// Which variables the text leaves out.
struct SolutionTextFilter {
  bool writeHidden = false;        // variables whose highlight digit is 0
  bool writeArrayElements = true;  // elements of arrays (shown in the Arrays table otherwise)
  bool roundTripDigits = false;    // every digit of the values, not their display (tests)
};

// The filter in force: hidden variables are written while a macro runs,
// array elements unless they go to the Arrays table.
SolutionTextFilter CurrentSolutionTextFilter();

// The lines of the block's variables, each ended by CR LF, then the empty
// line.  Control characters in a value are written as "\x0A" and the like.
std::string SolutionText(const BlockRec& block, const SolutionTextFilter& filter);

// Writes the main block's solution text to the file, appended when asked and
// the file exists, whole or not at all (ReplaceFile): a failed write sets
// ErrorState and says why.  A file name with unbalanced single quotes leaves
// ErrorState 343 for the caller.
void SaveSolution(std::string fileName, bool append);

}  // namespace zol
