#include "core/messages.h"

#include "core/error_state.h"

namespace zol {

std::string GetMessageText(int n) {
  // A prepared error (a write failure with its cause, ...) is its own text.
  if (n == ErrPreparedText || n == ErrPreparedText900) return ErrorMessageText;
  std::string text = MessageTableText(n);
  // Each pass replaces the first placeholder and searches again from the start.
  for (size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%")) {
    int slot = at + 2 < text.size() ? text[at + 2] - '0' : 0;
    std::string arg;
    if (slot >= 1 && slot <= 4) {
      if (ErrorArgs[slot].find("%%") != std::string::npos) ErrorArgs[slot] = "****";
      arg = ErrorArgs[slot];
    }
    std::string rest = at + 3 <= text.size() ? text.substr(at + 3) : std::string();
    if (rest.size() > 255) rest.resize(255);
    text = text.substr(0, at) + arg + rest;
  }
  return text;
}

}  // namespace zol
