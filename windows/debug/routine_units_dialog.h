// The units of the variables of an equation inside a user Function or
// Procedure (TFuncProcUnits): a two-column grid of names and units that the
// Debug window opens from its unit-check listing.  OK writes the units back
// to the routine's local variables and to main-program variables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

struct EquationRec;
struct ParRec;

// One row: a local variable of the routine, or variable MainVarNo of the
// main program.  An array of the routine is one row "X[ ]" with one of its
// elements.
struct RoutineUnitsEntry {
  std::string Name;  // upper case, the list's sort key
  ParRec* Par = nullptr;
  std::int32_t MainVarNo = 0;
};

// The rows of an equation of routine funcNo, sorted by name: every local
// variable and main-program variable its code references, each once, and,
// when it reads an array element through a computed subscript, each array
// its text names so.
std::vector<RoutineUnitsEntry> RoutineUnitsList(std::int32_t funcNo, const EquationRec& eqn);

class FuncProcUnitsForm {
 public:
  static constexpr const char* DesignedCaption = "Enter units for the following variables";
  static constexpr int VisibleRows = 5;  // header included, before the grid scrolls

  std::string Caption = DesignedCaption;
  std::int32_t FuncNo = 0;
  std::vector<RoutineUnitsEntry> ParHndlList;

  // The opening: the cells of each row; false when there are no rows (the
  // dialog closes at once, as cancelled).
  bool Activate();
  std::vector<std::string> Names;  // column "VARIABLE", one per row
  std::vector<std::string> Units;  // column "UNITS", edited in place
  // A short list shrinks the grid and loses its scroll bar.
  bool ScrollBar() const { return static_cast<int>(Units.size()) + 1 >= VisibleRows; }

  // OK: the units of each row back to its variable.
  void OKBtnClick();
};

}  // namespace zol
