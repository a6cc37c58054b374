// The one store of every item of every diagram window, kept for the run and
// used with or without a display.  List order is stacking order: the first
// entry is drawn lowest.  The graphic objects, whose record belongs to
// plot/, are kept beside it in plot/diagram_objects.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "diagram/diagram_records.h"

namespace zol {

struct DiagramItems {
  std::vector<std::unique_ptr<DiagramTextRec>> TextList;
  std::vector<std::unique_ptr<DiagramTextRec>> BackupTextList;
  std::vector<std::unique_ptr<HotAreaRec>> HotAreaList;
  std::vector<std::unique_ptr<DiagramButtonRec>> ButtonList;
  std::vector<std::unique_ptr<DiagramButtonRec>> BackupButtonList;
  std::vector<std::unique_ptr<DiagramCheckBoxRec>> CheckButtonList;
  std::vector<std::unique_ptr<DiagramRadioGroupRec>> RadioGroupList;
  // The main window's stored fields; its background picture (bytes of a
  // picture, empty for none).
  DiagramWindowRec MainWindow;
  std::vector<std::uint8_t> BackgroundPicture;
  DiagramAnimationSettings Animation;
};

extern DiagramItems Diagram;

// A variable reference that may be read: 1 to the main block's variable
// count.
bool ValidMainVarNo(std::int32_t varNo);

// The rectangle where a hot area lies: each edge from its variable when that
// names a variable with a value, else from theRect.
TRect PlacedHotArea(const HotAreaRec& area);

// The child window of window number n (1-based hot area n), or nullptr.
DiagramWindowRec* ChildWindowRecord(std::int32_t windowNo);

// Appends a hot area of window inWindowNo.  A hot area of the same window
// with the same name (case ignored) shares its child window; otherwise a
// new child window takes the next window number.
HotAreaRec& AddHotArea(const std::string& name, const TRect& rect, std::int32_t inWindowNo);

// Whether some text item has a drop-down list, and the number of entries of
// all of them.
bool HasDropDownStrings();
std::int32_t CountDropDownStrings();

// Frees every text item, every hot area with its child window, the
// background picture, and (allControls) the buttons, check boxes and radio
// groups too.
void FreeDiagramItems(bool allControls);

}  // namespace zol
