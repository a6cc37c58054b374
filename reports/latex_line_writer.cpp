/*
 * Writes equations and comments as LaTeX lines. TranslateEquationLine takes one line, swaps its
 * string constants for marker bytes, sends it through the math or the text pipeline, puts the
 * constants back, resolves the remaining markers and appends the result to TexFile. The comment
 * and unit readers advance ScanPos through EquationsText and fill LineText, CommentBuffer or
 * AttachedComment; an attached comment is written with the next equation. Block depths, pending
 * space and the equation number live in the shared LatexLineState, so lines have to be translated
 * in program order.
 */
#include "reports/latex_line_writer.h"

#include <algorithm>
#include <string_view>

#include "core/charsets.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "reports/latex_call_passes.h"
#include "reports/latex_name_passes.h"
#include "reports/latex_report_options.h"
#include "reports/latex_text_helpers.h"

namespace zol {

namespace {

// The marker bytes of the passes; none may reach the report.
bool IsMarkerByte(char c) { return c >= '\x0B' && c <= '\x1F' && c != '\r'; }

std::string ReplaceChar(const std::string& text, char from, const std::string& to) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == from) {
      out += to;
    } else {
      out += c;
    }
  }
  return out;
}

// Every occurrence of a text without letters; the inserted text is not
// searched again.
std::string ReplaceAll(const std::string& text, std::string_view search, std::string_view by) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t p = text.find(search); p != std::string::npos; p = text.find(search, from)) {
    out.append(text, from, p - from);
    out += by;
    from = p + search.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

// Each character of chars gets a backslash before it.
std::string EscapeChars(const std::string& text, std::string_view chars) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsIn(chars, c)) out += '\\';
    out += c;
  }
  return out;
}

// Markers no step resolved leave the line; a CR stays only before its LF.
std::string RemoveLeftoverMarkers(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // CR lies inside the marker range and is exempted there, so it is judged here; tab and LF lie
    // below the range and pass.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += c;
    } else if (!IsMarkerByte(c) && c != '\r') {
      out += c;
    }
  }
  return out;
}

// A brace of a string constant is a character: written as a brace it would
// close \SC early and leave the document unbalanced.
std::string WithBraceSymbols(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '{') {
      out += "\\textbraceleft{}";
    } else if (c == '}') {
      out += "\\textbraceright{}";
    } else {
      out += c;
    }
  }
  return out;
}

std::string CommentColor(bool bold) {
  return TextColorName(FormatInfo.CommentColorNo[bold ? 1 : 0]);
}

std::string InColor(const std::string& text, bool bold) {
  return "{\\color{" + CommentColor(bold) + "} " + text + "}";
}

}  // namespace

std::string LatexMathPipeline(std::string line, LatexLineState& state) {
  const LatexLineContext& context = state.Context;
  constexpr LatexMode math = LatexMode::Math;
  // Ahead of the fraction pass, which would otherwise meet the slashes in the unit names.
  line = TranslateConvert(line, context);
  line = TranslateGreekNames(line, math, context);
  line = TranslateSuperscripts(line, math, '^', context);
  line = TranslateFractions(line, context);
  line = TranslateFunctionNames(line, context);
  line = TranslatePrimes(line);
  // After the function names, whose argument lists are already enclosed in markers and so get no
  // \left, and before TranslatePropertyNames, which looks for a name followed by "\left(".
  line = ReplaceAll(line, "(", " \\left( ");
  line = ReplaceAll(line, ")", " \\right) ");
  for (const char* accent : {"dot", "tilde", "ddot", "bar", "hat"})
    line = TranslateAccent(line, std::string("_") + accent, std::string("\\") + accent + " ", math,
                           context);
  ReplaceAllText("<=", "\\leq ", line);
  ReplaceAllText(">=", "\\geq ", line);
  line = TranslateKeywords(line, state);
  line = EscapeDollarBeforeBrace(line);
  line = TranslatePropertyNames(line, context);
  line = TranslateSubscripts(line, math);
  line = TranslateArrayIndices(line, context);
  bool rewrote = false;
  line = TranslateIntegral(line, context, rewrote);
  if (rewrote) line = TranslateIntegral(line, context, rewrote);
  line = TranslateSumProduct(line, "SUM", context);
  line = TranslateSumProduct(line, "PRODUCT", context);
  line = SpaceArgumentSeparators(line, context);
  line = TranslateSuperscripts(line, math, '|', context);
  // The argument lists get real braces this late so that the passes above see markers, not the
  // word delimiters "{" and "}".
  line = ReplaceChar(line, LatexArgumentOpen, "{");
  line = ReplaceChar(line, LatexArgumentClose, "}");
  line = TranslateExponentNumbers(line, false, context);
  line = ProtectSpecialChars(line, ProtectDirection::Restore);
  line = MarkLongNames(line, context);
  // Has to precede the ^{star} step below, or the "*" written there would become \cdot.
  line = ReplaceAll(line, "*", "\\cdot ");
  line = TranslateDerivativeNames(line);
  line = ReplaceAllNoCase("^{plus}", "^{+}", line);
  line = ReplaceAllNoCase("^{minus}", "^{-}", line);
  line = ReplaceAllNoCase("^{star}", "^{*}", line);
  line = TranslateRingA(line, math);
  line = StripRootParentheses(line);
  return TranslateNamedArguments(line, context);
}

