#include "compiler/subscripts.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_scanning.h"
#include "compiler/name_values.h"
#include "compiler/statement_compiler.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/whole_number.h"
#include "core/windows/warnings_window.h"

namespace zol {

bool CompilingRangeArguments = false;
int RangeElementError = 0;

static void ResetSubscriptState() {
  CompilingRangeArguments = false;
  RangeElementError = 0;
}
ZOL_RESET_HOOK(ResetSubscriptState)

namespace {

constexpr char BracketBlank = '\xB7';  // a blank inside brackets, from the tokeniser
constexpr long UnknownInFirstPass = -9990;

// The value of a subscript's digits and points.
Extended DigitsValue(const std::string& digits) {
  Extended value = 0;
  if (!ReadWholeNumber(digits, value)) value = std::strtold(digits.c_str(), nullptr);
  return value;
}

// The ".." of a range starts at i.
bool IsRangeDotsAt(const std::string& text, size_t i) {
  return i + 1 < text.size() && text[i] == '.' && text[i + 1] == '.';
}

bool IsArithmetic(char c) {
  return c == '*' || c == '+' || c == '-' || c == '/' || c == UnaryMinusChar;
}

// A variable of the subscript whose value is not known yet: the second
// pass may know it, a table run may give it, or it is an error.
Extended UnknownVariableValue(const std::string& name, std::int32_t n) {
  const VariableRec& var = *CurrentBlock->Variable[n];
  if (SetUpPassNo == 2 && var.Extra < 0) return RoundToLong(var.HoldValue);
  if (SecondPassMayFollow()) {
    NeedSecondPass = true;
    return UnknownInFirstPass;
  }
  SetSubscriptError();
  if (UncertaintyActive) {
    SetErrorArg(1, name);
    const bool average =
        CurrentEquation && UpperCase(CurrentEquation->PEqn).find("AVERAGE(") != std::string::npos;
    ErrorState = average ? ErrAverageWithUncertainty : ErrIndexInUncertainty;
  }
  if (TableRunNumber > 0) {
    long cell = 0;
    if (ValueFromTableRun(n, cell)) return cell;
  } else if (CheckOnlyMode) {
    SetErrorArg(1, "Subscript");
    SetErrorArg(2, name);
    SetErrorArg(3, "subscript");
    ErrorMessageText = GetMessageText(WarnIndexUndetermined);
    if (MinMaxActive) ErrorState = ErrLoopLimitUndefined;
    if (LenientCompile) {
      ErrorState = 0;
      MarkVariableReferenced(n, "");
      return -n - 990;
    }
  }
  return -1;
}

// The value a name stands for inside a subscript.
Extended SubscriptNameValue(const std::string& name) {
  const NameValue found = LookUpNameValue(name);
  switch (found.Kind) {
    case NameValueKind::TableRun: return found.Value;
    case NameValueKind::Constant: return RoundToLong(found.Value);
    case NameValueKind::UnknownConstant:
      if (SecondPassMayFollow()) return UnknownInFirstPass;  // LookupConstant asked for pass 2
      SetError(ErrUndefinedName, name);
      return NotWorkedOut;
    case NameValueKind::StringName: return NotWorkedOut;
    case NameValueKind::UnknownLocal: SetError(ErrUndefinedName, name); return NotWorkedOut;
    case NameValueKind::Local:
      // A local value is known only when the routine runs.
      if (ErrorState == 0) ErrorState = ErrSubscriptNotSet;
      return found.Value;
    case NameValueKind::KnownVariable:
      MatchNameCaseInEditor(name, CurrentBlock->Variable[found.Number]->Name, StatementSelBeg, 2,
                            StatementSelEnd);
      return RoundToLong(found.Value);
    case NameValueKind::VariableNotKnown: return UnknownVariableValue(name, found.Number);
    case NameValueKind::NoVariable: break;
  }
  SetError(ErrUndefinedName, name);
  if (SecondPassMayFollow()) {
    // Not known yet: the name becomes a variable and the element is
    // compiled again in the second pass.
    ErrorState = 0;
    const std::int32_t created = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
    NeedSecondPass = true;
    return -created - 9900;
  }
  return NotWorkedOut;
}

// Reads one operand of a subscript part at i; false after an error.
bool ReadSubscriptOperand(const std::string& part, size_t& i, Extended& value) {
  const char c = part[i];
  if (IsDigit(c) || c == '.') {
    const size_t start = i;
    while (i < part.size() && (IsDigit(part[i]) || part[i] == '.') && !IsRangeDotsAt(part, i)) ++i;
    value = DigitsValue(part.substr(start, i - start));
    return true;
  }
  if (c == '(' || c == ')') {
    SetSubscriptError();
    return false;
  }
  if (IsArithmetic(c)) {
    ErrorState = ErrSyntax;  // an operator without its operand
    return false;
  }
  const std::string stops = std::string(" \"()*+-/:=^\r") + UnaryMinusChar;
  const size_t start = i;
  int depth = 0;
  for (; i < part.size(); ++i) {
    const char d = part[i];
    if (stops.find(d) != std::string::npos || IsRangeDotsAt(part, i)) break;
    if (d == '[') ++depth;
    if (d == ']') --depth;
    if ((d == ',' || d == ';') && !(d == ArgSeparator && depth > 0)) break;
  }
  if (i == start) {
    SetSubscriptError();
    return false;
  }
  value = SubscriptNameValue(part.substr(start, i - start));
  return ErrorState == 0;
}

// Values of the list "[a, b, ...]" that starts at open; false when the list
// is not closed.
bool SplitValueList(const std::string& text, size_t open, std::vector<std::string>& values,
                    size_t& close) {
  int depth = 0;
  std::string current;
  for (size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (depth == 0 && (c == ArgSeparator || c == ']')) {
      const size_t first = current.find_first_not_of(' ');
      values.push_back(first == std::string::npos ? std::string() : current.substr(first));
      current.clear();
      if (c == ']') {
        close = i;
        if (values.size() == 1 && values[0].empty()) values.clear();
        return true;
      }
      continue;
    }
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    current += c == UnaryMinusChar ? '-' : c;
  }
  return false;
}

// What follows the closing "]" of the value list at close, as the user
// wrote it: the statement's end marker and the parentheses that enclosed
// the list are not part of it.
std::string TextAfterValueList(const std::string& text, size_t close, size_t opened) {
  std::string after = text.substr(close + 1);
  if (!after.empty() && after.back() == EndTokenChar) after.pop_back();
  // The list's own closing parentheses come first, the statement's last.
  for (; opened > 0 && !after.empty() && after.front() == ')'; --opened) after.erase(0, 1);
  for (; opened > 0 && !after.empty() && after.back() == ')'; --opened) after.pop_back();
  std::replace(after.begin(), after.end(), UnaryMinusChar, '-');
  return TrimBlanks(after);
}

// The range statement's own equation gives way to the equations made from it.
void RemoveCurrentEquation() {
  EquationRec* eqn = CurrentEquation;
  if (!eqn) return;
  if (!CompilingDetached) {
    EquationRec*& first = CurrentRoutine > 0 && UserFunctions[CurrentRoutine]
                              ? UserFunctions[CurrentRoutine]->FirstEqnHndl
                              : CurrentBlock->FirstEqnHndl;
    EquationRec* previous = nullptr;
    for (EquationRec* e = first; e && e != eqn; e = e->NextEqn) previous = e;
    if (previous) {
      previous->NextEqn = nullptr;
    } else if (first == eqn) {
      first = nullptr;
    }
    CurrentBlock->LastEqnHndl = previous;
    if (CurrentRoutine == 0) CurrentBlock->NEqns -= 1;
  }
  if (eqn == DetachedEquation) {
    DetachedEquation.clear();
  } else {
    DisposeEquation(eqn);
  }
  // The element statements are linked behind the last equation compiled.
  CurrentEquation = CompilingDetached ? nullptr : CurrentBlock->LastEqnHndl;
}

size_t MatchingBracket(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    if (text[i] == ']' && --depth == 0) return i;
  }
  return std::string::npos;
}

// X[lo..hi] = [v1, v2, ...]: one statement X[k] = v for each k.
int AssignArrayRange(std::string& text, size_t open, size_t partStart, size_t dots) {
  const long lo = EvaluateSubscript(text, partStart, dots - 1);
  if (ErrorState != 0) return ErrorState;
  const size_t hiStart = dots + 2;
  size_t hiEnd = hiStart;
  while (hiEnd < text.size() && text[hiEnd] != ']' && text[hiEnd] != ArgSeparator) ++hiEnd;
  const size_t close = MatchingBracket(text, open);
  if (hiEnd >= text.size() || close == std::string::npos) {
    SetSubscriptError();
    return ErrorState;
  }
  const long hi = EvaluateSubscript(text, hiStart, hiEnd - 1);
  if (ErrorState == ErrSubscriptNotSet) ErrorState = 0;
  if (ErrorState != 0) return ErrorState;

  size_t nameStart = open;
  while (nameStart > 0 && NameDelimiters.find(text[nameStart - 1]) == std::string::npos)
    --nameStart;
  const std::string name = text.substr(nameStart, open - nameStart);
  const std::string restOfSubscript = text.substr(hiEnd, close - hiEnd + 1);
  const std::string arrayText = text.substr(nameStart, close - nameStart + 1);

  std::vector<std::string> values;
  size_t listClose = 0;
  size_t opened = 0;  // parentheses between the "=" and the list
  size_t v = text.find('=', close);
  if (v != std::string::npos) {
    ++v;
    for (; v < text.size() && (text[v] == '(' || text[v] == ' '); ++v)
      if (text[v] == '(') ++opened;
  }
  if (v == std::string::npos || v >= text.size() || text[v] != '[' ||
      !SplitValueList(text, v, values, listClose)) {
    ErrorState = ErrArrayBraces;
    return ErrorState;
  }
  // X[1..3] = [1, 2, 3]*m would assign 1, 2 and 3 and drop the "*m".
  const std::string after = TextAfterValueList(text, listClose, opened);
  if (!after.empty()) {
    SetError(ErrTextAfterArrayValues, after, arrayText);
    return ErrorState;
  }

  // Too few values is found before anything changes: the statement keeps
  // its own record and compiles no element.
  const long count = hi - lo + 1;
  const auto provided = static_cast<long>(values.size());
  if (count > provided) {
    SetError(ErrTooFewArrayValues, std::to_string(count), arrayText, std::to_string(provided));
    return ErrorState;
  }

  const EquationRec* own = CurrentEquation;
  const std::int32_t selBeg = own ? own->SelBeg : StatementSelBeg;
  const std::int32_t selEnd = own ? own->SelEnd : StatementSelEnd;
  const std::int32_t line = own ? own->LineNo : 0;
  RemoveCurrentEquation();

  for (long k = 0; k < count; ++k) {
    CompileStatement(name + "[" + std::to_string(lo + k) + restOfSubscript + "=" + values[k],
                     selBeg, selEnd, line);
    if (ErrorState != 0) {
      RangeElementError = ErrorState;
      ErrorState = ErrRangeCompiled;
      return ErrorState;
    }
  }
  const long assigned = std::max(count, 0L);
  if (provided > assigned) {
    SetErrorArg(1, std::to_string(assigned));
    SetErrorArg(2, arrayText);
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(WarnExtraArrayValues));
  }
  ErrorState = ErrRangeCompiled;
  return ErrorState;
}

}  // namespace

