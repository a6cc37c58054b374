#include "core/macro_recording.h"

#include <utility>

#include "core/program_flags.h"

namespace zol {

static std::function<void(const std::string&)> RecordingSink;

void SetMacroRecordingSink(std::function<void(const std::string&)> sink) {
  RecordingSink = std::move(sink);
}

void MacroMemoAdd(const std::string& line) {
  if (MacroRecording && RecordingSink) RecordingSink(line);
}

}  // namespace zol
