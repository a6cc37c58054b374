#include "windows/dialogs/var_info/var_info_lines.h"

#include "core/number_text.h"

namespace zol {

namespace {

// The letter of a display style in a DISPLAY part; none for NoShow and StrVar.
const char* DisplayLetter(DisplayStyle style) {
  switch (style) {
    case Auto: return "A";
    case FixedDecimal: return "F";
    case FloatDecimal: return "E";
    case TimeForm: return "T";
    case EngDecimal: return "G";
    default: return "";
  }
}

// The shortest text that reads back as the same value; "infinity" and
// "-infinity" for the markers.
std::string ExactText(Extended value) { return RoundTripText(DecForm{Auto, 4}, value); }

}  // namespace

std::string VarInfoMacroLine(const BlockRec& block, const VariableRec& var,
                             const VariableRec& copy) {
  std::string parts;
  if (var.Guess != copy.Guess) parts += " GUESS=" + ExactText(var.Guess);
  if (var.Lower != copy.Lower) parts += " LOWER=" + ExactText(var.Lower);
  if (var.Upper != copy.Upper) parts += " UPPER=" + ExactText(var.Upper);
  if (var.DisplayF.Style != copy.DisplayF.Style || var.DisplayF.Digits != copy.DisplayF.Digits)
    parts += std::string(" DISPLAY=") + DisplayLetter(var.DisplayF.Style) +
             std::to_string(var.DisplayF.Digits);
  if (var.Units != copy.Units) parts += " UNITS='" + var.Units + "'";
  if (parts.empty()) return {};
  const std::string prefix = block.IsMain() ? "" : block.Name + "/";
  return "VARINFO  " + prefix + var.Name + "  " + parts;
}

}  // namespace zol