void SetSubscriptError() {
  ErrorHelpContext = 4;
  ErrorState = ErrBadSubscript;
}

long EvaluateSubscript(const std::string& text, size_t first, size_t last) {
  if (first > last || last >= text.size()) {
    SetSubscriptError();
    return 0;
  }
  const std::string part = text.substr(first, last - first + 1);
  // A plain whole number, the usual subscript: nothing to work out.
  if (ErrorState == 0 && std::all_of(part.begin(), part.end(), IsDigit)) {
    // All of it is the operand ReadSubscriptOperand would read.
    return RoundToLong(DigitsValue(part));
  }
  std::vector<Extended> terms;  // joined by signs after "*" and "/" were applied
  std::vector<char> signs;
  Extended firstOperand = 0;
  size_t i = 0;
  bool negate = false;
  if (part[0] == '-' || part[0] == UnaryMinusChar) {
    negate = true;
    i = 1;
    if (i >= part.size()) ErrorState = ErrSyntax;
  }
  char op = 0;
  while (i < part.size() && ErrorState == 0) {
    Extended value = 0;
    const bool read = ReadSubscriptOperand(part, i, value);
    if (terms.empty() && signs.empty()) firstOperand = value;
    if (!read) break;
    if (negate) {
      value = -value;
      negate = false;
    }
    if (op == '*') {
      terms.back() *= value;
    } else if (op == '/') {
      if (value == 0) {
        ErrorState = ErrDivisionByZero;
        break;
      }
      terms.back() /= value;
    } else {
      if (op != 0) signs.push_back(op);
      terms.push_back(value);
    }
    if (i >= part.size()) break;
    op = part[i];
    if (op != '*' && op != '/' && op != '+' && op != '-') {
      SetSubscriptError();
      break;
    }
    if (++i >= part.size()) ErrorState = ErrSyntax;  // an operator needs a second value
  }

  if (ErrorState == ErrPreparedText900) return NotWorkedOut;
  if (ErrorState == ErrSubscriptNotSet) return firstOperand > 0 ? RoundToLong(firstOperand) : 100;
  if (ErrorState != 0) {
    if (ErrorState != ErrStringOperation) ErrorHelpContext = 4;
    if (ErrorState != ErrAverageWithUncertainty && ErrorState != ErrIndexInUncertainty) {
      ErrorState = ErrBadSubscript;
    }
    if (CompilingDetached && ErrorState == ErrBadSubscript) {
      ErrorState = 0;
      return 1;
    }
    return 0;
  }
  Extended result = terms.empty() ? 0 : terms[0];
  for (size_t k = 0; k < signs.size(); ++k)
    result = signs[k] == '+' ? result + terms[k + 1] : result - terms[k + 1];
  return RoundToLong(result);
}

