// Group and Ungroup of a diagram window, and the tool-bar buttons that
// follow the selection.  A group is a picture object of its members drawn
// as the clipboard draws them; it keeps the members themselves (objects in
// drawing order, a separator, then the text items as stored records), so
// that Ungroup brings them back where they were, or where the group moved
// them.
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "core/program_flags.h"
#include "core/window_commands.h"
#include "diagram/diagram_items.h"
#include "files/diagram_text_records.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// The casts do not check the range, so the coordinates must fit a SmallInt.
SmallRect ToSmallRect(const TRect& r) {
  return {static_cast<SmallInt>(r.Left), static_cast<SmallInt>(r.Top),
          static_cast<SmallInt>(r.Right), static_cast<SmallInt>(r.Bottom)};
}

// The window's selected entries taken out of a list, in list order.
template <class List>
List TakeSelected(const DiagramWindowState& window, List& list) {
  List taken;
  // Stable, so the items that stay and those taken both keep their order, which for objects is the
  // drawing order.
  const auto kept = std::stable_partition(list.begin(), list.end(), [&](const auto& item) {
    return !(item->Selected && window.Holds(item->WindowNo));
  });
  // The tail is moved out before the erase, which then drops only emptied places and destroys no
  // item.
  std::move(kept, list.end(), std::back_inserter(taken));
  list.erase(kept, list.end());
  return taken;
}

}  // namespace

void DiagramModel::GroupBtnClick(DiagramWindowState& window) {
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // An empty selection returns before the backup, leaving everything as it was.
    if (NObjectItemsSelected(window) + NTextSelected(window) == 0) return;
    MakeBackup(window);
    // Measured while the members are still in the lists; the separator and the group both get this
    // rectangle.
    const TRect extent = SelectionExtent(window);
    // The picture is drawn while the members are still in place.
    std::optional<std::vector<std::uint8_t>> picture;
    if (view_) picture = view_->SelectionMetafile(window);

    const SmallInt windowNo = static_cast<SmallInt>(window.DiagramWindowNo());
    auto members = std::make_shared<ObjectGroup>();
    members->Objects = TakeSelected(window, DiagramObjects.ObjectList);
    auto separator = std::make_unique<PlotObjectRec>();
    // Marks the end of the objects; RestoreGroupMembers stops there.
    separator->ObjectType = PlotObjecttype::TextSeparator;
    separator->theRect = ToSmallRect(extent);
    separator->WindowNo = windowNo;
    members->Objects.push_back(std::move(separator));
    // Only the records are kept: the text items taken out are destroyed when this loop ends.
    for (const auto& item : TakeSelected(window, Diagram.TextList))
      members->TextRecords.push_back(GroupTextRecord(*item));
    // Comes after the members have left the lists and before SelectedObjectPtr is set to the new
    // group.
    window.ForgetItems();

    auto group = std::make_unique<PlotObjectRec>();
    group->ObjectType = PlotObjecttype::PMeta;
    if (picture) {
      // The size is read before the move, which hands the bytes over.
      group->aMetaSize = static_cast<std::int32_t>(picture->size());
      group->aMeta = std::move(picture);
    }
    // Set with or without a picture, so a group made without a view can still be ungrouped.
    group->Group = std::move(members);
    group->theRect = ToSmallRect(extent);
    group->WindowNo = windowNo;
    // The list holds pointers to its objects, so this reference stays good when the list grows.
    PlotObjectRec& added = *DiagramObjects.ObjectList.emplace_back(std::move(group));
    // Has to come before the new group is selected, or it would clear that mark too.
    UnselectAll(window);
    added.Selected = true;
    window.SelectedObjectPtr = &added;
    DocumentSaved = false;
    // Reads the selection, so it follows the lines above; with just the group selected it enables
    // Ungroup.
    UpdateToolbarButtons(window);
    Refresh(window);
  });
}

// Puts copies at the end of both lists, selected and with this window's number, so restored
// objects come after those already there. The group itself is left unchanged.
void DiagramModel::RestoreGroupMembers(DiagramWindowState& window, const PlotObjectRec& group) {
  const SmallInt windowNo = static_cast<SmallInt>(window.DiagramWindowNo());
  for (const auto& member : group.Group->Objects) {
    if (member->ObjectType == PlotObjecttype::TextSeparator) break;
    auto copy = std::make_unique<PlotObjectRec>(*member);
    copy->WindowNo = windowNo;
    copy->Selected = true;
    DiagramObjects.ObjectList.push_back(std::move(copy));
  }
  for (const auto& record : group.Group->TextRecords) {
    std::optional<DiagramTextRec> item = GroupTextItem(record);
    // A record that gives no item is skipped and the others are still restored.
    if (!item) continue;
    item->WindowNo = windowNo;
    item->Selected = true;
    Diagram.TextList.push_back(std::make_unique<DiagramTextRec>(std::move(*item)));
  }
}

void DiagramModel::UnGroupBtnClick(DiagramWindowState& window) {
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    // Collected first because restoring appends to ObjectList, which must not happen while it is
    // being walked. The pointers stay good, since the objects themselves do not move.
    std::vector<const PlotObjectRec*> groups;
    for (const auto& object : DiagramObjects.ObjectList)
      if (object->Selected && object->Group && window.Holds(object->WindowNo))
        groups.push_back(object.get());
    if (groups.empty()) return;
    MakeBackup(window);
    for (const PlotObjectRec* group : groups) RestoreGroupMembers(window, *group);
    // The groups go only after all members are restored, because restoring reads from them.
    std::erase_if(DiagramObjects.ObjectList, [&](const auto& object) {
      return std::find(groups.begin(), groups.end(), object.get()) != groups.end();
    });
    window.ForgetItems();
    DocumentSaved = false;
    UpdateToolbarButtons(window);
    Refresh(window);
  });
}

// Works from the current selection, so it is called after each change to it here. Two objects and
// a text make 3: Align is on, Group is on unless an input or output is among them, and Ungroup is
// off.
void DiagramModel::UpdateToolbarButtons(DiagramWindowState& window) {
  const std::int32_t objects = NObjectItemsSelected(window);
  const std::int32_t texts = NTextSelected(window);
  if (objects + texts > 1) {
    window.AlignToolEnabled = true;
    window.GroupToolEnabled = !InputOutputSelected(window);
    window.UngroupToolEnabled = false;
  } else {
    window.AlignToolEnabled = window.GroupToolEnabled = false;
    // At most one item is selected here, so Ungroup needs that one to be an object, held in
    // SelectedObjectPtr, that has members.
    window.UngroupToolEnabled =
        objects == 1 && window.SelectedObjectPtr != nullptr && window.SelectedObjectPtr->Group;
  }
}

}  // namespace zol
