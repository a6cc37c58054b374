// The index form of SUM and PRODUCT, sum(X[i], i=1, 5): expanded while the
// statement compiles into the explicit sum or product of its terms, the
// index replaced by each value from the lower to the upper limit.  A range
// of more than one million terms is refused (error 2021), so that a large
// limit cannot fill the memory with text.  Text positions are 0-based.
#pragma once

#include <string>

namespace zol {

// The signal that the arguments are not in index form (the list form is
// compiled instead).
inline constexpr int NotIndexForm = 233;

// Expands the call whose "(" stands at open: the working text is cut after
// the "(" and continues in ContinuationChunks with the terms joined by op
// ("+" or "*").  name is the function's name as written, helpId its help
// topic.  Ends with ErrorState 0, NotIndexForm, or an error.
void CompileIndexForm(std::string& text, size_t open, char op, const std::string& name, int helpId);

}  // namespace zol
