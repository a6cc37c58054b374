#include "compiler/integral_arguments.h"

#include <vector>

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_scanning.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/integral_term.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "core/windows/parametric_table_window.h"

namespace zol {

namespace {

constexpr int HelpIntegral = 107;
constexpr Extended StepGivenByCall = -999;
const char* const AutomaticStep = "999";

void SetIntegralError(int number) {
  ErrorHelpContext = HelpIntegral;
  ErrorState = number;
}

// A new term chained after the equation's last one, numbered one above it.
IntegralTerm& AddTerm(EquationRec& eqn) {
  IntegralTerm* term = InitIntegralTerm();
  term->TermNo = FirstIntegralTermNo;
  if (!eqn.FirstIntegral) {
    eqn.FirstIntegral = term;
    return *term;
  }
  IntegralTerm* last = eqn.FirstIntegral;
  while (last->Next) last = last->Next;
  term->TermNo = last->TermNo + 1;
  last->Next = term;
  return *term;
}

// The argument that starts at from: its end (the separator or the call's
// ")") and whether a separator ends it.
size_t ArgumentEnd(const std::string& text, size_t from, size_t close, bool& bySeparator) {
  int p = static_cast<int>(from);
  FindArgumentEnd(text, p, bySeparator);
  const size_t end = static_cast<size_t>(p);
  if (!bySeparator || end > close) {
    bySeparator = false;
    return close;
  }
  return end;
}

// The lower limit's value when it can be had now: a number, or a variable
// that is known.
bool LowerLimitValue(std::string limit, Extended& value) {
  limit.erase(0, limit.find_first_not_of(' '));
  if (limit.empty()) return false;
  const char first = limit[0];
  if (first == UnaryMinusChar) limit[0] = '-';
  if (IsDigit(first) || first == DecimalChar || limit[0] == '-') {
    return TextToNumber(limit, value);
  }
  const std::int32_t n = FindVariable(limit);
  if (n < 1 || CurrentBlock->Variable[n]->InUse != -1) return false;
  value = CurrentBlock->Variable[n]->Value;
  return true;
}

void SetUpTableForm(IntegralTerm& term) {
  MarkEquationText(CurrentEquation);
  term.TableForm = true;
  term.AutoStep = false;
  term.InfoIndex = 0;
  if (CurrentModuleTag > 0) {
    SetIntegralError(ErrTableIntegralInModule);
    return;
  }
  if (WindowOpen<ParametricTableWindow>()) {
    term.Column = WindowOf<ParametricTableWindow>().VariableColumn(term.VarNo);
  } else if (!CheckOnlyMode && ErrorState == 0) {
    SetErrorArg(1, CurrentBlock->Variable[term.VarNo]->Name);
    SetIntegralError(ErrIntegralTableVariable);
  }
}

void SetUpLimitsForm(IntegralTerm& term, const std::string& lowerLimit, bool stepGiven) {
  CurrentEquation->CallsFunction = true;
  term.TableForm = false;
  std::int32_t variables = 0;
  CountIntegrals(variables);
  if (ErrorState != 0) return;
  // The record of the term's own variable, which an earlier term may have
  // registered.
  FindIntegralVariable(term.VarNo, term.InfoIndex);
  VariableRec& var = *CurrentBlock->Variable[term.VarNo];
  Extended guess = 0;
  if (LowerLimitValue(lowerLimit, guess)) var.Guess = guess;
  const IntegralStepSettingsRec& s = IntegralStepSettings;
  term.AutoStep = !stepGiven && s.FixedStep <= 0;
  if (term.InfoIndex > 0) {
    IntegralInfoRec& record = CurrentBlock->IntegralInfo[term.InfoIndex];
    record.OutsideMain = CurrentBlock != MainBlock;
    record.RelativeStep = !stepGiven;
    if (stepGiven) {
      record.StepFraction = StepGivenByCall;
      record.IntCurrent = 0;
    } else {
      record.StepFraction = s.FixedStep > 0 ? s.FixedStep : s.SmallestStep;
    }
  }
  var.InUse = -3;
  RemoveVarRef(term.VarNo);
}

// Where a constant sits in the code, and which constant it is.
struct ConstantPlace {
  std::int32_t CodeAt;
  std::int32_t Slot;
};

// The numeric constants of the code in order (they are read in that order).
std::vector<ConstantPlace> ConstantPlaces(const EquationRec& eqn) {
  std::vector<ConstantPlace> places;
  for (std::int32_t i = 0; i < eqn.NPols; ++i) {
    const std::int32_t e = eqn.PolArray[i];
    if (e == -1) {
      places.push_back({i, static_cast<std::int32_t>(places.size())});
    } else if (e == -2 || e == -3 || e == -4 || e == -7 || e == -12) {
      ++i;  // the element's index, no code of its own
    }
  }
  return places;
}

}  // namespace

void RecordIntegralVariableSlots(EquationRec& eqn) {
  constexpr std::int32_t Separator = 4;
  const std::vector<ConstantPlace> places = ConstantPlaces(eqn);
  auto separatorAfter = [&](const ConstantPlace& p) {
    return p.CodeAt + 1 < eqn.NPols && eqn.PolArray[p.CodeAt + 1] == Separator;
  };
  for (IntegralTerm* term = eqn.FirstIntegral; term; term = term->Next) {
    term->VarNoConstant = -1;
    // The call's arguments hold the variable's number and the term's number
    // side by side.
    for (size_t k = 0; k + 1 < places.size(); ++k) {
      const ConstantPlace& number = places[k];
      const ConstantPlace& termNo = places[k + 1];
      if (termNo.CodeAt == number.CodeAt + 2 && separatorAfter(number) && separatorAfter(termNo) &&
          eqn.ConArray[number.Slot] == term->VarNo && eqn.ConArray[termNo.Slot] == term->TermNo) {
        term->VarNoConstant = number.Slot;
        break;
      }
    }
  }
}

void CompileIntegralArguments(std::string& text, CallScan& scan) {
  if (CurrentRoutine > 0) {
    SetIntegralError(ErrIntegralInRoutine);
    return;
  }
  IntegralTerm& term = AddTerm(*CurrentEquation);
  const bool tableForm = scan.Count == 2;

  bool found = false;
  const size_t integrandEnd = ArgumentEnd(text, scan.Start, scan.Close, found);
  size_t nameEnd = integrandEnd;
  if (found) nameEnd = ArgumentEnd(text, integrandEnd + 1, scan.Close, found);
  // An empty integrand would leave the call nothing to evaluate.
  const bool noIntegrand = text.find_first_not_of(' ', scan.Start) >= integrandEnd;
  if (noIntegrand || nameEnd <= integrandEnd + 1) {
    SetErrorArg(1, "Integral");
    SetIntegralError(ErrFunctionSyntax);
    return;
  }
  const std::string name = text.substr(integrandEnd + 1, nameEnd - integrandEnd - 1);
  CheckVariableName(name);
  // The variable is stepped through numbers: a string variable cannot be.
  if (ErrorState != 0 || name.find('$') != std::string::npos) {
    SetIntegralError(ErrIntegralSecondArgument);
    return;
  }
  term.VarNo = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (ErrorState != 0 || term.VarNo < 1) return;
  if (CurrentBlock->Variable[term.VarNo]->InUse == -1) {
    SetError(ErrIntegrationVariableAssigned, name);
    return;
  }

  if (tableForm) {
    SetUpTableForm(term);
  } else {
    bool more = false;
    const size_t lowerEnd = ArgumentEnd(text, nameEnd + 1, scan.Close, more);
    SetUpLimitsForm(term, text.substr(nameEnd + 1, lowerEnd - nameEnd - 1), scan.Count == 5);
  }
  if (ErrorState != 0) return;

  MarkVariableReferenced(term.VarNo, "");
  const std::string numbers =
      std::to_string(term.VarNo) + ArgSeparator + std::to_string(term.TermNo);
  text.replace(integrandEnd + 1, nameEnd - integrandEnd - 1, numbers);
  scan.Close += numbers.size() - (nameEnd - integrandEnd - 1);
  if (scan.Count == 4) {
    const std::string step = std::string(1, ArgSeparator) + AutomaticStep;
    text.insert(scan.Close, step);
    scan.Close += step.size();
  }
  if (TableRunNumber <= 0) MarkEquationText(CurrentEquation);
}

}  // namespace zol
