// Select All of a diagram window: a selected rich-text item selects its
// own text; otherwise every item of the window is selected.
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

template <class List>
void SelectAllOf(const DiagramWindowState& window, List& list) {
  for (auto& item : list)
    if (window.Holds(item->WindowNo)) item->Selected = true;
}

}  // namespace

void DiagramModel::doSelectAll(DiagramWindowState& window) {
  for (auto& object : DiagramObjects.ObjectList) {
    if (!object->Selected || !window.Holds(object->WindowNo) ||
        object->ObjectType != PlotObjecttype::PRTF)
      continue;
    if (view_) view_->SelectAllRichText(window, *object);
    Refresh(window);
    return;
  }
  SelectAllOf(window, Diagram.TextList);
  SelectAllOf(window, DiagramObjects.ObjectList);
  SelectAllOf(window, Diagram.ButtonList);
  SelectAllOf(window, Diagram.RadioGroupList);
  SelectAllOf(window, Diagram.CheckButtonList);
  SetFirstSelectedText(window);
  UpdateToolbarButtons(window);
  Refresh(window);
}

}  // namespace zol
