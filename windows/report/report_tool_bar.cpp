/*
 * Turns the format at the caret or selection into plain values for the tool bar's controls, and
 * splits hint texts at their bar; nothing here keeps state.
 */
#include "windows/report/report_tool_bar.h"

#include <iterator>

#include "core/palette.h"

namespace zol {

ReportToolBarState ToolBarState(const CharacterFormat& format, const ParagraphFormat& paragraph,
                                bool bullets, bool selection) {
  ReportToolBarState state;
  state.Bold = format.Bold;
  state.Italic = format.Italic;
  state.Underline = format.Underline;
  state.Subscript = selection && format.Offset < 0;
  state.Superscript = selection && format.Offset > 0;
  state.Bullets = bullets;
  state.Alignment = paragraph.Alignment;
  state.FontName = format.FontName;
  // Rounds to the nearest point, halves upwards: 230 twips, or 11.5 points, show as 12.
  state.Points = (format.Size + TwipsPerPoint / 2) / TwipsPerPoint;
  if (format.Color) {
    // The first item with exactly this colour wins; without a match ColorItem stays 0.
    for (int item = 0; item < static_cast<int>(std::size(ReportColorNames)); ++item)
      if (ColorNoToRGB(item) == *format.Color) {
        state.ColorItem = item;
        break;
      }
  }
  return state;
}

ReportCommandStates CommandStates(bool selection, bool canUndo, bool canPaste) {
  return {selection, selection, canUndo, canPaste};
}

// Without a bar find gives npos, and substr then takes the whole hint.
std::string ShortHint(std::string_view hint) { return std::string(hint.substr(0, hint.find('|'))); }

std::string LongHint(std::string_view hint) {
  const std::size_t bar = hint.find('|');
  return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

}  // namespace zol
