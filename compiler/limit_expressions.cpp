// DUPLICATE, SUM and PRODUCT limits worked out at compile time: sums,
// differences, products and quotients of whole numbers, named constants and
// variables with values, kept within the range of a 32-bit whole number.
#include <cmath>
#include <string>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/name_scanning.h"
#include "compiler/name_values.h"
#include "compiler/subscripts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "info/constants.h"

namespace zol {

namespace {

// Limits stay within the range of a 32-bit whole number, so that their sums,
// differences and products cannot overflow a long.
constexpr long LargestLimit = 2147483647L;

std::string BlockKindAndName(const BlockRec& block) {
  return std::string(block.isSubProgram ? "Subprogram " : "Module ") + block.Name;
}

bool IsOperatorBefore(char c) {
  return c == '*' || c == '/' || c == '+' || c == '-' || c == '(' || c == UnaryMinusChar;
}

long LimitOperand(const std::string& text);

// The whole number nearest to a limit's value, or error 2022 naming the
// limit when it lies beyond the range of a 32-bit whole number.
long LimitInRange(Extended value, const std::string& text) {
  if (std::fabs(value) < LargestLimit + 0.5L) return static_cast<long>(RoundReal(value));
  SetErrorArg(1, text);
  ErrorState = ErrLimitOutOfRange;
  return NotWorkedOut;
}

// Splits at the last operator of the pair at depth 0, so that equal
// operators group from left to right: 10-2+3 is 11 and 12/2*3 is 18.
long LimitTerms(const std::string& input) {
  const std::string text = TrimBlanks(input);
  long additive = -1, multiplicative = -1;
  int depth = 0;
  for (size_t j = 0; j < text.size(); ++j) {
    const char c = text[j];
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (depth != 0) continue;
    if ((c == '+' || c == '-' || c == UnaryMinusChar) && (j == 0 || !IsOperatorBefore(text[j - 1])))
      additive = static_cast<long>(j);
    if ((c == '*' || c == '/') && j > 0) multiplicative = static_cast<long>(j);
  }
  if (additive >= 0) {
    const long left = additive == 0 ? 0 : LimitTerms(text.substr(0, additive));
    if (ErrorState != 0) return NotWorkedOut;
    const long right = LimitTerms(text.substr(additive + 1));
    if (ErrorState != 0) return NotWorkedOut;
    return LimitInRange(text[additive] == '+' ? left + right : left - right, text);
  }
  if (multiplicative >= 0) {
    const long left = LimitTerms(text.substr(0, multiplicative));
    if (ErrorState != 0) return NotWorkedOut;
    const long right = LimitTerms(text.substr(multiplicative + 1));
    if (ErrorState != 0) return NotWorkedOut;
    if (text[multiplicative] == '*') return LimitInRange(left * right, text);
    if (right == 0) {
      ErrorState = CheckOnlyMode ? ErrUserCancelled : ErrDivisionByZero;
      return NotWorkedOut;
    }
    return left / right;
  }
  return LimitOperand(text);
}

// A variable of the limit whose value is not known: a table run may give
// it, or it is an error naming it.
long UnknownLimitVariable(const std::string& text, std::int32_t n) {
  const VariableRec& var = *CurrentBlock->Variable[n];
  const bool inMain = CurrentBlock == MainBlock;
  SetErrorArg(2, var.Name);
  ErrorState = ErrLoopLimitUndefined;
  if (!inMain) {
    SetErrorArg(3, BlockKindAndName(*CurrentBlock));
    ErrorState = ErrLoopLimitUndefinedIn;
  }
  if (TableRunNumber > 0) {
    long cell = 0;
    return ErrorState != ErrLoopLimitUndefinedIn && ValueFromTableRun(n, cell) ? cell
                                                                               : NotWorkedOut;
  }
  SetErrorArg(1, "Loop limit");
  SetErrorArg(2, text);
  ErrorMessageText = GetMessageText(inMain ? WarnIndexUndetermined : ErrLoopLimitUndefinedIn);
  ErrorState = CheckOnlyMode && !MinMaxActive ? ErrPreparedText900 : ErrLoopLimitUndefined;
  if (LenientCompile) {
    ErrorState = 0;
    return 2;
  }
  return NotWorkedOut;
}

// The limit's value when text names something with a value now.
long LimitOperand(const std::string& text) {
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    int depth = 0;
    size_t j = 0;
    for (; j < text.size(); ++j) {
      if (text[j] == '(') ++depth;
      if (text[j] == ')' && --depth == 0) break;
    }
    if (j + 1 == text.size()) return EvaluateLimit(text.substr(1, text.size() - 2));
  }
  if (!text.ends_with('#') && !text.empty() &&
      NumberStartChars.find(text[0]) != std::string::npos) {
    std::int32_t value = 0;
    if (!TextToInt(text, value)) {
      SetError(ErrCannotInterpretText, text);
      return NotWorkedOut;
    }
    return value;
  }
  NameValue found = LookUpNameValue(text);
  if (found.Kind == NameValueKind::TableRun && TableRunNumber <= 0) {
    // Outside a table run TABLERUN# is only a name, looked up as a constant.
    std::string units;
    found.Value = LookupConstant(text, units);
    found.Kind =
        found.Value == UnsetValue ? NameValueKind::UnknownConstant : NameValueKind::Constant;
  }
  switch (found.Kind) {
    case NameValueKind::TableRun: return TableRunNumber;
    case NameValueKind::Local:
      if (found.Value == LocalUnsetValue) {
        ErrorHelpContext = 122;
        ErrorState = ErrSumProductLimitNotConstant;
        return NotWorkedOut;
      }
      return LimitInRange(found.Value, text);
    case NameValueKind::Constant:
    case NameValueKind::KnownVariable: return LimitInRange(found.Value, text);
    case NameValueKind::UnknownConstant:
    case NameValueKind::UnknownLocal:
      SetErrorArg(2, text);
      ErrorState = ErrLoopLimitUndefined;
      return NotWorkedOut;
    case NameValueKind::StringName: return NotWorkedOut;
    case NameValueKind::NoVariable:
      SetErrorArg(2, "the variable");
      ErrorState = ErrLoopLimitUndefined;
      return NotWorkedOut;
    case NameValueKind::VariableNotKnown: break;
  }
  return UnknownLimitVariable(text, found.Number);
}

}  // namespace

long EvaluateLimit(const std::string& input) {
  std::string text = input;
  const size_t open = text.find('[');
  if (open != std::string::npos) {
    const size_t close = text.find(']');
    if (close == std::string::npos || close < open) {
      ErrorState = ErrLoopLimitUndefined;
      return NotWorkedOut;
    }
    const long inner = EvaluateLimit(text.substr(open + 1, close - open - 1));
    if (ErrorState != 0) return NotWorkedOut;
    text = text.substr(0, open + 1) + std::to_string(inner) + text.substr(close);
  }
  return LimitTerms(text);
}

long EvaluateLimitName(const std::string& text, const std::string& name) {
  const std::string cut = CutName(name);
  const long value = EvaluateLimit(text);
  if (ErrorState == ErrSubscriptNotSet) ErrorState = 0;
  if (ErrorState == ErrLoopLimitUndefined) {
    SetErrorArg(1, UpperCase(cut));
    ErrorHelpContext = 102;
    return -1;
  }
  return value;
}

}  // namespace zol
