// The selection of a diagram window: how many items of each kind are
// selected, the anchor that alignment keeps in place, and clearing it.
// Graphic objects of every window share one list, so clearing the
// selection of one window also clears the objects of the others.
#include <algorithm>

#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// Works for any list whose items have Selected and WindowNo. An item selected in another window is
// not counted.
template <class List>
std::int32_t CountSelected(const DiagramWindowState& window, const List& list) {
  return static_cast<std::int32_t>(std::count_if(list.begin(), list.end(), [&](const auto& item) {
    return item->Selected && window.Holds(item->WindowNo);
  }));
}

}  // namespace

// Clears the flags of the items first, then the window's own record of the selection, and only
// then renews the toolbar and the picture, which should reflect the cleared state.
void DiagramModel::UnselectAll(DiagramWindowState& window) {
  for (auto& object : DiagramObjects.ObjectList) object->Selected = false;
  for (auto& item : Diagram.TextList)
    if (window.Holds(item->WindowNo)) item->Selected = false;
  for (auto& button : Diagram.ButtonList)
    if (window.Holds(button->WindowNo)) button->Selected = false;
  for (auto& group : Diagram.RadioGroupList)
    if (window.Holds(group->WindowNo)) group->Selected = false;
  for (auto& box : Diagram.CheckButtonList)
    if (window.Holds(box->WindowNo)) box->Selected = false;
  // Both pointers refer to items that have just lost their selection, so neither may remain as the
  // anchor or the single selected item.
  window.SelectedText = window.FirstSelectedText = nullptr;
  // The editor of use mode keeps its item; in design mode none is edited.
  if (!window.EditVisible) window.ETextPtr = nullptr;
  window.IsDblClick = window.Moveit = false;
  // Index and type describe the anchor together, so they are reset together.
  window.FirstSelected = -1;
  window.FirstSelectedType = PSelectType::pNone;
  UpdateToolbarButtons(window);
  Refresh(window);
}

// More than a count: it also closes an open editor and records a single selected item.
std::int32_t DiagramModel::NTextSelected(DiagramWindowState& window) {
  DiagramTextRec* last = nullptr;
  std::int32_t n = 0;
  for (auto& item : Diagram.TextList) {
    if (!item->Selected || !window.Holds(item->WindowNo)) continue;
    last = item.get();
    ++n;
  }
  // The editor is closed as soon as one text item of this window is selected; with none selected
  // it stays open.
  if (n > 0 && window.EditVisible) {
    window.EditVisible = false;
    EditorChanged(window);
  }
  // With none or several selected, SelectedText keeps what it held before.
  if (n == 1) window.SelectedText = last;
  return n;
}

// Keeps the present anchor while it is still selected, and otherwise picks a new one from the
// window's selected text items.
void DiagramModel::SetFirstSelectedText(DiagramWindowState& window) {
  const bool anchorSelected = window.FirstSelectedText && window.FirstSelectedText->Selected;
  if (CountSelected(window, Diagram.TextList) == 0 || !anchorSelected) {
    window.FirstSelectedText = nullptr;
    // The index is cleared only if it belongs to a text item; an anchor of another kind keeps its
    // own.
    if (window.FirstSelectedType == PSelectType::PText) window.FirstSelected = -1;
  }
  if (window.FirstSelectedText) return;
  // The last selected item in list order becomes the anchor.
  for (std::size_t i = 0; i < Diagram.TextList.size(); ++i) {
    DiagramTextRec& item = *Diagram.TextList[i];
    if (!item.Selected || !window.Holds(item.WindowNo)) continue;
    window.FirstSelectedText = &item;
    window.FirstSelectedType = PSelectType::PText;
    window.FirstSelected = static_cast<std::int32_t>(i);
  }
}

std::int32_t DiagramModel::NButtonsSelected(const DiagramWindowState& window) const {
  return CountSelected(window, Diagram.ButtonList);
}

std::int32_t DiagramModel::NCheckBoxesSelected(const DiagramWindowState& window) const {
  return CountSelected(window, Diagram.CheckButtonList);
}

std::int32_t DiagramModel::NRadioGroupsSelected(const DiagramWindowState& window) const {
  return CountSelected(window, Diagram.RadioGroupList);
}

// Counts the selected objects and also keeps SelectedObjectPtr pointing to one of them.
std::int32_t DiagramModel::NObjectItemsSelected(DiagramWindowState& window) {
  PlotObjectRec* last = nullptr;
  bool currentSelected = false;
  std::int32_t n = 0;
  for (auto& object : DiagramObjects.ObjectList) {
    if (!object->Selected || !window.Holds(object->WindowNo)) continue;
    last = object.get();
    if (object.get() == window.SelectedObjectPtr) currentSelected = true;
    ++n;
  }
  // With several selected, a current object that is among them stays current. Otherwise the last
  // one found takes its place, or null if there is none.
  if (!currentSelected || n <= 1) window.SelectedObjectPtr = last;
  return n;
}

// Selected text items of other types do not count; one input or output item is enough.
bool DiagramModel::InputOutputSelected(const DiagramWindowState& window) const {
  return std::any_of(Diagram.TextList.begin(), Diagram.TextList.end(), [&](const auto& item) {
    return item->Selected && window.Holds(item->WindowNo) &&
           (item->TextType == DiagTextType::inputvar || item->TextType == DiagTextType::outputvar);
  });
}

}  // namespace zol
