#include "files/model_text.h"

#include <algorithm>

#include "core/charsets.h"

namespace zol {

namespace {

bool OneOf(char c, const char* set) {
  return c != '\0' && std::string(set).find(c) != std::string::npos;
}

// Whether the separator at i stands between digits in the sense of the
// conversion: a left neighbour from leftSet (or one of the first two
// characters) and a digit or "E" after it.
bool IsDecimalAt(const std::string& t, size_t i, const char* leftSet) {
  const bool leftOk = i < 2 || OneOf(t[i - 1], leftSet) || OneOf(t[i - 1], "=+-*/^};: ");
  return leftOk && i + 1 < t.size() && OneOf(t[i + 1], "0123456789E");
}

// True when the line before position i holds something other than digits
// and blanks (so a ":" there is no statement label).
bool LineHasTextBefore(const std::string& t, size_t i) {
  size_t k = i;
  while (k > 0 && t[k - 1] != '\n' && t[k - 1] != '\r') {
    --k;
    if (!OneOf(t[k], "0123456789 ")) return true;
  }
  return false;
}

}  // namespace

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  std::size_t i = 0;
  while (i < text.size()) {
    // The text up to the next line break is copied in one append.
    std::size_t lineEnd = i;
    while (lineEnd < text.size() && text[lineEnd] != '\r' && text[lineEnd] != '\n') ++lineEnd;
    out.append(text, i, lineEnd - i);
    if (lineEnd == text.size()) break;
    // CR LF, a lone CR and a lone LF each end one line.
    out += "\r\n";
    const bool crLf =
        text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n';
    i = lineEnd + (crLf ? 2 : 1);
  }
  return out;
}

void ConvertEquationsTextSeparators(std::string& t, char writtenWith) {
  if (writtenWith == DecimalChar) return;
  const bool toPoint = DecimalChar == '.';
  int braceDepth = 0;
  int parentheses = 0;
  bool quoteComment = false;
  bool inString = false;
  bool directive = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (directive) {
      if (c == '\r' || c == '\0') directive = false;
      continue;
    }
    if ((c == '{' || c == '}') && (!toPoint || !quoteComment)) {
      braceDepth = c == '{' ? braceDepth + 1 : std::max(0, braceDepth - 1);
      continue;
    }
    if (c == '"' && braceDepth == 0) {
      quoteComment = !quoteComment;
      continue;
    }
    if (braceDepth > 0 || quoteComment) continue;
    if (c == '\'') {
      inString = !inString;
      continue;
    }
    if (inString) continue;
    if (c == '$' && (i == 0 || t[i - 1] == '\n' || t[i - 1] == '\r' || t[i - 1] == '[')) {
      const bool integralLike = t.size() > i + 3 && (t[i + 1] | 0x20) == 'i' &&
                                (t[i + 2] | 0x20) == 'n' && (t[i + 3] | 0x20) == 't';
      directive = toPoint || !integralLike;
      continue;
    }
    if (c == '(') ++parentheses;
    if (c == ')') --parentheses;
    if (toPoint) {
      if (c == ',' && IsDecimalAt(t, i, "0123456789(=")) {
        t[i] = '.';
      } else if (c == ';') {
        t[i] = ',';
      } else if (c == ':' && parentheses <= 0 && (i + 1 >= t.size() || t[i + 1] != '=') &&
                 LineHasTextBefore(t, i)) {
        t[i] = StatementSeparator;
      }
    } else {
      if (c == ',') {
        t[i] = ';';
      } else if (c == '.' && IsDecimalAt(t, i, "0123456789(")) {
        t[i] = ',';
      } else if (c == ';') {
        t[i] = StatementSeparator;
      }
    }
  }
}

}  // namespace zol
