// What the Debug window does with a click and with the commands of its pop-up
// menus: jumps in the Equations and Residuals windows, the equation's unit
// checking, and what the Variable Information dialog is opened on.  Each
// command runs through RunWindowCommand with its effect, so that one that
// changes the model is refused while a calculation runs; each answers
// whether it ran.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

struct BlockRec;
struct EquationRec;
enum class DebugModeType : std::uint8_t;

// The window of that mode has gone: what it listed belongs to a set-up that
// did not end well, so the compiled model goes with it (Check Units lists a
// good compilation, which stays).  A calculation under way keeps the model
// it runs on: the clearing is refused then.
void DebugWindowReleased(DebugModeType mode);

// Shows the Equations window in front and selects the whole line that holds
// the text position (bytes from 0), its line break included.
bool SelectEquationsLine(std::int32_t position);

// Shows the Equations window in front and selects the first whole-word
// occurrence of the name (at most 30 characters, any letter case) from the
// start of the line (from 1) to the end of the text; the line itself when the
// name is not found.
bool JumpToVariableInEquations(std::int32_t line, const std::string& name);

// "Jump to Equations Window": selects the equation's own characters.
bool JumpToEquationText(const EquationRec& eqn);

// Shows the Residuals window in front.
bool ShowResidualsWindow();

// "Jump to Residuals Window": shows the Residuals window in front with the
// equation's row selected.
bool JumpToResidualsRow(const EquationRec& eqn);

// "Disable Unit Checking": the equation is no longer checked, and its text
// joins the model's list of equations left out of unit checking.  It changes
// the model.
bool DisableUnitChecking(EquationRec& eqn);

// The Variable Information dialog on a constrained variable: the block entry
// to select (by Tag) and the grid column (2 the lower limit, 3 the upper).
struct VariableInfoRequest {
  std::int32_t BlockTag = 0;
  std::int32_t VarNo = 0;
  int Column = 3;
};
VariableInfoRequest ConstrainedVariableInfo(const BlockRec& shownBlock, const BlockRec& varBlock,
                                            std::int32_t varNo);

// "Set Variable Units" on an equation of a block: the numbers of the
// variables it references, each once, in the order of its code and then of
// its integral terms.  Empty after message 467 when one of them is a local
// variable of a Module or Subprogram ("@" name).
std::vector<std::int32_t> EquationUnitVariables(const BlockRec& block, const EquationRec& eqn);

}  // namespace zol
