// Conditional text: the lines between "$IF condition" (or "$IFNOT") and
// "$ELSE" are set up only when the condition holds, those between "$ELSE" and
// "$ENDIF" only when it does not.  The directive parser keeps the stack; the
// set-up pass skips the lines while IfActive is false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

// One open conditional line: its text (upper case, without "$") and whether
// its branch now being read is set up.
struct IfStackEntry {
  std::string Text;
  bool Value = true;
};

extern std::vector<IfStackEntry> IfStack;  // innermost last
extern bool IfActive;                      // the text now read is set up
extern bool RecompileEachRun;              // the outcome depends on the table run
// "$IF" lines met in skipped text whose "$ENDIF" has not come yet.
extern std::int32_t SkippedIfDepth;
// The main block's lines that were skipped in this pass.
extern std::vector<std::string> SkippedLines;

// Empties the stack and sets IfActive (the start of a set-up).
void ResetConditionalText();

// "$IF" / "$IFNOT" (text upper case, without "$"): evaluates and pushes.
void OpenConditional(const std::string& text, bool negate);
// "$ELSE" and "$ENDIF".
void SwitchConditional();
void CloseConditional();

// The value of one condition ("IF ..." or "IFNOT ..."); errors go to
// ErrorState.
void EvaluateIfCondition(const std::string& condition, bool negate, bool& result);

// ErrorState 681 with "$" and the condition.
void ReportBadIfDirective(const std::string& condition);

}  // namespace zol
