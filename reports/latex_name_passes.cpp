/*
 * Rewrites a line of text into LaTeX in separate passes: special characters, Greek names, super-
 * and subscripts, primes, accents, indices, numbers, names and headings. Each public function
 * takes the text by const reference and returns a new string, so results are chained and no state
 * survives a call except marker bytes left in the text itself. Order therefore matters:
 * TranslateDerivativeNames looks for the \V{...} that MarkLongNames writes, and a suffix such as
 * "_dot" must reach TranslateAccent before TranslateSubscripts consumes its underscore. Where a
 * pass takes a LatexMode, text mode makes it wrap math constructs in their own dollars.
 */
#include "reports/latex_name_passes.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "reports/latex_text_helpers.h"

namespace zol {

namespace {

// The position in this string fixes the code in both directions, so "%" at index 1 travels as the
// second code. A change of order or length must be matched by the constants and by the range test
// in ProtectSpecialChars.
constexpr std::string_view ProtectedSpecialChars = "$%#&{}";  // protected as 0x0E..0x13

std::string InTextMode(const std::string& construct, LatexMode mode) {
  return mode == LatexMode::Text ? "$" + construct + "$" : construct;
}

void CutTo(std::string& text, std::size_t maxLength) {
  if (text.size() > maxLength) text.resize(maxLength);
}

// Characters around a Greek name that let it stand alone.
bool EndsGreekName(char c, const LatexLineContext& context) {
  // The underscore lets a name carry a subscript or suffix, and the bar a superscript mark, so
  // "alpha_1" still counts as a Greek name.
  return IsIn(context.TermDelimiters, c) || c == '_' || c == '\\' || c == '|';
}

// "\delta", or "\Delta" for a name written in capitals that has an upper form.
std::string GreekCommand(const GreekName& greek, const std::string& written) {
  const std::string name = greek.Name;
  std::string letters = LowerCase(name);
  // The comparison is exact: "delta" and "Delta" both differ from the table's "DELTA" and give the
  // small letter.
  if (greek.HasUpperForm && written == name) letters[0] = name[0];
  return "\\" + letters;
}

// The compiler's name delimiters without "[".
const std::string& PrimeDelimiters() {
  static const std::string set = std::string(" =+-*/^(){},:;]") + UnaryMinusChar + "\r\"";
  return set;
}

}  // namespace

std::string ProtectSpecialChars(const std::string& text, ProtectDirection direction) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (direction == ProtectDirection::Protect) {
      const std::size_t k = ProtectedSpecialChars.find(c);
      // The index in the set is added to the first code, which Restore subtracts again to find the
      // character.
      out += k == std::string_view::npos ? c : static_cast<char>(LatexProtectedDollar + k);
    } else if (code >= 0x0E && code <= 0x13) {
      out += '\\';
      out += ProtectedSpecialChars[code - 0x0E];
    } else {
      out += c;
    }
  }
  // A final "&" stays the continuation mark that the line driver looks for.
  if (direction == ProtectDirection::Protect && !out.empty() &&
      out.back() == LatexProtectedAmpersand)
    out.back() = '&';
  return out;
}

// Protecting and restoring at once puts a backslash before each special character: "50%" becomes
// "50\%". A final "&" comes out bare, because Protect turns it back into the plain character and
// Restore passes that through.
std::string EscapeSpecialChars(const std::string& text) {
  return ProtectSpecialChars(ProtectSpecialChars(text, ProtectDirection::Protect),
                             ProtectDirection::Restore);
}

