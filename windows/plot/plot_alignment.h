// Lining up the selected text items and graphic objects of the shown plot:
// by their sides or centres, spaced equally, or centred on the plot
// rectangle; and what the alignment dialog offers for a selection.
#pragma once

#include <cstdint>

namespace zol {

// The codes of one direction: 0 no change, 1 left sides (tops), 2 right
// sides (bottoms), 3 centres, 4 space equally, 5 centre on the plot's X
// (Y) axis.
enum AlignCode : int {
  AlignNone = 0,
  AlignLeading = 1,
  AlignTrailing = 2,
  AlignCenters = 3,
  AlignSpaceEqually = 4,
  AlignOnAxis = 5
};

// What the alignment dialog shows for a selection of n items.
struct AlignDialogSetup {
  std::int32_t NSelected = 0;
  bool CenterX = false, CenterY = false;
  bool IsDiagramWindow = false;
  // The codes checked when it opens.
  int Horizontal = AlignNone, Vertical = AlignNone;
  // The buttons enabled: sides and centres, space equally, and the two
  // axis buttons (shown only outside the Diagram window).
  bool SidesEnabled = true;
  bool SpaceEquallyEnabled = true;
  bool AxisButtonsShown = true;
};
AlignDialogSetup MakeAlignDialogSetup(std::int32_t nSelected, bool centerX, bool centerY,
                                      bool isDiagramWindow);

// The align button's set-up for the shown plot's selection (nullopt-like:
// NSelected 0 when nothing is selected).
AlignDialogSetup PlotAlignSetup();

// Moves the selected items; locked objects keep their place except when
// spaced equally, and a line keeps its direction.
void DoAlign(int allignH, int allignV);
// The align command: undo copies, then DoAlign, then the selection is
// cleared; nothing without a selection.
void AlignSelection(int allignH, int allignV);

}  // namespace zol
