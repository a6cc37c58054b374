// The macro lines recorded while it lives.
#pragma once

#include <string>
#include <vector>

#include "core/macro_recording.h"

namespace zol::test {

// Installs itself as the macro recorder and keeps the lines in order of arrival. The destructor
// leaves no recorder rather than the previous one, so two must not overlap.
class RecordedMacroLines : public MacroRecorder {
 public:
  RecordedMacroLines() { SetMacroRecorder(this); }
  ~RecordedMacroLines() override { SetMacroRecorder(nullptr); }
  RecordedMacroLines(const RecordedMacroLines&) = delete;
  RecordedMacroLines& operator=(const RecordedMacroLines&) = delete;
  void Add(const std::string& line) override { lines.push_back(line); }

  std::vector<std::string> lines;
};

}  // namespace zol::test
