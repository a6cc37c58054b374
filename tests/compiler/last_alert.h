// The text of the last alert the recording fake was shown, as the compiler
// tests read it after a statement or a solve.
#pragma once

#include <string>

#include "tests/support/fixture.h"

namespace zol::test {

inline std::string LastAlert() {
  const auto& alerts = FakeUI().alerts;
  return alerts.empty() ? std::string() : alerts.back().text;
}

}  // namespace zol::test
