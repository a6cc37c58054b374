/*
 * Turns what an input item shows into its variable's guess, from the value for a slider or from
 * the saved text otherwise, and leaves the guess untouched when neither gives a number.
 */
#include "files/saved_input_guesses.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/charsets.h"
#include "core/number_text.h"
#include "core/types.h"
#include "files/document_header.h"

namespace zol {

namespace {

bool IsSet(Extended value) {
  return std::isfinite(value) && value != UnsetValue && value != UnsetGuess;
}

}  // namespace

void GiveSavedInputToGuess(const DiagramTextRec& item, VariableRec& variable, bool slider) {
  if (slider) {
    if (IsSet(variable.Value)) variable.Guess = variable.Value;
    return;
  }
  // The text was written with the document's decimal character.
  std::string text = item.theText;
  if (DocumentDecimalChar != DecimalChar)
    std::replace(text.begin(), text.end(), DocumentDecimalChar, DecimalChar);
  Extended number = 0;
  // Compared before parsing: a value of 2.34567 displayed as "2.35" matches that text and keeps
  // its digits, where parsing would give 2.35.
  if (IsSet(variable.Value) && ValueToTextPlain(variable.DisplayF, variable.Value) == text) {
    variable.Guess = variable.Value;
  } else if (TextToNumber(text, number)) {
    variable.Guess = number;
  }
}

}  // namespace zol
