// One fuzz input for the rename scan: the first bytes choose the block's
// range, the lengths of the old and new names and whether an array is
// renamed; the names come next and the rest is the Equations text.  Every
// occurrence found must hold the old name and lie in the range, and the
// replaced text must grow by exactly the replacements.  Shared by the
// libFuzzer target and the plain test that replays its corpus.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text_helpers.h"
#include "windows/dialogs/var_info/var_rename.h"

namespace zol::fuzz {

inline void RunVarRenameScanInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return;
  std::string bytes(reinterpret_cast<const char*>(data + 5), size - 5);
  const std::size_t oldLength = std::min<std::size_t>(data[2] % 8 + 1, bytes.size());
  const std::size_t newLength = std::min<std::size_t>(data[3] % 8, bytes.size() - oldLength);
  RenameRequest request{bytes.substr(0, oldLength), bytes.substr(oldLength, newLength),
                        (data[4] & 1) != 0};
  const std::string text = bytes.substr(oldLength + newLength);
  const auto start = static_cast<std::int32_t>(text.size() * data[0] / 255);
  const auto end = static_cast<std::int32_t>(text.size() * data[1] / 255) - 1;
  const std::vector<CommentSpan> comments = {{start + 2, start + 5}};
  const std::vector<std::size_t> found = RenameOccurrences(text, start, end, comments, request);
  std::size_t previous = 0;
  for (const std::size_t at : found) {
    if (at < static_cast<std::size_t>(start) || at > static_cast<std::size_t>(end) + 1 ||
        at < previous || at + request.oldText.size() > text.size() ||
        UpperCase(text.substr(at, request.oldText.size())) != UpperCase(request.oldText))
      __builtin_trap();
    previous = at + request.oldText.size();
  }
  const std::string replaced = ReplaceOccurrences(text, found, request);
  if (replaced.size() + found.size() * request.oldText.size() !=
      text.size() + found.size() * request.newText.size())
    __builtin_trap();
}

}  // namespace zol::fuzz
