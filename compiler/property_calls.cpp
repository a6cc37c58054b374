// Property calls in an equation's working text: Enthalpy(R134a, T=25, x=1).
// The substance is resolved now, the call's property object is made, linked
// into the equation and primed with one quiet call, and the call is rewritten
// into the form the postfix conversion reads: the code byte, then in
// parentheses the sub-code (when the function has one), the state inputs in
// written order and the substance last, 211(25,1,'R134a').
#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/name_compiler.h"
#include "compiler/name_scanning.h"
#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "properties/property_factory.h"
#include "properties/solid_liquid_list.h"

namespace zol {

namespace {

constexpr int SubstanceNameKind = 4;
constexpr int PropertySyntaxHelp = 129;
constexpr int MaxStateInputs = 3;
// Indicator letters; a letter's code is the position of its first
// occurrence, 1-based (the second V, position 10, is never the answer).
const std::string kIndicatorLetters = "TPHUSVXCKVBDWR";

// The calls of the equation whose code the conversion has not written yet,
// the newest last: the calls compiled meanwhile are their inner calls.  The
// conversion stacks a call's code and writes it out when the call ends, so
// the codes come out in the reverse order of the calls still waiting.
std::vector<PropertyObject*> OpenCalls;
// The part of the equation's code already read for the codes written out.
std::int32_t CodeRead = 0;

void ResetOpenCalls() {
  OpenCalls.clear();
  CodeRead = 0;
}
ZOL_RESET_HOOK(ResetOpenCalls)

void SyntaxError(int error) {
  ErrorHelpContext = PropertySyntaxHelp;
  ErrorState = error;
}

// The end of the substance argument that starts at from (its last
// character); npos, with error 27, when it has no end.
size_t SubstanceEnd(const std::string& text, size_t from, bool stateArguments) {
  size_t end = std::string::npos;
  if (from < text.size() && text[from] == '\'') {
    end = text.find('\'', from + 1);
    const size_t after = end + 1;
    const char expected = stateArguments ? ArgSeparator : ')';
    if (end != std::string::npos && (after >= text.size() || text[after] != expected)) {
      end = std::string::npos;
    }
  } else if (stateArguments) {
    // The separator after the substance; a string element's subscript may
    // hold separators of its own.
    int brackets = 0;
    for (size_t i = from; i < text.size(); ++i) {
      if (text[i] == '[') ++brackets;
      if (text[i] == ']') --brackets;
      if (text[i] == ArgSeparator && brackets == 0) {
        if (i > from) end = i - 1;
        break;
      }
    }
  } else {
    const size_t close = text.find(')', from);
    if (close != std::string::npos && close > from) end = close - 1;
  }
  if (end == std::string::npos) SyntaxError(ErrPropertyCallSyntax);
  return end;
}

// The substance of the call: its number, the text the rewritten call carries
// for it and the string id the object is made for.
struct Substance {
  std::int32_t Number = -1;
  std::string Text;
  std::int32_t Id = 0;
  bool SolidOrLiquid = false;  // ISIDEALGAS of the solid-liquid list
};

Substance ResolveSubstance(const std::string& written, const PropertyFunctionDesc& desc) {
  Substance substance;
  const std::string name = CutName(StripQuotes(written));
  if (written.front() != '\'' && IsStringName(name)) {
    substance.Number = 0;
    substance.Text = written;
    return substance;
  }
  const std::string upper = UpperCase(name);
  substance.Number = FindSubstanceEntry(upper, 0);
  if (substance.Number == 0) {
    substance.Text = "0";  // DEFER by name: nothing will name it later
  } else if (substance.Number > 0) {
    const SubstanceRec& entry = SubstanceTable[substance.Number];
    MatchNameCaseInEditor(name, entry.Name, StatementSelBeg, SubstanceNameKind, StatementSelEnd);
    substance.Text = "'" + entry.Name + "'";
    substance.Id = InternString(entry.Name);
  } else if (desc.UCName == "ISIDEALGAS" && SolidLiquidListNames(upper)) {
    substance.SolidOrLiquid = true;
  } else {
    const std::int32_t recordNo = FindNasaRecord(upper);
    if (ErrorState > 0) return substance;
    if (recordNo > 0) {
      substance.Number = AppendNasaSpecies(upper, recordNo);
      substance.Text = "0";
    } else {
      SetError(ErrUnknownSubstance, written);
      ErrorHelpContext = UnknownSubstanceHelp;
    }
  }
  return substance;
}

// Closes the open calls whose codes the conversion has written since the
// last look.
void CloseWrittenCalls(const EquationRec& eqn) {
  for (; CodeRead < eqn.NPols; CodeRead += TakesIndex(eqn.PolArray[CodeRead]) ? 2 : 1) {
    const std::int32_t e = eqn.PolArray[CodeRead];
    if (e >= FirstPropertyCode && e <= LastPropertyCode && !OpenCalls.empty()) {
      OpenCalls.pop_back();
    }
  }
}

// Links obj into the current equation so that the list runs in the order in
// which the evaluator meets the calls: an inner call before the call it
// stands in.
void LinkInCodeOrder(PropertyObjectPtr obj) {
  EquationRec& eqn = *CurrentEquation;
  if (!eqn.FirstPropFunc) ResetOpenCalls();  // the equation's first call
  CloseWrittenCalls(eqn);
  PropertyObject* const outer = OpenCalls.empty() ? nullptr : OpenCalls.back();
  PropertyObject** link = &eqn.FirstPropFunc.Head();
  while (*link && *link != outer) link = &(*link)->Next;
  obj->Next = *link;
  *link = obj.get();
  OpenCalls.push_back(obj.release());
}

// Reads the state arguments between the "(" at open and its ")", deleting
// each indicator letter and its "=".  Error 28 for a letter that is not an
// indicator, stands in the wrong place, is not allowed for the substance,
// or a fourth one; 27 when the parentheses do not close or no argument
// has an indicator.
void ReadStateArguments(std::string& text, size_t open, PropertyObject& obj,
                        const Substance& substance) {
  const std::int32_t type = SubstanceTable[substance.Number].SubstanceType;
  int depth = 0;
  int brackets = 0;  // the subscripts of an array element hold separators of their own
  int arguments = 1;
  size_t i = open;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') {
      i = text.find('\'', i + 1);
      if (i == std::string::npos) break;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) break;
    } else if (c == '[' || c == ']') {
      brackets += c == '[' ? 1 : -1;
    } else if (depth != 1 || brackets != 0) {
      continue;
    } else if (c == ArgSeparator) {
      ++arguments;
    } else if (c == '=') {
      // The letter before "=", and before it "(" or, for a later input, the separator.
      const char letter = UpperCase(std::string(1, text[i - 1]))[0];
      const size_t at = kIndicatorLetters.find(letter);
      const bool placed = text[i - 2] == (obj.NInputs == 0 ? '(' : ArgSeparator);
      if (!placed || at == std::string::npos) return SyntaxError(ErrBadPropertyIndicator);
      const std::int32_t code = static_cast<std::int32_t>(at) + 1;
      const bool named = substance.Number != 0;
      const bool moistAirOnly =
          code == IndicatorB || code == IndicatorD || code == IndicatorW || code == IndicatorR;
      if ((named && code == IndicatorC && type != BrineType) || (named && code == IndicatorK) ||
          (named && moistAirOnly && substance.Number != AirH2OSubstance) ||
          obj.NInputs == MaxStateInputs) {
        return SyntaxError(ErrBadPropertyIndicator);
      }
      obj.Indicator[obj.NInputs] = code == IndicatorC && type == BrineType ? BrineIndicator : code;
      obj.NInputs += 1;
      text.erase(i - 1, 2);
      i -= 2;
    }
  }
  if (i >= text.size() || obj.NInputs == 0) return SyntaxError(ErrPropertyCallSyntax);
  // Every state input is written with its indicator.
  if (arguments != obj.NInputs) return SyntaxError(ErrBadPropertyIndicator);
  text.insert(i, std::string(1, ArgSeparator) + substance.Text);
}

