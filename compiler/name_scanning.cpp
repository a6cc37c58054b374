/*
 * Finds the bounds of names and arguments in equation text, and adjusts how a name is spelled in
 * the Equations editor. The scanners work on the text passed to them and know nothing of the
 * editor. MatchNameCaseInEditor first settles the wanted spelling, then searches one editor line,
 * using IsWholeNameAt so that a match inside a longer name is passed over.
 */
#include "compiler/name_scanning.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/windows/equations_window.h"

namespace zol {

namespace {

bool In(char c, const std::string& set) { return set.find(c) != std::string::npos; }

// The spelling a preference of 1 (lower case) or 2 (upper case) asks for;
// empty for no change.
std::string PreferredCase(int preference, const std::string& typed) {
  if (preference == 1) return LowerCase(typed);
  if (preference == 2) return UpperCase(typed);
  return {};
}

}  // namespace

bool IsWholeNameAt(const std::string& name, const std::string& text, size_t p,
                   const std::string& delimiters) {
  // The ".." test accepts the upper limit of a range: in X[1..N], N stands at 5 and follows the
  // dots at 3 and 4.
  const bool startsWhole =
      p == 0 || In(text[p - 1], delimiters) || (p >= 2 && text.compare(p - 2, 2, "..") == 0);
  const size_t after = p + name.size();
  // "[" is refused even when it is a delimiter, so X is not taken as a whole name in X[2].
  const bool endsWhole =
      after >= text.size() || (In(text[after], delimiters) && text[after] != '[');
  return startsWhole && endsWhole;
}

int FindNameStart(const std::string& text, int p) {
  if (p <= 0) {
    ErrorState = ErrSyntax;
    return -1;
  }
  // A p beyond the text is cut to its size. For "a+bc" and p 4, with "+" a delimiter, the walk
  // passes 3 and 2 and returns 1.
  for (int i = std::min<int>(p, static_cast<int>(text.size())) - 1; i > 0; --i) {
    if (In(text[i], NameDelimiters)) return i;
  }
  return -1;
}

int FindArgumentEnd(const std::string& text, int& p, bool& found) {
  found = false;
  int depth = 0;
  int brackets = 0;
  int i = p - 1;
  // The character at p itself is examined first. With a comma as separator, "a,f(b,c),d" from p 2
  // passes the comma at 5, where depth is 1, and stops at 8.
  while (++i < static_cast<int>(text.size())) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == '[') ++brackets;
    if (c == ']') --brackets;
    if (c == ArgSeparator && depth == 0 && brackets == 0) {
      found = true;
      break;
    }
  }
  p = i;
  return depth;
}

void MatchNameCaseInEditor(const std::string& typed, const std::string& stored,
                           std::int32_t position, int kind, std::int32_t statementEnd) {
  if (LoadingLibrary) return;
  std::string target;
  // An empty target means that the typed spelling stays, as for variables when SameCase is off.
  switch (kind) {
    case 1: target = PreferredCase(FormatInfo.BoldFunctions, typed); break;
    case 2: target = FormatInfo.SameCase ? stored : std::string(); break;
    case 4: target = PreferredCase(FormatInfo.BoldKeywords, typed); break;
    default: target = stored; break;
  }
  EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor();
  if (target.empty() || target == typed || !editor) return;
  // A function's position is that of its statement, a variable's may be its
  // own: the typed spelling is looked for as a whole name from there (one
  // character early) to the statement's end on that line.
  const int line = editor->LineFromChar(std::max(position, 0));
  if (line < 0) return;
  std::string text = editor->Line(line);
  const int lineStart = editor->LineStart(line);
  // Turns a position in the whole text into an index in this line, clamped so that positions on
  // other lines cannot run outside it.
  const auto column = [&text, lineStart](std::int32_t p) {
    return static_cast<size_t>(std::clamp(p - lineStart, 0, static_cast<int>(text.size())));
  };
  const size_t from = column(position - 1);
  // A statementEnd that is not beyond position sets no limit, and the search runs to the line's
  // end.
  const size_t to = statementEnd > position ? column(statementEnd + 1) : text.size();
  for (size_t at = from; at + typed.size() <= to; ++at) {
    if (text.compare(at, typed.size(), typed) != 0 ||
        !IsWholeNameAt(typed, text, at, NameDelimiters))
      continue;
    text.replace(at, typed.size(), target);
    editor->SetLine(line, text);
    // One call changes at most the first match.
    return;
  }
}

}  // namespace zol
