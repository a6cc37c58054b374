// What a model document holds that a text file cannot keep: a text file
// holds the Equations text alone, so saving the document under a text name
// leaves its tables, plots, Diagram items and Report behind.
#pragma once

#include <string>

namespace zol {

// The parts a text file would leave out, said as in a sentence ("a
// Parametric table and 2 plots"); empty when it would keep everything.
std::string PartsATextFileCannotHold();

}  // namespace zol
