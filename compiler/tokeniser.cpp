#include "compiler/tokeniser.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/name_scanning.h"
#include "compiler/text_positions.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/windows/warnings_window.h"

namespace zol {

std::int32_t StatementPosOffset = 0;
bool GeneratedStringLink = false;

static void ResetTokeniserState() {
  StatementPosOffset = 0;
  GeneratedStringLink = false;
}
ZOL_RESET_HOOK(ResetTokeniserState)

namespace {

constexpr int HelpIfStatement = 150;
constexpr int HelpStrings = 190;

bool IsIn(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// Whether UpperCase(text) holds upperWord, a word of upper-case letters,
// without making the copy: only where its first letter stands, in either
// case, is the rest compared, and those places are found by a search.
bool ContainsWordNoCase(const std::string& text, std::string_view upperWord) {
  const char upper = upperWord[0];
  const char lower = static_cast<char>(upper - 'A' + 'a');
  for (const char first : {upper, lower}) {
    for (size_t i = text.find(first); i != npos && i + upperWord.size() <= text.size();
         i = text.find(first, i + 1)) {
      if (StartsWithNoCase(std::string_view(text).substr(i), upperWord)) return true;
    }
  }
  return false;
}

// Inside the parentheses after the first whole-name CONVERT, a blank between
// two name characters separates two unit names and reads as a product.
void MarkConvertUnitBlanks(std::string& text) {
  // Most lines name no CONVERT: they need no upper-case copy.
  if (!ContainsWordNoCase(text, "CONVERT")) return;
  const std::string upper = UpperCase(text);
  size_t p = upper.find("CONVERT");
  while (p != npos && !IsWholeNameAt("CONVERT", upper, p, NameDelimiters)) {
    p = upper.find("CONVERT", p + 1);
  }
  if (p == npos) return;
  size_t open = text.find('(', p + 7);
  if (open == npos) return;
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')') {
      if (--depth == 0) return;
    } else if (text[i] == ' ' && i + 1 < text.size() && !IsIn(text[i - 1], NameDelimiters) &&
               !IsIn(text[i + 1], NameDelimiters)) {
      text[i] = UnitBlankChar;
    }
  }
}

void MarkBracketBlanks(std::string& text) {
  size_t open = text.find('[');
  while (open != npos) {
    size_t close = text.find(']', open + 1);
    if (close == npos) break;
    for (size_t i = open + 1; i < close; ++i) {
      if (text[i] == ' ') text[i] = UnitBlankChar;
    }
    open = text.find('[', close + 1);
  }
  ReplaceAllText("\xB7\xB7", "\xB7", text);
}

void SetSyntaxError() { ErrorState = ErrSyntax; }

// Whether the two neighbours a, b form one of the pairs CheckOperatorPairs
// looks for.
bool IsCheckedPair(char a, char b) {
  switch (b) {
    case ')':
      return a == '(' || a == ArgSeparator || a == '^' || a == '*' || a == '/' || a == '+' ||
             a == '-';
    case '*':
    case '/': return a == '=' || a == '(';
    case '+': return a == '^' || a == '*';
    case '-': return a == '*';
    case '(': return a == ')';
    case ':': return a == ArgSeparator;
    default: return b == ArgSeparator && a == ArgSeparator;
  }
}

// The operator pairs and endings that are wrong whatever surrounds them;
// holdsPair tells whether the text holds any of the pairs looked for.
void CheckOperatorPairs(std::string& text, bool holdsPair) {
  if (IsIn(text.back(), "=+-(^*/")) SetSyntaxError();
  if (!holdsPair) return;
  for (std::string_view pair : {"=*", "^+", "=/"}) {
    if (Contains(text, pair)) SetSyntaxError();
  }
  if (ErrorState == 0 && Contains(text, "()")) SetSyntaxError();

  // An empty last argument is allowed after "%" only, where it means 1.
  const std::string emptyLast{ArgSeparator, ')'};
  for (size_t p = text.find(emptyLast); p != npos; p = text.find(emptyLast, p + 2)) {
    if (p == 0 || text[p - 1] != '%') {
      SetSyntaxError();
      break;
    }
    text.insert(p + 1, "1");
  }

  const std::string sep(1, ArgSeparator);
  const std::string pairs[] = {"^)", sep + sep, sep + ":", "*)", "(*", "*+",
                               "*-", "/)",      "(/",      "+)", ")("};
  for (const auto& pair : pairs) {
    if (Contains(text, pair)) SetSyntaxError();
  }
  if (Contains(text, "-)") && !Contains(text, "%" + sep + "-)")) SetSyntaxError();
}

// Whether a, b is one of the pairs RewriteSignPairs rewrites.
bool IsSignPair(char a, char b) {
  if (b == '-') return a == '-' || a == '+' || a == '=' || a == '(';
  if (b == '+') return a == '-' || a == '+';
  return a == '*' && b == '*';
}

struct PairsHeld {
  bool checked = false;  // a pair of IsCheckedPair
  bool sign = false;     // a pair of IsSignPair
};

// Most equations hold neither kind of pair: one pass tells for both.  The
// "1" that CheckOperatorPairs inserts after an argument separator makes no
// sign pair, so the answer holds after it too.
PairsHeld FindPairs(const std::string& text) {
  PairsHeld held;
  for (size_t i = 1; i < text.size() && !(held.checked && held.sign); ++i) {
    const char a = text[i - 1];
    const char b = text[i];
    held.checked = held.checked || IsCheckedPair(a, b);
    held.sign = held.sign || IsSignPair(a, b);
  }
  return held;
}

// holdsPair tells whether the text holds any of the pairs rewritten.
void RewriteSignPairs(std::string& text, bool holdsPair) {
  if (!holdsPair) return;
  ReplaceAllText("**", "^", text);
  if (Contains(text, "--")) {
    SetErrorArg(1, StringLiterals.empty() ? text : StringLiterals[0]);
    ReplaceAllText("--", "+", text);
    WindowOf<WarningsWindow>().AddWarning(GetMessageText(WarnDoubleMinus));
    MarkEquationText(CurrentEquation);
  }
  ReplaceAllText("+-", "-", text);
  ReplaceAllText("-+", "-", text);
  ReplaceAllText("++", "+", text);
  ReplaceAllText("=-", std::string{'=', UnaryMinusChar}, text);
  ReplaceAllText("(-", std::string{'(', UnaryMinusChar}, text);
}

// Element of an array: the base name and its subscript ("X[3]" gives "X" and
// "[3]"); false for a plain name.
bool SplitElement(const std::string& name, std::string& base, std::string& subscript) {
  size_t open = name.find('[');
  if (name.empty() || name.back() != ']' || open == npos) return false;
  base = name.substr(0, open);
  subscript = name.substr(open);
  return true;
}

// "X.HIDE" and "X.SHOW" stand for "X.HIDE=1" and "X.Hide=0".
void ApplyHideShowShorthand(std::string& text) {
  const std::string upper = UpperCase(text);
  std::string base, subscript;
  size_t p = upper.find(".HIDE");
  if (p != npos) {
    if (SplitElement(text.substr(0, p), base, subscript)) {
      text = base + ".HIDE" + subscript + "=1";
    } else {
      text += "=1";
    }
    return;
  }
  p = upper.find(".SHOW");
  if (p == npos) return;
  if (SplitElement(text.substr(0, p), base, subscript)) {
    text = base + ".HIDE" + subscript + "=0";
  } else {
    text = text.substr(0, p) + ".Hide=0";
  }
}

struct Nesting {
  size_t equalSign = npos;  // the equal sign outside parentheses
  int bracketDepth = 0;     // "[" not closed at the end
};

// Whether ScanNesting has anything to do at c: most characters are not
// looked at further.
bool IsNestingChar(char c) {
  static constexpr auto table = [] {
    std::array<bool, 256> t{};
    for (const char n : {'(', ')', '[', ']', '='}) t[static_cast<unsigned char>(n)] = true;
    return t;
  }();
  return table[static_cast<unsigned char>(c)];
}

// Finds the equal sign and checks the parentheses: error 3 for a ")" before
// its "(" or an operator before the equal sign, 13 for a second equal sign,
// 1 for a "(" left open.
Nesting ScanNesting(const std::string& text) {
  Nesting nesting;
  int depth = 0;
  // The scan stops at the first error, told by a flag of its own so that the
  // global is not read again for every character.
  bool failed = ErrorState != 0;
  const char* const chars = text.data();
  const size_t size = text.size();
  for (size_t i = 0; i < size && !failed; ++i) {
    const char c = chars[i];
    if (!IsNestingChar(c)) continue;
    switch (c) {
      case '(': ++depth; break;
      case ')':
        if (--depth < 0) {
          SetSyntaxError();
          failed = true;
        }
        break;
      case '[': ++nesting.bracketDepth; break;
      case ']': --nesting.bracketDepth; break;
      case '=':
        if (depth != 0) break;
        if (nesting.equalSign != npos) {
          ErrorState = ErrTwoEqualSigns;
          failed = true;
        } else if (i > 0 && IsIn(chars[i - 1], "+-*/^")) {
          SetSyntaxError();
          failed = true;
        }
        nesting.equalSign = i;
        break;
    }
  }
  if (depth != 0 && ErrorState == 0) ErrorState = ErrUnmatchedParentheses;
  return nesting;
}

// A sign after an operator or an opening is unary: "+" goes, "-" becomes 0xC0.
void FoldSigns(std::string& text) {
  const std::string unaryAfter = OperatorPrecedence.substr(2);
  char previous = '+';
  // Folded in place through a pointer of its own, so that no store makes the
  // string's fields be read again: text[0, kept) is done.
  char* const chars = text.data();
  const size_t size = text.size();
  size_t kept = 0;
  for (size_t i = 0; i < size; ++i) {
    const char c = chars[i];
    const bool unary = (c == '+' || c == '-') && IsIn(previous, unaryAfter);
    previous = c;
    if (unary && c == '+') {
      --StatementPosOffset;
    } else {
      chars[kept++] = unary ? UnaryMinusChar : c;
    }
  }
  text.resize(kept);
}

// The left side is an element of a string array, as in (A$[2])=(...).
bool LeftIsStringElement(const std::string& text, size_t rightMark) {
  if (rightMark == npos || rightMark < 2 || text[rightMark - 1] != ']') return false;
  const size_t open = text.find('[');
  return open != npos && open > 1 && open < rightMark && text[open - 1] == '$';
}

void SetStringError(int number) {
  ErrorHelpContext = HelpStrings;
  ErrorState = number;
}

// The rules on string values: a string variable takes only strings, and a
// number takes no string.  An error found here replaces an earlier one.
void CheckStringRules(const std::string& text) {
  // Every rule needs a "$" or a quote: two searches tell.
  if (text.find('$') == npos && text.find('\'') == npos) return;
  const std::string upper = UpperCase(text);
  const size_t rightMark = text.find(")=(");
  const size_t rightStart = rightMark == npos ? npos : rightMark + 3;
  size_t rightNameEnd = npos;
  std::string rightName;
  if (rightStart != npos) {
    const auto end = std::find_if(text.begin() + rightStart, text.end(), IsNameDelimiter);
    rightNameEnd = end == text.end() ? npos : static_cast<size_t>(end - text.begin());
    rightName = text.substr(rightStart, rightNameEnd == npos ? npos : rightNameEnd - rightStart);
  }

  if (!Contains(text, "$)=(") && !LeftIsStringElement(text, rightMark)) {
    if (Contains(text, ")=('") && !Contains(upper, "$[") && !Contains(upper, "LOOKUP")) {
      SetStringError(ErrStringOperation);
    }
    bool nameIsString = !rightName.empty() && rightName.back() == '$' && rightNameEnd != npos;
    if (nameIsString && text.size() > 1 && text[1] != '\'' && !Contains(upper, "LOOKUP(")) {
      SetStringError(ErrStringOperation);
    }
  } else if (!GeneratedStringLink && rightStart != npos) {
    bool isString = (!rightName.empty() && rightName[0] == '\'') || Contains(rightName, "$");
    if (!isString) SetStringError(ErrStringAssignment);
  }

  if (Contains(text, "')=") && !Contains(text, "$")) SetStringError(ErrStringOperation);
  if (Contains(text, "$+") || Contains(text, "$^")) SetStringError(ErrStringOperation);
  if (Contains(text, "$*") || Contains(text, "$/") || Contains(text, "$-")) {
    // Units such as [$/kg] may hold these.
    size_t bracket = text.find('[');
    bool inUnits = bracket != npos && (rightNameEnd == npos || bracket <= rightNameEnd);
    if (!inUnits && !Contains(upper, "CONVERT")) SetStringError(ErrStringOperation);
  }
}

// The operand that ends just before p: back to the first operator character.
size_t OperandStart(const std::string& text, size_t p) {
  while (p > 0 && !IsIn(text[p - 1], OperatorPrecedence)) --p;
  return p;
}

// The end of the operand that starts at p; parenthesised parts are skipped.
size_t OperandEnd(const std::string& text, size_t p) {
  int depth = 0;
  for (; p < text.size(); ++p) {
    char c = text[p];
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (depth == 0 && IsIn(c, OperatorPrecedence)) {
      break;
    }
  }
  return p;
}

// Complex mode: magnitude<angle is a number in polar form.  A sign right
// after "<" belongs to the angle (10<-30).
void RewritePolarForms(std::string& text) {
  for (size_t lt = text.find('<'); lt != npos; lt = text.find('<')) {
    size_t start = OperandStart(text, lt);
    size_t angleStart = lt + 1;
    std::string angle;
    if (angleStart < text.size() && (text[angleStart] == '-' || text[angleStart] == '+')) {
      if (text[angleStart] == '-') angle = UnaryMinusChar;
      ++angleStart;
    }
    size_t end = OperandEnd(text, angleStart);
    if (start == lt || end == angleStart) {
      SetSyntaxError();  // a magnitude or an angle is missing
      return;
    }
    std::string magnitude = text.substr(start, lt - start);
    angle += text.substr(angleStart, end - angleStart);
    text.replace(start, end - start, "PolarToRect(" + magnitude + ArgSeparator + angle + ")");
  }
}

// Complex mode: Z_R is Real(Z) and Z_I is Imag(Z).
void RewriteComplexParts(std::string& text, char letter, std::string_view function) {
  size_t from = 0;
  for (size_t u = text.find('_'); u != npos; u = text.find('_', from)) {
    from = u + 1;
    if (u == 0 || u + 1 >= text.size() || UpperCase(text.substr(u + 1, 1))[0] != letter) continue;
    bool endsName = u + 2 == text.size() || IsIn(text[u + 2], NameDelimiters);
    if (!endsName || IsIn(text[u - 1], NameDelimiters)) continue;
    size_t start = u;
    while (start > 0 && !IsIn(text[start - 1], NameDelimiters)) --start;
    text.replace(u, 2, ")");
    text.insert(start, function);
    from = u + function.size() + 1;
  }
}

// Units after a parenthesised constant expression attach to a constant 1:
// (2+3)[m] becomes ((2+3)*1[m]).
void AttachUnitsToConstants(std::string& text) {
  size_t from = 0;
  for (size_t p = text.find(")["); p != npos; p = text.find(")[", from)) {
    from = p + 2;
    size_t open = npos;
    int depth = 0;
    for (size_t i = p + 1; i-- > 0;) {
      if (text[i] == ')') {
        ++depth;
      } else if (text[i] == '(' && --depth == 0) {
        open = i;
        break;
      }
    }
    if (open == npos) continue;
    bool hasLetter = false;
    for (size_t i = open + 1; i < p; ++i) hasLetter = hasLetter || IsLetter(text[i]);
    size_t close = text.find(']', p + 2);
    if (hasLetter || close == npos) continue;
    text.insert(close + 1, ")");
    text.insert(p + 1, "*1");
    text.insert(open, "(");
    from = close + 5;
  }
}

}  // namespace

