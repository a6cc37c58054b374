#include "units/unit_strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "units/unit_lookup.h"

namespace zol {

namespace {

constexpr char MiddleDot = '\xB7';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SeparatesNames(char c) {
  return c == '-' || c == '*' || c == MiddleDot || c == UnaryMinusChar;
}

// After the digits of a name such as mmH2O or in.H2O comes a letter; after an
// exponent one of these.
bool EndsExponent(char c) {
  return c == '*' || c == '-' || c == '/' || c == '^' || c == ' ' || c == MiddleDot;
}

// A number written with "." whatever the locale, with an optional "-"; the
// whole text must be one.  Otherwise false and, through bad, the first
// character that does not fit.
bool ReadPlainNumber(const std::string& text, Extended& value, char* bad = nullptr) {
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [stop, error] = std::from_chars(first, last, value);
  if (error == std::errc() && stop == last && std::isfinite(value)) return true;
  if (bad) *bad = error == std::errc() && stop != last ? *stop : (text.empty() ? ' ' : text[0]);
  return false;
}

// One number of a fraction exponent: blanks around it ignored, the internal
// minus read as "-", the locale's decimal separator as ".".
bool ReadExponentNumber(std::string text, Extended& value) {
  text = TrimBlanks(text);
  std::replace(text.begin(), text.end(), UnaryMinusChar, '-');
  std::replace(text.begin(), text.end(), DecimalChar, '.');
  return ReadPlainNumber(text, value);
}

// The exponent written with five decimals, a leading "-" as the internal
// minus.
std::string FiveDecimals(Extended value) {
  std::string text(5000, '\0');  // room for the largest long double
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 5);
  text.resize(result.ptr - text.data());
  if (text.starts_with('-')) text[0] = UnaryMinusChar;
  return text;
}

// Every "^(a/b)" or "^(a)" becomes "^" and the value written out.
void ReplaceFractionExponents(std::string& part) {
  for (size_t at = part.find("^("); at != std::string::npos && ErrorState <= 0;
       at = part.find("^(")) {
    const size_t close = part.find(')', at + 2);
    if (close == std::string::npos) {
      SetError(ErrUnmatchedParentheses);
      return;
    }
    const std::string inside = part.substr(at + 2, close - at - 2);
    const size_t slash = inside.find('/');
    Extended value = 0, divisor = 1;
    const bool read =
        ReadExponentNumber(inside.substr(0, slash), value) &&
        (slash == std::string::npos || ReadExponentNumber(inside.substr(slash + 1), divisor));
    if (!read || !std::isfinite(value / divisor)) {
      SetError(ErrSyntax);
      return;
    }
    part.replace(at + 1, close - at, FiveDecimals(value / divisor));
  }
}

// The "/" after the last ")" of a run.
int CountTopLevelDivisions(const std::string& run) {
  const size_t close = run.rfind(')');
  const size_t from = close == std::string::npos ? 0 : close + 1;
  return static_cast<int>(std::count(run.begin() + from, run.end(), '/'));
}

// Each group, and the text around the groups, may hold one "/".
void CheckOneDivisionPerLevel(const std::string& text) {
  std::vector<int> divisions{0};
  for (char c : text) {
    if (c == '(') {
      divisions.push_back(0);
    } else if (c == ')') {
      if (divisions.size() > 1) divisions.pop_back();
    } else if (c == '/' && ++divisions.back() > 1) {
      SetError(ErrTwoDivisionsInUnit);
      return;
    }
  }
}

// A run of names without parentheses: each name (with its exponent)
// multiplies the factor, or divides it after a "/" or with an exponent
// written as "-2".  The scan reads the whole run even after an unknown name,
// so the message names the last one.
Extended ParseUnitProduct(std::string run, DimensionVector& dimensions) {
  dimensions.fill(0);
  bool numerator = true;
  if (run.starts_with('/')) {
    numerator = false;
    run.erase(0, 1);
  }
  if (run.empty()) return 1;
  if (CountTopLevelDivisions(run) >= 2) {
    SetError(ErrTwoDivisionsInUnit);
    return 1;
  }
  RemoveBlanks(run);
  const std::string written = run;
  run += '-';  // ends the last name like all others

  Extended factor = 1;
  bool negativeExponent = false;
  const auto apply = [&](const std::string& name, Extended exponent) {
    DimensionVector unit;
    const Extended unitFactor = LookupUnit(UpperCase(name), unit);
    const Extended raised = exponent == 1 ? unitFactor : Power(exponent, unitFactor);
    const bool divide = !numerator || negativeExponent;
    negativeExponent = false;
    AddDimensions(dimensions, unit, divide ? -exponent : exponent);
    factor = divide ? factor / raised : factor * raised;
  };

  size_t i = 0;  // the text before i is the pending name
  while (i < run.size()) {
    const char c = run[i];
    if (SeparatesNames(c) || c == '/') {
      if (c != '/' && i + 1 < run.size() && (IsDigit(run[i + 1]) || run[i + 1] == DecimalChar)) {
        run.erase(i, 1);  // "s-1": the exponent that follows is negative
        negativeExponent = true;
        continue;
      }
      if (i > 0) apply(run.substr(0, i), 1);
      if (c == '/') numerator = !numerator;
      run.erase(0, i + 1);
      i = 0;
    } else if (c == '^') {
      run.erase(i, 1);  // ft^3 reads like ft3
    } else if (IsDigit(c) || c == '.') {
      size_t end = i;
      while (end < run.size() && (IsDigit(run[end]) || run[end] == '.')) ++end;
      if (i > 0 && end < run.size() && !EndsExponent(run[end])) {
        i = end;  // digits inside a name
        continue;
      }
      if (i == 0) {
        if (run[end - 1] != '1') {
          SetError(ErrUnknownUnitSpecifier, written);
          return 1;
        }
        run.erase(end - 1, 1);  // 1/s reads as /s
        continue;
      }
      Extended exponent = 1;
      char bad = ' ';
      if (!ReadPlainNumber(run.substr(i, end - i), exponent, &bad)) {
        SetError(ErrIllegalCharacter, std::string(1, bad), written);
        return 1;
      }
      apply(run.substr(0, i), exponent);
      run.erase(0, end);
      i = 0;
    } else {
      ++i;
    }
  }
  return factor;
}

// The exponent after a group, "^" included: digits, ".", "-", the internal
// minus and parentheses.  Its length through used; false with ErrorState 1
// or 345.
bool ReadGroupExponent(const std::string& rest, Extended& exponent, size_t& used) {
  size_t end = 1;
  while (end < rest.size() &&
         (IsDigit(rest[end]) || std::string_view(".()-").find(rest[end]) != std::string::npos ||
          rest[end] == UnaryMinusChar)) {
    ++end;
  }
  used = end;
  std::string text = rest.substr(1, end - 1);
  const auto opens = std::count(text.begin(), text.end(), '(');
  const auto closes = std::count(text.begin(), text.end(), ')');
  if (opens != closes) {
    if (closes != opens + 1 || !text.ends_with(')')) {
      SetError(ErrUnmatchedParentheses);
      return false;
    }
    text.pop_back();
  }
  if (text.starts_with(UnaryMinusChar)) text[0] = '-';
  if (!ReadPlainNumber(text, exponent)) {
    SetError(ErrNotANumber, rest.substr(1));
    return false;
  }
  return true;
}

// One part of a unit text, with groups in parentheses: a group right after a
// run that ends with "/" belongs to the denominator as a whole; a group may
// carry an exponent.
Extended ParseUnitTerm(std::string part, DimensionVector& dimensions) {
  dimensions.fill(0);
  const auto opens = std::count(part.begin(), part.end(), '(');
  if (opens != std::count(part.begin(), part.end(), ')')) {
    SetError(ErrUnitParentheses);
    return 1;
  }
  if (opens == 1 && part.starts_with('(') && part.ends_with(')')) {
    part = part.substr(1, part.size() - 2);
  }
  ReplaceFractionExponents(part);
  if (ErrorState > 0) return 1;

  Extended factor = 1;
  const auto multiply = [&](Extended partFactor, const DimensionVector& partDimensions) {
    factor *= partFactor;
    AddDimensions(dimensions, partDimensions, 1);
    return ErrorState <= 0;
  };
  int open = 0;
  size_t i = 0;
  while (i < part.size()) {
    const char c = part[i];
    if (c == '(' && i > 0 && open == 0) {
      std::string run = TrimBlanks(part.substr(0, i));
      if (run.starts_with('-') || run.starts_with('*')) run.erase(0, 1);
      DimensionVector runDimensions;
      if (!multiply(ParseUnitProduct(run, runDimensions), runDimensions)) return 1;
      part.erase(0, i);
      if (run.ends_with('/')) part.insert(1, "/");
      i = 0;
    } else if (c == '(') {
      ++open;
      ++i;
    } else if (c == ')') {
      if (open != 1) {
        SetError(open == 0 ? ErrUnitParentheses : ErrNestedParenthesesInUnit);
        return 1;
      }
      DimensionVector groupDimensions;
      Extended group = ParseUnitProduct(part.substr(1, i - 1), groupDimensions);
      if (ErrorState > 0) return 1;
      std::string rest = part.substr(i + 1);
      if (rest.starts_with('^')) {
        Extended exponent = 1;
        size_t used = 0;
        if (!ReadGroupExponent(rest, exponent, used)) return 1;
        group = Power(exponent, group);
        for (Extended& d : groupDimensions) d *= exponent;
        rest.erase(0, used);
      }
      if (!multiply(group, groupDimensions)) return 1;
      part = rest;
      open = 0;
      i = 0;
    } else {
      ++i;
    }
  }
  DimensionVector restDimensions;
  if (!multiply(ParseUnitProduct(part, restDimensions), restDimensions)) return 1;
  return factor;
}

// The end of the exponent after a group's ")" at the "^" at position caret:
// the next "*", "(" or "/", a parenthesised exponent skipped whole.
size_t ExponentEnd(const std::string& text, size_t caret) {
  size_t from = caret + 1;
  if (from < text.size() && text[from] == '(') {
    const size_t close = text.find(')', from);
    from = close == std::string::npos ? text.size() : close + 1;
  }
  const size_t end = text.find_first_of("*(/", from);
  return end == std::string::npos ? text.size() : end;
}

}  // namespace

