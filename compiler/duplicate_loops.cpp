// DUPLICATE headers and END, the collection of body lines, the index
// substitution and the loop limits.  The expansion itself is in
// duplicate_expansion.cpp.
#include "compiler/duplicate_loops.h"

#include <algorithm>
#include <string_view>

#include "compiler/compile_state.h"
#include "compiler/name_scanning.h"
#include "compiler/subscripts.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/text_helpers.h"

namespace zol {

// These two point into LoopChain and own nothing; they are valid only until the chain drops the
// loop.
DuplicateLoopRec* DuplicateLoops = nullptr;
DuplicateLoopRec* OpenDuplicateLoop = nullptr;
// Stays true after the outermost END and is cleared when the next outermost loop opens, so it
// means something only while the chain is not empty.
bool InnerLoopClosed = false;

namespace {

constexpr int HelpDuplicate = 102;
constexpr size_t DuplicateKeywordLength = 9;  // "DUPLICATE"
constexpr size_t MaxLoopVarLength = 30;

// The loops of the chain, outermost first: each is the Inner of the one
// before it.
std::vector<std::unique_ptr<DuplicateLoopRec>> LoopChain;
// The loops' lines are being compiled.
bool ExpandingLoops = false;

void ResetDuplicateLoops() { DisposeDuplicateLoops(); }
ZOL_RESET_HOOK(ResetDuplicateLoops)

void AdjustKeyword(const std::string& keyword, std::int32_t position) {
  MatchNameCaseInEditor(keyword, keyword, position, KeywordKind, StatementSelEnd);
}

// The loop in the chain whose variable is the upper-case name; null when none.
const DuplicateLoopRec* LoopOfVariable(const std::string& upperName) {
  // Closed inner loops stay in the chain until the outermost END, so their variables still count
  // as in use. Both sides are compared in upper case.
  for (const auto& loop : LoopChain)
    if (UpperCase(loop->LoopVar) == upperName) return loop.get();
  return nullptr;
}

// Takes back the loop OpenLoop has just linked. It may run only before any further line is
// collected, because it assumes the outer loop's last line is the marker.
void UnlinkInnermostLoop() {
  LoopChain.pop_back();
  if (LoopChain.empty()) {
    DuplicateLoops = OpenDuplicateLoop = nullptr;
    return;
  }
  OpenDuplicateLoop = LoopChain.back().get();
  OpenDuplicateLoop->Inner = nullptr;
  OpenDuplicateLoop->Lines.pop_back();  // its inner-loop marker
}

// Checks the header before a loop is made, except for the separator between the limits, which is
// looked for after linking; that failure must unlink the loop again.
void OpenLoop(const std::string& statement, std::int32_t selBeg, std::int32_t selEnd) {
  AdjustKeyword(statement.substr(0, DuplicateKeywordLength), selBeg);
  std::string header = statement.substr(DuplicateKeywordLength);
  // Blanks may stand anywhere after the keyword: "DUPLICATE i = 1, 3" becomes "i=1,3".
  std::erase(header, ' ');
  const size_t equals = header.find('=');
  // A header without a variable would have an empty name to replace.
  if (equals == std::string::npos || equals == 0) {
    SetErrorArg(1, std::string(1, ArgSeparator));
    ErrorState = ErrDuplicateSyntax;
    return;
  }
  CheckVariableName(header.substr(0, equals));
  if (ErrorState != 0) return;
  // The name was checked at full length above; only its first 30 characters are kept and compared
  // with the other loops.
  const std::string loopVar = header.substr(0, std::min(equals, MaxLoopVarLength));
  if (const DuplicateLoopRec* other = LoopOfVariable(UpperCase(loopVar))) {
    SetErrorArg(1, other->LoopVar);
    SetErrorArg(2, other->LoopVar);
    SetErrorArg(3, "Duplicate statement");
    ErrorState = ErrDuplicateIndexInUse;
    return;
  }
  // Inner is a single pointer, so a second loop after a closed inner one would overwrite the
  // first. The chain test lets a new outermost loop through when the flag is left over from an
  // earlier one.
  if (!LoopChain.empty() && InnerLoopClosed) {
    ErrorHelpContext = HelpDuplicate;
    ErrorState = ErrNestedDuplicates;
    return;
  }

  auto loop = std::make_unique<DuplicateLoopRec>();
  loop->SelBeg = selBeg;
  loop->SelEnd = selEnd;
  loop->LineNo = SetUpLineNo;
  loop->LoopVar = loopVar;
  if (LoopChain.empty()) {
    DuplicateLoops = loop.get();
    InnerLoopClosed = false;
  } else {
    DuplicateLoopRec& outer = *LoopChain.back();
    outer.Inner = loop.get();
    loop->Outer = &outer;
    // The marker holds the inner loop's place among the body lines, so the expansion runs it
    // between the right neighbours.
    outer.Lines.push_back({InnerLoopMarker, selBeg, selEnd, SetUpLineNo, CheckUnitsEnabled});
  }
  OpenDuplicateLoop = loop.get();
  // Moving the owner, or growing the vector, leaves the loop record where it is, so the raw
  // pointers set above stay good.
  LoopChain.push_back(std::move(loop));

  const std::string limits = header.substr(equals + 1);
  const size_t separator = limits.find(ArgSeparator);
  if (separator == std::string::npos) {
    UnlinkInnermostLoop();
    SetErrorArg(1, std::string(1, ArgSeparator));
    ErrorState = ErrDuplicateSyntax;
    return;
  }
  // The limits stay text, "1" and "3" for "i=1,3", because they may name outer indices whose
  // values are known only during expansion.
  OpenDuplicateLoop->LowText = limits.substr(0, separator);
  OpenDuplicateLoop->HighText = limits.substr(separator + 1);
}

// Needs an open loop. An inner END only steps outwards; the outermost END expands the whole nest
// and then frees it, also when the expansion ended in an error.
void CloseLoop(const std::string& statement, std::int32_t selBeg, std::int32_t selEnd) {
  AdjustKeyword(statement.substr(0, 3), selBeg);
  OpenDuplicateLoop->EndSelBeg = selBeg;
  OpenDuplicateLoop->EndSelEnd = selEnd;
  OpenDuplicateLoop->EndLineNo = SetUpLineNo;
  InnerLoopClosed = true;
  OpenDuplicateLoop = OpenDuplicateLoop->Outer;
  if (OpenDuplicateLoop) return;
  // Set before the expansion so that LoopVariableInUse answers while the lines are compiled;
  // DisposeDuplicateLoops clears it.
  ExpandingLoops = true;
  ExpandDuplicateLoop(*DuplicateLoops);
  DisposeDuplicateLoops();
}

bool IsLoopEnd(const std::string& upper) {
  // Only "END" alone or followed by a blank closes a loop, so a line such as "ENDPOINT=3" is
  // collected as body text.
  return upper.starts_with("END") && (upper.size() == 3 || upper[3] == ' ');
}

// Replaces the loop's variable in text by its current index.
void SubstituteIndex(DuplicateLoopRec& loop, std::string& text) {
  loop.Substituted = false;
  const std::string name = UpperCase(loop.LoopVar);
  const std::string digits = std::to_string(loop.Current);
  // Every replacement is made in both strings, so a position found in the upper-case copy is also
  // right in text.
  std::string upper = UpperCase(text);
  bool inUnits = false;  // inside "[...]" that follows a blank
  for (size_t p = 0; p < text.size(); ++p) {
    const char c = text[p];
    // With i at 3, "T[i]=5 [i]" becomes "T[3]=5 [i]": the second bracket follows a blank and is
    // read as units.
    if (c == '[' && p > 0 && text[p - 1] == ' ') inUnits = true;
    if (c == ']') inUnits = false;
    if (inUnits || upper.compare(p, name.size(), name) != 0 ||
        !IsWholeNameAt(name, upper, p, NameDelimiters))
      continue;
    text.replace(p, name.size(), digits);
    upper.replace(p, name.size(), digits);
    // Steps to the last inserted character, and the loop's own increment then passes it, so
    // inserted digits are not searched again.
    p += digits.size() - 1;
    loop.Substituted = true;
  }
}

}  // namespace

bool CompileDuplicateStatement(const std::string& input, std::int32_t selBeg, std::int32_t selEnd) {
  // Outside a loop only a loop's start is taken: no copies for the others.
  if (!OpenDuplicateLoop) {
    const size_t first = input.find_first_not_of(' ');
    if (first == std::string::npos ||
        !StartsWithNoCase(std::string_view(input).substr(first), "DUPLICATE"))
      return false;
  }
  const std::string statement = TrimBlanks(input);
  const std::string upper = UpperCase(statement);
  // Tested before END and before collecting, so a header inside an open loop starts an inner loop
  // instead of becoming a body line.
  if (upper.starts_with("DUPLICATE")) {
    OpenLoop(statement, selBeg, selEnd);
    return true;
  }
  if (!OpenDuplicateLoop) return false;
  if (IsLoopEnd(upper)) {
    CloseLoop(statement, selBeg, selEnd);
  } else {
    // Lines are stored without being compiled, blank ones as empty text, together with the
    // unit-check setting of this moment, which may have changed by the time of the expansion.
    OpenDuplicateLoop->Lines.push_back({statement, selBeg, selEnd, SetUpLineNo, CheckUnitsEnabled});
  }
  return true;
}

bool DuplicateLoopOpen() { return OpenDuplicateLoop != nullptr; }

bool SubstituteLoopIndices(DuplicateLoopRec& first, std::string& text) {
  bool firstRepetition = true;
  for (DuplicateLoopRec* loop = &first; loop; loop = loop->Inner) {
    // A loop not reached yet has no index to put in.
    if (loop->Current == LoopIndexNotSet) continue;
    // Indices only count up from Low, so a higher Current means a later repetition. With i at 1 of
    // 1 to 3 and j at 2 of 1 to 2, the result is false.
    if (loop->Low < loop->Current) firstRepetition = false;
    SubstituteIndex(*loop, text);
  }
  return firstRepetition;
}

long EvaluateLoopLimit(const DuplicateLoopRec& loop, const std::string& input) {
  // Works on a copy, since an inner loop's limits are evaluated again for each outer index. For
  // "DUPLICATE j=1,i" the upper limit reads "2" when i is 2.
  std::string text = input;
  // Every enclosing loop, so that a loop two levels down may use the
  // outermost index.
  for (DuplicateLoopRec* outer = DuplicateLoops; outer && outer != &loop; outer = outer->Inner)
    if (outer->Current != LoopIndexNotSet) SubstituteIndex(*outer, text);
  return EvaluateLimitName(text, "DUPLICATE");
}

std::string LoopVariableInUse(const std::string& upperName) {
  if (!ExpandingLoops) return {};
  for (const auto& loop : LoopChain) {
    // In an unrolled line the variable is already gone, so the name may be its digits: "3" is
    // traced back to a loop now at 3. If two loops stand at 3, the outer one is returned.
    const bool replaced =
        loop->Current != LoopIndexNotSet && upperName == std::to_string(loop->Current);
    if (replaced || UpperCase(loop->LoopVar) == upperName) return loop->LoopVar;
  }
  return {};
}

// Frees the records before the pointers are nulled, so no reference to a loop may be used after
// this call.
void DisposeDuplicateLoops() {
  LoopChain.clear();
  ExpandingLoops = false;
  DuplicateLoops = OpenDuplicateLoop = nullptr;
}

}  // namespace zol
