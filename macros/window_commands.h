// The macro commands on windows, the clipboard and outside programs:
// SHOWWINDOW, HIDEWINDOW, COPY, PASTE and RUN (PRINT and PRINTSETUP are in
// print_commands.h).  Without a display the windows do nothing, the
// clipboard is absent, and the commands say so where the macro relies on it.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

void ShowWindowCommand(const std::string& command, bool& handled);
void HideWindowCommand(const std::string& command, bool& handled);
void CopyCommand(const std::string& command, bool& handled);
void PasteCommand(const std::string& command, bool& handled);
void RunCommand(const std::string& command, bool& handled);

// The 0-based character index of a position word of the Equations text:
// "L" line ["C" column] (1-based), or a 1-based character number.
std::int32_t EquationTextPosition(const std::string& word);

// The start and length of the Equations text that a range text selects
// ("L3C1:L5C10"; without an end, or with an end before the start, the
// selection runs to the end of the text).
struct TextRange {
  std::int32_t Start = 0;
  std::int32_t Length = 0;
};
TextRange SelectEquationRange(const std::string& range);

// The cells of a table range: rows and columns, both ends included.
struct TableRange {
  std::int32_t FirstRow = 1, LastRow = 1;
  std::int32_t FirstColumn = 1, LastColumn = 1;
};

// Reads the R and C items of a table range from rest and limits them to the
// shown table of the kind.
TableRange CopyTableRange(int kind, std::string& rest);

}  // namespace zol
