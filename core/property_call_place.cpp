/*
 * Builds the text that tells the user which line and property call a message is about.
 * PropertyCallPlace combines the shared CurrentPropertyCall record, which PropertyCallScope sets
 * and restores around a call, with the equation in EvalEquationHndl. The helpers turn codes,
 * indicators and input values back into the notation of a call.
 */
#include "core/property_call_place.h"

#include "core/charsets.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/property_object.h"
#include "core/substance_table.h"

namespace zol {

PropertyCallRec CurrentPropertyCall;

namespace {

void ResetPropertyCall() { CurrentPropertyCall = {}; }
ZOL_RESET_HOOK(ResetPropertyCall)

std::string IndicatorLetter(std::int32_t code) {
  switch (code) {
    case IndicatorT: return "T";
    case IndicatorP: return "P";
    case IndicatorH: return "h";
    case IndicatorU: return "u";
    case IndicatorS: return "s";
    case IndicatorV: return "v";
    case IndicatorX: return "x";
    case IndicatorC:
    case BrineIndicator: return "C";
    case IndicatorK: return "K";
    case IndicatorB: return "B";
    case IndicatorD: return "D";
    case IndicatorW: return "w";
    case IndicatorR: return "R";
    default: return "?";
  }
}

// An input as the user may have written it: up to 6 significant digits,
// without trailing zeros.
std::string InputText(Extended value) {
  // AutoDigits is shared with the rest of the program, so it is changed for this one conversion
  // and then put back.
  const std::int32_t held = AutoDigits;
  AutoDigits = 6;
  std::string text = ValueToText(DecForm{Auto, 6}, value);
  AutoDigits = held;
  const std::size_t e = text.find('E');
  // Trims only the digits before an exponent: 1.50000E6 becomes 1.5E6, and 2.00000E6 becomes 2E6
  // because the decimal character goes with the last zero.
  if (e != std::string::npos) {
    std::size_t end = e;
    while (end > 0 && text[end - 1] == '0') --end;
    if (end > 0 && text[end - 1] == DecimalChar) --end;
    text.erase(end, e - end);
  }
  return text;
}

// A pair that is not in the table gives an empty name; PropertyCallPlace then shows the line
// alone.
std::string FunctionName(std::int32_t code, std::int32_t subCode) {
  for (const PropertyFunctionDesc& desc : PropertyFunctionTable) {
    if (desc.Code == code && desc.SubCode == subCode) return desc.Name;
  }
  return {};
}

}  // namespace

std::string PropertyCallPlace() {
  const PropertyCallRec& call = CurrentPropertyCall;
  if (!call.site) return {};
  std::string text = FunctionName(call.code, call.subCode);
  if (!text.empty()) {
    const bool known = call.substanceNo >= 0 &&
                       call.substanceNo < static_cast<std::int32_t>(SubstanceTable.size());
    text += "(" + (known ? SubstanceTable[call.substanceNo].Name : std::string("?"));
    // The record holds three inputs, so a larger inputCount must not run past its arrays.
    for (std::int32_t k = 0; k < call.inputCount && k < 3; ++k) {
      text += ", " + IndicatorLetter(call.indicators[k]) + "=" + InputText(call.inputs[k]);
    }
    text += ")";
  }
  const EquationRec* eqn = EvalEquationHndl;
  const std::string line =
      eqn && eqn->LineNo > 0 && !eqn->EHide ? "line " + std::to_string(eqn->LineNo) : "";
  if (line.empty() && text.empty()) return {};
  // Exactly one part is empty here, so they are joined without the colon.
  if (line.empty() || text.empty()) return " (" + line + text + ")";
  return " (" + line + ": " + text + ")";
}

}  // namespace zol
