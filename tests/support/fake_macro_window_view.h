// The Macro window's memo as a list of lines, for tests of its model
// without widgets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "windows/macro/macro_window_model.h"

namespace zol::test {

// Keeps the window's state in public fields: a test sets what the model will read and inspects
// what the model wrote. Setters store their arguments as given, with no range checks and no calls
// back into the model.
struct FakeMacroWindowView : MacroWindowView {
  std::vector<std::string> lines;
  std::int32_t selStart = 0, selEnd = 0;
  bool locked = false, modified = false, pauseDown = false;
  MacroWindowPlace place{0, 300, 600, 86};
  std::int32_t screenHeight = 768;
  std::string caption;
  int playReleases = 0;

  // Called when the lines are read (the runner's start of a Play).
  std::function<void()> onLines;

  std::vector<std::string> MemoLines() override {
    // Runs before the copy is made, so changes the callback makes to lines are in the list
    // returned by this same call.
    if (onLines) onLines();
    return lines;
  }
  std::int32_t MemoLineCount() override { return static_cast<std::int32_t>(lines.size()); }
  void SetMemoLines(const std::vector<std::string>& text) override { lines = text; }
  void AppendMemoLine(const std::string& line) override {
    lines.push_back(line);
    // Appending marks the memo modified, while SetMemoLines leaves the flag as it was.
    modified = true;
  }
  std::int32_t SelectionStart() override { return selStart; }
  std::int32_t SelectionEnd() override { return selEnd; }
  void Select(std::int32_t start, std::int32_t end) override {
    selStart = start;
    selEnd = end;
  }
  void ShowLocked(bool on) override { locked = on; }
  bool Modified() override { return modified; }
  void SetModified(bool on) override { modified = on; }
  MacroWindowPlace Place() override { return place; }
  void SetPlace(const MacroWindowPlace& at) override { place = at; }
  std::int32_t ScreenHeight() override { return screenHeight; }
  void SetCaption(const std::string& text) override { caption = text; }
  bool PauseDown() override { return pauseDown; }
  // Only counted; pauseDown and the other fields stay unchanged.
  void ReleasePlay() override { ++playReleases; }
};

}  // namespace zol::test
