// The Diagram input lines: statements made from the Diagram window's input
// items before the set-up pass reads the Equations text.  The pass compiles
// them after the first main-program equation, hidden and marked as Diagram
// equations.  String variables of input items are set directly instead.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace zol {

struct DiagramInputLine {
  std::string Statement;
  // A main-block variable whose value above 0.9 switches the line off; -1
  // or 0 for none.
  std::int32_t HideVarNo = -1;
};

// A deque: the set-up pass takes the lines from the front.
extern std::deque<DiagramInputLine> DiagramInputLines;

// An update of the diagram's values runs (not a Solve): only the check
// boxes and radio groups that act on change give their statements.
extern bool DiagramUpdateOnly;

// Adds a statement when it may be one: it holds "=", ".HIDE", ".SHOW" or
// "CALL", or begins with "$".  A ".HIDE" line goes in front of a list that
// has entries.
void AddDiagramInputLine(const std::string& statement, std::int32_t hideVarNo);

// What the set-up pass does for a string variable that an input item sets
// directly: it marks the variable referenced and known.
class DiagramStringInputs {
 public:
  virtual ~DiagramStringInputs() = default;
  virtual void StringVariableSet(std::int32_t varNo) = 0;
};

// Empties DiagramInputLines and fills it from the check boxes (the list of
// their state), the radio groups (the list of the chosen button; none
// chosen gives nothing) and the input items, while the
// Diagram window is shown and its inputs take part (UseDiagramInput).  An
// input item of a variable already known sets ErrorState 177 with its text
// prepared and stops the collection.  DiagramInputCount becomes the number
// of lines plus the string variables set.
void CollectDiagramInputs(DiagramStringInputs& strings);

// The value an input item's hide variable shows: its value, else the value
// it held before the pass cleared it; false when it has neither.
bool ShownHideValue(std::int32_t varNo, long double& value);

}  // namespace zol