std::string LatexTextPipeline(std::string line, const LatexLineContext& context) {
  constexpr LatexMode text = LatexMode::Text;
  line = TranslateSuperscripts(line, text, '^', context);
  line = TranslateSuperscripts(line, text, '|', context);
  line = TranslateGreekNames(line, text, context);
  for (const char* accent : {"dot", "ddot", "bar", "hat"})
    line =
        TranslateAccent(line, std::string("_") + accent, std::string("\\") + accent, text, context);
  // The longest arrow goes first: with "->" first, "a<->b" would keep a stray "<". The single
  // signs follow once no arrow is left.
  line = ReplaceAll(line, "<->", "$\\leftrightarrow$");
  line = ReplaceAll(line, "->", "$\\rightarrow$");
  line = ReplaceAll(line, "<-", "$\\leftarrow$");
  line = ReplaceAll(line, "<", "$<$");
  line = ReplaceAll(line, ">", "$>$");
  line = ProtectSpecialChars(line, ProtectDirection::Restore);
  line = TranslateSubscripts(line, text);
  line = ReplaceChar(line, LatexTypedBackslash, " \\backslash ");
  // A typed "~" is the character, not LaTeX's tie.
  line = ReplaceAll(line, "~", "\\textasciitilde{}");
  return TranslateRingA(line, text);
}

namespace {

// The "(" more than ")" of a line; counted before the string constants
// return, since their parentheses are characters of a \SC box, where a
// "\right." would stand unmatched.
std::ptrdiff_t ParenthesisExcess(const std::string& text) {
  return std::count(text.begin(), text.end(), '(') - std::count(text.begin(), text.end(), ')');
}

// Step 11: "\right." for each "(" too many, "\left. " for each ")" too many.
std::string BalanceParentheses(std::string text, std::ptrdiff_t excess) {
  // At most one of the loops runs: an excess of 2 appends two " \right.", an excess of -1 puts one
  // "\left. " in front, and 0 leaves the text alone.
  for (auto n = excess; n > 0; --n) text += " \\right.";
  std::string front;
  for (auto n = excess; n < 0; ++n) front += "\\left. ";
  return front + text;
}

// "-" in a unit text: a product sign unless a number follows.
bool NumberFollows(const std::string& text, std::size_t i) {
  return i + 1 < text.size() && (IsDigit(text[i + 1]) || text[i + 1] == '.');
}

// The unit text written after an equation, in four steps: kJ/kg-K gives
// " \   \left[ \rm kJ/kg^ \! \cdot \!K \right]" once the markers resolve (the
// empty power is dropped for the clipboard), and m/s-2 gives m/s^(-2).
std::string UnitText(const std::string& units) {
  std::string powers;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char c = units[i];
    // The marker stands for "/" so that the fraction pass does not take kJ/kg for a quotient.
    powers += c == '/' ? LatexInlineSlash : c;
    // A letter followed by a digit or "-" starts a power: m2 gives m^2, s-2 gives s^-2, and kg-K
    // gives kg^-K for now.
    if (IsLetter(c) && i + 1 < units.size() && (IsDigit(units[i + 1]) || units[i + 1] == '-'))
      powers += '^';
  }
  std::string products;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    // In kg^-K no number follows the "-", so it becomes the product dot; in s^-2 it is kept for
    // the last step.
    if (powers[i] == '-' && !NumberFollows(powers, i)) {
      products += " \\! \\cdot \\!";
    } else {
      products += powers[i];
    }
  }
  // A minus before the digits of a power stays a minus sign; any other is a
  // hyphen in text.
  const std::string hyphen = std::string(" \\mbox") + LatexArgumentOpen + "-" + LatexArgumentClose;
  std::string out;
  for (std::size_t i = 0; i < products.size(); ++i) {
    // A minus kept after "^" has a number behind it: for s^-2 the cut is "-2", written as ^(-2),
    // and i moves to its last character.
    if (products[i] == '^' && i + 1 < products.size() && products[i + 1] == '-') {
      std::size_t end = i + 2;
      while (end < products.size() && (IsDigit(products[end]) || products[end] == '.')) ++end;
      out += "^(" + products.substr(i + 1, end - i - 1) + ")";
      i = end - 1;
    } else if (products[i] == '-') {
      out += hyphen;
    } else {
      out += products[i];
    }
  }
  // The opening bracket goes out as a marker, so the passes find no "[" in the units.
  return std::string(" \\   \\left") + LatexUnitBracket + " \\rm " + out + " \\right]";
}

