// A paragraph as cells: one for each byte of its text runs and one for
// each other run (picture, line break), with the run it belongs to, so that
// a search over the bytes can rebuild the runs around what it found.
#pragma once

#include <vector>

#include "core/rich_text.h"

namespace zol {

struct RichCell {
  char Byte = 0;
  const RichRun* Run = nullptr;  // the text run the byte belongs to, or the other run
  bool IsText() const { return Run->Kind == RunKind::Text; }
};

inline std::vector<RichCell> CellsOf(const RichParagraph& paragraph) {
  std::vector<RichCell> cells;
  for (const RichRun& run : paragraph.Runs) {
    if (run.Kind != RunKind::Text) {
      cells.push_back({0, &run});
      continue;
    }
    for (const char c : run.Text) cells.push_back({c, &run});
  }
  return cells;
}

}  // namespace zol
