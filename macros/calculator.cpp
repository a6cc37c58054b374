/*
 * Works out typed lines by compiling them as macro statements against the main block. A line goes
 * through PrepareCalculatorLine, then to EvaluateExpression for "?", to Assign when it holds "=",
 * or is matched as a command word. The session carries the last result and the variable count from
 * line to line. ActivateCalculator must run before the first line, because it makes the main block
 * current and takes the count that CloseCalculator later uses to remove temporary variables.
 */
#include "macros/calculator.h"

#include <cmath>

#include "compiler/equation_records.h"
#include "compiler/statement_compiler.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "macros/macro_statement.h"
#include "solver/evaluator.h"

namespace zol {

namespace {

// "1,000" reads 1000; the separator between a function's arguments stays.
std::string DropThousandsSeparators(const std::string& line) {
  std::string out;
  int depth = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '(' || c == '[') depth += 1;
    // An unmatched closing bracket must not take the depth below zero, or separators later in the
    // line would no longer be dropped.
    if ((c == ')' || c == ']') && depth > 0) depth -= 1;
    // With a comma as separator, "1,000+MAX(1,2)" becomes "1000+MAX(1,2)": the second comma is at
    // depth 1 and stays.
    if (c == ThousandsChar && depth == 0 && i > 0 && i + 1 < line.size() && IsDigit(line[i - 1]) &&
        IsDigit(line[i + 1]))
      continue;
    out += c;
  }
  return out;
}

// "A[i]" with i = 2 in the model reads "A[2]"; a subscript that names no
// variable in use leaves the rest of the line as it is.
std::string SubstituteVariableSubscripts(const std::string& line) {
  std::string out;
  size_t from = 0;
  for (;;) {
    // Brackets followed by a digit already hold a number and are passed over.
    size_t open = line.find('[', from);
    while (open != std::string::npos && open + 1 < line.size() && IsDigit(line[open + 1]))
      open = line.find('[', open + 1);
    const size_t close = open == std::string::npos ? open : line.find(']', open + 1);
    if (close == std::string::npos) break;
    const std::string name = TrimBlanks(line.substr(open + 1, close - open - 1));
    // The main block is made current for the lookup, because the number found is used to index its
    // variables.
    const Held<BlockRec*> block(CurrentBlock, MainBlock);
    const std::int32_t n = name.empty() ? 0 : FindVariable(name);
    if (n <= 0 || MainBlock->Variable[n]->InUse == 0) break;
    // RoundReal holds huge and undefined values at its range's ends.
    out += line.substr(from, open + 1 - from);
    out += std::to_string(RoundReal(MainBlock->Variable[n]->Value));
    // The search resumes at the closing bracket, which is copied with the next piece. For "B[k]+1"
    // with k = 3, "B[" and "3" are written here and "]+1" follows at the end.
    from = close;
  }
  return out + line.substr(from);
}

// The first variable of the equation that has no value; 0 when all have.
std::int32_t FirstUndefined(EquationRec& equation, std::int32_t skip) {
  std::int32_t undefined = 0;
  ForEachVariableReference(equation, 0, [&](std::int32_t& n) {
    // The range is checked before the number is used as an index. skip is the variable about to be
    // assigned, which may have no value yet; 0 skips none.
    if (undefined != 0 || n == skip || n < 1 || n > MainBlock->NVars) return;
    if (MainBlock->Variable[n]->InUse == 0) undefined = n;
  });
  return undefined;
}

void ShowNotDefined(std::int32_t varNo) {
  ErrorHelpContext = 0;
  ErrorArgs[1] = MainBlock->Variable[varNo]->Name;
  ShowAlert(GetMessageText(ErrNotDefined), AlertWarning, true);
}

// Reports the error of the line without a place in the Equations text.
void ReportLineError() {
  ReportError(ErrorState, -1, -1, -1);
  ErrorState = 0;
}

bool Evaluate(EquationRec& equation) {
  const Held<bool> plain(FormatInfo.DontEnhanceConvergence, true);
  const Held<bool> calculator(CalculatorMode, true);
  EvaluateMacroStatement(equation);
  if (ErrorState > 0) {
    ReportLineError();
    return false;
  }
  // A negative state is no failure, but is cleared so that it does not reach the next step.
  ErrorState = 0;
  return true;
}

std::string ResultText(Extended value) {
  const Extended size = std::fabs(value);
  // Zero falls below the lower bound and so takes the general form, as 2500000 does; 0.5 is shown
  // with 6 fixed decimals.
  if (size > 1E6L || size < 1E-6L) return ValueToText(MessageDecForm, value);
  return ValueToText(DecForm{FixedDecimal, 6}, value);
}

CalculatorAnswer EvaluateExpression(CalculatorSession& session, const std::string& expression) {
  OwnedEquation equation;
  {
    const Held<bool> calculator(CalculatorMode, true);
    // The added "=0" makes the expression a full statement: "2+3" is compiled as "2+3=0", and the
    // value is read from RelRes after evaluation.
    equation = CompileMacroStatement(expression + "=0");
  }
  CalculatorLine = false;
  if (ErrorState != 0 || !equation) {
    // No equation and no error code would leave nothing to report, so the missing equal sign
    // stands in.
    if (ErrorState == 0) ErrorState = ErrNoEqualSign;
    ReportLineError();
    return {};
  }
  if (const std::int32_t n = FirstUndefined(*equation, 0)) {
    ShowNotDefined(n);
    return {};
  }
  if (!Evaluate(*equation)) return {};
  const std::string text = ResultText(equation->RelRes);
  // The result is kept as shown, so "%" after 1/3 inserts the rounded 0.333333. Lines that fail
  // return earlier and leave the previous result in place.
  session.LastResult.clear();
  for (const char c : text)
    if (c != ThousandsChar) session.LastResult += c;
  return {CalculatorAction::ShowValue, text};
}