// A comment closed on the line of its equation is written inside the
// equation's environment.
std::string AttachedCommentText(std::string text, const LatexLineState& state) {
  const bool bold = !text.empty() && text[0] == '!';
  if (bold) text = "\\bf " + text.substr(1);
  // Typed braces are escaped before \mbox{...} is put around the text, since the wrapper's own
  // must stay unescaped.
  text = EscapeChars(text, "{}");
  text = "\\mbox{\\I " + text + "}";
  // Before the "$<$" steps, whose dollar signs have to remain math switches.
  text = EscapeChars(text, "$%&#");
  text = ReplaceAll(text, "<", "$<$");
  text = ReplaceAll(text, ">", "$>$");
  text = TranslateSuperscripts(text, LatexMode::Text, '^', state.Context);
  text = TranslateSuperscripts(text, LatexMode::Math, '|', state.Context);
  text = TranslateSubscripts(text, LatexMode::Text);
  text = ReplaceChar(text, LatexListSeparator, std::string(1, state.Context.ArgSeparator));
  if (state.doColor) text = InColor(text, bold);
  return text;
}

void CloseQuotedComment(LatexLineState& state) {
  state.InQuotedComment = false;
  // A comment with no text (the quotes around units) writes nothing.
  if (state.CommentBuffer.size() <= 1) {
    // The buffer starts with the opening quote, so one character means no text.
    state.CommentBuffer.clear();
    return;
  }
  const bool separate = state.Options && state.Options->CommentsSeparate;
  const bool hasEquation = state.LineText.find_first_not_of(' ') != std::string::npos;
  // The text then stays in CommentBuffer with its quote in front, the form TranslateEquationLine
  // takes for a comment line.
  if (separate || !hasEquation) return;
  state.AttachedComment = AttachedCommentText(state.CommentBuffer.substr(1), state);
  state.CommentBuffer.clear();
}

// Reads the units after a "[" up to "]", a CR or the end; true when the
// "]" was found.
bool ReadUnits(LatexLineState& state) {
  const std::string& text = state.EquationsText;
  std::string units;
  bool closed = false;
  while (state.ScanPos < text.size()) {
    const char c = text[state.ScanPos];
    // The CR is left unread, so the caller's loop still sees the line break.
    if (c == '\r') break;
    ++state.ScanPos;
    if (c == ']') {
      closed = true;
      break;
    }
    units += c;
  }
  state.LineText += " " + UnitText(units);
  return closed;
}

