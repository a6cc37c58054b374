#include "macros/macro_conditions.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/report_error.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "macros/macro_helpers.h"
#include "macros/macro_run_state.h"
#include "macros/macro_statement.h"

namespace zol {

namespace {

struct Comparison {
  std::string left;
  std::string right;
  std::int32_t code = CompareLess;
};

// Splits the condition at the first operator found, the operators searched
// in the order that keeps "<=" from being read as "<"; false with
// ErrorState 3 when there is none.
// Whether the first "(" of the text is closed by its last character, so that
// "(X > 1)" loses its parentheses and "(X) > (Y)" keeps them.
bool EnclosedInParentheses(const std::string& text) {
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
  std::int32_t depth = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return false;
  }
  return true;
}

bool SplitComparison(std::string condition, Comparison& comparison) {
  condition = TrimBlanks(condition);
  if (EnclosedInParentheses(condition)) condition = condition.substr(1, condition.size() - 2);
  static const std::pair<const char*, std::int32_t> Operators[] = {
      {"<=", CompareLessOrEqual},    {"<>", CompareNotEqual}, {"<", CompareLess},
      {">=", CompareGreaterOrEqual}, {">", CompareGreater},   {"=", CompareEqual}};
  for (const auto& [text, code] : Operators) {
    const size_t at = condition.find(text);
    if (at == std::string::npos) continue;
    comparison.left = condition.substr(0, at);
    comparison.right = condition.substr(at + std::char_traits<char>::length(text));
    comparison.code = code;
    return true;
  }
  SetError(ErrSyntax);
  return false;
}

std::string ConditionEquation(const Comparison& comparison) {
  return comparison.left + "-(" + comparison.right + ")=0";
}

// A string operand: its text, when the operand is a string variable with a
// value or a quoted text; empty otherwise.
bool StringOperandText(const std::string& operand, std::string& text) {
  if (operand.size() >= 2 && operand.front() == '\'' && operand.back() == '\'') {
    text = operand.substr(1, operand.size() - 2);
    return true;
  }
  if (operand.empty() || operand.back() != '$') return false;
  const std::int32_t n = FindMainVariable(operand);
  if (n == 0 || MainBlock->Variable[n]->InUse >= 0) return false;
  text = GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)));
  return true;
}

void ReportConditionError() { ReportError(ErrorState, 0, 0, 0); }

}  // namespace

std::string StringOperandValue(const std::string& operand) {
  std::string text;
  if (!StringOperandText(operand, text)) return operand;
  return "'" + text + "'";
}

bool EvaluateMacroCondition(const std::string& condition) {
  if (TrimBlanks(condition).empty()) return false;
  Comparison comparison;
  if (!SplitComparison(condition, comparison)) return false;
  if (comparison.code == CompareEqual || comparison.code == CompareNotEqual) {
    // Two texts are compared byte for byte.
    std::string left;
    std::string right;
    if (StringOperandText(TrimBlanks(comparison.left), left) &&
        StringOperandText(TrimBlanks(comparison.right), right))
      return (left == right) == (comparison.code == CompareEqual);
    comparison.left = StringOperandValue(TrimBlanks(comparison.left));
    comparison.right = StringOperandValue(TrimBlanks(comparison.right));
  }
  OwnedEquation equation = CompileMacroStatement(ConditionEquation(comparison));
  if (ErrorState > 0 || !equation) {
    if (ErrorState <= 0) SetError(ErrSyntax);
    ReportConditionError();
    return false;
  }
  const Extended x = EvaluateMacroStatement(*equation);
  if (ErrorState > 0) return false;
  return ComparisonHolds(comparison.code, x);
}

void ParseUntilCondition(const std::string& condition) {
  Comparison comparison;
  if (!SplitComparison(condition, comparison)) return;
  UntilCondition.reset();
  OwnedEquation equation = CompileMacroStatement(ConditionEquation(comparison));
  if (ErrorState > 0 || !equation) {
    if (ErrorState <= 0) SetError(ErrSyntax);
    ReportConditionError();
    return;
  }
  UntilCondition = std::move(equation);
  UntilComparison = comparison.code;
}

}  // namespace zol
