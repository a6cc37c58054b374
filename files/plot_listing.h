// The plots of the model as lines of text, as `zoldoc plots FILE` prints
// them: the plot shown, then each plot with its curves, text items and
// objects.
#pragma once

#include <string>

#include "plot/plot_records.h"

namespace zol {

// "current N", then per plot "plot N CAPTION rect L T R B curves C texts T
// objects O", each followed by its "  curve", "  text" and "  object" lines;
// a curve line begins with the curve's name in single quotes and ends with
// its line kind and colour number ("line Thick colour 4"), and is followed
// by an "    error bars" line for each axis whose error bars are shown.
std::string PlotListing();

// The name of an object's kind in such lines ("line", "rich text", ...).
const char* ObjectKind(PlotObjecttype type);

}  // namespace zol
