/*
 * Turns the text of one constant definition into numbers and passes them on to
 * DefineModelConstant. ConstantDirective cuts the text into items, ValueText converts each value
 * item, and ConstantExpression evaluates those that hold an operator or a name ending in "#". The
 * evaluator makes one pass with a shared position: Value adds terms, ReadTerm multiplies operands,
 * and ReadOperand takes a sign and the text behind it. A level returns false once an error is set,
 * and its callers stop at once. A constant still unknown in a first pass sets a flag instead,
 * which turns the final result into UnsetValue.
 */
#include "compiler/constant_directive.h"

#include <cmath>

#include "compiler/compile_driver.h"
#include "compiler/settings_directives.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "info/constants.h"
#include "info/model_constants.h"

namespace zol {

namespace {

constexpr char ModelConstantDescription[] = "Global Constant";
// The "#" is listed because it ends a constant's name: an item such as g# has no arithmetic in it
// but must still be evaluated.
constexpr char OperatorChars[] = "+-*/#";
constexpr int HelpStringOperation = 190;

bool IsOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == UnaryMinusChar;
}

bool IsSign(char c) { return c == '+' || c == '-' || c == UnaryMinusChar; }

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == DecimalChar; }

// Reads the expression from left to right; the first error ends it.
class ConstantExpression {
 public:
  // Keeps only a reference, so the string must outlive the object.
  explicit ConstantExpression(const std::string& text) : text_(text) {}

  Extended Value() {
    Extended sum = 0;
    if (!ReadTerm(sum)) return 0;
    // ReadTerm stops only at the end or at a sign, since it uses up "*" and "/" itself; so an op
    // other than "+" means minus. For 2+3*4 the sum starts at 2 and the next term is 12, giving
    // 14.
    while (pos_ < text_.size()) {
      const char op = text_[pos_++];
      Extended term = 0;
      if (!ReadTerm(term)) return 0;
      sum = op == '+' ? sum + term : sum - term;
    }
    // Tested after the whole text is read, so that a syntax error behind an unknown name is still
    // reported.
    if (unknownConstant_) return UnsetValue;
    if (!std::isfinite(sum)) {
      SetError(ErrOverflow);
      return 0;
    }
    return sum;
  }

 private:
  // Operands joined by "*" and "/".
  bool ReadTerm(Extended& value) {
    if (!ReadOperand(value)) return false;
    // Works from left to right: 8/4*2 gives 2, then 4.
    while (pos_ < text_.size() && (text_[pos_] == '*' || text_[pos_] == '/')) {
      const char op = text_[pos_++];
      Extended next = 0;
      if (!ReadOperand(next)) return false;
      if (op == '*') {
        value *= next;
      } else if (next == 0) {
        SetError(ErrDivisionByZero);
        return false;
      } else {
        value /= next;
      }
    }
    return true;
  }

  // An optional sign, then a number or a constant's name up to the next
  // operator.
  bool ReadOperand(Extended& value) {
    Extended sign = 1;
    // Takes one sign only. In 2--3 the first minus is the operator and the second the sign, giving
    // 5, whereas a third would leave the operand empty, a syntax error.
    if (pos_ < text_.size() && IsSign(text_[pos_])) {
      if (text_[pos_] != '+') sign = -1;
      ++pos_;
    }
    const size_t start = pos_;
    const bool number = pos_ < text_.size() && StartsNumber(text_[pos_]);
    for (; pos_ < text_.size() && !IsOperator(text_[pos_]); ++pos_) {
      const char c = text_[pos_];
      if (c == '(' || c == ')') {
        SetError(ErrConstantParentheses);
        return false;
      }
      // In 1E-5 this step moves onto the minus and the loop's own step passes it, so the exponent
      // stays in the operand. The number test keeps a name such as rate-2 ending at its minus.
      if (number && (c == 'E' || c == 'e') && pos_ + 1 < text_.size() && IsSign(text_[pos_ + 1]))
        ++pos_;
    }
    const std::string operand = text_.substr(start, pos_ - start);
    if (!OperandValue(operand, value)) return false;
    value *= sign;
    return true;
  }

  bool OperandValue(const std::string& operand, Extended& value) {
    if (operand.empty()) {
      SetError(ErrSyntax);
      return false;
    }
    if (operand.ends_with('$')) {
      ErrorHelpContext = HelpStringOperation;
      ErrorState = ErrStringOperation;
      return false;
    }
    if (operand.ends_with('#')) {
      std::string units;
      value = LookupConstant(operand, units);
      if (value != UnsetValue) return true;
      if (!SecondPassMayFollow()) {
        SetError(ErrUndefinedName, operand);
        return false;
      }
      unknownConstant_ = true;  // LookupConstant asked for the second pass
      value = 0;
      return true;
    }
    if (TryTextToReal(operand, value)) return true;
    SetError(ErrUnexpectedEvaluation, operand);
    return false;
  }

  const std::string& text_;
  size_t pos_ = 0;
  bool unknownConstant_ = false;
};

// A value item as the constant stores it: an expression is evaluated and
// written back as a number.  String constants take the text as written.
bool ValueText(const std::string& item, bool stringConstant, std::string& text) {
  // Plain items keep their spelling. An item such as 1E-3 contains a minus and is therefore
  // evaluated and rewritten.
  if (stringConstant || item.find_first_of(OperatorChars) == std::string::npos) {
    text = item;
    return true;
  }
  const Extended value = EvaluateConstantExpression(item);
  if (ErrorState != 0 || value == UnsetValue) return false;
  text = ExactValueText(value);
  return true;
}

}  // namespace

Extended EvaluateConstantExpression(const std::string& text) {
  return ConstantExpression(text).Value();
}

void ConstantDirective(const std::string& text) {
  std::string rest = text;
  std::string name, siItem;
  NextToken(rest, name);
  NextToken(rest, siItem);
  if (siItem.empty()) {
    SetError(ErrBadDirectiveFormat, "$CONSTANT");
    return;
  }
  const bool stringConstant = name.ends_with('$');
  std::string siText, siUnits, engItem, engText, engUnits;
  // An unknown constant in the first pass leaves the definition to the second.
  if (!ValueText(siItem, stringConstant, siText)) return;
  NextToken(rest, siUnits);
  NextToken(rest, engItem);
  if (engItem.empty()) {
    // Without an English value the SI text, already evaluated, serves both systems; the units fall
    // back in the same way below.
    engText = siText;
  } else if (!ValueText(engItem, stringConstant, engText)) {
    return;
  }
  NextToken(rest, engUnits);
  if (engUnits.empty()) engUnits = siUnits;
  DefineModelConstant(name, ModelConstantDescription, siText, siUnits, engText, engUnits);
}

}  // namespace zol
