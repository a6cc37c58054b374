// IF blocks inside routines: an IF ... THEN line with nothing after THEN
// opens a block that ELSE and ENDIF lines continue and close.  Each line is
// rewritten into the one-line statements the statement compiler knows (an
// inverted IF with a GOTO, GOTOs and labels above 30000), which are compiled
// at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// One open IF block: its number within the routine (labels 2n + 30001 for
// its ELSE part and 2n + 30002 for its end) and whether an ELSE was met.
struct IfBlockRec {
  std::int32_t Number = 0;
  bool HasElse = false;
};

// The open blocks, the innermost last; and the IF headers met in the routine
// being compiled.  Both restart at each routine header.
extern std::vector<IfBlockRec> IfBlockStack;
extern std::int32_t IfBlockCount;

// Labels of block n.
inline std::int32_t IfElseLabel(std::int32_t n) { return 2 * n + 30001; }
inline std::int32_t IfEndLabel(std::int32_t n) { return 2 * n + 30002; }

// Expands the statement when it is an IF header, or an ELSE or ENDIF of an
// open block, compiling what it becomes; true when nothing of it is left to
// compile.  Errors: 1 (unbalanced parentheses in a header), 91 (no THEN),
// and those of the statements compiled.
bool ExpandIfBlock(const std::string& statement, std::int32_t selBeg, std::int32_t selEnd);

// Error 1 when the text's "(" and ")" are not as many.
void CheckParenthesesBalance(const std::string& text);

}  // namespace zol