// The body of a quoted comment, up to its closing quote.
void ReadCommentBody(LatexLineState& state, bool atStart) {
  const std::string& text = state.EquationsText;
  while (state.InQuotedComment && state.ScanPos < text.size()) {
    const char c = text[state.ScanPos++];
    if (c == '\\') {
      state.CommentBuffer += " \\textbackslash ";
    } else if (c == '[' && atStart && !IsDirectiveLine(state.LineText)) {
      // For a quoted "[kJ/kg]" the units go to LineText, the buffer keeps just its quote, and the
      // closing quote then writes no comment.
      ReadUnits(state);
    } else if (c == '\r') {
      state.CommentBuffer += "\\newline\r\n";
      if (state.ScanPos < text.size() && text[state.ScanPos] == '\n') ++state.ScanPos;
    } else if (c == '"') {
      CloseQuotedComment(state);
    } else {
      state.CommentBuffer += c;
    }
    atStart = false;
  }
  // Also reached by a comment that is not closed; InQuotedComment then stays true.
  if (state.ScanPos >= text.size()) state.AtEnd = true;
}

// A count of zero or less writes nothing, so callers may subtract without checking.
void WriteIndentPieces(LatexLineState& state, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) *state.TexFile += "\\I ";
}

bool InLevels(std::int32_t level) { return level >= 1 && level <= 12; }

bool OnlyBlanksFrom(const std::string& text, std::size_t pos) {
  return text.find_first_not_of(' ', pos) == std::string::npos;
}

// The block counters after a counted keyword.
void CountKeyword(const std::string& keyword, bool blocksCount, LatexLineState& state) {
  // The level is the sum because ELSE moves a block from IfDepth to ElseDepth and leaves its
  // nesting unchanged. For THEN, ELSE, ENDIF the pair runs 1/0, 0/1, 0/0, and ElseSeen[1] tells
  // ENDIF which counter to lower.
  std::int32_t level = state.IfDepth + state.ElseDepth;
  if (keyword == "FUNCTION" || keyword == "PROCEDURE") {
    state.InRoutine = true;
  } else if (keyword == "REPEAT") {
    ++state.RepeatDepth;
  } else if (keyword == "UNTIL") {
    if (state.RepeatDepth > 0) --state.RepeatDepth;
  } else if (keyword == "THEN" && blocksCount) {
    // blocksCount is true only when nothing but blanks follows, so a THEN with a statement behind
    // it opens no block.
    ++state.IfDepth;
    level = state.IfDepth + state.ElseDepth;
    // A block closed earlier at this level may have left the flag set.
    if (InLevels(level)) state.ElseSeen[level] = false;
  } else if (keyword == "ELSE" && blocksCount) {
    if (InLevels(level)) state.ElseSeen[level] = true;
    if (state.IfDepth > 0) --state.IfDepth;
    ++state.ElseDepth;
  } else if (keyword == "ENDIF") {
    if (InLevels(level) && state.ElseSeen[level]) {
      if (state.ElseDepth > 0) --state.ElseDepth;
    } else if (state.IfDepth > 0) {
      --state.IfDepth;
    }
  } else if (keyword == "DUPLICATE") {
    ++state.DuplicateDepth;
  } else if (keyword == "END") {
    if (state.DuplicateDepth > 0) {
      --state.DuplicateDepth;
      // An END inside DUPLICATE closes just that; the routine's counters stay.
      return;
    }
    // The END of a routine clears whatever blocks were left open, so they cannot indent the lines
    // that follow.
    state.IfDepth = state.ElseDepth = state.RepeatDepth = 0;
    state.ElseSeen.fill(false);
    if (state.InRoutine) {
      state.VSpacePending = true;
      state.InRoutine = false;
    }
  }
}

std::string SpaceComparisons(std::string text) {
  text = ReplaceAll(text, "<", " <");
  return ReplaceAll(text, ">", " >");
}

// A line beginning with IF sets the word as a keyword.
std::string MarkIf(std::string text) {
  // "IF x<5" becomes "\K{If} x <5"; the second test also takes an IF that already stands as
  // \F{If}.
  if (StartsWithNoCase(text, "IF ")) text = "\\F{If}" + text.substr(2);
  if (text.starts_with("\\F{If}")) text = SpaceComparisons("\\K{If}" + text.substr(6));
  return text;
}

}  // namespace

