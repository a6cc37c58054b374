// The selection of the shown plot's text items and graphic objects and what
// is done with it: the clipboard (cut, copy, paste of the Plot window's own
// streams and of pictures), the drawing order, and the points of a
// poly-line.  Everything works on the working copy (plot/plot_list.h).
#pragma once

#include <cstdint>

#include <optional>
#include <string>

#include "plot/plot_records.h"
#include "windows/plot/plot_item_stream.h"

namespace zol {

// The plot from which items were last copied (-1: none yet).
extern std::int32_t LastCopyTextObjectWindow;

std::int32_t NTextItemsSelected();
std::int32_t NObjectItemsSelected();
// FirstSelectedText: nil with at most one text item selected or when it is
// no longer selected; then the last selected text item in list order.
void SetFirstSelectedText();
// Selects every text item (no object); selection kind 1 when any.
void SelectAllText();
// Selects one text item, or one object, as a click does: the first item
// selected becomes the reference of the alignment and gives the selection
// kind (the object's kind for an object).
void SelectText(PlotTextRec& text);
void SelectObject(PlotObjectRec& object);

// Cuts the selected items to the clipboard.
void CuttoClip();
// The streams of the selected items (copies of them, unlocked).
PlotItemStreams SelectedItemStreams();
// Copies the selected items to the clipboard (while the tool bar is shown);
// false when nothing was selected, so that the caller copies a picture.
bool CopyItemsToClip();
// The pop-up menu's Cut: undo copies of what is selected, then CuttoClip.
void CutWithUndo();
// Paste: the text items of the text format, then the objects of the object
// format, or a picture.  ctrlDown keeps a large picture's size.  A damaged
// stream pastes nothing and plays the error sound.
void PasteItems(bool ctrlDown);
// The paste of the two streams (none: the format is absent); pictureFirst:
// a picture takes the objects' place.  False, pasting nothing, when a
// stream is damaged.
bool PasteItemStreams(const std::optional<std::string>& textStream,
                      const std::optional<std::string>& objectStream, bool pictureFirst);

// The drawing order of the one selected object (else of the one selected
// text item): one place later or earlier, to the end or to the start.
void MoveForward();
void MoveToFront();
void MoveBackward();
void MoveToBack();

// A poly-line's rectangle: the bounds of its points (unchanged with fewer
// than 2).
void UpdatePolyBounds(PlotObjectRec& object);

// A point added to or taken from the selected poly-line at its SelectedPt;
// false when nothing changed.
bool AddPoint();
bool DeletePoint();

}  // namespace zol
