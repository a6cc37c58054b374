#include "windows/dialogs/var_info/var_rename.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

#include "core/text_helpers.h"

namespace zol {

namespace {

// The equation language's two marker characters (code page 1252).
constexpr char MarkerA = static_cast<char>(192);
constexpr char MarkerB = static_cast<char>(193);

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '\\';
}

// The comments sorted by start, each with the furthest stop among it and
// the ones before it: whether a comment encloses a range is one binary
// search, so that a long text with many comments is scanned in linear time.
class CommentIndex {
 public:
  explicit CommentIndex(std::vector<CommentSpan> comments) : comments_(std::move(comments)) {
    std::sort(comments_.begin(), comments_.end(),
              [](const CommentSpan& a, const CommentSpan& b) { return a.Start < b.Start; });
    std::int32_t furthest = std::numeric_limits<std::int32_t>::min();
    for (const CommentSpan& comment : comments_) {
      furthest = std::max(furthest, comment.Stop);
      furthestStop_.push_back(furthest);
    }
  }
  bool Encloses(std::size_t first, std::size_t last) const {
    // The comments that start at or before first.
    const auto starting = std::upper_bound(
        comments_.begin(), comments_.end(), static_cast<std::int64_t>(first),
        [](std::int64_t at, const CommentSpan& comment) { return at < comment.Start; });
    if (starting == comments_.begin()) return false;
    return furthestStop_[static_cast<std::size_t>(starting - comments_.begin()) - 1] >=
           static_cast<std::int64_t>(last);
  }

 private:
  std::vector<CommentSpan> comments_;
  std::vector<std::int32_t> furthestStop_;
};

// Whether the occurrence at offset at of the (upper-case) line stands inside
// the parentheses of a "CONVERT(" call.  A call not closed on the line takes
// the rest of the line.
bool InsideConvertCall(std::string_view line, std::size_t at) {
  constexpr std::string_view Convert = "CONVERT(";
  std::size_t call = line.find(Convert);
  while (call != std::string_view::npos && call < at) {
    int depth = 1;
    std::size_t i = call + Convert.size();
    for (; i < line.size() && depth > 0; ++i) {
      if (line[i] == '(') ++depth;
      if (line[i] == ')') --depth;
    }
    if (depth > 0 || i - 1 >= at) return true;
    call = line.find(Convert, i);
  }
  return false;
}

}  // namespace

bool IsLegalVariableName(const std::string& name, char argSeparator) {
  if (name.empty()) return false;
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (first < 'A' || first > 'Z') return false;
  const std::string forbidden = std::string("()+-=*/^:{}\"") + MarkerA + MarkerB;
  bool subscript = false;
  for (const char c : name) {
    if (subscript) {
      // After "[" only digits, separators and the closing "]".
      if (c == ']') {
        subscript = false;
      } else if (std::isdigit(static_cast<unsigned char>(c)) == 0 && c != argSeparator) {
        return false;
      }
      continue;
    }
    if (c == '[') {
      subscript = true;
      continue;
    }
    if (c == argSeparator || forbidden.find(c) != std::string::npos) return false;
  }
  return name.find('[') == std::string::npos || name.back() == ']';
}

std::vector<std::size_t> RenameOccurrences(const std::string& text, std::int32_t start,
                                           std::int32_t end,
                                           const std::vector<CommentSpan>& comments,
                                           const RenameRequest& request) {
  std::vector<std::size_t> found;
  const std::string& old = request.oldText;
  if (old.empty() || start < 0) return found;
  const std::string upper = UpperCase(text);
  const std::string upperOld = UpperCase(old);
  const CommentIndex inComment(comments);
  const std::size_t last =
      static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{end} + 1));
  for (std::size_t f = upper.find(upperOld, static_cast<std::size_t>(start));
       f != std::string::npos && f <= last; f = upper.find(upperOld, f)) {
    const std::size_t after = f + old.size();
    bool whole = f == 0 || !IsNameCharacter(text[f - 1]);
    if (!request.arrayRename && after < text.size())
      whole = whole && !IsNameCharacter(text[after]) && text[after] != '$';
    bool replace = whole && !inComment.Encloses(f, after - 1);
    if (replace) {
      const std::size_t lineStart = upper.find_last_of("\r\n", f) + 1;  // npos + 1 == 0
      std::size_t lineEnd = upper.find_first_of("\r\n", f);
      if (lineEnd == std::string::npos) lineEnd = upper.size();
      replace = !InsideConvertCall(std::string_view(upper).substr(lineStart, lineEnd - lineStart),
                                   f - lineStart);
    }
    if (replace) found.push_back(f);
    f = replace ? after : f + 1;
  }
  return found;
}

std::string ReplaceOccurrences(const std::string& text, const std::vector<std::size_t>& positions,
                               const RenameRequest& request) {
  std::string result;
  result.reserve(text.size() + positions.size() * request.newText.size());
  std::size_t from = 0;
  for (const std::size_t at : positions) {
    result.append(text, from, at - from);
    result += request.newText;
    from = at + request.oldText.size();
  }
  result.append(text, from, std::string::npos);
  return result;
}

}  // namespace zol
