// The keys of a diagram window that no gesture or tool took: Delete removes
// the selection, an arrow moves it by one pixel (with Ctrl and Shift the hot
// area under the pointer), Ctrl with Shift shows the hot areas and Alt the
// cursor position.  Nothing happens while printing.
#include <algorithm>

#include "core/drawing_state.h"
#include "core/program_flags.h"
#include "core/ticks.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_hit_test.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"

namespace zol {

namespace {

// Within this many milliseconds an arrow moves the hot area it moved last.
constexpr std::uint32_t RepeatedKeyTime = 100;

// The lists are shared by several windows, so an item must be both selected and held by this
// window; one selected in another window stays.
template <class List>
void RemoveSelected(const DiagramWindowState& window, List& list) {
  std::erase_if(list,
                [&](const auto& item) { return item->Selected && window.Holds(item->WindowNo); });
}

// The held place and the current place take the same step, so the distance between them stays as
// it was; moving one alone would let them drift apart.
template <class List>
void MoveSelectedControls(const DiagramWindowState& window, List& list, std::int32_t dx,
                          std::int32_t dy) {
  for (auto& control : list) {
    if (!control->Selected || !window.Holds(control->WindowNo)) continue;
    control->HoldLeft += dx;
    control->HoldTop += dy;
    control->Left += dx;
    control->Top += dy;
  }
}

}  // namespace

// Items leave the lists before the window's own notes of them are reset, since FirstSelected and
// the remembered items may refer to what has just gone. No undo copy is taken here;
// DeleteSelection takes it first.
void DiagramModel::RemoveSelection(DiagramWindowState& window) {
  RemoveSelected(window, Diagram.TextList);
  RemoveSelected(window, DiagramObjects.ObjectList);
  RemoveSelected(window, Diagram.ButtonList);
  RemoveSelected(window, Diagram.CheckButtonList);
  RemoveSelected(window, Diagram.RadioGroupList);
  window.ForgetItems();
  window.FirstSelected = -1;
  window.FirstSelectedType = PSelectType::pNone;
  EditorChanged(window);
}

// With nothing selected it leaves early, so an idle Delete does not replace the one-step undo
// copy. The copy has to come before the removal, while the items are still in the lists.
void DiagramModel::DeleteSelection(DiagramWindowState& window) {
  if (!SomethingSelected(window)) return;
  MakeBackup(window);
  window.Deleting = true;
  RemoveSelection(window);
  window.Deleting = false;
  DocumentSaved = false;
  Refresh(window);
}

void DiagramModel::MoveSelectionBy(DiagramWindowState& window, std::int32_t dx, std::int32_t dy) {
  if (!SomethingSelected(window)) return;
  MoveSelectedControls(window, Diagram.ButtonList, dx, dy);
  MoveSelectedControls(window, Diagram.RadioGroupList, dx, dy);
  MoveSelectedControls(window, Diagram.CheckButtonList, dx, dy);
  for (auto& item : Diagram.TextList)
    if (item->Selected && window.Holds(item->WindowNo)) MoveTextBy(*item, dx, dy);
  // The arrows edit the text of a lone selected rich-text object's editor.
  const bool editorKeys =
      NObjectItemsSelected(window) == 1 && view_ != nullptr && view_->RichEditFocused(window);
  if (!editorKeys) {
    for (auto& object : DiagramObjects.ObjectList)
      if (object->Selected && !object->Locked && window.Holds(object->WindowNo))
        MoveObjectBy(*object, dx, dy);
  }
  DocumentSaved = false;
  Refresh(window);
}

// A press within 100 ms of the last one moves the same area without a new hit test, so a held
// arrow keeps its area even once it has left the pointer: at 5060 after a press at 5000 the gap is
// 60 and LastHA is reused. The range check on LastHA covers a list that has become shorter since.
void DiagramModel::MoveHotAreaBy(DiagramWindowState& window, std::int32_t dx, std::int32_t dy) {
  const std::uint32_t now = TickCount();
  const auto count = static_cast<std::int32_t>(Diagram.HotAreaList.size());
  std::int32_t area = -1;
  if (now - window.LastKeyDown < RepeatedKeyTime && window.LastHA >= 1 && window.LastHA <= count) {
    area = window.LastHA;
  } else if (view_ != nullptr) {
    if (const std::optional<PlotPoint> at = view_->PointerPoint(window))
      area = inHotArea(window, {at->X + window.ScrollX, at->Y + window.ScrollY}, true, true);
  }
  // Stored even when no area was found: LastHA is then -1, which fails the test above, so the next
  // press looks under the pointer again.
  window.LastKeyDown = now;
  window.LastHA = area;
  if (area < 1) return;
  TRect& rect = Diagram.HotAreaList[static_cast<std::size_t>(area - 1)]->theRect;
  rect = OffsetRect(rect, dx, dy);
  DocumentSaved = false;
  Refresh(window);
}

void DiagramModel::KeyReachedWindow(DiagramWindowState& window, int key, MouseKeys keys) {
  if (Printing) return;
  if (keys.Ctrl && keys.Shift && !window.ShowHotAreas) {
    window.ShowHotAreas = true;
    Refresh(window);
  }
  if (key == KeyAlt) window.ShowCursorXY = true;
  if (key == KeyDelete) {
    if (view_ == nullptr || !view_->RichEditFocused(window)) DeleteSelection(window);
    return;
  }
  // The arrow codes run from 37 to 40 without a gap, so one range test covers them; code 38 gives
  // dx 0 and dy -1, one pixel up.
  if (key < KeyLeft || key > KeyDown) return;
  const std::int32_t dx = key == KeyLeft ? -1 : key == KeyRight ? 1 : 0;
  const std::int32_t dy = key == KeyUp ? -1 : key == KeyDown ? 1 : 0;
  if (window.DesignMode() && keys.Ctrl && keys.Shift) {
    MoveHotAreaBy(window, dx, dy);
  } else {
    MoveSelectionBy(window, dx, dy);
  }
}

}  // namespace zol
