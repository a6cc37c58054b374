// Filling the list of constants from a text in the file's form, for the tests
// of the constants.
#pragma once

#include <sstream>
#include <string>

#include "info/constants_file.h"

namespace zol::test {

inline void LoadConstantsText(const std::string& text) {
  std::istringstream in(text);
  ReadConstantsText(in);
}

}  // namespace zol::test