// The compiler's one quiet call of a new object, all inputs 1, for the
// combinations that check their inputs when primed.
void Prime(PropertyObject& obj, std::int32_t code, std::int32_t subCode) {
  bool primed = true;
  switch (code) {
    case VolumeCode: primed = subCode == 1 || subCode == DensitySubCode; break;
    case StatePropertyCode: primed = subCode <= 4 || subCode == 11; break;
    case SubstanceConstantCode: primed = subCode <= 8; break;
    case SaturationCode: primed = subCode == 1; break;
    case WetBulbCode:
    case DewPointCode:
    case HumRatCode:
    case RelHumCode: primed = false; break;
    case FamilyOperationCode: primed = obj.SubstanceNo > 0; break;
    default: break;
  }
  if (!primed) return;
  obj.Quiet = true;
  CallPropertyOperation(obj, OperationForCall(code, subCode), PropertyInputs{1, 1, 1});
  obj.Quiet = false;
}

// A negative ErrorState left by the factory is a warning with its text
// prepared.
void ShowFactoryWarning() {
  if (ErrorState >= 0) return;
  if (FormatInfo.ShowWarnings) ShowAlert(ErrorMessageText, AlertWarning, true);
  ErrorState = 0;
  ErrorHelpContext = 0;
}

}  // namespace

bool CompilePropertyCall(NameFacts& facts) {
  if (facts.Following != '(') return false;
  const PropertyFunctionDesc* desc = FindPropertyFunction(facts.UpperName);
  if (!desc) return false;
  MatchNameCaseInEditor(facts.Name, desc->UCName, StatementSelBeg, FunctionNameKind,
                        StatementSelEnd);

  std::string& text = facts.Text;
  const size_t start = facts.Position;
  text.replace(start, facts.Name.size(), 1, static_cast<char>(desc->Code));
  facts.Position = start - 1;  // the conversion reads on at the code byte
  const size_t open = start + 1;
  const bool stateArguments = desc->NArgs != 0;

  const size_t end = SubstanceEnd(text, open + 1, stateArguments);
  if (end == std::string::npos) return true;
  const std::string written = text.substr(open + 1, end - open);
  const Substance substance = ResolveSubstance(written, *desc);
  if (ErrorState > 0) return true;
  if (substance.SolidOrLiquid) {
    // Neither an ideal gas nor any fluid: the call is the constant -1.
    const size_t close = text.find(')', start);
    text.replace(start, close - start + 1, "(0-1)");
    return true;
  }
  // The substance and its separator (or its parentheses) go.
  text.erase(stateArguments ? open + 1 : open, end - open + (stateArguments ? 1 : 2));

  PropertyObjectPtr made = AllocateCallSite(substance.Number);
  ShowFactoryWarning();
  if (ErrorState > 0 || !made) return true;
  made->SubstanceArg = substance.Id;
  made->FuncCode = desc->Code;
  PropertyObject& obj = *made;
  LinkInCodeOrder(std::move(made));

  if (stateArguments) {
    ReadStateArguments(text, open, obj, substance);
  } else {
    text.insert(open, "(" + substance.Text + ")");
  }
  if (ErrorState > 0) return true;
  Prime(obj, desc->Code, desc->SubCode);
  if (ErrorState > 0) return true;
  if (desc->SubCode > 0) text.insert(open + 1, std::to_string(desc->SubCode) + ArgSeparator);
  return true;
}

}  // namespace zol
