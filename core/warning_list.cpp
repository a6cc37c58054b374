/*
 * Keeps warning texts and their origins in two parallel lists, WarningLines and WarningEqnList,
 * where the same index means the same warning, so each insertion or erasure must touch both.
 * AddWarning formats the text and passes it to AddWarningLine, which first drops the lines that
 * the new one replaces. An origin holds a raw equation pointer, so readers look it up among the
 * model's current equations before following it.
 */
#include "core/warning_list.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "core/global_reset.h"
#include "core/macro_log.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/property_call_place.h"

namespace zol {

std::vector<std::string> WarningLines;
std::vector<std::optional<TWarningInfo>> WarningEqnList;
std::int32_t WarningCount = 0;
bool ScrollToWarningLine = true;
std::uint64_t WarningsGiven = 0;

namespace {

void ResetWarningList() {
  WarningLines.clear();
  WarningEqnList.clear();
  WarningCount = 0;
  ScrollToWarningLine = true;
}
ZOL_RESET_HOOK(ResetWarningList)

// A line "Run n: ..." of another run of the table run going on: each run
// keeps its own lines.
bool LineOfOtherRun(const std::string& line) {
  if (TableRunNumber <= 0 || line.rfind("Run ", 0) != 0) return false;
  const size_t colon = line.find(':');
  if (colon == std::string::npos || colon == 4) return false;
  const std::string number = line.substr(4, colon - 4);
  if (!std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  // Ten digits or more count as another run without conversion, so stol cannot overflow. In run 3,
  // "Run 12: ..." gives true and "Run 3: ..." gives false.
  return number.size() > 9 || std::stol(number) != TableRunNumber;
}

// The equations of the blocks and the user routines: a warning raised while
// a passing statement (the calculator's, a compile-time one) was evaluated
// keeps a handle that may be gone.
std::unordered_set<const EquationRec*> ModelEquations() {
  std::unordered_set<const EquationRec*> live;
  for (const BlockRec* block : BlockList)
    if (block)
      for (const EquationRec* eqn = block->FirstEqnHndl; eqn; eqn = eqn->NextEqn) live.insert(eqn);
  for (size_t n = 0; n < UserFunctions.size(); ++n)
    if (const UserFunctionRec* routine = UserFunctions[n])
      for (const EquationRec* eqn = routine->FirstEqnHndl; eqn; eqn = eqn->NextEqn)
        live.insert(eqn);
  return live;
}

bool IsLine(const std::string& text) {
  return std::find(WarningLines.begin(), WarningLines.end(), text) != WarningLines.end();
}

// The line of a warning: with the table run it belongs to, cut to 255
// characters.
std::string WarningLineText(std::string text) {
  text += PropertyCallPlace();
  if (TableRunNumber > 0) {
    const std::string run = std::to_string(TableRunNumber);
    text = (TableRunName.empty() ? "Run " + run : TableRunName + ", Run " + run) + ": " + text;
  }
  // The cut comes last, so the run prefix at the front survives and the tail, with the property
  // call's place, is lost first.
  if (text.size() > MaxWarningTextLength) text.resize(MaxWarningTextLength);
  return text;
}

}  // namespace

void AddWarning(std::string text) {
  // Counted before the macro branch, so a warning that goes only to the log still moves the
  // counter.
  ++WarningsGiven;
  if (MacroRunning || MacroWindowRun) {
    WriteMacroLogLine(text);
    return;
  }
  WarningsExist = true;
  text = WarningLineText(text);
  // The warning after the 1000th line adds the notice instead; the size is then 1001, so neither
  // branch adds anything for later warnings.
  if (WarningLines.size() == MaxWarningLines) {
    WarningLines.push_back(WarningsNotDisplayedLine);
    WarningEqnList.emplace_back();
  } else if (WarningLines.size() < MaxWarningLines) {
    AddWarningLine(text);
  }
  WarningCount = static_cast<std::int32_t>(WarningLines.size());
}

void WithdrawWarning(const std::string& text) {
  if (MacroRunning || MacroWindowRun) return;
  // Rebuilds the stored form: the run prefix and call place must be the same as when the warning
  // was added for its line to match.
  const std::string line = WarningLineText(text);
  for (size_t i = 0; i < WarningLines.size();) {
    if (WarningLines[i] != line) {
      ++i;
      continue;
    }
    WarningLines.erase(WarningLines.begin() + static_cast<std::ptrdiff_t>(i));
    WarningEqnList.erase(WarningEqnList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  WarningCount = static_cast<std::int32_t>(WarningLines.size());
}

void AddWarningLine(const std::string& text) {
  EquationRec* const eqn = EvalEquationHndl;
  if (!eqn && IsLine(text)) return;
  if (eqn) {
    for (size_t i = 0; i < WarningEqnList.size();) {
      const std::optional<TWarningInfo>& entry = WarningEqnList[i];
      // A line is dropped only if its origin is this equation and property call and it is not from
      // another run. Inside a routine its text must match too, so different warnings of one
      // routine equation stay side by side.
      const bool keep =
          !entry || entry->theEqnHndl != eqn || entry->theCall != CurrentPropertyCall.site ||
          (CurrentRoutine > 0 && WarningLines[i] != text) || LineOfOtherRun(WarningLines[i]);
      if (keep) {
        ++i;
        continue;
      }
      WarningEqnList.erase(WarningEqnList.begin() + static_cast<std::ptrdiff_t>(i));
      WarningLines.erase(WarningLines.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Another equation may already have given this text; it is then not listed twice, and the
  // earlier origin stays.
  if (IsLine(text)) return;
  WarningLines.push_back(text);
  if (eqn) eqn->CountUseWarning = eqn->CountUse;
  // With PEqn empty or '~' at index 1 the origin stays empty, so a later warning of the equation
  // does not replace this line.
  if (eqn && eqn->PEqn.size() > 0 && !(eqn->PEqn.size() > 1 && eqn->PEqn[1] == '~')) {
    WarningEqnList.push_back(
        TWarningInfo{eqn, eqn->IterationNo, CurrentRoutine, CurrentPropertyCall.site});
  } else {
    WarningEqnList.emplace_back();
  }
}

void SetupForWarnings() {
  WarningLines.clear();
  WarningEqnList.clear();
  WarningCount = 0;
  WarningsExist = false;
}

void ForgetWarningEquations() {
  // Entries are emptied, not erased, to keep the indices in step with WarningLines.
  for (std::optional<TWarningInfo>& entry : WarningEqnList) entry.reset();
}

EquationRec* WarningLineEquation(std::size_t i) {
  if (i >= WarningEqnList.size() || !WarningEqnList[i]) return nullptr;
  EquationRec* const eqn = WarningEqnList[i]->theEqnHndl;
  return eqn && ModelEquations().count(eqn) ? eqn : nullptr;
}

std::vector<std::size_t> OldWarningLines() {
  std::vector<std::size_t> old;
  const std::unordered_set<const EquationRec*> live = ModelEquations();
  const size_t n = std::min(WarningEqnList.size(), MaxWarningLines);
  for (size_t i = 0; i < n; ++i) {
    const std::optional<TWarningInfo>& entry = WarningEqnList[i];
    if (!entry || !entry->theEqnHndl || !live.count(entry->theEqnHndl)) continue;
    std::int32_t uses = entry->theEqnHndl->CountUse;
    if (entry->theFuncOpen > 0) {
      const size_t no = static_cast<size_t>(entry->theFuncOpen);
      uses = no < UserFunctions.size() && UserFunctions[no] ? UserFunctions[no]->CallCount : 0;
    }
    // An origin recorded at iteration 4 is old once the count is 7, but not while it is 4.
    if (entry->theIterationNo < uses) old.push_back(i);
  }
  return old;
}

}  // namespace zol
