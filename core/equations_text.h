// The text of the Equations window as the compiler reads it: code page 1252
// bytes with CR LF line breaks; positions count bytes of this text.  The
// Equations window owns the text; the headless program loads it from a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/window_table.h"

namespace zol {

extern std::string EquationsText;

// Entry k: the position just past the line break that ends line k (lines
// from 0); the entry indexed by the line count holds the text length + 1.
// Written by every set-up pass; grows with the text.
extern std::vector<std::int32_t> LineStarts;
// Fills LineStarts from EquationsText.
void RecordLineStarts();

// The lines of EquationsText, for rewriting them where no editor is open.
class EquationsTextLines : public EquationsEditorLines {
 public:
  int LineFromChar(int position) override;
  int LineStart(int line) override;
  std::string Line(int line) override;
  void SetLine(int line, const std::string& text) override;
};

// The Equations window's editor, or the lines of EquationsText when there is
// none.
EquationsEditorLines& EquationsLines();

}  // namespace zol
