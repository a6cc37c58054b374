#include "macros/macro_control_flow.h"

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "macros/macro_conditions.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_helpers.h"
#include "macros/macro_run_state.h"
#include "macros/macro_runner.h"

namespace zol {

namespace {

std::string FirstItemUpper(std::string text) {
  std::string item;
  NextToken(text, item);
  return UpperCase(item);
}

// Within a REPEAT pass the branch runs right after its IF; elsewhere it is
// the next line the runner reads.
void RunBranch(const std::string& branch) {
  if (RepeatPassRunning) {
    if (TrimBlanks(branch).empty()) return;
    bool handled = false;
    ExecuteMacroLine(branch, handled, MacroLogLines);
    return;
  }
  PendingMacroLines.clear();
  PendingMacroLines.push_back(branch);
}

// A line that ends the REPEAT body: its first item is UNTIL.
bool IsUntilLine(const std::string& upper) { return FirstItemUpper(upper) == "UNTIL"; }

}  // namespace

void IfCommand(const std::string& command, bool& handled) {
  std::string own = command;
  TrimLeft(own);
  const std::string upper = UpperCase(own);
  if (upper.size() <= 2 || !upper.starts_with("IF") || (upper[2] != ' ' && upper[2] != '(')) return;
  handled = true;
  LogMacroLine(own);
  const size_t then = upper.find("THEN ", 2);
  if (then == std::string::npos) {
    SetError(ErrMissingThen);
    return;
  }
  // The condition keeps its case, so that texts compare as written.
  // The branch keeps its case too: file names and texts in it are used as
  // written.  Only the keywords are found without regard to case.
  const std::string condition = own.substr(2, then - 2);
  const std::string branchText = own.substr(then + 5);
  const bool holds = EvaluateMacroCondition(condition);
  if (ErrorState > 0) return;
  const size_t elsePos = upper.substr(then + 5).find("ELSE ");
  std::string branch;
  if (holds) {
    branch = TrimBlanks(branchText.substr(0, elsePos));
  } else if (elsePos != std::string::npos) {
    branch = TrimBlanks(branchText.substr(elsePos + 5));
  }
  RunBranch(branch);
}

void GotoCommand(const std::string& command, bool& handled) {
  std::string upper = UpperCase(command);
  TrimLeft(upper);
  size_t at = upper.find("GOTO");
  if (at == std::string::npos) at = upper.find("GO TO");
  if (at != 0) return;
  handled = true;
  std::string rest = TrimBlanks(upper.substr(upper.find("TO") + 2));
  size_t digits = 0;
  while (digits < rest.size() && IsNumberStart(rest[digits])) ++digits;
  const std::string labelText = rest.substr(0, digits);
  std::int32_t number = -1;
  if (!labelText.empty() && !TextToInt(labelText, number)) number = -1;
  for (const MacroLabel& label : MacroLabels) {
    if (label.Number != number) continue;
    MacroLineIndex = label.LineIndex;
    return;
  }
  SetError(ErrLabelNotFound, labelText);
}

void RepeatCommand(const std::string& command, bool& handled) {
  if (FirstItemUpper(command) != "REPEAT") return;
  handled = true;
  // A REPEAT inside a body would replace the body being run.
  if (RepeatPassRunning) {
    SetError(ErrUnbalancedRepeat);
    return;
  }
  RepeatActive = true;
  ErrorState = 0;
  RepeatBody.clear();
  std::string line;
  std::string upper;
  bool ended = false;
  while (!ended && ErrorState <= 0 && !MacroAtEnd(MacroLineIndex)) {
    ReadMacroLine(MacroLineIndex, line);
    TrimLeft(line);
    upper = UpperCase(line);
    if (upper.starts_with("UNTIL(")) {
      line.insert(5, " ");
      upper.insert(5, " ");
    }
    ended = IsUntilLine(upper);
    if (!ended && FirstItemUpper(upper) == "REPEAT") {
      SetError(ErrUnbalancedRepeat);
      break;
    }
    if (!ended) RepeatBody.push_back({line, MacroLineIndex});
  }
  if (ErrorState > 0 || !ended) {
    RepeatActive = false;
    RepeatBody.clear();
    if (ErrorState <= 0) SetError(ErrUnbalancedRepeat);
    return;
  }
  ParseUntilCondition(line.substr(5));
  if (ErrorState > 0) {
    RepeatActive = false;
    RepeatBody.clear();
  }
}

}  // namespace zol