std::string TranslateGreekNames(const std::string& text, LatexMode mode,
                                const LatexLineContext& context) {
  std::string out = text;
  // GAMMA_ as a call or alone is the Gamma function, shown as the letter.
  const std::size_t gamma = FindNoCase(out, "GAMMA_");
  // Only the first occurrence is examined. "GAMMA_(x)" loses its underscore and becomes
  // "GAMMA(x)", which the loop below can match, while "GAMMA_1" keeps it as the start of a
  // subscript.
  if (gamma != std::string::npos) {
    const std::size_t after = gamma + 6;
    if (after == out.size() || out[after] == '(' || out[after] == ' ') out.erase(gamma + 5, 1);
  }
  for (const GreekName& greek : GreekNames) {
    const std::string name = greek.Name;
    if (name.empty()) continue;
    std::size_t pos = 0;
    while ((pos = FindNoCase(out, name, pos)) != std::string::npos) {
      const std::size_t end = pos + name.size();
      // DELTA needs a delimiter only in front of it, since any name may follow directly. Every
      // other entry must be delimited on both sides, so "ETA" is not found inside "THETA".
      const bool alone = (pos == 0 || EndsGreekName(out[pos - 1], context)) &&
                         (end == out.size() || EndsGreekName(out[end], context) || name == "DELTA");
      if (!alone) {
        // Broken so that the next search passes over it.
        out.insert(pos + 1, 1, LatexPlaceholder);
        continue;
      }
      // The placeholder keeps this entry from finding its name in the command.
      std::string command = GreekCommand(greek, out.substr(pos, name.size()));
      command.insert(2, 1, LatexPlaceholder);
      std::size_t replacedEnd = end;
      if (end < out.size() && !EndsGreekName(out[end], context)) {
        // DELTAP: a difference of the name that follows.
        while (replacedEnd < out.size() && !EndsGreekName(out[replacedEnd], context)) ++replacedEnd;
        // With "deltap" the scan takes "p" as the rest of the name and gives "{\delta p}". The
        // blank keeps LaTeX from reading one long command name.
        command = "{" + command + " " + out.substr(end, replacedEnd - end) + "}";
      }
      command = InTextMode(command, mode);
      out.replace(pos, replacedEnd - pos, command);
      pos += command.size();
    }
    // Names broken for this entry must be whole again before the next entry searches. A
    // placeholder byte that was already in the input is lost here too.
    EraseAll(out, LatexPlaceholder);
  }
  // \jtheta is no standard LaTeX command, so the lower-case result for that name is exchanged for
  // one that exists.
  ReplaceAllText("\\jtheta", "\\varphi", out);
  return out;
}

// Takes the operand after each mark, up to a delimiter outside brackets, and turns it into a
// "^{...}" group. The mark may be "^" or "|"; with "|" a subscript after the operand stays
// outside, so "x|a_1" becomes "x^{a}_1".
std::string TranslateSuperscripts(const std::string& text, LatexMode mode, char mark,
                                  const LatexLineContext& context) {
  std::string out = text;
  std::size_t pos = 0;
  while ((pos = out.find(mark, pos)) != std::string::npos) {
    std::size_t end = pos + 1;
    int depth = 0;
    for (; end < out.size(); ++end) {
      const char c = out[end];
      if (depth == 0 && (IsIn(context.OperandDelimiters, c) || IsControlChar(c) ||
                         (mark == '|' && (c == '[' || c == '\\' || c == '_'))))
        break;
      if (c == '(' || c == '[' || c == '{') {
        ++depth;
      } else if (c == ')' || c == ']' || c == '}') {
        // A closing bracket that was not opened within the operand belongs to the surrounding
        // expression, as in "(a^b)", and ends the operand.
        if (depth == 0) break;
        --depth;
      }
    }
    // A backslash just before the stop stays outside the group, next to the character it escapes.
    if (end > pos + 1 && out[end - 1] == '\\') --end;
    std::string operand = out.substr(pos + 1, end - pos - 1);
    // The braces now do the grouping, so the operand "(a+b)" is written as "{a+b}".
    if (operand.size() >= 2 && operand.front() == '(' && operand.back() == ')')
      operand = operand.substr(1, operand.size() - 2);
    // A caret of a comment with no exponent after it is the character.
    if (operand.empty() && mark == '^' && mode == LatexMode::Text) {
      out.replace(pos, end - pos, "\\textasciicircum{}");
      // The replacement holds no caret, so searching again from the same position cannot loop.
      continue;
    }
    const std::string group =
        InTextMode(std::string(1, LatexPlaceholder) + "{" + operand + "}", mode);
    out.replace(pos, end - pos, group);
    // Advances by one character only, so that marks inside the operand are translated in later
    // rounds: "y^2" within a group still gets its own exponent.
    ++pos;
  }
  // Real carets are written only now; earlier ones would have been found again as marks.
  std::replace(out.begin(), out.end(), LatexPlaceholder, '^');
  return out;
}

std::string TranslatePrimes(const std::string& text) {
  struct Prime {
    const char* Suffix;
    const char* Marks;
  };
  static constexpr Prime primes[] = {{"_PRIME", "'"}, {"_DPRIME", "''"}, {"_TPRIME", "'''"}};
  std::string out = text;
  bool changed = true;
  while (changed) {
    changed = false;
    for (const Prime& prime : primes) {
      const std::string suffix = prime.Suffix;
      std::size_t pos = 0;
      while ((pos = FindNoCase(out, suffix, pos)) != std::string::npos) {
        const std::size_t end = pos + suffix.size();
        // The suffix must end the name: "y_PRIME)" becomes "y')", while "y_PRIMED" stays. The
        // position is not advanced after a replacement, because the marks are shorter than the
        // suffix.
        if (end == out.size() || IsIn(PrimeDelimiters(), out[end])) {
          out.replace(pos, suffix.size(), prime.Marks);
          changed = true;
        } else {
          ++pos;
        }
      }
    }
  }
  return out;
}