void CleanEquationLine(std::string& text) {
  // Most lines hold neither: two searches tell, faster than a pass that looks
  // at every character.
  if (text.find(EmptyLiteralChar) != npos || text.find('\r') != npos)
    std::erase_if(text, [](char c) { return c == EmptyLiteralChar || c == '\r'; });
  MarkBracketBlanks(text);
  MarkConvertUnitBlanks(text);

  const bool polar = CurrentBlock && CurrentBlock->doComplex;
  const auto isDelimiter = [polar](char c) { return IsNameDelimiter(c) || (polar && c == '<'); };
  // One pass, so that a long line costs no more than its length: each blank
  // is judged by the character kept before it and the one after it.  The
  // kept characters are moved down in place: text[0, kept) is done.
  const size_t quotes = std::count(text.begin(), text.end(), '\'');
  size_t quotesBefore = 0;
  bool anyProtected = false;
  bool restKept = false;  // the rest from a blank on stays as it is
  size_t kept = 0;
  // Through a pointer of its own, so that no store makes the string's fields
  // be read again.
  char* const chars = text.data();
  const size_t size = text.size();
  for (size_t b = 0; b < size; ++b) {
    const char c = chars[b];
    if (c != ' ') {
      quotesBefore += c == '\'';
      chars[kept++] = c;
      continue;
    }
    if (kept == 0) {
      ++StatementSelBeg;
      continue;
    }
    const std::string_view done(chars, kept);
    bool afterDelimiter = isDelimiter(done.back());
    // The label of a GOTO keeps its blank and all later ones.
    if (CurrentRoutine != 0 && !afterDelimiter && StartsWithNoCase(done, "GOTO")) {
      restKept = true;
    } else if (quotesBefore % 2 == 1 && quotesBefore < quotes) {
      // Inside a closed pair of quotes a blank is text.
      chars[kept++] = '\xA0';
      anyProtected = true;
      continue;
    } else if (afterDelimiter || b + 1 == size || isDelimiter(chars[b + 1])) {
      continue;
    } else {
      if (StartsWithNoCase(done, "IF")) {
        ErrorHelpContext = HelpIfStatement;
        ErrorState = ErrIfOutsideRoutine;
      } else {
        ErrorHelpContext = 0;
        ErrorState = ErrSyntaxOrUnknownFunction;
      }
      restKept = true;
    }
    text.erase(kept, b - kept);
    break;
  }
  if (!restKept) text.resize(kept);
  if (anyProtected) std::replace(text.begin(), text.end(), '\xA0', ' ');
}

