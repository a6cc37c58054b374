/*
 * Cuts a numeric or quoted constant out of the working text and stores it for the postfix code.
 * For a number, NumberTextEnd finds the end, then an angle suffix and the bracketed units are
 * split off, and the rest is converted and checked before StoreConstant gets it. A quoted text is
 * checked for its neighbours, interned, and stored by its id. Both readers return before storing
 * anything when they report an error.
 */
#include "compiler/constant_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "compiler/code_arrays.h"
#include "compiler/equation_records.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/warning_list.h"
#include "core/whole_number.h"

namespace zol {

namespace {

bool EndsWithNoCase(const std::string& text, std::string_view upperSuffix) {
  return text.size() >= upperSuffix.size() &&
         StartsWithNoCase(std::string_view(text).substr(text.size() - upperSuffix.size()),
                          upperSuffix);
}

// "9.99E+3998": the not-set marker as messages state it.
std::string UnsetMarkerText() {
  char text[16];
  // to_chars writes no terminating zero, so the string is built from the returned end; its
  // lower-case "e" is why UpperCase follows.
  char* end = std::to_chars(text, std::end(text), UnsetValue, std::chars_format::scientific, 2).ptr;
  return UpperCase(std::string(text, end));
}

// End (exclusive) of the number text that starts at pos.
size_t NumberTextEnd(const std::string& text, size_t pos) {
  size_t j = pos;
  while (j < text.size()) {
    const char c = text[j];
    // Units such as [kJ/kg-K] contain operator characters, so the bracket is jumped over as a
    // whole; an unclosed one takes the rest of the text.
    if (c == '[') {
      const size_t close = text.find(']', j);
      if (close == std::string::npos) return text.size();
      j = close + 1;
      continue;
    }
    // In 1E-5*x the minus belongs to the exponent and the text ends at "*". The test j > pos keeps
    // the look back inside this number.
    const bool exponentSign =
        (c == '+' || c == '-') && j > pos && (text[j - 1] == 'E' || text[j - 1] == 'e');
    const bool clockColon = c == ':' && j + 1 < text.size() && IsDigit(text[j + 1]);
    if (!exponentSign && !clockColon && OperatorClass(c) != 0) break;
    ++j;
  }
  return j;
}

void SetStringConstantError() {
  ErrorHelpContext = 190;
  ErrorState = ErrStringOperation;
}

}  // namespace

void ReadNumberConstant(const std::string& text, size_t& pos) {
  const size_t end = NumberTextEnd(text, pos);
  std::string numberText = text.substr(pos, end - pos);
  // Moved before the checks below, so pos has advanced even when an error is reported.
  pos = end > pos ? end - 1 : pos;

  int angleCode = 0;
  // Outside complex mode DEG stays in the text, and its "D" then fails the character check.
  if (CurrentBlock->doComplex && numberText.size() > 3 && EndsWithNoCase(numberText, "DEG")) {
    numberText.resize(numberText.size() - 3);
    angleCode = -13;
  } else if (EndsWithNoCase(numberText, "RAD")) {
    numberText.resize(numberText.size() - 3);
    angleCode = -14;
  }

  std::string units;
  Extended value = 0;
  bool readable = false;
  if (numberText.find(':') == std::string::npos) {
    std::string number;
    for (size_t i = 0; i < numberText.size(); ++i) {
      char c = numberText[i];
      if (c == 'e') c = 'E';
      if (c == '[') {
        units = numberText.substr(i + 1);
        if (!units.empty()) units.pop_back();  // the closing "]"
        break;
      }
      if (!IsNumberChar(c)) {
        SetError(ErrIllegalCharacter, std::string(1, c), numberText);
        return;
      }
      number += c;
    }
    // Whole numbers, most constants, read as the full reader reads them.
    const bool whole = !number.empty() && std::all_of(number.begin(), number.end(), IsDigit);
    // If ReadWholeNumber declines the digits, TextToNumber still tries them.
    readable = (whole && ReadWholeNumber(number, value)) || TextToNumber(number, value);
  } else {
    readable = TryTextToReal(numberText, value);
  }
  if (!readable) {
    SetError(ErrCannotInterpretText, numberText);
    return;
  }
  // The markers of values not set and infinite are no numbers of a model
  // (a macro's statement checks its result itself).
  if (std::fabs(value) >= UnsetValue && !CompilingDetached) {
    SetPreparedError("The number " + numberText + " is at or above " + UnsetMarkerText() +
                     ", the value that marks a variable as not set.");
    return;
  }
  StoreConstant(units, value);
  // The angle code has to follow the constant it applies to, and is left out when storing failed.
  if (angleCode != 0 && ErrorState == 0) EmitCode(angleCode);
}

void ReadStringConstant(const std::string& text, size_t& pos) {
  const std::string before = std::string("(=<>") + ArgSeparator;
  const std::string after = std::string(")=<>") + ArgSeparator;
  // A quoted text may stand only beside a parenthesis, a comparison sign, an argument separator or
  // an end of the text; 'a'+'b' fails at the plus.
  if (pos > 0 && before.find(text[pos - 1]) == std::string::npos) {
    SetStringConstantError();
    return;
  }
  // The next quote closes the text, as there is no escape for a quote inside it.
  const size_t close = text.find('\'', pos + 1);
  if (close == std::string::npos ||
      (close + 1 < text.size() && after.find(text[close + 1]) == std::string::npos)) {
    SetStringConstantError();
    return;
  }
  const int id = InternTextConstant(text.substr(pos + 1, close - pos - 1));
  StoreStringConstant(id);
  pos = close;
}

std::int32_t InternTextConstant(const std::string& text) {
  // A text of exactly MaxShortString characters gives no warning. The full text is passed on to
  // InternString.
  if (text.size() > MaxShortString)
    AddWarning("The text of " + std::to_string(text.size()) + " characters in line " +
               std::to_string(SetUpLineNo) + " was cut to " + std::to_string(MaxShortString) +
               " characters.");
  return InternString(text);
}

}  // namespace zol
