// The display code of a Solution variable and its colours.  VariableRec.Show
// and ParRec.Show pack four decimal digits: complex style x 1000 +
// foreground colour x 100 + background colour x 10 + highlight; the sign
// marks a selected variable and never changes the digits.
#pragma once

#include "core/palette.h"

namespace zol {

struct FormatCode {
  int ComplexStyle = 0;  // 0 rectangular, 1 polar in degrees, 2 polar in radians
  int ForeColor = 0;     // SolutionForeColor index
  int BackColor = 0;     // SolutionBackColor index
  int Highlight = 0;     // 0 hidden, 1 normal, 2 underlined, 3 bold, 4 boxed
};

// The four digits of a code 0..9999 (pass the absolute value of Show).
FormatCode UnpackFormatCode(int code);
// The code of the four digits: highlight + 10 x background + 100 x
// foreground + 1000 x complex style.
int PackFormatCode(int foreground, int background, int highlight, int complexStyle);
inline int PackFormatCode(const FormatCode& code) {
  return PackFormatCode(code.ForeColor, code.BackColor, code.Highlight, code.ComplexStyle);
}

// Foreground index 1..9 to its colour; black otherwise.
RgbColor SolutionForeColor(int index);
// Background index 1..9 to its colour; white otherwise.
RgbColor SolutionBackColor(int index);

}  // namespace zol