int ResolveSubscript(std::string& text, size_t& p, bool& holdsNames) {
  holdsNames = false;
  // Most texts hold no marked blank: one search settles it.
  if (text.find(BracketBlank) != std::string::npos) {
    const auto before = text.begin() + static_cast<std::ptrdiff_t>(std::min(p, text.size()));
    p -= static_cast<size_t>(std::count(text.begin(), before, BracketBlank));
    std::erase(text, BracketBlank);
  }
  if (CompilingDetached) {
    const size_t close = MatchingBracket(text, p);
    if (close != std::string::npos) p = close;
    return ErrorState;
  }

  constexpr std::string_view nameChars = "!$%&\\_`~";
  int depth = 1;
  size_t partStart = p + 1;
  bool needsEvaluating = false;
  // Evaluates text[partStart, end) and writes its value in its place; false
  // when the walk must stop.
  const auto finishPart = [&](size_t& end) {
    // A whole number, the usual subscript, stays as written and cannot fail.
    const auto part = text.begin() + static_cast<std::ptrdiff_t>(partStart);
    if (!needsEvaluating && end > partStart &&
        std::all_of(part, text.begin() + static_cast<std::ptrdiff_t>(end), IsDigit))
      return true;
    const long value = EvaluateSubscript(text, partStart, end - 1);
    if (ErrorState != 0) return false;
    if (needsEvaluating) {
      const std::string digits = std::to_string(value);
      text.replace(partStart, end - partStart, digits);
      end = partStart + digits.size();
    }
    return true;
  };
  size_t i = p + 1;
  for (; i < text.size() && ErrorState == 0; ++i) {
    const char c = text[i];
    const bool afterOperator = i > partStart && IsArithmetic(text[i - 1]);
    if (IsDigit(c)) continue;
    if (c == '[') {
      ++depth;
    } else if (c == ']') {
      if (--depth > 0) continue;
      if (afterOperator) {
        ErrorState = ErrSyntax;
        break;
      }
      if (!finishPart(i)) break;
      p = i;
      return ErrorState;
    } else if (IsLetter(c) || c == '#') {
      holdsNames = true;
      needsEvaluating = true;
    } else if (c == '*' || c == '+' || c == '-' || c == '/') {
      needsEvaluating = true;
    } else if (nameChars.find(c) != std::string::npos) {
      if (i == partStart) SetSubscriptError();
    } else if (c == UnaryMinusChar) {
      if (i != partStart) SetSubscriptError();
      needsEvaluating = true;
    } else if (c == ArgSeparator && depth == 1) {
      if (afterOperator) {
        SetSubscriptError();
        break;
      }
      if (!finishPart(i)) break;
      partStart = i + 1;
      needsEvaluating = false;
    } else if (c == '.' && i + 1 < text.size() && text[i + 1] == '.' && depth == 1) {
      if (CompilingRangeArguments) {
        const bool startsWithName = IsLetter(text[partStart]);
        const long value = EvaluateSubscript(text, partStart, i - 1);
        if (ErrorState != 0) break;
        if (startsWithName) {
          const std::string digits = std::to_string(value);
          text.replace(partStart, i - partStart, digits);
          i = partStart + digits.size();
        }
        ++i;  // on the second "."
        partStart = i + 1;
        needsEvaluating = false;
      } else if (!needsEvaluating) {
        return AssignArrayRange(text, p, partStart, i);
      } else {
        SetSubscriptError();
      }
    } else if (depth == 1) {
      SetSubscriptError();
    }
  }
  if (ErrorState == 0) SetSubscriptError();  // no closing "]"
  p = std::min(i, text.size() - 1);
  return ErrorState;
}

}  // namespace zol
