/*
 * Rewrites unit texts by way of a list of unit names with signed exponents, and offers small tests
 * and edits on unit and argument texts. SimplifyUnitString shows the main path:
 * CollectNestedUnitTerms splits off the groups in parentheses, CollectUnitTerms reads the plain
 * parts, MergeUnitTerm adds up exponents of equal names, and FormatUnitTerms writes the list back
 * as one quotient. The variable lookups and the trial parse use the global ErrorState, so they
 * save it first and put it back afterwards.
 */
#include "units/unit_algebra.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "units/unit_strings.h"

namespace zol {

namespace {

constexpr size_t MaxTermName = 30;
// Each pass of CollectNestedUnitTerms reads one group or one part before a
// group; texts with more parts than this are left as far as they were read.
constexpr int MaxNestedPasses = 25;

// Letters, "_", "$" and the code-page characters above 127 (degree sign,
// micro sign) make up unit names.
bool IsNameCharacter(char c) {
  // The cast is needed because a plain char may be signed, and characters above 127 would then
  // compare as negative. UnaryMinusChar is shut out so that a minus cannot become part of a name.
  return IsLetter(c) || c == '_' || c == '$' ||
         (static_cast<unsigned char>(c) > 127 && c != UnaryMinusChar);
}

bool IsNumberPart(char c) { return IsDigit(c) || c == DecimalChar; }

// Any character but an operator, a blank, a minus or a number starts a unit
// name, so that "%" is a unit of its own.
bool StartsName(char c) {
  return IsNameCharacter(c) || (!IsNumberPart(c) && c != UnaryMinusChar &&
                                std::string_view("*/^-() ").find(c) == std::string_view::npos);
}

// The number made of the characters in `allowed` from position i on; i moves
// past them.  What cannot be read counts as far as it was read.
Extended ReadExponent(const std::string& text, size_t& i, const std::string& allowed) {
  // In "m^2-kg" the dash is taken along with the digit, but strtold stops at it and gives 2, and
  // reading goes on at "kg". A closing parenthesis is never in `allowed`, so it stays in the text.
  // With no digits at all the exponent is 0, which later drops the unit.
  std::string number;
  while (i < text.size() && allowed.find(text[i]) != std::string::npos) {
    if (text[i] != '(') number += text[i];
    ++i;
  }
  return number.empty() ? 0 : std::strtold(number.c_str(), nullptr);
}

// Reads a text that may hold groups in parentheses.  `balance` counts the
// groups opened less those closed, over the whole simplification.
void CollectNestedUnitTerms(std::string text, Extended sign, UnitTermList& terms, int& balance) {
  // "kg/(m-s)" takes two passes. The first reads "kg" and leaves "/(m-s)"; the second turns the
  // slash into sign -1 and reads the group, giving kg 1, m -1, s -1. Each pass erases what it has
  // read, so positions from one pass mean nothing in the next.
  for (int pass = 0; pass < MaxNestedPasses && !text.empty(); ++pass) {
    if (text.find('(') == std::string::npos) {
      CollectUnitTerms(text, sign, terms);
      return;
    }
    if (text[0] == '*') {
      text.erase(0, 1);
      // A star at the outer level ends the effect of an earlier slash. Inside a group the sign
      // must stay: in "1/(a*(b))" both a and b belong below the line, which is why `balance` is
      // shared by the recursive calls.
      if (balance == 0) sign = 1;
    } else if (text[0] == '/') {
      text.erase(0, 1);
      sign = -sign;
    }
    int depth = 0;
    size_t groupStart = 0;
    Extended groupSign = sign;
    bool readSomething = false;
    for (size_t i = 0; i < text.size() && !readSomething; ++i) {
      if (text[i] == '(' && depth == 0 && i > 0 && text[i - 1] == '^') {
        // An exponent in parentheses, m^(-1): part of the name before it.
        const size_t close = text.find(')', i);
        // Jumping to the closing parenthesis keeps the exponent from being taken for a group of
        // units.
        i = close == std::string::npos ? text.size() : close;
      } else if (text[i] == '(' && depth == 0 && i > 0) {
        // The names before the group, without the operator that joins them.
        size_t end = i;
        if (text[end - 1] == '*' || text[end - 1] == '/') --end;
        UnitTermList before;
        CollectNestedUnitTerms(text.substr(0, end), sign, before, balance);
        for (const UnitTermRec& term : before) MergeUnitTerm(term.Name, term.Exponent, terms);
        text.erase(0, end);
        readSomething = true;
      } else if (text[i] == '(') {
        ++depth;
        ++balance;
        if (depth == 1) {
          groupStart = i;
          groupSign = sign;
        }
      } else if (text[i] == ')' && depth > 0 && --depth == 0) {
        UnitTermList group;
        CollectNestedUnitTerms(text.substr(groupStart + 1, i - groupStart - 1), groupSign, group,
                               balance);
        size_t end = i + 1;
        // The exponent applies to the whole group: "(m/s)^2" is collected as m 1, s -1 and becomes
        // m 2, s -2 before it is merged. This is why the group has a list of its own.
        if (end < text.size() && text[end] == '^') {
          ++end;
          const Extended exponent = ReadExponent(text, end, ".(-0123456789");
          for (UnitTermRec& term : group) term.Exponent *= exponent;
        }
        --balance;
        for (const UnitTermRec& term : group) MergeUnitTerm(term.Name, term.Exponent, terms);
        text.erase(groupStart, end - groupStart);
        sign = groupSign;
        readSomething = true;
      }
    }
    // "m^(-1)" ends up here and is read as "m^-1"; a group that is never closed also loses its
    // parentheses.
    if (!readSomething) {  // no group to read: the names count without parentheses
      std::string rest;
      for (char c : text)
        if (c != '(' && c != ')') rest += c;
      CollectUnitTerms(rest, sign, terms);
      return;
    }
  }
}

std::string ExponentText(Extended exponent) { return ValueToText(DecForm{Auto, 4}, exponent); }

}  // namespace

// Case is ignored when comparing, and the spelling met first is kept. Exponents that cancel leave
// an entry with exponent 0 in the list, which FormatUnitTerms passes over.
void MergeUnitTerm(const std::string& name, Extended exponent, UnitTermList& terms) {
  const std::string upper = UpperCase(name);
  for (UnitTermRec& term : terms) {
    if (UpperCase(term.Name) == upper) {
      term.Exponent += exponent;
      return;
    }
  }
  terms.push_back({name.substr(0, MaxTermName), exponent});
}

void CollectUnitTerms(const std::string& text, Extended sign, UnitTermList& terms) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // The sign holds for the names that follow, not just the next one: "kJ/kg-K" gives kJ 1, kg
    // -1, K -1. In "1/s" the digit is skipped and only the slash counts.
    if (c == '/') sign = -sign;
    if (!StartsName(c)) {
      ++i;
      continue;
    }
    std::string name(1, c);
    ++i;
    while (i < text.size()) {
      if (IsNameCharacter(text[i])) {
        name += text[i++];
      } else if (IsNumberPart(text[i]) &&
                 (i + 1 == text.size() || !IsDigit(text[i + 1]))) {  // H2O, m2
        name += text[i++];
      } else {
        break;
      }
    }
    Extended exponent = sign;
    if (i < text.size() && text[i] == '^') {
      ++i;
      if (i < text.size() && text[i] == UnaryMinusChar) {
        sign = -sign;
        ++i;
      }
      exponent = sign * ReadExponent(text, i, ".-0123456789");
    }
    MergeUnitTerm(name, exponent, terms);
  }
}

