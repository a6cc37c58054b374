// Unit checking of a whole model after a solve: every equation of the user
// routines and blocks in use goes through the recording entry, and the
// variables that received units automatically are listed.
#pragma once

#include <string>
#include <vector>

namespace zol {

struct EquationRec;

// An equation with a unit problem and the problem's text.
struct UnitFinding {
  EquationRec* Equation = nullptr;
  std::string Text;
};

// Every equation of every routine and block becomes not checked.
void ClearUnitsCheck();

// Checks the equations still not checked: those of the used routines that
// come from no library (with their routine numbers), then those of the main
// program and of the blocks in use (routine number 0).  While local values
// are hidden, SubPrograms are passed over and the main program's Module
// equations report nothing.  The problems, in that order.
std::vector<UnitFinding> CheckModelUnits();

// After a table run: whether an equation's units disagree.  Checks every
// equation of the used routines (a routine with a problem is checked to its
// end), then those of the blocks in use until the first problem, storing
// each verdict in UnitsOK.  False unless automatic unit checking is on, no
// error is pending and `solved` (the model was solved).
bool HasUnitErrors(bool solved);

// "Check the units for: " and at most five variables whose units were set
// automatically (routine locals as "Routine:name", block variables other
// than the main program's as "Block:name"), each followed by a blank; empty
// when none, when automatic unit checking is off, when an error is pending,
// when not `solved` or the main program is in complex mode.
std::string HasAutoSetUnits(bool solved);

}  // namespace zol
