// What a Diagram input item read from a document gives its variable: the
// refresh after reading shows every input's guess and makes it the value,
// while typing and sliding set only the value.  So that the item shows
// what it was saved with, the number it held becomes the guess first.
#pragma once

#include "core/model.h"
#include "diagram/diagram_items.h"

namespace zol {

// A slider gives its variable's value, which it shows.  Another item gives
// the number its saved text reads as, or the variable's value when that
// shows as the same text (the value keeps the digits the display rounds
// away).  A text that is no number (empty, an expression) gives nothing.
void GiveSavedInputToGuess(const DiagramTextRec& item, VariableRec& variable, bool slider);

}  // namespace zol
