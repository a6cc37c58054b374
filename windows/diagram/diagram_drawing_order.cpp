// The drawing order of a diagram window's one selected item: later entries
// of a list are drawn over earlier ones.  The lists are shared by every
// window, so one step may pass an item of another window and change
// nothing that this window shows.
#include <algorithm>
#include <cstddef>

#include "core/program_flags.h"
#include "core/window_commands.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

// The item's new index in a list of n entries (n > 0).
std::size_t NewIndex(DrawingOrderMove move, std::size_t at, std::size_t n) {
  switch (move) {
    case DrawingOrderMove::Forward: return std::min(at + 1, n - 1);
    case DrawingOrderMove::ToFront: return n - 1;
    case DrawingOrderMove::Backward: return at > 0 ? at - 1 : 0;
    case DrawingOrderMove::ToBack: return 0;
  }
  return at;
}

// Moves the entry holding item to its new index; the others keep their
// order.  False when nothing moved.
template <class List, class Item>
bool MoveEntry(List& list, const Item* item, DrawingOrderMove move) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const auto& entry) { return entry.get() == item; });
  if (found == list.end()) return false;
  const std::size_t at = static_cast<std::size_t>(found - list.begin());
  const std::size_t to = NewIndex(move, at, list.size());
  if (to > at) std::rotate(found, found + 1, list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  if (to < at) std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to), found, found + 1);
  return to != at;
}

}  // namespace

void DiagramModel::MoveInDrawingOrder(DiagramWindowState& window, DrawingOrderMove move) {
  RunWindowCommand(CommandEffect::ChangesModel, [&] {
    bool moved = false;
    if (NObjectItemsSelected(window) == 1) {
      moved = MoveEntry(DiagramObjects.ObjectList, window.SelectedObjectPtr, move);
    } else if (NTextSelected(window) == 1) {
      moved = MoveEntry(Diagram.TextList, window.SelectedText, move);
    }
    if (moved) DocumentSaved = false;
    Refresh(window);
  });
}

}  // namespace zol
