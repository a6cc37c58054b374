// The Warnings window's list: one line per warning, each with the equation
// that raised it, kept here so that every user interface (the windows, runs
// without a display, tests) feeds the same list.  A warning of an equation
// replaces that equation's earlier line (of the same property call, when a
// property call raised it), a warning without an equation is never repeated,
// and the list stops at 1000 lines.  A warning raised inside a property call
// ends with the line and the call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zol {

struct EquationRec;

// The origin of one warning line.
struct TWarningInfo {
  EquationRec* theEqnHndl = nullptr;  // the equation being evaluated
  std::int32_t theIterationNo = 0;    // its IterationNo then
  std::int32_t theFuncOpen = 0;       // the user routine being run, 0 in a block
  const void* theCall = nullptr;      // the property call being evaluated, if any
};

inline constexpr std::size_t MaxWarningLines = 1000;
inline constexpr std::size_t MaxWarningTextLength = 255;
inline const char* const WarningsNotDisplayedLine = "Additional warnings are not displayed...";
inline const char* const GrayWarningsNote =
    "Warnings shown in gray did not occur in the final iteration.  Updating guess values may "
    "eliminate these warnings.";

// Line i of the window and its origin (empty when the line has no equation).
extern std::vector<std::string> WarningLines;
extern std::vector<std::optional<TWarningInfo>> WarningEqnList;
// The number of lines.
extern std::int32_t WarningCount;
// "Scroll to line in Equations window": moving the mouse over a warning
// selects its equation.
extern bool ScrollToWarningLine;

// How many warnings AddWarning was given since the program started: a call
// that added none can be answered again without running it.
extern std::uint64_t WarningsGiven;

// Adds one warning (cut to 255 characters).  While a macro runs the text
// goes to the macro log only.
void AddWarning(std::string text);
// Takes back the lines AddWarning made of text: what they warned of has
// turned out well after all (a macro's log keeps its line).
void WithdrawWarning(const std::string& text);
// Adds the line, replacing the earlier lines of the equation being
// evaluated; no limit.
void AddWarningLine(const std::string& text);
// Empties the list (each set-up pass but the "$DOLAST" one, a table run).
void SetupForWarnings();
// The equations are being freed: the lines keep their text only.
void ForgetWarningEquations();

// The equation of line i while it is still one of the model's equations;
// null otherwise.
EquationRec* WarningLineEquation(std::size_t i);

// The lines that GrayOldWarnings shows in silver: warnings of the first 1000
// lines that did not occur in the final iteration of their equation.
std::vector<std::size_t> OldWarningLines();

}  // namespace zol