// Walks back from the suffix to the start of its name and wraps the name in the command: "m_dot"
// with the suffix "_dot" and the command "\dot" gives "\dot{m}". Nothing is required after the
// suffix, so "m_dot_in" becomes "\dot{m}_in" and the subscript is left for its own pass.
std::string TranslateAccent(const std::string& text, const std::string& suffix,
                            const std::string& command, LatexMode mode,
                            const LatexLineContext& context) {
  std::string out = text;
  const std::string upperSuffix = UpperCase(suffix);
  std::size_t pos = 0;
  while ((pos = FindNoCase(out, upperSuffix, pos)) != std::string::npos) {
    std::size_t start = pos;
    // In text mode a dollar also ends the walk, which keeps an earlier "$...$" construct out of
    // the accent's argument.
    while (start > 0 && !IsIn(context.TermDelimiters, out[start - 1]) &&
           !(mode == LatexMode::Text && out[start - 1] == '$'))
      --start;
    if (start == pos) {
      // No name before the suffix: left as it stands.
      pos += upperSuffix.size();
      continue;
    }
    const std::string accented =
        InTextMode(command + "{" + out.substr(start, pos - start) + "}", mode);
    out.replace(start, pos + upperSuffix.size() - start, accented);
    pos = start + accented.size();
  }
  return out;
}

// Only a dollar directly before a closing brace is changed: "{5$}" becomes "{5\$}".
std::string EscapeDollarBeforeBrace(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '}') out += '\\';
    out += text[i];
  }
  return out;
}

// Copies the text while tracking whether a subscript is open. LaTeX rejects a double subscript, so
// further underscores become list separators in the same group: "T_in_1+x" gives "T_{", "in", a
// separator, "1" and then "}+x".
std::string TranslateSubscripts(const std::string& text, LatexMode mode) {
  const bool textMode = mode == LatexMode::Text;
  std::string in = text;
  // An underscore before a blank has nothing to lower and is dropped, so no empty group opens.
  ReplaceAllText("_ ", " ", in);
  std::string closers = std::string(" =+-*/^(){},:;") + UnaryMinusChar + "\r\"\\";
  if (textMode) closers += '$';

  std::string out;
  bool inSubscript = false;
  int brackets = 0;
  std::size_t openedAt = 0;  // length of out right after the opening "{"
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (c == '_') {
      if (inSubscript) {
        out += LatexListSeparator;
      } else {
        out += textMode ? "$_{" : "_{";
        inSubscript = true;
        brackets = 0;
        openedAt = out.size();
      }
      if (StartsWithNoCase(std::string_view(in).substr(i + 1), "INFINITY")) {
        out += LatexInfinity;
        // Skips the eight letters of INFINITY; the loop's own increment accounts for the
        // underscore.
        i += 8;
      }
      continue;
    }
    if (inSubscript) {
      // An index on a subscripted name joins the subscript as one more list item, and its closing
      // bracket is dropped. Closers inside the brackets, such as the comma in "[1,2]", do not end
      // the group. Brackets outside a subscript pass through for TranslateArrayIndices.
      if (c == '[') {
        out += LatexListSeparator;
        ++brackets;
        continue;
      }
      if (c == ']' && brackets > 0) {
        --brackets;
        continue;
      }
      // A closer that comes first in the group, or right after a separator, is taken as content,
      // so "T_*" gives "T_{*}" and not an empty group.
      const bool justOpened = out.size() == openedAt || out.back() == LatexListSeparator;
      if (IsIn(closers, c) && !justOpened && brackets == 0) {
        out += textMode ? "}$" : "}";
        inSubscript = false;
      } else if (c == '$') {
        // Dropped, since a dollar here would end the math mode that the subscript stands in.
        continue;
      }
    }
    out += c;
  }
  if (inSubscript) out += textMode ? "}$" : "}";
  return out;
}

std::string TranslateArrayIndices(const std::string& text, const LatexLineContext& context) {
  std::string out = text;
  bool quoted = false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\'') quoted = !quoted;
    // Brackets between single quotes are text, not indices.
    if (quoted || out[i] != '[') continue;
    const std::size_t close = MatchingClose(out, i);
    if (close == std::string::npos) continue;
    if (i >= 2 && out[i - 1] == '}' && IsNumberChar(out[i - 2], context)) {
      out[i] = ',';
      continue;
    }
    // The closing bracket is replaced first, because the opening one grows by a character and
    // would shift its position. An inner bracket is reached later in the same loop, so nested
    // indices work.
    out.replace(close, 1, "}");
    out.replace(i, 1, "_{");
  }
  // Unit brackets travel under their own code until here, so the loop above cannot mistake them
  // for indices.
  std::replace(out.begin(), out.end(), LatexUnitBracket, '[');
  return out;
}

