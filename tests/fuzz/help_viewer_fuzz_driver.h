// One fuzz input as a file of the help viewer, chosen by its first byte: a
// library file listed (and searched), a library file searched for its help
// comment, or a context (".CTX") file searched for a topic.  Shared by the
// libFuzzer target and the plain test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "windows/warnings/help_viewer.h"

namespace zol::fuzz {

inline void RunHelpViewerInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: {
      std::string text;
      if (LibraryListingText(bytes, text) && text.size() > bytes.size()) __builtin_trap();
      break;
    }
    case 1: {
      std::string text;
      if (!LibraryListingText(bytes, text)) text = bytes;
      LibraryHelpComment(text, "F");
      LibraryHelpComment(text, "");
      break;
    }
    default:
      ContextTopic(bytes, "F");
      ContextTopic(bytes, "");
      break;
  }
}

}  // namespace zol::fuzz
