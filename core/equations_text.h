// The text of the Equations window as the compiler reads it: code page 1252
// bytes with CR LF line breaks; positions count bytes of this text.  The
// Equations window owns the text; the headless program loads it from a file.
#pragma once

#include <string>

#include "core/window_table.h"

namespace zol {

extern std::string EquationsText;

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
