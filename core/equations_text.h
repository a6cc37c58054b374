// The text of the Equations window as the compiler reads it: code page 1252
// bytes with CR LF line breaks; positions count bytes of this text.  The
// Equations window owns the text; the headless program loads it from a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/palette.h"
#include "core/windows/equations_window.h"

namespace zol {

extern std::string EquationsText;

// A background highlight of the Equations text: bytes Start up to (not
// including) End carry Color.
struct HighlightRun {
  std::int32_t Start = 0;
  std::int32_t End = 0;
  RgbColor Color;
  bool operator==(const HighlightRun&) const = default;
};
// The highlights of EquationsText, in text order, not overlapping.  The
// document keeps them with the text; comment colours and bold marks are no
// highlights (the compiler makes those anew on every compile).
extern std::vector<HighlightRun> EquationsHighlights;

// Deletes count bytes of EquationsText at start; the highlights after them
// move back and those inside shrink (an emptied one goes).
void EraseEquationsText(size_t start, size_t count);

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