// Positive exponents come first, then one slash and the negative ones without their sign: m 2, s
// -1 becomes "m^2/s", and s -1 alone becomes "1/s". If nothing is left the result is "-".
std::string FormatUnitTerms(const UnitTermList& terms) {
  std::string text;
  bool anyNegative = false;
  for (const UnitTermRec& term : terms) {
    if (term.Exponent < 0) anyNegative = true;
    if (term.Exponent <= 0) continue;
    if (!text.empty()) text += '-';
    text += term.Name;
    if (term.Exponent != 1) text += "^" + ExponentText(term.Exponent);
  }
  if (anyNegative) {
    text += text.empty() ? "1/" : "/";
    bool first = true;
    for (const UnitTermRec& term : terms) {
      if (term.Exponent >= 0) continue;
      if (!first) text += '-';
      first = false;
      text += term.Name;
      if (term.Exponent != -1) text += "^" + ExponentText(-term.Exponent);
    }
  }
  return text.empty() ? "-" : text;
}

std::string SimplifyUnitString(const std::string& units) {
  UnitTermList terms;
  int balance = 0;
  CollectNestedUnitTerms(units, 1, terms, balance);
  std::string text = FormatUnitTerms(terms);
  ReplaceAllText("dim-", "", text);
  ReplaceAllText("-dim", "", text);
  // Reading the result must not disturb a finding the caller holds.
  const int heldState = ErrorState;
  const auto heldArgs = ErrorArgs;
  const std::string heldText = ErrorMessageText;
  // Cleared so that the test below sees only errors from this parse, not one the caller already
  // had.
  ErrorState = 0;
  DimensionVector dimensions{};
  const Extended factor = ParseUnitString(text, dimensions);
  // Units that cancel are shown as "-" only when the factor is exactly 1; with another factor the
  // text still carries a conversion and has to stay.
  if (ErrorState == 0 && factor == 1 && IsDimensionless(dimensions)) text = "-";
  ErrorState = heldState;
  ErrorArgs = heldArgs;
  ErrorMessageText = heldText;
  return text;
}

std::string Parenthesize(const std::string& text) { return "(" + text + ")"; }

std::string ParenthesizeProduct(const std::string& units) {
  if (units.empty()) return units;
  const bool needs = units[0] == '-' || std::any_of(units.begin(), units.end(), [](char c) {
                       return c == '*' || c == '/' || c == '^';
                     });
  if (!needs) return units;
  // "(m/s)" is left as it is, but "(m)/(s)" also begins and ends with parentheses without being
  // one group. The search for a second opening one tells them apart, and the latter is wrapped.
  const bool oneGroup = units.size() >= 2 && units.front() == '(' && units.back() == ')' &&
                        units.find('(', 1) == std::string::npos;
  return oneGroup ? units : Parenthesize(units);
}

