/*
 * Builds the strings of the Solution window from figures passed in, with no drawing. Numbers go
 * through ValueToText with a variable's display format, while the unit check and suggestion lines
 * fill numbered message arguments and then fetch the message. Those arguments are shared state, so
 * they must be set before GetMessageText is called. ComplexValueText is the most involved: it
 * pairs a variable with its partner and then chooses polar or rectangular form.
 */
#include "windows/solution/solution_texts.h"

#include <cmath>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/progress_window.h"
#include "core/string_pool.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

constexpr Extended DegreesPerRadian = 180 / 3.14159265359L;
constexpr Extended NegligiblePart = 1E-6L;

// The other half of a complex pair; null when PVarNo is outside the block's variables, which
// callers must allow for.
const VariableRec* PartnerOf(const BlockRec& block, const VariableRec& v) {
  if (v.PVarNo < 1 || v.PVarNo > block.NVars) return nullptr;
  return block.Var(v.PVarNo);
}

}  // namespace

std::string ComplexValueText(const BlockRec& block, std::int32_t varNo, int cs,
                             PolarConversion toPolar) {
  const VariableRec* real = block.Var(varNo);
  const VariableRec* imag = PartnerOf(block, *real);
  bool forced = false;
  // Asked for an imaginary part, it swaps the two so that real leads, and forced then keeps the
  // rectangular form and shows the imaginary part even when negligible.
  if (real->EType == imagPart) {
    std::swap(real, imag);
    forced = true;
    if (real == nullptr) {  // an imaginary part without its real part
      real = imag;
      imag = nullptr;
    }
  }
  if ((cs == 1 || cs == 2) && !forced) {
    Extended radius = 0;
    Extended angle = 0;
    // A missing imaginary part counts as 0. Radius and angle both use the real part's display
    // format.
    toPolar(real->Value, imag ? imag->Value : 0, radius, angle);
    if (cs == 1) angle *= DegreesPerRadian;
    std::string text =
        ValueToText(real->DisplayF, radius) + AngleMarkChar + ValueToText(real->DisplayF, angle);
    if (cs == 1) text += DegreeSign;
    return text;
  }
  std::string text;
  // Drops a negligible real part only in Auto style and only beside an imaginary part that is not
  // negligible, so two tiny parts still show the real one.
  const bool dropReal = real->DisplayF.Style == Auto && std::fabs(real->Value) < NegligiblePart &&
                        imag != nullptr && std::fabs(imag->Value) > NegligiblePart;
  if (!dropReal) text = ValueToText(real->DisplayF, real->Value) + " ";
  if (imag != nullptr &&
      (forced || imag->DisplayF.Style != Auto || std::fabs(imag->Value) >= NegligiblePart)) {
    // The sign is written separately and the magnitude follows, so -3 reads "- 3" and not "+ -3".
    text += imag->Value < 0 ? "- " : "+ ";
    text += ValueToText(imag->DisplayF, std::fabs(imag->Value)) + " " + ImaginaryUnitChar;
  }
  // Without a real part the text starts with the joining plus, which is removed; a minus stays.
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  return text;
}

std::string UnitsText(const std::string& units) {
  if (units.empty()) return {};
  // The cut comes before the string variable lookup, so the replaced text may be longer than the
  // limit.
  std::string text = units.substr(0, MaxSolutionUnitsLength);
  if (text != "-") text = StringVariableText(text, 0, false);
  return text.empty() ? std::string() : "[" + text + "]";
}

std::string VariableValueText(const VariableRec& v) {
  if (v.isStringVar) {
    const Extended id = v.Value;
    const bool inPool = id >= 1 && id <= StringValuesCount();
    return "'" + (inPool ? GetPoolString(static_cast<std::int32_t>(id)) : std::string("??")) + "'";
  }
  return ValueToText(v.DisplayF, v.Value);
}

std::string CalculationTimeText(std::uint32_t milliseconds) {
  return "Calculation time = " + ElapsedTimeText(milliseconds) + ".";
}

std::string WarningNoteText(std::int32_t warningLines, bool alwaysDisplay) {
  if (!alwaysDisplay) return "(Warnings are disabled)";
  return "(" + std::to_string(warningLines) + (warningLines == 1 ? " warning)" : " warnings)");
}

std::string UnitProblemText(int problems, const std::string& kind) {
  if (problems == 0) return GetMessageText(MsgNoUnitProblems);
  SetErrorArg(1, std::to_string(problems));
  // The plural ending and the verb travel together in one argument, so the same message serves one
  // problem and several.
  SetErrorArg(2, problems == 1 ? " was" : "s were");
  if (kind.empty()) return GetMessageText(MsgUnitProblems);
  SetErrorArg(3, kind);
  return GetMessageText(MsgUnitProblemsIn);
}

std::string SuggestedUnitsText(const std::string& names) {
  SetErrorArg(1, names);
  return GetMessageText(MsgSuggestedUnits);
}

std::string MinMaxSummaryText(const MinMaxSummary& run) {
  std::string text = (run.Maximize ? "Maximization of " : "Minimization of ") + run.Objective;
  text += "(";
  for (const std::string& name : run.Independent) text += name + ",";
  // The comma after the last name becomes the closing parenthesis: x and y give "(x,y)".
  text.back() = ')';
  text += "  " + std::to_string(run.Iterations) + " iterations:";
  // Methods 1 and 2 are named differently for one independent variable and for several; an unknown
  // method number adds no name.
  const bool one = run.Independent.size() == 1;
  switch (run.Method) {
    case 1: text += one ? "  Golden Section method" : "  Direct Search method"; break;
    case 2: text += one ? " Quadratic Approximations method" : " Variable Metric method"; break;
    case 3:
      text += "  Genetic method (" + std::to_string(run.Individuals) + " individuals, " +
              std::to_string(run.Generations) + " generations)";
      break;
    default: break;
  }
  return text;
}

std::string UnitHeaderText(bool complexMode, bool degrees, const std::string& unitSummary) {
  if (complexMode)
    return std::string("Complex Number Mode: Angular values in ") +
           (degrees ? "[degrees]" : "[radians]");
  return "Unit Settings: " + unitSummary;
}

}  // namespace zol
