/*
 * Finds live field marks in text and strips them, erasing one mark at a time until the search
 * finds none.
 */
#include "core/live_field_marks.h"

#include <algorithm>

namespace zol {

namespace {

constexpr std::string_view MarkStart = "##";
constexpr char ClosingKind = '9';
constexpr std::size_t ClosingLength = 4;  // "##99"

}  // namespace

std::optional<LiveFieldMark> FindLiveFieldMark(std::string_view text, std::size_t from) {
  const std::size_t start = text.find(MarkStart, from);
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t kind = start + MarkStart.size();
  if (kind < text.size() && text[kind] == ClosingKind)
    return LiveFieldMark{start, std::min(ClosingLength, text.size() - start), true};
  // The opening mark runs through the "_" after the name.
  const std::size_t first = text.find('_', kind);
  // For "##03_12_" the underscores are at 4 and 7, so the mark is 8 long; without a second one it
  // takes the rest of the text.
  const std::size_t second = first == std::string_view::npos ? first : text.find('_', first + 1);
  const std::size_t end = second == std::string_view::npos ? text.size() : second + 1;
  return LiveFieldMark{start, end - start, false};
}

std::string WithoutLiveFieldMarks(std::string text) {
  std::size_t from = 0;
  while (const auto mark = FindLiveFieldMark(text, from)) {
    text.erase(mark->Start, mark->Length);
    // The following text has moved up to this position, so a mark directly behind is found next.
    from = mark->Start;
  }
  return text;
}

}  // namespace zol
