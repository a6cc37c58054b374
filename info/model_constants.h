// Constants defined by the "$CONSTANT" lines of a model.  They join the
// constants list and stay there until the list is loaded again, and they are
// defined anew at every set-up pass of the model that holds them.
#pragma once

#include <string>

namespace zol {

// Defines the constant, or gives an existing one (name compared in upper
// case) the new texts and values.  Every text is cut to 30 characters and
// the units lose their square brackets; a string constant's value texts lose
// their quotes.  A numeric value text longer than 30 characters is kept as
// the exact text of its number.  When the value in the current unit system changes, warning
// 489 goes to the Warnings window and ConstantValueChanged is set.  Sets
// RebuildRoutines.  Errors (the list unchanged): 492 for a name that does
// not end in "#" or "#$", 326 with the value text that is no number, 343 for
// unmatched quotes.
void DefineModelConstant(const std::string& name, const std::string& description,
                         const std::string& siText, const std::string& siUnits,
                         const std::string& engText, const std::string& engUnits);

}  // namespace zol
