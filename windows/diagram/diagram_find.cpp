/*
 * Finds the items that use a variable, by two routes: fields that hold a variable number are
 * compared with varNo, and command text is searched for the upper-case name. CollectFindItems runs
 * the test for each kind of item and keeps only addresses and kinds. LocateFindEntry later looks
 * an address up in the list of its kind, which shows whether the item still exists before its
 * fields are touched.
 */
#include "windows/diagram/diagram_find.h"

#include <algorithm>

#include "core/model.h"
#include "core/types.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"

namespace zol {

namespace {

// Only the lines are put in upper case here, so ucName must be so already. "K" is also found
// within "TANK".
bool AnyLineHolds(const std::vector<std::string>& lines, const std::string& ucName) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return UpperCase(line).find(ucName) != std::string::npos;
  });
}

bool ControlUses(const DiagramControlRec& control, std::int32_t varNo) {
  return control.HideVarNo == varNo ||
         std::find(control.VarNo.begin(), control.VarNo.end(), varNo) != control.VarNo.end();
}

// A drop-down entry "Steel//k=45" names its statements after "//".
bool DropDownUses(const DiagramTextRec& item, const std::string& ucName) {
  if (!item.DropDown) return false;
  return std::any_of(
      item.DropDown->Entries.begin(), item.DropDown->Entries.end(), [&](const std::string& entry) {
        // Only the first FindNameLength characters of an entry are searched. In "Steel//k=45" the
        // split is at 5 and the search starts at 7, so a name within "Steel" does not count.
        const std::string text = UpperCase(entry.substr(0, FindNameLength));
        const auto split = text.find("//");
        return split != std::string::npos && text.find(ucName, split + 2) != std::string::npos;
      });
}

// The item's own variable and its entries count only for inputs and outputs; the place, colour and
// hide variables count for every text type.
bool TextUses(const DiagramTextRec& item, const std::string& ucName, std::int32_t varNo) {
  const bool bound =
      item.TextType == DiagTextType::inputvar || item.TextType == DiagTextType::outputvar;
  if (bound && ValidMainVarNo(item.VarNo) && MainBlock->Variable[item.VarNo]->UCName == ucName)
    return true;
  if (bound && DropDownUses(item, ucName)) return true;
  return item.VarNo_Left == varNo || item.VarNo_Top == varNo || item.ColorVarNo == varNo ||
         item.HideVarNo == varNo;
}

bool ObjectUses(const PlotObjectRec& object, std::int32_t varNo) {
  // The slots tested are 1 to 4; slot 0 is left out.
  for (std::size_t k = 1; k <= 4; ++k)
    if (object.VarNo[k] == varNo) return true;
  return object.LineColorVarNo == varNo || object.FillColorVarNo == varNo ||
         object.AngleVarNo == varNo || object.HideVarNo == varNo;
}

bool RadioGroupUses(const DiagramRadioGroupRec& group, const std::string& ucName,
                    std::int32_t varNo) {
  return std::any_of(group.DowhenChecked.begin(), group.DowhenChecked.end(),
                     [&](const CommandLines& lines) { return AnyLineHolds(lines, ucName); }) ||
         ControlUses(group, varNo);
}

template <class List>
std::optional<FoundPlace> Locate(List& list, const void* item) {
  // The address is compared but not dereferenced, so it may belong to an item deleted since the
  // search. The Selected pointer returned lasts only as long as the item.
  for (auto& each : list)
    if (each.get() == item) return FoundPlace{&each->Selected, each->WindowNo};
  return std::nullopt;
}

}  // namespace

std::optional<FoundPlace> LocateFindEntry(const FindEntry& entry) {
  if (entry.Kind == FindKindText) return Locate(Diagram.TextList, entry.Item);
  if (entry.Kind == FindKindObject) return Locate(DiagramObjects.ObjectList, entry.Item);
  if (entry.Kind == FindKindCheckBox) return Locate(Diagram.CheckButtonList, entry.Item);
  if (entry.Kind == FindKindRadioGroup) return Locate(Diagram.RadioGroupList, entry.Item);
  // Any kind not named above is looked up among the buttons.
  return Locate(Diagram.ButtonList, entry.Item);
}

void DiagramFindList::AddFindItem(const std::string& kind, const void* item) {
  // An item is known by its address alone; a second add under another kind is ignored.
  const bool held = std::any_of(Entries.begin(), Entries.end(),
                                [&](const FindEntry& entry) { return entry.Item == item; });
  if (!held) Entries.push_back({kind, item});
}

DiagramFindList CollectFindItems(const std::string& ucName, std::int32_t varNo) {
  // Index stays 0 in the result, so the first FindNext shows entry 1.
  DiagramFindList found;
  for (const auto& item : Diagram.TextList)
    if (TextUses(*item, ucName, varNo)) found.AddFindItem(FindKindText, item.get());
  for (const auto& object : DiagramObjects.ObjectList)
    if (ObjectUses(*object, varNo)) found.AddFindItem(FindKindObject, object.get());
  for (const auto& box : Diagram.CheckButtonList)
    if (AnyLineHolds(box->DoWhenChecked, ucName) || ControlUses(*box, varNo))
      found.AddFindItem(FindKindCheckBox, box.get());
  for (const auto& group : Diagram.RadioGroupList)
    if (RadioGroupUses(*group, ucName, varNo)) found.AddFindItem(FindKindRadioGroup, group.get());
  for (const auto& button : Diagram.ButtonList)
    if (ControlUses(*button, varNo)) found.AddFindItem(FindKindButton, button.get());
  return found;
}

}  // namespace zol
