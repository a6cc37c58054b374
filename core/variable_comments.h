// The comments of the main block's variables: one line per variable number,
// line 0 empty.  The Variable Information dialog and the variable-information
// file fill it; the model document keeps it.
#pragma once

#include <string>
#include <vector>

namespace zol {

extern std::vector<std::string> VariableComments;

// Empty comments for a main block of nVars variables (nVars + 1 lines).
void ClearVariableComments(int nVars);

}  // namespace zol
