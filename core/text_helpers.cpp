#include "core/text_helpers.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"

namespace zol {

namespace {

constexpr char ProtectedChar = '\xA0';

void CutTo(std::string& text, int maxLength) {
  if (maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength)) text.resize(maxLength);
}

int Sign(int comparison) { return comparison < 0 ? -1 : (comparison > 0 ? 1 : 0); }

// The short form: the text is cut to maxLength after each replacement and
// the part after an occurrence to maxTail characters, so it stays short and
// may be rebuilt per occurrence.  Searching from the start again lets a
// replacement complete a new occurrence ("***" with "**" by "*" gives "*");
// a replacement that holds the search text is searched past instead, since
// it would never end.
void ReplaceEveryShort(const std::string& search, const std::string& replacement, std::string& text,
                       std::size_t maxTail, int maxLength) {
  if (search.empty()) return;
  bool restartAtBeginning = replacement.find(search) == std::string::npos;
  std::size_t p = text.find(search);
  while (p != std::string::npos) {
    std::string tail = text.substr(p + search.size(), maxTail);
    text = text.substr(0, p) + replacement + tail;
    CutTo(text, maxLength);
    p = text.find(search, restartAtBeginning ? 0 : p + replacement.size());
  }
}

bool IsTokenDelimiter(char c, bool colonEndsItem) {
  return c == '\t' || c == '\n' || c == ' ' || (c == ':' && colonEndsItem) || c == ';' ||
         c == '=' || c == ArgSeparator;  // the list separator
}

void SplitFirstItem(std::string& text, std::string& item, bool colonEndsItem) {
  item.clear();
  TrimLeft(text);
  while (!text.empty()) {
    int depth = 0;
    bool quoted = false;
    std::size_t k = 0;
    for (; k < text.size(); ++k) {
      char c = text[k];
      if (c == '[') {
        ++depth;
      } else if (c == ']') {
        --depth;
      } else if (c == '\'') {
        quoted = !quoted;
      } else if (depth == 0 && !quoted && IsTokenDelimiter(c, colonEndsItem)) {
        break;
      }
    }
    if (k == text.size()) {
      item = text;
      text.clear();
      return;
    }
    item = text.substr(0, k);
    TrimRight(item);
    text.erase(0, k + 1);
    TrimLeft(text);
    if (!item.empty()) return;
  }
}

}  // namespace

bool StartsWithNoCase(std::string_view text, std::string_view upperPrefix) {
  if (text.size() < upperPrefix.size()) return false;
  for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upperPrefix[i])
      return false;
  }
  return true;
}

void TrimLeft(std::string& text) { text.erase(0, text.find_first_not_of(' ')); }

