// The recording user interface the unit dialogs' tests run under.
#pragma once

#include "core/recording_user_interface.h"
#include "core/user_interface.h"

namespace zol::test {

// The installed user interface, which the tests make a recording one.
inline RecordingUserInterface& Recorder() { return static_cast<RecordingUserInterface&>(UI()); }

}  // namespace zol::test
