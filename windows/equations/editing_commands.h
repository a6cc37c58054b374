// The Equations window's editing commands on its lines, without Qt: the
// pop-up menu's items, the comment toggles and the macro line that Copy
// records.  Positions are bytes of the CR LF text.
#pragma once

#include <optional>
#include <string>

namespace zol {

class EquationsEditorLines;

// The pop-up menu's items as it opens.
struct EquationsPopupState {
  std::string braceComment = "Comment {  }";
  std::string quoteComment = "Comment \"  \"";
  std::string highlight = "Highlight";
  bool comments = false, hilite = false, unitsList = false, cut = false, copy = false;
  bool paste = false, variableInfo = false, printSelection = false;
  bool protectedChecked = false;
  // The selection loses its trailing line breaks: its new length.
  int selectionLength = 0;
};

// selected: the active pane's selection; highlighted: it has a background;
// unitsListReady, variableInfoReady, printReady: the dialogs those items
// open are there.
struct EquationsPopupFacts {
  std::string selected;
  bool highlighted = false;
  bool readOnly = false;
  bool clipboardText = false;
  bool unitsListReady = false, variableInfoReady = false, printReady = false;
};
EquationsPopupState PrepareEquationsPopup(const EquationsPopupFacts& facts);

// Comments the selection out with the marks around it, or takes the marks
// away when it begins and ends with them (trailing line breaks aside).
// Answers the new selection's length (it starts where it did); nothing
// while a calculation runs (which is asked to stop) or a print job.
std::optional<int> ToggleComment(EquationsEditorLines& lines, int start, int length, char open,
                                 char close);

// A selection of whole lines with its last line break copies without it.
int CopyLength(const std::string& selected);

// The macro line that copies the selection from start to end (end excluded):
// "COPY Equations L<l1> C<c1>:L<l2> C<c2>", lines and columns from 1.
std::string CopyEquationsMacroLine(EquationsEditorLines& lines, int start, int end);

}  // namespace zol
