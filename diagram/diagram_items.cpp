/*
 * Keeps the one Diagram record that holds the diagram's items, with the helpers that place, add,
 * count and free them. AddHotArea appends an area and ties it to a child window record, which
 * ChildWindowRecord finds again by the area's position in the list. FreeDiagramItems empties the
 * lists for a new model, whereas the program's reset replaces the whole record.
 */
#include "diagram/diagram_items.h"

#include <algorithm>

#include "core/block_pool.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "diagram/diagram_variables.h"

namespace zol {

DiagramItems Diagram;

namespace {

// A new model keeps the main window's place and size; the program's start
// takes everything back.
void ForgetDiagramItems() { FreeDiagramItems(true); }
ZOL_MODEL_RESET_HOOK(ForgetDiagramItems)
void ResetDiagramItems() { Diagram = DiagramItems{}; }
ZOL_RESET_HOOK(ResetDiagramItems)

// The rounded value of a position variable, or fallback when it names no
// variable with a value (an unset value would overflow when rounded).
std::int32_t EdgeFrom(SmallInt varNo, std::int32_t fallback) {
  const auto value = RoundedVariable(varNo);
  return value ? static_cast<std::int32_t>(*value) : fallback;
}

}  // namespace

// The requested size is ignored: the pool is that of DiagramTextRec itself, so a derived class
// with more fields would need its own operators.
void* DiagramTextRec::operator new(std::size_t) { return PoolOf<DiagramTextRec>().Take(); }

void DiagramTextRec::operator delete(void* item) noexcept { PoolOf<DiagramTextRec>().Give(item); }

// Variable numbers start at 1, so 0 and negative numbers name none. Callers rely on this test
// before they index MainBlock->Variable.
bool ValidMainVarNo(std::int32_t varNo) {
  return MainBlock != nullptr && varNo >= 1 && varNo <= MainBlock->NVars;
}

TRect PlacedHotArea(const HotAreaRec& area) {
  const TRect& r = area.theRect;
  const std::int32_t left = EdgeFrom(area.VarNo[0], r.Left);
  const std::int32_t top = EdgeFrom(area.VarNo[1], r.Top);
  // The size falls back to the rectangle's own, so a position variable moves the area without
  // stretching it: Left 10 and Right 110 with a left variable of 40 give 40 to 140.
  const std::int32_t width = EdgeFrom(area.VarNo[2], r.Right - r.Left);
  const std::int32_t height = EdgeFrom(area.VarNo[3], r.Bottom - r.Top);
  return {left, top, left + width, top + height};
}

DiagramWindowRec* ChildWindowRecord(std::int32_t windowNo) {
  if (windowNo < 1 || windowNo > static_cast<std::int32_t>(Diagram.HotAreaList.size()))
    return nullptr;
  return Diagram.HotAreaList[static_cast<std::size_t>(windowNo - 1)]->theForm.get();
}

HotAreaRec& AddHotArea(const std::string& name, const TRect& rect, std::int32_t inWindowNo) {
  auto area = std::make_unique<HotAreaRec>();
  area->Name = name.substr(0, MaxItemText);
  area->theRect = rect;
  area->inWindowNo = inWindowNo;
  // Areas of the same name in the same window, case ignored, share one child window record, so a
  // change made through one shows in the others.
  for (const auto& other : Diagram.HotAreaList) {
    if (other->inWindowNo == inWindowNo && UpperCase(other->Name) == UpperCase(name)) {
      area->theForm = other->theForm;
      break;
    }
  }
  Diagram.HotAreaList.push_back(std::move(area));
  HotAreaRec& added = *Diagram.HotAreaList.back();
  if (!added.theForm) {
    added.theForm = std::make_shared<DiagramWindowRec>();
    // The area is already in the list, so the list's size is its number from 1, as
    // ChildWindowRecord counts. Areas that share the record later leave this number as it is.
    added.theForm->DiagramWindowNo = static_cast<std::int32_t>(Diagram.HotAreaList.size());
    added.theForm->InWindowNo = inWindowNo;
    added.theForm->ClientWidth = 500;
    added.theForm->ClientHeight = 250;
  }
  return added;
}

bool HasDropDownStrings() {
  return std::any_of(Diagram.TextList.begin(), Diagram.TextList.end(),
                     [](const auto& item) { return item->DropDown.has_value(); });
}

std::int32_t CountDropDownStrings() {
  std::int32_t count = 0;
  // An item with an empty drop-down list adds 0 here, although HasDropDownStrings is true for it.
  for (const auto& item : Diagram.TextList)
    if (item->DropDown) count += static_cast<std::int32_t>(item->DropDown->Entries.size());
  return count;
}

void FreeDiagramItems(bool allControls) {
  Diagram.TextList.clear();
  Diagram.BackupTextList.clear();
  Diagram.HotAreaList.clear();
  Diagram.BackgroundPicture.clear();
  Diagram.MainWindow.DWidth = 0;
  Diagram.MainWindow.DHeight = 0;
  Diagram.Animation = DiagramAnimationSettings{};
  // Without allControls the buttons, check boxes and radio groups stay, along with the buttons'
  // backup list.
  if (!allControls) return;
  Diagram.ButtonList.clear();
  Diagram.BackupButtonList.clear();
  Diagram.CheckButtonList.clear();
  Diagram.RadioGroupList.clear();
}

}  // namespace zol
