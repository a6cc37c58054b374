#include "core/equations_text.h"

#include <algorithm>

#include "core/global_reset.h"

namespace zol {

std::string EquationsText;

std::vector<std::int32_t> LineStarts;

static void ResetEquationsText() {
  EquationsText.clear();
  LineStarts.clear();
}
ZOL_RESET_HOOK(ResetEquationsText)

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
  return EquationsText.substr(start, EquationsText.find(LineBreak, start) - start);
}

void EquationsTextLines::SetLine(int line, const std::string& text) {
  const auto start = static_cast<size_t>(LineStart(line));
  const size_t end = std::min(EquationsText.find(LineBreak, start), EquationsText.size());
  EquationsText.replace(start, end - start, text);
}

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

EquationsEditorLines& EquationsLines() {
  static EquationsTextLines headless;
  EquationsEditorLines* editor = WindowOf<EquationsWindow>().Editor();
  return editor ? *editor : headless;
}

}  // namespace zol