std::string SpaceArgumentSeparators(const std::string& text, const LatexLineContext& context) {
  constexpr int MaxSpacedSeparators = 51;
  std::string out;
  out.reserve(text.size() + 2 * MaxSpacedSeparators);
  int spaced = 0;
  for (char c : text) {
    out += c;
    if (c == context.ArgSeparator && spaced < MaxSpacedSeparators) {
      // LaTeX ignores plain blanks in math mode, so a control space is written. Separators past
      // the limit are copied without one, and the reserve above covers the largest growth.
      out += "\\ ";
      ++spaced;
    }
  }
  return out;
}

// Rewrites E notation when only number characters stand between the term's start and the letter:
// "2E+03" becomes "2\times 10^{3}", or "2\mbox{E3}" when boxed. The limit counts every letter E
// examined, including those in names.
std::string TranslateExponentNumbers(const std::string& text, bool boxed,
                                     const LatexLineContext& context) {
  constexpr int MaxExponentLetters = 26;
  std::string out = text;
  std::size_t pos = 0;
  for (int letters = 0; letters < MaxExponentLetters; ++letters) {
    const std::size_t e = out.find_first_of("Ee", pos);
    if (e == std::string::npos) break;
    std::size_t start = e;
    while (start > 0 && !IsIn(context.TermDelimiters, out[start - 1])) --start;
    const bool number = start < e && std::all_of(out.begin() + start, out.begin() + e,
                                                 [&](char c) { return IsNumberChar(c, context); });
    if (!number) {
      pos = e + 1;
      continue;
    }
    std::size_t end = e + 1;
    while (end < out.size() && (out[end] == '+' || out[end] == '-')) ++end;
    while (end < out.size() && IsNumberChar(out[end], context)) ++end;
    std::string exponent = out.substr(e + 1, end - e - 1);
    for (int k = 0; k < 2 && !exponent.empty() && exponent[0] == '+'; ++k) exponent.erase(0, 1);
    // One leading zero is removed, with or without a minus sign: "-05" gives "-5" and "03" gives
    // "3", while a lone "0" stays.
    if (exponent.size() > 2 && exponent[0] == '-' && exponent[1] == '0') {
      exponent.erase(1, 1);
    } else if (exponent.size() > 1 && exponent[0] == '0') {
      exponent.erase(0, 1);
    }
    const std::string written =
        boxed ? "\\mbox{E" + exponent + "}" : "\\times 10^{" + exponent + "}";
    out.replace(e, end - e, written);
    // Moves past the new text, as both "\times" and "\mbox{E" contain a letter that would match
    // again.
    pos = e + written.size();
  }
  return out;
}

// Wraps names of two or more characters in \V{...} and copies commands unchanged up to the next
// blank. The blank added to the input guarantees an end for the last word and remains in the
// result.
std::string MarkLongNames(const std::string& text, const LatexLineContext& context) {
  if (text.empty()) return text;
  const std::string in = text + " ";
  std::string out;
  std::size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c == '{' && (i < 6 || (i >= 5 && in.compare(i - 5, 5, "\\frac") == 0))) {
      const std::size_t close = MatchingClose(in, i);
      const std::size_t next = close == std::string::npos ? in.size() : close + 1;
      out.append(in, i, next - i);
      i = next;
    } else if (c == '\\') {
      std::size_t next = i + 1;
      // The argument of \SC may contain blanks, so the search for the ending blank starts after
      // its closing brace.
      if (in.compare(next, 3, "SC{") == 0) {
        const std::size_t close = MatchingClose(in, next + 2);
        next = close == std::string::npos ? in.size() : close + 1;
      }
      next = std::min(in.find(' ', next), in.size());
      out.append(in, i, next - i);
      i = next;
    } else if (IsLetter(c)) {
      std::size_t end = i;
      while (end < in.size() && !IsIn(context.TermDelimiters, in[end]) && in[end] != '\\' &&
             in[end] != '_')
        ++end;
      const std::string word = in.substr(i, end - i);
      const bool touchesBackslash =
          (i > 0 && in[i - 1] == '\\') || (end < in.size() && in[end] == '\\');
      const std::size_t close = in.find(']', end);
      // A "]" that comes before any further "[" means the word stands inside an index, where it
      // stays unmarked.
      const bool inIndex = close != std::string::npos && close < in.find('[', end);
      out += word.size() >= 2 && !touchesBackslash && !inIndex ? "\\V{" + word + "} " : word;
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::string TranslateDerivativeNames(const std::string& text) {
  const std::string upright = "\\mbox{\\rm d}";
  std::string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != LatexTypedBackslash) continue;
    // The typed backslash is shown as a slash in any case; the steps below only add upright d's
    // when both names of the quotient begin with "d" inside one \V{...}.
    out[i] = '/';
    if (i + 1 >= out.size() || out[i + 1] != 'd') continue;
    const std::size_t name = out.rfind("\\V{", i);
    if (name == std::string::npos || out.find('}', name) < i || out[name + 3] != 'd') continue;
    // The later position is replaced first, so that name + 3 is still correct for the second
    // replacement.
    out.replace(i + 1, 1, upright);
    out.replace(name + 3, 1, upright);
    // Both insertions lie at or after the "\V{", so the index moves by their combined growth and
    // lands on the closing brace of the second upright d.
    i += 2 * (upright.size() - 1);
  }
  return out;
}