CalculatorAnswer Assign(const std::string& line) {
  OwnedEquation equation = CompileMacroStatement(line);
  CalculatorLine = false;
  if (ErrorState == ErrNoEqualSign) {
    ErrorState = 0;
    return {};
  }
  if (ErrorState != 0 || !equation) {
    if (ErrorState != 0) ReportLineError();
    return {};
  }
  std::int32_t assigned = 0;
  // The first valid variable reference of the equation is taken as the one being assigned.
  ForEachVariableReference(*equation, 0, [&](std::int32_t& n) {
    if (assigned == 0 && n >= 1 && n <= MainBlock->NVars) assigned = n;
  });
  if (assigned == 0) return {};
  VariableRec& var = *MainBlock->Variable[assigned];
  // A variable not in use, or one the Calculator defined earlier, may be given a value; the
  // model's own are refused.
  if (var.InUse != 0 && var.InUse != InUseByCalculator) {
    ErrorHelpContext = 0;
    ShowAlert(var.Name + " is an existing ZOL variable and its value cannot be redefined.",
              AlertWarning, true);
    return {};
  }
  if (const std::int32_t n = FirstUndefined(*equation, assigned)) {
    ShowNotDefined(n);
    return {};
  }
  if (!Evaluate(*equation)) return {};
  var.Value = equation->LHS == NeutralLHS ? Extended{0} : equation->LHS;
  // Marked after evaluation succeeded, so a failed line does not make a new variable count as
  // defined. The mark also lets CloseCalculator recognise it.
  var.InUse = InUseByCalculator;
  return {};
}

// The window's engine: one session while the window is open.
class Engine : public CalculatorLink {
 public:
  CalculatorAnswer Evaluate(const std::string& line, bool firstLine) override {
    return EvaluateCalculatorLine(session_, line, firstLine);
  }
  void Activate() override { ActivateCalculator(session_); }
  void Deactivate() override { CalculatorActive = false; }
  void Recompiled() override {
    // Dropping the hold forces a fresh count, since the old one belongs to the block before the
    // compile.
    session_.Holding = false;
    ActivateCalculator(session_);
  }
  void Close() override {
    CloseCalculator(session_);
    session_.LastResult.clear();
  }

 private:
  CalculatorSession session_;
};
Engine engine;

}  // namespace

std::string PrepareCalculatorLine(const std::string& line, bool firstLine,
                                  const std::string& lastResult) {
  std::string s = DropThousandsSeparators(line);
  if (!firstLine) {
    // One "%" is replaced, the first. This follows the separator step and precedes the subscripts,
    // so with a last result of 12.5 "?%*2" becomes "?12.5*2".
    const size_t percent = s.find('%');
    if (percent != std::string::npos) s.replace(percent, 1, lastResult);
  }
  return SubstituteVariableSubscripts(s);
}

CalculatorAnswer EvaluateCalculatorLine(CalculatorSession& session, const std::string& line,
                                        bool firstLine) {
  CalculatorLine = true;
  const std::string trimmed = TrimBlanks(line);
  if (trimmed.empty()) {
    CalculatorLine = false;
    return {};
  }
  ErrorState = 0;
  const std::string s = PrepareCalculatorLine(trimmed, firstLine, session.LastResult);
  // Tested before "=", so a line starting with "?" is an expression even when it holds an equal
  // sign. If "%" was replaced by an empty result, s may be empty; s[0] then reads the terminating
  // null and the line ends in the input message.
  if (s[0] == '?') return EvaluateExpression(session, s.substr(1));
  if (s.find('=') != std::string::npos) return Assign(s);
  CalculatorLine = false;
  const std::string word = UpperCase(s);
  if (word == "CLEAR") return {CalculatorAction::Clear, {}};
  if (word == "EXIT") return {CalculatorAction::Exit, {}};
  if (word == "SOLVE") return {CalculatorAction::Solve, {}};
  // The message shows the line as typed, not the prepared text.
  ErrorArgs[1] = trimmed;
  ShowAlert(GetMessageText(ErrCalculatorInput), AlertError, false);
  return {};
}

void InstallCalculatorEngine() { SetCalculatorEngine(&engine); }

void ActivateCalculator(CalculatorSession& session) {
  CalculatorActive = true;
  CurrentBlock = MainBlock;
  // A compile since the count was taken rebuilt the block: the variables
  // above the old count may now be the model's.
  if (!session.Holding || MainBlock->NVars < session.HoldNVars) {
    // With 10 held and two temporary variables added, NVars is 12 and the count stays 10 on
    // reactivation. Were NVars 9, the count would become 9.
    session.HoldNVars = MainBlock->NVars;
    session.Holding = true;
  }
}

void CloseCalculator(CalculatorSession& session) {
  if (session.Holding && MainBlock) {
    // Only the Calculator's own variables are taken away, the newest first.
    std::int32_t keep = MainBlock->NVars;
    while (keep > session.HoldNVars) {
      const SmallInt inUse = MainBlock->Variable[keep]->InUse;
      // Stops at the first variable the model uses. With 10 held, 13 present and number 12 in use
      // by the model, 13 goes and 12 stays, along with those below it. Variables not in use are
      // removed too.
      if (inUse != 0 && inUse != InUseByCalculator) break;
      keep -= 1;
    }
    RemoveMainVariablesAbove(keep);
  }
  session.Holding = false;
  CalculatorActive = false;
}

}  // namespace zol
