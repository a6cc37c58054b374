// Constants defined by the "$CONSTANT" lines of a model.  They join the
// constants list and stay there until the list is loaded again, and they are
// defined anew at every set-up pass of the model that holds them.
#pragma once

#include <string>

namespace zol {

// Defines the constant, or gives an existing one (name compared in upper
// case) the new texts and values.  The name and the units (without their
// square brackets) are cut to 30 characters.  A numeric value text longer
// than that is kept as the exact text of its number.  A string constant
// takes its SI text without quotes, whole as its value, and has no English
// text and no units.  When the value in the current unit system changes,
// warning 489 goes to the Warnings window and ConstantValueChanged is set.
// Sets RebuildRoutines.  Errors (the list unchanged): 492 for a name that
// does not end in "#" or "#$", 326 with the value text that is no number,
// 343 for unmatched quotes.
void DefineModelConstant(const std::string& name, const std::string& description,
                         const std::string& siText, const std::string& siUnits,
                         const std::string& engText, const std::string& engUnits);

}  // namespace zol