// \aa is a text-mode command, so math mode needs the box. The match is on one byte, which is the
// letter in Latin-1.
std::string TranslateRingA(const std::string& text, LatexMode mode) {
  return ReplaceAllNoCase("\xE5", mode == LatexMode::Math ? "\\mbox{\\aa}" : "\\aa", text);
}

// Sets the name of each "name=value" argument that follows a separator in upright text: in
// "f(x,T=5)" the T becomes "\mbox{T}". A line containing either of the two function names below is
// returned unchanged.
std::string TranslateNamedArguments(const std::string& text, const LatexLineContext& context) {
  const std::string upper = UpperCase(text);
  if (Contains(upper, "INTERPOLATE") || Contains(upper, "DIFFERENTIATE")) return text;
  const std::string stops = std::string(1, context.ArgSeparator) + ")=";
  std::string out = text;
  std::size_t pos = 0;
  while ((pos = out.find(context.ArgSeparator, pos)) != std::string::npos) {
    const std::size_t stop = out.find_first_of(stops, pos + 1);
    if (stop != std::string::npos && out[stop] == '=') {
      std::string name = out.substr(pos + 1, stop - pos - 1);
      // Only the command is removed; its braces stay and merely group.
      ReplaceAllText("\\V", "", name);
      name = "\\mbox{" + name + "}";
      out.replace(pos + 1, stop - pos - 1, name);
      pos += name.size();
    }
    ++pos;
  }
  return out;
}

std::string TranslateColumnHeading(const std::string& text, std::size_t maxLength, LatexMode mode) {
  struct Step {
    const char* From;
    const char* To;
    bool MathOnly;
  };
  // The blank must come first, because the bracket replacements contain blanks that would
  // otherwise turn into "\;" as well.
  static constexpr Step steps[] = {
      {" ", "\\;", false},      {"(", " \\left( ", false},    {")", " \\right) ", false},
      {"_dot", "\\dot ", true}, {"_tilde", "\\tilde ", true}, {"_ddot", "\\ddot ", true},
      {"_bar", "\\bar ", true}, {"_hat", "\\hat ", true},     {"%", "\\%", false},
  };
  std::string out = text;
  CutTo(out, maxLength);
  for (const Step& step : steps) {
    if (step.MathOnly && mode != LatexMode::Math) continue;
    out = ReplaceAllNoCase(step.From, step.To, out);
    // Cutting after each step keeps maxLength a bound on the LaTeX text, not on the heading as
    // typed.
    CutTo(out, maxLength);
  }
  return out;
}

// Lowers everything from an underscore to the next blank: "T_in x" gives "T{$_{in}$} x". The
// position then skips the new group, so a second underscore in the same word stays inside it. If
// the cut leaves the position beyond the end, find reports no match and the loop stops.
std::string SubscriptInText(const std::string& text, std::size_t maxLength) {
  std::string out = text;
  CutTo(out, maxLength);
  out = ReplaceAllNoCase("&", "\\&", out);
  CutTo(out, maxLength);
  std::size_t pos = 0;
  while ((pos = out.find('_', pos)) != std::string::npos) {
    const std::size_t end = std::min(out.find(' ', pos), out.size());
    const std::string subscript = "{$_{" + out.substr(pos + 1, end - pos - 1) + "}$}";
    out.replace(pos, end - pos, subscript);
    pos += subscript.size();
    CutTo(out, maxLength);
  }
  return out;
}

}  // namespace zol
