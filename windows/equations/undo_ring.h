// The Equations window's multi-level Undo and Redo: a ring of snapshots of
// the editor shared by both panes.  The ring keeps the bookkeeping; the
// editor writes and reads the snapshot of a slot.
#pragma once

#include <cstdint>

namespace zol {

// The editor side of a snapshot: its text with formats, first visible line
// and selection.
class UndoSnapshots {
 public:
  virtual ~UndoSnapshots() = default;
  virtual bool WriteSlot(int slot) = 0;
  virtual bool ReadSlot(int slot) = 0;
};

class UndoRing {
 public:
  // MUndoCreate: an empty ring of capacity slots.
  void Create(std::int32_t capacity);
  // MUndoFree.
  void Free() { UndoCounter = -1; }
  // MUndoSave: a snapshot of the editor into the next slot.
  bool Save(UndoSnapshots& editor);
  // MUndoRestore: undo (true) or redo (false) one step.
  bool Restore(UndoSnapshots& editor, bool undo);
  bool CanUndo() const { return UndoCounter > 0; }
  // May reset the redo state when everything undone was redone.
  bool CanRedo();

  std::int32_t UndoCapacity = 0;
  std::int32_t UndoHead = 0;
  std::int32_t UndoCounter = -1;
  std::int32_t UndoDepth = 0;
  std::int32_t RedoCount = 0;
  std::int32_t UndoCurrent = 0;

 private:
  bool RestoreSlot(UndoSnapshots& editor, std::int32_t slot);
};

}  // namespace zol
