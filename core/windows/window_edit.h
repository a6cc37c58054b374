// What the Edit and Search menus ask of a window and the commands they give
// it.  Each window kind answers for itself through WindowModel; a window that
// does not answer has nothing selected and ignores the commands.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The commands the menus pass on.  CopyWithHeaders is the item "Copy Table
// with Headers": the tables copy with their header lines, the Formatted
// Equations window as an equation picture and a Diagram window in use mode
// saves its picture; other windows copy as Copy does.  Find and FindNext go
// to a window that searches itself (the Diagram window).
enum class EditCommand {
  Undo,
  Redo,
  Cut,
  Copy,
  CopyWithHeaders,
  Paste,
  Delete,
  SelectAll,
  Find,
  FindNext
};

// A grid's selection as the table windows hold it.
struct GridSelection {
  std::int32_t left = 0, top = 0, right = -1, bottom = -1;
  std::int32_t columnCount = 0, rowCount = 0;
  bool focused = false;
  // The table holds an undo copy (Parametric and Lookup tables).
  bool undoCopy = false;
  // One cell is edited in place and holds text: the keys belong to it.
  bool editingCellWithText = false;
};

// What a window says of itself as a menu opens; each kind fills its part.
struct EditFacts {
  // A text window (Equations, Residuals, Report, Macro, Calculator): its
  // active editor has a selection; the Formatted Equations window: an
  // equation is selected.
  bool selection = false;
  bool canUndo = false, canRedo = false;
  // The Macro window is the screen's active form.
  bool activeForm = false;
  GridSelection grid;
  // Plot and Diagram: the text items and graphic objects selected.
  std::int32_t selectedTexts = 0, selectedObjects = 0;
  // Diagram: something selected (text item, object, button, check box or
  // radio group); anything drawn at all; exactly one text object (kind 5)
  // selected and whether it holds text; the tool bar shown (design mode);
  // the in-place input editor is the active control; its find list can go
  // on (Next).
  bool anySelected = false, hasItems = false;
  bool oneTextObject = false, textObjectHoldsText = false;
  bool designMode = false, inPlaceEditorActive = false, canFindNext = false;
};

// Options of a search.  pastSelection: the search starts one character past
// the selection's start, so that a match already selected is not found again
// (the selection stays when nothing else is found).
struct SearchOptions {
  bool wholeWord = false;
  bool matchCase = false;
  bool pastSelection = false;
};

}  // namespace zol