void TrimRight(std::string& text) {
  std::size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string TrimBlanks(std::string text) {
  TrimRight(text);
  TrimLeft(text);
  return text;
}

void ReplaceAllShort(const std::string& search, const std::string& replacement, std::string& text,
                     int maxLength) {
  ReplaceEveryShort(search, replacement, text, MaxShortString, maxLength);
}

// One pass over the text, for lines of any length.  The result equals that
// of replacing the first occurrence and searching from the start again: the
// text written so far holds no occurrence, so a new one can only end at the
// character just written, and a replacement is read again as if it were
// text still to come.  A replacement that holds the search text would never
// end that way; it is written once and the search goes on after it.
void ReplaceAllText(const std::string& search, const std::string& replacement, std::string& text) {
  // Most texts hold no occurrence: then nothing is copied.
  if (search.empty() || text.find(search) == std::string::npos) return;
  std::string result;
  result.reserve(text.size());
  if (Contains(replacement, search)) {
    std::size_t from = 0;
    for (std::size_t p = text.find(search); p != std::string::npos; p = text.find(search, from)) {
      result.append(text, from, p - from);
      result += replacement;
      from = p + search.size();
    }
    result.append(text, from);
    text = std::move(result);
    return;
  }
  std::string reread;  // replacements still to be read, last character first
  std::size_t next = 0;
  while (next < text.size() || !reread.empty()) {
    if (reread.empty()) {
      result += text[next++];
    } else {
      result += reread.back();
      reread.pop_back();
    }
    if (result.ends_with(search)) {
      result.resize(result.size() - search.size());
      reread.append(replacement.rbegin(), replacement.rend());
    }
  }
  text = std::move(result);
}

std::string ReplaceAllNoCase(const std::string& search, const std::string& replacement,
                             const std::string& text) {
  if (search.empty()) return text;
  std::string upperSearch = UpperCase(search);
  std::string upperText = UpperCase(text);
  std::string result;
  std::size_t from = 0;
  for (std::size_t p = upperText.find(upperSearch); p != std::string::npos;
       p = upperText.find(upperSearch, from)) {
    result.append(text, from, p - from);
    result += replacement;
    from = p + search.size();
  }
  result.append(text, from, std::string::npos);
  return result;
}

void TrimShortString(std::string& text, int maxLength) {
  TrimLeft(text);
  CutTo(text, maxLength);
  TrimRight(text);
}

void RemoveBlanks(std::string& text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

std::string StripBrackets(const std::string& text) {
  if (text.empty() || text[0] != '[') return text;
  return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string StripQuotes(const std::string& text) {
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

void StripQuoteMarks(std::string& text) {
  auto count = std::count(text.begin(), text.end(), '\'');
  text.erase(std::remove(text.begin(), text.end(), '\''), text.end());
  if (count != 0 && count != 2) {
    ErrorState = ErrUnmatchedQuotes;
    ErrorArgs[1].clear();
  }
}

void NextToken(std::string& text, std::string& item) { SplitFirstItem(text, item, true); }

void NextDataItem(std::string& text, std::string& item) { SplitFirstItem(text, item, false); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

bool ProtectQuotedChar(std::string& text, int position) {
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return false;
  std::size_t target = static_cast<std::size_t>(position) - 1;
  std::size_t open = text.find('\'');
  while (open != std::string::npos && open <= target) {
    std::size_t close = text.find('\'', open + 1);
    if (close == std::string::npos) return false;
    if (close >= target) {
      text[target] = ProtectedChar;
      return true;
    }
    open = text.find('\'', close + 1);
  }
  return false;
}

int CompareShortStrings(const std::string& a, const std::string& b) { return Sign(a.compare(b)); }

int CompareBookmarkLines(const BookMarkRec& a, const BookMarkRec& b) {
  return a.LineNo < b.LineNo ? -1 : (a.LineNo > b.LineNo ? 1 : 0);
}

int CompareVariableNames(const std::vector<std::string>& list, int i, int j) {
  if (i < 0 || j < 0 || i == j) return 0;
  if (static_cast<std::size_t>(i) >= list.size() || static_cast<std::size_t>(j) >= list.size()) {
    return 0;
  }
  const std::string& a = list[i];
  const std::string& b = list[j];
  std::size_t bracketA = a.find('[');
  std::size_t bracketB = b.find('[');
  int byName = Sign(UpperCase(a.substr(0, bracketA)).compare(UpperCase(b.substr(0, bracketB))));
  if (byName != 0) return byName;
  if (bracketA == std::string::npos || bracketB == std::string::npos) return 0;

  auto indexText = [](const std::string& name, std::size_t bracket) {
    std::string inside = name.substr(bracket + 1);
    if (!inside.empty()) inside.pop_back();
    if (UpperCase(inside.substr(0, 2)) == "I,") inside.erase(0, 2);
    std::size_t close = inside.find(']');
    if (close != std::string::npos) inside.erase(close);
    return inside;
  };
  std::string indexA = indexText(a, bracketA);
  std::string indexB = indexText(b, bracketB);
  if (indexA.find(ArgSeparator) != std::string::npos ||
      indexB.find(ArgSeparator) != std::string::npos) {
    return 0;
  }
  std::int32_t numberA = 0, numberB = 0;
  if (!TextToInt(indexA, numberA) || !TextToInt(indexB, numberB)) return 0;
  return numberA < numberB ? -1 : 1;
}

}  // namespace zol
