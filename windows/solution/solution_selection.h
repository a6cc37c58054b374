// How the user works on the Solution window: a click selects or deselects
// the variable under the pointer (a selected variable's Show is negative, a
// selected local variable has Selected set) or answers for the warnings and
// arrays lines; a double click, a right click or Enter find the variable
// whose format the "Format Selected Variables" dialog edits; the keys and
// the wheel scroll.  Hit tests use the rectangles the last paint left.
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"
#include "windows/solution/solution_view.h"

namespace zol {

struct SolutionSelection {
  std::int32_t LastSelVarNo = 0;
  std::int32_t LastHitVarNo = 0;
  ParRec* LastParHndl = nullptr;
  std::int32_t LastActiveBlockTag = 0;
  // HitPt: the last click in painting coordinates (scroll positions added).
  int HitX = 0;
  int HitY = 0;
  // The key variable the button went down on, and whether it is dragged.
  std::int32_t KeyVarHit = 0;
  bool DraggingKeyVar = false;
};

enum class SolutionClickResult {
  Toggled,     // a variable was selected or deselected
  Warnings,    // the warnings line: open the Warnings window
  Arrays,      // the arrays line: show the Arrays table on this tab
  Unselected,  // empty space: nothing is selected any more
};

// A click at (x, y) in painting coordinates.
SolutionClickResult ClickSolution(SolutionView& view, SolutionSelection& selection, int x, int y,
                                  bool uncertaintyResults = false);

// The variable whose format the dialog is to edit: a variable of Block, or
// the local variable SParHndl of routine FuncNo.
struct SolutionFormatTarget {
  BlockRec* Block = nullptr;
  std::int32_t VarNo = 0;
  std::int32_t FuncNo = 0;
  ParRec* SParHndl = nullptr;
  std::string Caption;  // the dialog's caption when not empty
  bool Found() const { return (Block != nullptr && VarNo > 0) || SParHndl != nullptr; }
};

// The double click (and the right click) at (x, y) in painting coordinates;
// the variable hit becomes selected.  Without a hit, LastSelVarNo of its
// block when there is one; on the "Key Variables" tab nothing (the window
// then offers "Underline comments").
SolutionFormatTarget DoubleClickTarget(SolutionView& view, SolutionSelection& selection, int x,
                                       int y);

// The shown tab is the "Key Variables" tab, the "Uncertainty Results" tab.
bool IsKeyVariablesTab(const SolutionView& view);
bool IsUncertaintyResultsTab(const SolutionView& view);

// Enter: LastSelVarNo while it is selected, else the first selected variable
// of the main program in alphabetical order, else LastSelVarNo.
SolutionFormatTarget EnterTarget(const SolutionSelection& selection);

// Deselects every variable of every block and every local variable of the
// used routines that are not from a library.
void UnselectSolution(SolutionSelection& selection);

// A move with the button down, y in painting coordinates: after a hit on the
// "Key Variables" tab the key variable is dragged; once the pointer is more
// than 3 pixels below the press, every other selected key variable is
// deselected (true when one was, to repaint at once).
bool DragKeyVariable(const SolutionView& view, SolutionSelection& selection, int y);

// The button released at y: a dragged key variable moves to the place it
// was dropped at, the keys are renumbered by position and it is deselected;
// true when a key variable was dragged.
bool DropKeyVariable(SolutionSelection& selection, int y);

// The scroll keys.
enum class SolutionScrollKey { PageUp, PageDown, Home, End, Up, Down, Left, Right };

struct SolutionScroll {
  int X = 0;
  int Y = 0;
};

// The scroll position after a key: the pages move by the client height less
// one line, End goes to the vertical range, Home to the top left, the arrows
// by a line or a character.
SolutionScroll ScrollForKey(SolutionScrollKey key, SolutionScroll at, int clientHeight,
                            int lineHeight, int charWidth, int verticalRange);

}  // namespace zol
