// The Equations window's pop-up items that work on the variable at the
// caret: "Variable Info" finds the variable of the selected name in the
// block or routine whose text holds the caret, and "Units List" decides how
// picked units go into the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zol {

struct BlockRec;
struct ParRec;

struct CaretVariable {
  BlockRec* Block = nullptr;  // the block of a block variable
  std::int32_t VarNo = 0;     // its number, or the local's ParVarNo
  std::int32_t FuncNo = 0;    // the routine of a local variable, else 0
  ParRec* Local = nullptr;
  std::string Caption;  // the dialog's caption
};

// The variable named by the selection (at most 30 characters, operator
// characters stripped from both ends) in the main program, a Subprogram
// or a routine whose text holds the caret; nothing when none is found.
std::optional<CaretVariable> VariableAtCaret(const std::string& selected, std::int32_t caret);

// "Variable Info" on a name that is no variable found at the caret (or on
// no name): the Variable Information dialog, whose opening looks at the
// Equations window's caret and selection.
void OpenVariableInfoFromEquations();

// Picked units as they replace the selection: bare after "(" or the
// argument separator (blanks skipped, at most six characters before the
// caret looked at), else in brackets.
std::string UnitsForText(const std::string& beforeCaret, const std::string& units);

}  // namespace zol