bool HoldsSumSign(const std::string& text) {
  // Tested character by character: find_first_of calls the library for each.
  return std::any_of(text.begin(), text.end(), [](char c) { return c == '-' || c == '+'; });
}

std::string ParenthesizeSum(const std::string& text) {
  return HoldsSumSign(text) ? Parenthesize(text) : text;
}

// Drops pairs that stand inside another pair and do not affect the grouping: "((a)*b)" becomes
// "(a*b)". A pair after a slash or before "/" or "^" stays, since a/(b*c) and a/b*c differ, as do
// (a*b)^2 and a*b^2.
std::string RemoveInnerParentheses(const std::string& argument) {
  std::string text = argument;
  for (char& c : text)
    if (c == UnaryMinusChar) c = '-';
  bool removed = true;
  while (removed) {
    removed = false;
    int depth = 0;
    std::vector<size_t> opens;
    for (size_t i = 0; i < text.size() && !removed; ++i) {
      if (text[i] == '(') {
        opens.push_back(i);
        ++depth;
      } else if (text[i] == ')' && !opens.empty()) {
        const size_t open = opens.back();
        opens.pop_back();
        --depth;
        const bool nested = depth > 0;
        const bool afterSlash = open > 0 && text[open - 1] == '/';
        const bool atEnd = i + 1 >= text.size();
        const bool beforeQuotientOrPower = !atEnd && (text[i + 1] == '/' || text[i + 1] == '^');
        if (nested && !afterSlash && !atEnd && !beforeQuotientOrPower) {
          // The closing one goes first so that `open` still points at its partner. The scan then
          // starts afresh, because the stored positions no longer fit the shorter text.
          text.erase(i, 1);
          text.erase(open, 1);
          removed = true;
        }
      }
    }
  }
  return text;
}

std::string SpaceAroundStars(const std::string& text) {
  std::string spaced;
  for (char c : text) spaced += c == '*' ? std::string(" * ") : std::string(1, c);
  return spaced;
}

std::string UnitTextOrDim(const std::string& units) { return units.empty() ? "dim" : units; }

bool IsDimensionless(const DimensionVector& dimensions) { return !HasDimension(dimensions); }

bool HasDimension(const DimensionVector& dimensions) {
  for (Extended exponent : dimensions)
    if (exponent != 0) return true;
  return false;
}

// Expects upper-case text and returns the first scale letter with no letter beside it, or a blank.
// In "KJ/KG-K" the first two K's have a letter after them, so the last one is found.
char TemperatureScaleLetter(std::string upperUnits) {
  std::erase(upperUnits, UnitDegreeSign);
  for (size_t i = 0; i < upperUnits.size(); ++i) {
    const char c = upperUnits[i];
    if ((c == 'F' || c == 'C' || c == 'R' || c == 'K') && IsLoneLetter(upperUnits, i)) return c;
  }
  return ' ';
}

bool IsLoneLetter(const std::string& text, size_t position) {
  const bool letterBefore = position > 0 && IsLetter(text[position - 1]);
  const bool letterAfter = position + 1 < text.size() && IsLetter(text[position + 1]);
  return !letterBefore && !letterAfter;
}

// Units ending in "$" name a string variable whose text holds the real units; other texts come
// back unchanged, and `maxLength` does not shorten them. Index 0 counts as found among a routine's
// locals but not in a block.
std::string StringVariableUnits(const std::string& units, std::int32_t routine, size_t maxLength) {
  if (units.size() < 2 || units.back() != '$') return units;
  // Looking the name up reports nothing: a name that is no string variable
  // only leaves the units empty.
  const int heldState = ErrorState;
  Extended value = 0;
  bool found = false;
  if (routine > 0) {
    std::int32_t inUse = 0;
    found = FindLocalVariable(units, routine, inUse, value) >= 0;
  } else if (CurrentBlock) {
    const std::int32_t n = FindVariable(units);
    found = n > 0;
    if (found) value = CurrentBlock->Variable[n]->Value;
  }
  ErrorState = heldState;
  return found ? StringOfValue(value).substr(0, maxLength) : std::string();
}

std::string NumericUnitsText(const std::string& units, std::int32_t routine) {
  if (units.empty()) return {};  // most variables
  std::string text = TrimBlanks(StringVariableUnits(units, routine));
  return text == "-" ? "dim" : text;
}

// A value that is not finite or not an id in the pool gives an empty string, so callers cannot
// tell it from a string that is really empty.
std::string StringOfValue(Extended value) {
  if (!std::isfinite(value)) return {};
  const long long id = RoundReal(value);
  if (id < 1 || id > StringValuesCount()) return {};
  return GetPoolString(static_cast<std::int32_t>(id));
}

}  // namespace zol
