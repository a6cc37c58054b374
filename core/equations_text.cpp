/*
 * Keeps the Equations text with its highlights and line starts, and gives line access to it by
 * searching for CR LF each time. EquationsLines chooses between an open editor and this plain
 * text. LineStarts is a snapshot that RecordLineStarts must refresh after the text changes, while
 * EraseEquationsText moves the highlights itself.
 */
#include "core/equations_text.h"

#include <algorithm>

#include "core/global_reset.h"
#include "core/windows/equations_window.h"

namespace zol {

std::string EquationsText;

std::vector<HighlightRun> EquationsHighlights;

std::vector<std::int32_t> LineStarts;

static void ResetEquationsText() {
  EquationsText.clear();
  EquationsHighlights.clear();
  LineStarts.clear();
}
ZOL_RESET_HOOK(ResetEquationsText)

// A new or opened model brings its own highlights with its text.
static void ResetHighlights() { EquationsHighlights.clear(); }
ZOL_MODEL_RESET_HOOK(ResetHighlights)

namespace {
constexpr std::string_view LineBreak = "\r\n";
}  // namespace

int EquationsTextLines::LineFromChar(int position) {
  const auto end = static_cast<size_t>(std::max(position, 0));
  int line = 0;
  for (size_t p = EquationsText.find(LineBreak); p != std::string::npos && p < end;
       p = EquationsText.find(LineBreak, p + LineBreak.size()))
    ++line;
  return line;
}

// Scans from the top; a line beyond the last gives the text's size, so Line returns an empty
// string there.
int EquationsTextLines::LineStart(int line) {
  size_t start = 0;
  for (int n = 0; n < line; ++n) {
    const size_t p = EquationsText.find(LineBreak, start);
    if (p == std::string::npos) return static_cast<int>(EquationsText.size());
    start = p + LineBreak.size();
  }
  return static_cast<int>(start);
}

std::string EquationsTextLines::Line(int line) {
  const auto start = static_cast<size_t>(LineStart(line));
  // On the last line find returns npos, and substr cuts the huge count to the text's end.
  return EquationsText.substr(start, EquationsText.find(LineBreak, start) - start);
}

void EquationsTextLines::SetLine(int line, const std::string& text) {
  const auto start = static_cast<size_t>(LineStart(line));
  // The minimum turns npos into the text's end; the line's own break is left in place.
  const size_t end = std::min(EquationsText.find(LineBreak, start), EquationsText.size());
  EquationsText.replace(start, end - start, text);
}

// "ab", CR LF, "cd" gives 4, 0, 7; an empty text gives 0, 1.
void RecordLineStarts() {
  std::vector<std::int32_t> starts;
  for (size_t p = EquationsText.find(LineBreak); p != std::string::npos;
       p = EquationsText.find(LineBreak, p + LineBreak.size()))
    starts.push_back(static_cast<std::int32_t>(p + LineBreak.size()));
  // The last line has no break; its entry stays 0.
  starts.push_back(0);
  starts.push_back(static_cast<std::int32_t>(EquationsText.size()) + 1);
  LineStarts = std::move(starts);
}

void EraseEquationsText(size_t start, size_t count) {
  start = std::min(start, EquationsText.size());
  count = std::min(count, EquationsText.size() - start);
  EquationsText.erase(start, count);
  // Positions fit the int32 fields: the text is limited far below 2 GB.
  const auto first = static_cast<std::int64_t>(start);
  const auto last = first + static_cast<std::int64_t>(count);
  // Erasing 3 bytes at 5 leaves position 4, moves 6 to 5 and 10 to 7. A run from 6 to 8 thus
  // becomes empty and is dropped.
  const auto moved = [&](std::int32_t p) {
    if (p <= first) return p;
    return static_cast<std::int32_t>(p <= last ? first : p - static_cast<std::int64_t>(count));
  };
  std::vector<HighlightRun> kept;
  for (HighlightRun run : EquationsHighlights) {
    run.Start = moved(run.Start);
    run.End = moved(run.End);
    if (run.End > run.Start) kept.push_back(run);
  }
  EquationsHighlights = std::move(kept);
}

EquationsEditorLines& EquationsLines() {
  // It holds no text of its own, so one shared object serves every call.
  static EquationsTextLines headless;
  EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor();
  return editor ? *editor : headless;
}

}  // namespace zol
