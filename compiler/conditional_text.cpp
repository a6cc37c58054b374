/*
 * Decides which lines between "$IF", "$ELSE" and "$ENDIF" take part in a compile. OpenConditional
 * evaluates a condition, split at " OR ", and pushes the outcome on IfStack; SwitchConditional
 * flips the top entry and CloseConditional pops it, and IfActive follows the top of the stack. The
 * tests read run state, unit settings and string variables, and expect the condition in upper
 * case. Some also raise RecompileEachRun or NeedSecondPass, because their outcome can change
 * between table runs or passes.
 */
#include "compiler/conditional_text.h"

#include "compiler/compile_state.h"
#include "compiler/directive_parser.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/windows/diagram_window.h"
#include "core/windows/parametric_table_window.h"

namespace zol {

std::vector<IfStackEntry> IfStack;
bool IfActive = true;
bool RecompileEachRun = false;
std::int32_t SkippedIfDepth = 0;
std::vector<std::string> SkippedLines;

void ResetConditionalText() {
  IfStack.clear();
  // With no "$IF" open, lines are compiled.
  IfActive = true;
  SkippedIfDepth = 0;
  SkippedLines.clear();
}

static void ResetConditionalState() {
  ResetConditionalText();
  // Cleared only here and at the start of a set-up, not in ResetConditionalText, which also runs
  // between the two passes and must not lose a request made in the first.
  RecompileEachRun = false;
}
ZOL_RESET_HOOK(ResetConditionalState)

namespace {

constexpr int HelpConditionalText = 432;

bool TableRunGoingOn() { return TableRunNumber > 0; }

// The name after "=": trimmed, without its single quotes.
std::string NameAfterEquals(const std::string& text) {
  std::string name = TrimBlanks(text.substr(text.find('=') + 1));
  StripQuoteMarks(name);
  return name;
}

bool ParametricTableIs(const std::string& text) {
  // The window is asked for its table name only when a table run is going on and the window is
  // open. Otherwise the condition is false, whatever name it gives.
  if (!TableRunGoingOn() || !WindowOpen<ParametricTableWindow>()) return false;
  const std::string wanted = NameAfterEquals(text);
  const std::string shown = WindowOf<ParametricTableWindow>().TableName();
  // The name from the condition is compared as it stands, so it must already be in upper case.
  return wanted == UpperCase(shown);
}

bool ParametricRunGoingOn() { return TableRunGoingOn() && WindowOpen<ParametricTableWindow>(); }

// TABLERUN# with "=", "<" or ">" and a whole number.
void EvaluateTableRun(const std::string& text, bool& result) {
  size_t op = text.find('=');
  if (op == std::string::npos) op = text.find('<');
  if (op == std::string::npos) op = text.find('>');
  std::int32_t n = 0;
  if (op == std::string::npos || !TextToInt(TrimBlanks(text.substr(op + 1)), n)) {
    ReportBadIfDirective(text);
    return;
  }
  switch (text[op]) {
    case '=': result = TableRunNumber == n; break;
    case '<': result = TableRunNumber < n; break;
    default: result = TableRunNumber > n; break;
  }
  // An order test can change at a later run, so it always asks for a recompile. An equality cannot
  // become true again once its run has passed: with "TABLERUN#=3", runs 1 to 3 ask for a
  // recompile, so that run 4 sees it turn false, and run 4 no longer does.
  if (text[op] != '=' || n >= TableRunNumber) RecompileEachRun = true;
}

void EvaluateUnitSystem(const std::string& text, bool& result) {
  const size_t open = text.find('(');
  const size_t close = open == std::string::npos ? open : text.find(')', open);
  if (close == std::string::npos) {
    ReportBadIfDirective(text);
    return;
  }
  std::string word = text.substr(open + 1, close - open - 1);
  StripQuoteMarks(word);
  // Two letters tell the names apart, so "KPA" is matched as "KP" and "MOLAR" as "MO". The
  // one-letter names must be written alone.
  word = word.substr(0, 2);
  // The pressure, temperature and energy settings are tested together with SI or Eng, since the
  // same setting value means a different unit in each system: kP counts as "KP" in SI but as "PS"
  // in Eng.
  const UnitInfoRec& u = UnitSettings;
  const bool si = u.Units == SI;
  const bool eng = u.Units == Eng;
  bool holds = false;
  if (word == "SI")
    holds = si;
  else if (word == "EN")
    holds = eng;
  else if (word == "MA")
    holds = u.Specific == Mass;
  else if (word == "MO")
    holds = u.Specific == Molar;
  else if (word == "DE")
    holds = u.Trig == Degrees;
  else if (word == "RA")
    holds = u.Trig == Radians;
  else if (word == "KP")
    holds = u.PUnits == kP && si;
  else if (word == "BA")
    holds = u.PUnits == baratm && si;
  else if (word == "PS")
    holds = u.PUnits == kP && eng;
  else if (word == "AT")
    holds = u.PUnits == baratm && eng;
  else if (word == "C")
    holds = u.TUnits == CF && si;
  else if (word == "K")
    holds = u.TUnits == KR && si;
  else if (word == "F")
    holds = u.TUnits == CF && eng;
  else if (word == "R")
    holds = u.TUnits == KR && eng;
  else if (word == "PA")
    holds = u.PUnits == Pa && si;
  else if (word == "MP")
    holds = u.PUnits == MPa && si;
  else if (word == "KJ")
    holds = u.EUnits == kJoule && si;
  else if (word == "J")
    holds = u.EUnits == Joule && si;
  else {
    ReportBadIfDirective(text);
    return;
  }
  // On an error the caller's result stays untouched.
  if (ErrorState == 0) result = holds;
}

void ReportStringVariableNotSet(const std::string& name) {
  SetError(ErrIfStringNotSet, name);
  ErrorHelpContext = HelpConditionalText;
}

// A string variable compared with a text: "IF A$='text'".
void EvaluateStringCondition(const std::string& text, bool negate, bool& result) {
  const std::string keyword = negate ? "IFNOT" : "IF";
  const size_t at = text.find(keyword);
  if (at == std::string::npos) {
    ReportBadIfDirective(text);
    return;
  }
  // For "IF FLUID$='R134A'" the rest is "FLUID$='R134A'" and the name ends at the "$". An array
  // element keeps its subscript, so "A$[2]='X'" gives the name "A$[2]".
  std::string rest = text.substr(at + keyword.size());
  TrimLeft(rest);
  size_t nameEnd = rest.find('$');
  if (nameEnd == std::string::npos) {
    ReportBadIfDirective(text);
    return;
  }
  if (nameEnd + 1 < rest.size() && rest[nameEnd + 1] == '[') {
    const size_t close = rest.find(']', nameEnd);
    nameEnd = close == std::string::npos ? rest.size() - 1 : close;
  }
  const std::string name = rest.substr(0, nameEnd + 1);
  // A name not seen before is added to the block. It has no value yet, so the test of InUse below
  // reports it.
  const std::int32_t varNo = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  if (varNo <= 0) {
    ReportStringVariableNotSet(name);
    return;
  }
  VariableRec& var = *CurrentBlock->Variable[varNo];
  // In a check-only compile during a table run, a variable without a value takes the text of its
  // cell in the current run. The next run may hold another text, hence RecompileEachRun.
  if (TableRunGoingOn() && CheckOnlyMode && var.InUse > 0) {
    const std::string cell = WindowOf<ParametricTableWindow>().RunCell(varNo);
    if (!cell.empty()) {
      var.Value = InternString(cell);
      var.InUse = InUseSetByTable;
      RecompileEachRun = true;
    }
  }
  if (var.InUse > -1) {
    ReportStringVariableNotSet(name);
    // A check made for another command ends quietly; a check the user asked
    // for on the command line says why it failed.
    if (CheckOnlyMode && !LenientCompile && !HiddenRun) ErrorState = ErrUserCancelled;
    return;
  }
  const std::string afterName = rest.substr(nameEnd + 1);
  const size_t equals = afterName.find('=');
  if (equals == std::string::npos) {
    SetError(ErrBadDirectiveFormat, "$IF StringVariable$=");
    ErrorHelpContext = HelpConditionalText;
    return;
  }
  std::string wanted = TrimBlanks(afterName.substr(equals + 1));
  // Whatever follows the closing quote is dropped. Without a closing quote the text is kept to its
  // end.
  if (!wanted.empty() && wanted[0] == '\'') {
    const size_t closing = wanted.find('\'', 1);
    if (closing != std::string::npos) wanted.resize(closing + 1);
  }
  StripQuoteMarks(wanted);
  // The variable's text is raised to upper case to match the condition's, so "r134a" equals
  // 'R134A'.
  const bool equal = UpperCase(ValueToText(var.DisplayF, var.Value)) == wanted;
  // The negation is applied here, so the caller must not apply it a second time.
  result = negate ? !equal : equal;
}

// Evaluates one condition of "$IF"/"$IFNOT" and applies the negation.
bool ConditionValue(const std::string& condition, bool negate) {
  // After an error the condition mostly keeps this true, and the caller must look at ErrorState.
  bool value = true;
  EvaluateIfCondition(condition, negate, value);
  return value;
}

}  // namespace

void ReportBadIfDirective(const std::string& condition) {
  SetError(ErrBadIfDirective, "$" + condition);
  ErrorHelpContext = HelpConditionalText;
}

void EvaluateIfCondition(const std::string& text, bool negate, bool& result) {
  result = true;
  // Each test gives the outcome for "$IF"; "$IFNOT" takes the opposite
  // unless the row says otherwise.
  auto outcome = [&](bool forIf) { result = negate ? !forIf : forIf; };
  // The order of the tests below matters: " MIN/MAX" is also found in " MIN/MAXTTABLE", and
  // "UNCERTAINTY" in " UNCERTAINTYTABLE", so the longer words are tested first.
  const bool withName = Contains(text, "=");
  if (Contains(text, " PARAMETRIC")) {
    outcome(withName ? ParametricTableIs(text) : ParametricRunGoingOn());
  } else if (Contains(text, " MIN/MAXTTABLE") || Contains(text, " MINMAXTABLE")) {
    outcome(withName ? ParametricTableIs(text) : MinMaxActive && TableRunGoingOn());
  } else if (Contains(text, " MIN/MAX") || Contains(text, " MINMAX")) {
    // During a Min/Max table neither form holds: "$IF" wants no table run, and "$IFNOT" wants no
    // Min/Max at all.
    result = negate ? !MinMaxActive : MinMaxActive && !TableRunGoingOn();
  } else if (Contains(text, " UNCERTAINTYTABLE")) {
    if (withName) {
      outcome(ParametricTableIs(text));
    } else {
      // Both forms need a table run, so outside one "$IF" and "$IFNOT" are both false.
      result = (negate ? !UncertaintyActive : UncertaintyActive) && TableRunGoingOn();
    }
  } else if (Contains(text, "UNCERTAINTY")) {
    outcome(UncertaintyActive);
  } else if (Contains(text, " TABLERUN#")) {
    bool holds = false;
    EvaluateTableRun(text, holds);
    if (ErrorState == 0) outcome(holds);
  } else if (Contains(text, " DIAGRAMW")) {
    outcome(WindowOf<DiagramWindow>().IsVisible());
  } else if (Contains(text, " MACRO")) {
    outcome(MacroRunning || MacroWindowRun);
  } else if (Contains(text, " INTEGRALT")) {
    outcome(!IntegralTableDirectiveText.empty());
    NeedSecondPass = true;  // an "$INTEGRALTABLE" further down is seen next pass
  } else if (Contains(text, " UNITSYSTEM")) {
    bool holds = false;
    EvaluateUnitSystem(text, holds);
    if (ErrorState == 0) outcome(holds);
  } else {
    EvaluateStringCondition(text, negate, result);
  }
}

void OpenConditional(const std::string& text, bool negate) {
  const size_t orAt = text.find(" OR ");
  if (orAt == std::string::npos) {
    IfActive = ConditionValue(text, negate);
  } else {
    // The second half has lost its keyword, so it is put back: "IF A$='X' OR B$='Y'" is evaluated
    // as "IF A$='X'" and "IF B$='Y'".
    const std::string second = (negate ? "IFNOT " : "IF ") + text.substr(orAt + 4);
    const bool first = ConditionValue(text.substr(0, orAt), negate);
    // The second condition is evaluated even when the first already decides the outcome, so its
    // requests for a recompile or a second pass are not lost. After an error it is skipped.
    const bool other = ErrorState == 0 ? ConditionValue(second, negate) : true;
    // "$IFNOT A OR B" holds when neither A nor B does.
    IfActive = negate ? first && other : first || other;
  }
  // Pushed after an error too, so that the matching "$ENDIF" finds its entry.
  IfStack.push_back({text, IfActive});
}

void SwitchConditional() {
  if (IfStack.empty()) {
    if (SetUpPassNo == 1 && NeedSecondPass) return;  // the second pass reports it
    SetError(ErrDirectiveWithoutIf, "$ELSE");
    ErrorHelpContext = HelpConditionalText;
    return;
  }
  // The stored entry is flipped along with IfActive, because CloseConditional restores the state
  // of an enclosing "$IF" from its entry.
  IfStack.back().Value = !IfStack.back().Value;
  IfActive = IfStack.back().Value;
}

void CloseConditional() {
  if (IfStack.empty()) {
    SetError(ErrDirectiveWithoutIf, "$ENDIF");
    ErrorHelpContext = HelpConditionalText;
    return;
  }
  IfStack.pop_back();
  IfActive = IfStack.empty() ? true : IfStack.back().Value;
}

}  // namespace zol
