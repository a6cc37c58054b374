// Window stand-ins for tests: they note what the program asked of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/warnings_window.h"

namespace zol::test {

// Overrides append their arguments to public lists or bump a counter, so a test reads calls back
// in order. No constructor here registers the object: whoever installs it with SetWindow must also
// take it out before it dies.
struct RecordingEquationsWindow : EquationsWindow {
  struct Place {
    std::int32_t selBeg, selEnd, lineNo;
  };
  std::vector<Place> places;
  // What SelectEquation selected, the focus left where it was.
  std::vector<Place> selected;
  // Handed out by Editor() as it stands, null until a test sets it; not deleted here.
  EquationsEditorLines* editor = nullptr;

  void ShowErrorPlace(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) override {
    places.push_back({selBeg, selEnd, lineNo});
  }
  void SelectEquation(std::int32_t selBeg, std::int32_t selEnd, std::int32_t lineNo) override {
    selected.push_back({selBeg, selEnd, lineNo});
  }
  EquationsEditorLines* Editor() override { return editor; }
};

struct RecordingDebugWindow : DebugWindow {
  // Holds the pointers, not copies, so later changes to a block show here; a null is kept as an
  // entry.
  std::vector<BlockRec*> shownBlocks;
  std::vector<BlockRec*> constrainedBlocks;
  int tracebacks = 0;

  void ShowBlock(BlockRec* block) override { shownBlocks.push_back(block); }
  void ShowConstrainedEquations(BlockRec& block) override { constrainedBlocks.push_back(&block); }
  void ShowTraceback() override { ++tracebacks; }
};

struct RecordingWarningsWindow : WarningsWindow {
  std::vector<std::string> lines;

  void AddWarning(const std::string& text) override { lines.push_back(text); }
  // Empties the record itself, so lines holds just the warnings added since the last Clear.
  void Clear() override { lines.clear(); }
};

}  // namespace zol::test
