// The Report window's tool bar as the caret or selection sets it, which of
// its editing commands can run, and the two parts of its hints.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/rich_text.h"

namespace zol {

// The colour list's names; item i is palette colour number i (0 is black).
inline constexpr std::string_view ReportColorNames[] = {
    "Black", "Blue", "Red",  "Green",   "Purple", "Maroon", "Yellow", "Lime",
    "Olive", "Aqua", "Gray", "Fuchsia", "Navy",   "Teal",   "Silver"};

struct ReportToolBarState {
  bool Bold = false, Italic = false, Underline = false;
  bool Subscript = false, Superscript = false;
  bool Bullets = false;
  ParagraphAlignment Alignment = ParagraphAlignment::Left;
  std::string FontName;
  std::int32_t Points = 0;
  // The colour list's item; Black when no item has the text's colour.
  int ColorItem = 0;
};

// format: of the selection's first character (at the caret without one),
// its face and size filled in from the typing font where the text names
// none.  Raised or lowered text shows only while something is selected.
ReportToolBarState ToolBarState(const CharacterFormat& format, const ParagraphFormat& paragraph,
                                bool bullets, bool selection);

struct ReportCommandStates {
  bool Cut = false, Copy = false, Undo = false, Paste = false;
};
ReportCommandStates CommandStates(bool selection, bool canUndo, bool canPaste);

// A hint "short|long": the tool tip is the part before the bar, the status
// bar shows the part after it; a hint without a bar is both.
std::string ShortHint(std::string_view hint);
std::string LongHint(std::string_view hint);

}  // namespace zol