void HideStringLiterals(std::string& text) {
  size_t from = 0;
  for (size_t open = text.find('\''); open != npos; open = text.find('\'', from)) {
    size_t close = text.find('\'', open + 1);
    if (close == npos) {
      SetErrorArg(1, "in " + (StringLiterals.empty() ? text : StringLiterals[0]));
      ErrorState = ErrUnmatchedQuotes;
      return;
    }
    std::string literal = text.substr(open + 1, close - open - 1);
    if (literal.empty()) literal = std::string(1, EmptyLiteralChar);
    text.replace(open + 1, close - open - 1, std::string(literal.size(), '&'));
    StringLiterals.push_back(literal);
    from = open + literal.size() + 2;
  }
}

void RestoreStringLiterals(std::string& text) {
  size_t from = 0;
  while (StringLiterals.size() > 1) {
    size_t quote = text.find('\'', from);
    while (quote != npos && !(quote + 1 < text.size() &&
                              (text[quote + 1] == EmptyLiteralChar || text[quote + 1] == '&'))) {
      quote = text.find('\'', quote + 1);
    }
    if (quote == npos) break;
    size_t close = text.find('\'', quote + 1);
    if (close == npos) break;
    const std::string literal = StringLiterals[1];
    text.replace(quote + 1, close - quote - 1, literal);
    StringLiterals.erase(StringLiterals.begin() + 1);
    from = quote + literal.size() + 2;
  }
  if (text.find(EmptyLiteralChar) != npos) std::erase(text, EmptyLiteralChar);
}

