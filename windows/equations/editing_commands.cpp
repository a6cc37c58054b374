/*
 * Works out what the Equations window's pop-up menu offers and toggles comment marks.
 * PrepareEquationsPopup turns plain facts into menu items and measures the selection without its
 * line breaks; ToggleComment edits the lines through RunWindowCommand and answers the length to
 * select afterwards. The two copy helpers compute a length and a macro line and edit nothing.
 */
#include "windows/equations/editing_commands.h"

#include "core/program_flags.h"
#include "core/window_commands.h"
#include "core/windows/equations_window.h"

namespace zol {

namespace {

bool Enclosed(const std::string& text, char open, char close) {
  return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string ToggleCaption(bool undo, const char* marks) {
  return std::string(undo ? "Undo Comment " : "Comment ") + marks;
}

int ToggledComment(EquationsEditorLines& lines, int start, int length, char open, char close) {
  if (length <= 0) return length;
  const std::string selected = lines.TextRange(start, length);
  // Line breaks at the end stay outside the marks: "abc" CR LF at 10 gives last 2 and lastAt 12. A
  // selection of nothing but line breaks is left alone.
  const size_t last = selected.find_last_not_of("\r\n");
  if (last == std::string::npos) return length;
  const int lastAt = start + static_cast<int>(last);
  // last > 0 keeps a single quote mark from counting as both the opening and the closing one.
  if (last > 0 && selected.front() == open && selected[last] == close) {
    // The closing mark goes first, since removing the one at start would shift lastAt.
    lines.ReplaceRange(lastAt, 1, "");
    lines.ReplaceRange(start, 1, "");
    // Only the text that stood between the marks.
    if (lastAt - 1 > start) lines.SetNormalFont(start, lastAt - 2);
    return length - 2;
  }
  lines.ReplaceRange(lastAt + 1, 0, std::string(1, close));
  lines.ReplaceRange(start, 0, std::string(1, open));
  // From mark to mark.
  lines.SetComment(start + 2, lastAt + 3, 0);
  return length + 2;
}

}  // namespace

EquationsPopupState PrepareEquationsPopup(const EquationsPopupFacts& facts) {
  EquationsPopupState menu;
  menu.paste = facts.clipboardText && !DistributableMode;
  std::string selected = facts.selected;
  menu.unitsList = facts.unitsListReady;
  if (!selected.empty()) {
    menu.unitsList = false;
    // Codes below 14 take in tabs as well as CR and LF; the cast keeps bytes from 128 up from
    // comparing as negative.
    while (!selected.empty() && static_cast<unsigned char>(selected.back()) < 14)
      selected.pop_back();
  }
  menu.selectionLength = static_cast<int>(selected.size());
  menu.variableInfo = facts.variableInfoReady;
  menu.protectedChecked = facts.readOnly;
  if (facts.selected.empty()) return menu;
  menu.braceComment = ToggleCaption(Enclosed(selected, '{', '}'), "{ }");
  menu.quoteComment = ToggleCaption(Enclosed(selected, '"', '"'), "\" \"");
  menu.highlight = facts.highlighted ? "Remove Highlight" : "Highlight";
  menu.comments = menu.hilite = menu.cut = menu.copy = true;
  menu.printSelection = facts.printReady;
  return menu;
}

std::optional<int> ToggleComment(EquationsEditorLines& lines, int start, int length, char open,
                                 char close) {
  std::optional<int> toggled;
  RunWindowCommand(CommandEffect::ChangesEquations,
                   [&] { toggled = ToggledComment(lines, start, length, open, close); });
  return toggled;
}

int CopyLength(const std::string& selected) {
  const auto size = static_cast<int>(selected.size());
  // A lone CR LF has size 2 and keeps its length.
  if (size >= 3 && selected.ends_with("\r\n")) return size - 2;
  return size;
}

std::string CopyEquationsMacroLine(EquationsEditorLines& lines, int start, int end) {
  const int l1 = lines.LineFromChar(start) + 1;
  const int l2 = lines.LineFromChar(end) + 1;
  const int c1 = start - lines.LineStart(l1 - 1) + 1;
  // end is excluded, so without + 1 this is the last selected character's column: 0 to 3 on the
  // first line gives C1 and C3.
  const int c2 = end - lines.LineStart(l2 - 1);
  return "COPY Equations L" + std::to_string(l1) + " C" + std::to_string(c1) + ":L" +
         std::to_string(l2) + " C" + std::to_string(c2);
}

}  // namespace zol