bool IsDirectiveLine(const std::string& lineText) {
  const std::size_t first = lineText.find_first_not_of(' ');
  return first != std::string::npos && lineText[first] == '$';
}

void WriteTexLine(LatexLineState& state, const std::string& text) {
  *state.TexFile += text;
  *state.TexFile += "\r\n";
}

std::string TrimTrailingBlanks(std::string text) {
  TrimRight(text);
  return text;
}

// Numbers count from 1: 5 gives brown, and anything outside 1 to 16 gives black.
std::string TextColorName(int n) {
  static constexpr std::array<const char*, 16> names = {
      "blue", "red",  "green",   "purple", "brown", "yellow", "green",  "olive",
      "cyan", "gray", "fuchsia", "navy",   "teal",  "silver", "orange", "white"};
  return n >= 1 && n <= 16 ? names[n - 1] : "black";
}

std::string HighlightColorName(int n) {
  static constexpr std::array<const char*, 9> names = {
      "yellow", "silver", "teal", "aqua", "fuchsia", "red", "green", "olive", "navy"};
  return n >= 1 && n <= 9 ? names[n - 1] : "white";
}

std::string CellColorName(int n) {
  static constexpr std::array<const char*, 7> names = {"aqua",    "gray", "yellow", "teal",
                                                       "fuchsia", "lime", "buff"};
  return n >= 1 && n <= 7 ? names[n - 1] : "white";
}

std::string ExtractStringConstants(std::string text, std::vector<std::string>& constants) {
  for (;;) {
    const std::size_t open = text.find('\'');
    if (open == std::string::npos) break;
    // A quote without a partner ends the search and stays in the text.
    const std::size_t close = text.find('\'', open + 1);
    if (close == std::string::npos) break;
    // At most 255 characters are kept, but the whole constant, quotes included, shrinks to one
    // marker byte.
    constants.push_back(text.substr(open + 1, std::min<std::size_t>(close - open - 1, 255)));
    text.replace(open, close - open + 1, 1, LatexStringConstant);
  }
  return text;
}

// Markers and constants are paired by order, so the passes between must keep the markers in
// sequence.
std::string InsertStringConstants(std::string text, std::vector<std::string>& constants) {
  std::size_t from = 0;
  while (!constants.empty()) {
    const std::size_t place = text.find(LatexStringConstant, from);
    if (place == std::string::npos) break;
    std::string constant = EscapeChars(constants.front(), "%#^_&$");
    constant.erase(std::remove(constant.begin(), constant.end(), '|'), constant.end());
    constant = WithBraceSymbols(constant);
    constant = "\\SC{" + constant + "}";
    text.replace(place, 1, constant);
    // The search goes on behind the inserted text, so nothing inside a constant can be taken for
    // the next place.
    from = place + constant.size();
    constants.erase(constants.begin());
  }
  // Constants whose marker was lost are dropped, or they would land in the next line.
  constants.clear();
  return text;
}

// Runs before the keyword pass counts this line, so the depths are those left by the lines above.
// That is why a closing word takes one piece off itself: inside a routine with one IF open, a
// statement gets two pieces and ELSE one.
void WriteIndentation(const std::string& line, LatexLineState& state) {
  std::string upper = UpperCase(line);
  TrimLeft(upper);
  const auto begins = [&upper](std::string_view word) { return upper.starts_with(word); };
  if (state.IndentNextLine) {
    WriteIndentPieces(state, 1);
    state.IndentNextLine = false;
  }
  if (state.InRoutine) {
    const bool noBlocks = state.IfDepth == 0 && state.ElseDepth == 0 && state.RepeatDepth == 0 &&
                          state.DuplicateDepth == 0;
    // The length test comes first so that upper[3] exists; ENDIF fails because its fourth letter
    // is no delimiter.
    const bool endLine = begins("END") && (upper.size() == 3 || IsIn(" ;:", upper[3]));
    if (!(endLine && noBlocks)) WriteIndentPieces(state, 1);
    WriteIndentPieces(state, state.IfDepth - (begins("ELSE") || begins("ENDIF") ? 1 : 0));
    WriteIndentPieces(state, state.ElseDepth - (begins("ENDIF") ? 1 : 0));
    WriteIndentPieces(state, state.RepeatDepth - (begins("UNTIL") ? 1 : 0));
  }
  WriteIndentPieces(state, state.DuplicateDepth - (begins("END") ? 1 : 0));
}

