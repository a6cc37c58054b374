/*
 * Writes formatted text as plain lines from the top of the rectangle down; Save and Restore keep
 * its clip and font from outlasting the call.
 */
#include "plot/plot_canvas.h"

#include <algorithm>
#include <string_view>

#include "core/rich_text.h"

namespace zol {

namespace {

// The size of a new text item.
constexpr int PlainRichTextSize = 12;

}  // namespace

void PlotCanvas::RichText(const TRect& rect, const RichDocument& text, double scale) {
  Save();
  SetClip({ClipKind::Rect, rect});
  SelectFont(0, scale, PlainRichTextSize, 0, 0, 0, 0);
  const std::string plain = PlainText(text);
  std::string_view rest = plain;
  int y = rect.Top;
  while (!rest.empty() && y < rect.Bottom) {
    std::size_t end = rest.find_first_of("\r\n");
    const std::string line(rest.substr(0, end));
    Text(rect.Left, y, line, {}, false);
    // An empty line is measured as a blank, and at least 1 pixel keeps y advancing.
    y += std::max(TextHeight(line.empty() ? " " : line), 1);
    if (end == std::string_view::npos) break;
    // A CR LF pair is one line break.
    if (rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ++end;
    rest.remove_prefix(end + 1);
  }
  Restore();
}

}  // namespace zol
