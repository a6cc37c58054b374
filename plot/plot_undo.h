// One level of undo for each plot.  A command that changes the plot calls
// ClearUndo, then MakeUndo for each part it may change, then changes the
// working copy; doUndo exchanges the plot with the copies, so a second
// doUndo redoes.  The copies are deep: a restored curve owns all its arrays.
#pragma once

#include <cstdint>

#include "plot/plot_records.h"

namespace zol {

// Grows at every ClearUndo and doUndo: a command that took copies and
// finds the same number again knows that they are still its own.
extern std::uint32_t UndoSerial;

// Copies one part of the working copy's plot (UPlotText, UPlotObjects or
// UPlotPlots) and adds it to UndoType.  Text copies reset every live item's
// animation mark first.
void MakeUndo(UndoTypeInd theType);
// Frees every copy, empties UndoType and stores the working copy.
void ClearUndo();
// ClearUndo, then MakeUndo of each part named in parts.
void StartUndo(UndoTypeInd parts);
// Exchanges the plot with its copies and stores the working copy.
void doUndo();
// Clears the selection of the working copy's plot and asks for a repaint.
void UnselectAll();

}  // namespace zol
