/*
 * Decides from the key, its kind and the caret's distance from the last snapshot whether a key
 * press needs an undo snapshot.
 */
#include "windows/equations/typing_snapshot.h"

#include <cstdlib>

namespace zol {

bool TypingTakesSnapshot(TypingState& state, std::int32_t key, TypedKey kind, bool ctrl,
                         std::int64_t caret) {
  if (kind == TypedKey::CapsLock || kind == TypedKey::Insert) return false;
  const std::int64_t distance = std::llabs(caret - state.LastSelStart);
  const bool sameSpot = key == state.lastKey && distance < 8;
  bool due = false;
  if (!ctrl) {
    if ((kind == TypedKey::Space || kind == TypedKey::Deletion) && !sameSpot)
      due = true;
    else if (kind == TypedKey::Enter && key != state.lastKey && !sameSpot)
      due = true;
    else
      due = distance > 8;
  }
  state.lastKey = key;
  // Moves only with a snapshot, so short caret steps add up until the distance exceeds 8.
  if (due) state.LastSelStart = caret;
  return due;
}

}  // namespace zol
