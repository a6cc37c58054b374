// When typing in the Equations editor takes an undo snapshot: at the start
// of a word, a line or a deletion, and after the caret has moved on.
#pragma once

#include <cstdint>

namespace zol {

enum class TypedKey { Other, Space, Deletion, Enter, CapsLock, Insert };

struct TypingState {
  // The last key handled: 32767 none yet; the caret at the last snapshot:
  // the whole position (32768 none yet).
  std::int32_t lastKey = 32767;
  std::int64_t LastSelStart = 32768;
};

// The key-down rule: updates the state and answers whether the text before
// the key is to be recorded.  key is the key code, kind its class.
bool TypingTakesSnapshot(TypingState& state, std::int32_t key, TypedKey kind, bool ctrl,
                         std::int64_t caret);

}  // namespace zol
