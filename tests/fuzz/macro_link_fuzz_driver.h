// One fuzz input for a link button's macro text: the bytes as the text after
// the macro file's name, cut into arguments.  Shared by the libFuzzer target
// and the plain test that replays its corpus.  Every step shortens the rest
// or stops it at a parenthesis, and no argument outgrows the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "windows/diagram/macro_link.h"

namespace zol::fuzz {

inline void RunMacroLinkInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  std::string rest(reinterpret_cast<const char*>(data), size);
  const std::size_t length = rest.size();
  while (!rest.empty() && ErrorState <= 0) {
    const std::size_t before = rest.size();
    std::string argument;
    NextMacroArgument(rest, 255, argument);
    if (argument.size() > length || (ErrorState <= 0 && rest.size() >= before)) std::abort();
  }
}

}  // namespace zol::fuzz