std::string StarsToHyphens(std::string text) {
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '*' && !(text[i - 1] == ')' && text[i + 1] == '(')) text[i] = '-';
  }
  return text;
}

std::string StripUnitBrackets(const std::string& text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

Extended ParseUnitString(std::string text, DimensionVector& dimensions) {
  const std::string written = text;
  text = StarsToHyphens(RemoveFormatCodes(text));
  dimensions.fill(0);
  std::replace(text.begin(), text.end(), MiddleDot, '-');
  for (size_t p = text.find("-("); p != std::string::npos; p = text.find("-(", p)) text[p] = '*';
  std::replace(text.begin(), text.end(), UnaryMinusChar, '-');
  // kJ/(kg-K) reads as (kJ)/(kg-K).
  const size_t firstOpen = text.find('(');
  if (firstOpen != std::string::npos && firstOpen > 0 && text[firstOpen - 1] != '^') {
    text = "(" + text.substr(0, firstOpen - 1) + ")" + text.substr(firstOpen - 1);
  }

  Extended factor = 1;
  const auto readPart = [&](const std::string& part) {
    DimensionVector partDimensions;
    factor *= ParseUnitTerm(part, partDimensions);
    AddDimensions(dimensions, partDimensions, 1);
  };
  // Parts end at a "*" outside parentheses and at the ")" that closes a
  // group.  The position goes on after a part is cut away, in the shorter
  // text; what it skips is read with the rest.
  int depth = 0;
  for (size_t i = 0; i < text.size() && ErrorState <= 0; ++i) {
    const char c = text[i];
    if (c == '*' && depth == 0) {
      CheckOneDivisionPerLevel(text);
      if (ErrorState > 0) break;
      std::string part = text.substr(0, i);
      std::erase(part, '(');
      text.erase(0, i + 1);
      std::erase(text, ')');
      readPart(part);
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      size_t end = i + 1;
      if (end < text.size() && text[end] == '^') end = ExponentEnd(text, end);
      const std::string part = text.substr(0, end);
      text.erase(0, end);
      readPart(part);
      if (ErrorState <= 0) CheckOneDivisionPerLevel(text);
      i = end - 1;
    }
  }
  if (ErrorState <= 0) {
    CheckOneDivisionPerLevel(text);
    if (ErrorState <= 0) readPart(text);
  }
  if (ErrorState <= 0 && depth > 0) SetError(ErrUnitParentheses);
  // Powers beyond the range of numbers (ft99999) make no factor.
  if (ErrorState <= 0 && (!std::isfinite(factor) || factor == 0)) {
    SetError(ErrUnknownUnitSpecifier, written);
  }
  return ErrorState > 0 ? 1 : factor;
}

}  // namespace zol
