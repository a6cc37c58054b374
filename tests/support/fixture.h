// Helpers shared by the tests.
#pragma once

#include <string>

#include "core/recording_user_interface.h"

namespace zol::test {

// The recording fake installed for the running test.
extern RecordingUserInterface* CurrentFakeUI;
inline RecordingUserInterface& FakeUI() { return *CurrentFakeUI; }

inline std::string FixturePath(const std::string& name) {
  return std::string(ZOL_FIXTURES_DIR) + "/" + name;
}

}  // namespace zol::test
