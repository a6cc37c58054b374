// The macro command that draws a property plot: PROPPLOT.
#pragma once

#include <string>

namespace zol {

// PROPPLOT substance kind n v1 .. vn m w1 .. wm [DOQLINES]: the property
// plot of the substance (found whatever its case) with the n lines of the
// first family, the m lines of the second and, with DOQLINES, the lines of
// constant quality; for the kind PSY [P pressure] [MOLLIER] in place of
// DOQLINES.  The Property Plot dialog draws it, unseen, and remembers the
// values as its own.  A line cut short draws nothing.
void PropPlotCommand(const std::string& command, bool& handled);

}  // namespace zol