std::string TranslateKeywords(std::string text, LatexLineState& state) {
  static constexpr std::array<const char*, 13> keywords = {
      "CALL",  "MODULE", "PROCEDURE", "FUNCTION", "GOTO",      "PRINT", "REPEAT",
      "UNTIL", "THEN",   "ELSE",      "ENDIF",    "DUPLICATE", "END"};
  const std::string& delimiters = state.Context.TermDelimiters;
  TrimLeft(text);
  for (const std::string keyword : keywords) {
    if (keyword == "DUPLICATE") {
      text = ReplaceAllNoCase(" for ", "\\KS{\\ \\mbox{for}}", text);
      text = ReplaceAllNoCase(" to ", "\\KS{\\mbox{to}}", text);
    }
    const std::size_t pos = FindNoCase(text, keyword);
    if (pos == std::string::npos) continue;
    const std::size_t after = pos + keyword.size();
    // The "{" test skips words already marked: END is also found in \K{endif}, but there a "{"
    // stands before it.
    const bool startsWord = pos == 0 || (IsIn(delimiters, text[pos - 1]) && text[pos - 1] != '{');
    const bool endsWord = after == text.size() || IsIn(delimiters, text[after]);
    if (!startsWord || !endsWord) continue;
    // This and the next test use positions of the unchanged text and so come before the
    // replacement.
    const bool blocksCount = OnlyBlanksFrom(text, after);
    // Leading blanks are gone, so a blank before the keyword means other text precedes it; \KS
    // then sets a space in front.
    const bool between = text.find(' ') < pos;
    text.replace(pos, keyword.size(),
                 std::string(between ? "\\KS{" : "\\K{") + LowerCase(keyword) + "}");
    if (keyword == "UNTIL" && text.starts_with("\\K{until}")) text = SpaceComparisons(text);
    if (keyword == "THEN" || keyword == "ELSE") text = MarkIf(text);
    CountKeyword(keyword, blocksCount, state);
  }
  return text;
}

void TranslateEquationLine(std::string text, LatexLineState& state) {
  if (text.starts_with("//")) return;
  const auto start =
      std::find_if(text.begin(), text.end(), [](char c) { return c != ' ' && !IsControlChar(c); });
  text.erase(text.begin(), start);
  TrimRight(text);
  if (text.empty()) return;
  const bool comment = text[0] == '"';
  bool bold = false;
  std::string prefix;
  if (comment) {
    text.erase(0, 1);
    // A "!" right after the quote selects bold and is not printed.
    bold = !text.empty() && text[0] == '!';
    if (bold) text.erase(0, 1);
    prefix = bold ? "\\bf " : "\\rm ";
  }
  TrimRight(text);
  text = ExtractStringConstants(text, state.StringConstants);
  text = TranslateFactorial(text, state.Context);
  text = ProtectSpecialChars(text, ProtectDirection::Protect);
  if (text.empty()) {
    state.StringConstants.clear();
    return;
  }
  text = prefix + text;
  // Done only once the line is known to have text, so the space comes directly before something
  // written.
  if (state.VSpacePending) {
    WriteTexLine(state, "\\vspace{0.1 in}");
    state.VSpacePending = false;
  }
  if (text.back() == '&') {
    text.pop_back();
    state.ContinuedLine = true;
  }
  const char* environment = "displaymath";
  if (!comment) {
    // Also counts equations written without a number, so the labels may skip values.
    ++state.EquationNumber;
    const bool numbered = state.Options && state.Options->HasEquationNumber;
    if (!numbered || state.ContinuedLine) {
      WriteTexLine(state, "\\begin{displaymath} ");
      WriteIndentation(text, state);
      // Set after this line's indentation, so the extra piece goes to the next one.
      if (state.ContinuedLine) state.IndentNextLine = true;
    } else {
      WriteTexLine(state, "\\begin{equation}");
      WriteIndentation(text, state);
      WriteTexLine(state, "\\label{ZOL Eqn:" + std::to_string(state.EquationNumber) + "}");
      environment = "equation";
    }
    state.ContinuedLine = false;
    text = LatexMathPipeline(text, state);
  } else {
    text = LatexTextPipeline(text, state.Context);
  }
  const std::ptrdiff_t excess = ParenthesisExcess(text);
  text = InsertStringConstants(text, state.StringConstants);
  text = ReplaceChar(text, LatexListSeparator, std::string(1, state.Context.ArgSeparator));
  text = ReplaceChar(text, LatexBackQuote, "'");
  text = ReplaceChar(text, LatexInfinity, "\\infty");
  text = ReplaceChar(text, LatexConvertBar, "|");
  if (comment && state.doColor) text = ReplaceChar(InColor(text, bold), '\t', " \\hspace{0.20in} ");
  if (!comment) text = BalanceParentheses(text, excess);
  WriteTexLine(state, RemoveLeftoverMarkers(text));
  if (comment) return;
  if (!state.AttachedComment.empty())
    WriteTexLine(state, RemoveLeftoverMarkers(state.AttachedComment));
  WriteTexLine(state, std::string("\\end{") + environment + "}");
  // Cleared once written, or the following equation would show it again.
  state.AttachedComment.clear();
}

