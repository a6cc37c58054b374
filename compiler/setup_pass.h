// One set-up pass over the Equations text: lines are split into statements,
// continuation lines joined, comments removed, conditional text skipped,
// "$INCLUDE" files followed, the "$DOLAST" section kept aside, directives
// parsed and every other statement compiled.  A successful pass ends with
// the Check summary (check-only mode) or the solve step.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zol {

struct EquationRec;

// The start of the last statement set up (where error 222 is shown).
extern std::int32_t LastStatementStart;
// "$Include " and the file name, with the line it was named on.
extern std::vector<std::pair<std::string, std::int32_t>> IncludedFiles;

// The work of later parts that the pass hands statements to.  Each method's
// default is what the pass does while that part is not in the program; the
// parts register one handler that overrides theirs.
class SetUpPassHandler {
 public:
  virtual ~SetUpPassHandler() = default;
  // "$INCLUDE" of a library, variable-information, preferences, macro or
  // units file (name as located, extension upper case with its "."):
  // answers false to stop reading.
  virtual bool IncludeOtherFile(const std::string& /*name*/, const std::string& /*extension*/) {
    return true;
  }
  // The file dialog for a missing included file: the chosen full name, or
  // empty when cancelled.
  virtual std::string BrowseForFile(const std::string& /*name*/) { return {}; }
  // The integral table set-up before solving ("$INTEGRALTABLE",
  // compiler/integral_table_setup.h).
  virtual void SetUpIntegralTable();
};

// The registered handler, or the one that does nothing.
SetUpPassHandler& SetUpPassWork();
// Registers handler (not owned; nullptr: none).
void SetSetUpPassHandler(SetUpPassHandler* handler);

// What follows the compile of a statement outside Functions and Procedures
// (eqn, made from line): in the main program an equation of one unknown is
// solved at once, and in complex mode a real equation gets its imaginary
// twin, the line compiled again.
void FinishStatementEquation(EquationRec* eqn, const std::string& line, std::int32_t selEnd);

// Says that the file name was not found and asks whether to browse for it;
// a Diagram button's run, which asks nothing, only says so and answers no.
bool BrowseForMissingFileWanted(const std::string& name);

// One pass.  showSummary: in check-only mode show the Check summary at the
// end; setUpIntegrals: set up the integral table before solving.
void SetUpPass(bool showSummary, bool setUpIntegrals);

}  // namespace zol
