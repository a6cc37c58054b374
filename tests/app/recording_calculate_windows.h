// The windows around a Calculate command, recorded as steps ("hide 2",
// "front 12": the window's slot plus one) for tests to compare.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/calculate_commands.h"

namespace zol::test {

struct RecordingWindows : CalculateWindows {
  int front = EquationsWindowSlot;
  std::vector<std::string> steps;

  int FrontSlot() override { return front; }
  bool Visible(WindowSlot) override { return false; }
  void Show(WindowSlot slot) override { Note("show", slot); }
  void Hide(WindowSlot slot) override { Note("hide", slot); }
  void ShowInFront(WindowSlot slot) override { Note("front", slot); }
  void CloseResiduals() override { steps.push_back("close Residuals"); }
  void SetSolutionCaption(const std::string& caption) override {
    steps.push_back("caption " + caption);
  }
  void ResetEquationsLineSpacing() override { steps.push_back("line spacing"); }
  bool Did(const std::string& step) const {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  }

 private:
  void Note(const char* what, WindowSlot slot) {
    steps.push_back(std::string(what) + " " + std::to_string(slot + 1));
  }
};

}  // namespace zol::test