void ReadQuotedComment(LatexLineState& state) {
  state.InQuotedComment = true;
  state.CommentBuffer = "\"";
  const std::string& text = state.EquationsText;
  // Blanks are skipped so that a "[" after them still counts as the start of the comment.
  while (state.ScanPos < text.size() && (text[state.ScanPos] == ' ' || text[state.ScanPos] == '\t'))
    ++state.ScanPos;
  ReadCommentBody(state, true);
}

void ReadUnitsBracket(LatexLineState& state) {
  state.InQuotedComment = true;
  state.CommentBuffer = "\"";
  // The bracket stands for a quoted "[...]": its closing quote follows the "]".
  if (ReadUnits(state)) {
    CloseQuotedComment(state);
  } else {
    // The units stopped at a CR or the end: what follows is read as comment text, and a later "["
    // is not taken for units.
    ReadCommentBody(state, false);
  }
  if (state.ScanPos >= state.EquationsText.size()) state.AtEnd = true;
}

// Looks left from the "[" just read to tell units from an index: a letter reached first means a
// name; an operator, a control character or the start of the text means a value. In "x=2.5 [m]"
// the scan passes 2.5 and stops at "=", giving true; in "T1[3]" it passes 1 and meets T, giving
// false.
bool IsUnitsBracket(const LatexLineState& state) {
  const std::string& text = state.EquationsText;
  const std::size_t bracket = state.ScanPos - 1;
  std::size_t i = bracket;
  while (i > 0 && (text[i - 1] == ' ' || text[i - 1] == '\t')) --i;
  for (; i > 0; --i) {
    const char c = text[i - 1];
    const std::size_t distance = bracket - (i - 1);
    if (IsDigit(c) || c == state.Context.DecimalChar) continue;
    if (c == 'E' || c == 'e') {
      if (distance >= 3) continue;
      // In "1E5[m]" the E stands at distance 2 with 1 before and 5 after it, so it belongs to the
      // number and the scan goes on.
      const bool numberBefore = i >= 2 && IsNumberChar(text[i - 2], state.Context);
      const bool exponentAfter = IsDigit(text[i]) || text[i] == '-';
      if (numberBefore && exponentAfter) continue;
      return false;
    }
    if (IsLetter(c)) return false;
    if (IsIn("(),+-=*/^:]", c) || c == UnaryMinusChar || c == EndTokenChar || IsControlChar(c))
      return true;
  }
  return true;
}

// The opening brace has been read already, so depth starts at 1; in "a{b}c}" the inner pair raises
// it to 2 and back, and the last brace ends the comment. One that is not closed runs to the end of
// the text.
void SkipBraceComment(LatexLineState& state) {
  const std::string& text = state.EquationsText;
  int depth = 1;
  while (state.ScanPos < text.size() && depth > 0) {
    const char c = text[state.ScanPos++];
    if (c == '{') ++depth;
    if (c == '}') --depth;
  }
  if (state.ScanPos >= text.size()) state.AtEnd = true;
}

}  // namespace zol
