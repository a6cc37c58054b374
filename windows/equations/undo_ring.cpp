#include "windows/equations/undo_ring.h"

namespace zol {

void UndoRing::Create(std::int32_t capacity) {
  UndoCapacity = capacity;
  UndoCounter = 0;
  UndoHead = 0;
  UndoDepth = 0;
  RedoCount = 0;
  UndoCurrent = 0;
}

bool UndoRing::Save(UndoSnapshots& editor) {
  ++UndoCounter;
  if (!editor.WriteSlot(UndoHead)) return false;
  UndoHead = (UndoHead + 1) % UndoCapacity;
  UndoDepth = 0;
  RedoCount = 0;
  UndoCurrent = UndoHead;
  return true;
}

bool UndoRing::RestoreSlot(UndoSnapshots& editor, std::int32_t slot) {
  if (!editor.ReadSlot(slot)) return false;
  UndoCurrent = slot;
  UndoCounter = slot;
  return true;
}

bool UndoRing::Restore(UndoSnapshots& editor, bool undo) {
  if (undo) {
    if (UndoDepth == 0) {
      // The present text, so that Redo can bring it back.
      if (!Save(editor)) return false;
      UndoDepth = 1;
    }
    // Steps redone are steps the next undo need not go past.
    UndoDepth -= RedoCount;
    RedoCount = 0;
    if (UndoDepth == UndoCapacity) return true;
    ++UndoDepth;
    std::int32_t slot = UndoHead - UndoDepth;
    if (slot < 0) slot += UndoCapacity;
    return RestoreSlot(editor, slot);
  }
  if (UndoDepth - 1 == RedoCount) {
    UndoDepth = 1;
    RedoCount = 0;
    return true;
  }
  ++RedoCount;
  return RestoreSlot(editor, (UndoCurrent + 1) % UndoCapacity);
}

bool UndoRing::CanRedo() {
  if (UndoDepth - 1 == RedoCount) {
    UndoDepth = 1;
    RedoCount = 0;
    return false;
  }
  // Steps undone and not redone yet.
  return UndoDepth - 1 > RedoCount;
}

}  // namespace zol