void TokeniseEquation(std::string& text) {
  ErrorState = 0;
  StringLiterals.assign(1, text);
  HideStringLiterals(text);

  if (!text.empty() && text[0] == '-') text[0] = UnaryMinusChar;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const PairsHeld pairs = FindPairs(text);
  if (!text.empty()) CheckOperatorPairs(text, pairs.checked);

  if (ErrorState == 0) {
    RewriteSignPairs(text, pairs.sign);

    Nesting nesting = ScanNesting(text);
    const int bracketDepth = nesting.bracketDepth;
    if (nesting.equalSign == npos && ErrorState == 0) {
      ApplyHideShowShorthand(text);
      // The shorthand keeps only the name before it: check what is left.
      nesting = ScanNesting(text);
      if (nesting.equalSign == npos && ErrorState == 0) {
        if (CurrentRoutine == 0 && StartsWithNoCase(text, "IF")) {
          ErrorHelpContext = HelpIfStatement;
          ErrorState = ErrIfOutsideRoutine;
        } else {
          ErrorState = ErrNoEqualSign;
        }
      }
    }
    if (bracketDepth != 0 && ErrorState == 0) ErrorState = ErrUnmatchedBrackets;
    if (ErrorState != 0) return;

    std::string wrapped;
    wrapped.reserve(text.size() + 6);
    wrapped += '(';
    wrapped.append(text, 0, nesting.equalSign);
    wrapped += ")=(";
    wrapped.append(text, nesting.equalSign + 1);
    wrapped += ')';
    wrapped += EndTokenChar;
    text = std::move(wrapped);
    FoldSigns(text);
  }

  CheckStringRules(text);
  if (ErrorState == 0 && CurrentBlock && CurrentBlock->doComplex) {
    RewritePolarForms(text);
    RewriteComplexParts(text, 'R', "Real(");
    RewriteComplexParts(text, 'I', "Imag(");
  }
  if (ErrorState == 0) AttachUnitsToConstants(text);
  RestoreStringLiterals(text);
}

}  // namespace zol
