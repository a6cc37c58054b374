/*
 * Ties the names in a "$COMMON" list to variables of the main program. CompileCommonDirective
 * recognises the line and chooses the path by CurrentRoutine: a routine's items become parameter
 * records that carry the negated variable number, while a block's items become block variables
 * linked through CommonVarNo. Ranges are expanded first, and their elements then go through the
 * same functions as single names. Errors travel in ErrorState, which the loops test before they
 * take a further item.
 */
#include "compiler/common_directive.h"

#include <algorithm>
#include <vector>

#include "compiler/compile_state.h"
#include "compiler/directive_parser.h"
#include "compiler/table_ranges.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"

namespace zol {

namespace {

constexpr size_t MaxItemLength = 30;
constexpr size_t CommonKeywordLength = 6;  // "COMMON"

// The items of the list, split at the separators outside brackets.
std::vector<std::string> CommonItems(std::string list) {
  std::vector<std::string> items;
  while (!list.empty()) {
    const size_t separator = FindTopLevelSeparator(list);
    // An item is cut to 30 characters. When no separator is left its position is npos, so the
    // minimum is the limit and the item is the rest of the list. With a comma as separator,
    // "A,B[1..3]" gives "A" and "B[1..3]".
    items.push_back(list.substr(0, std::min(separator, MaxItemLength)));
    list = separator == std::string::npos ? std::string() : list.substr(separator + 1);
  }
  return items;
}

bool IsRange(const std::string& item) { return item.find("..") != std::string::npos; }

// The number of the variable of that name in CurrentBlock, created when
// missing but not marked referenced; 0 after an error.
std::int32_t FindOrCreateUnreferenced(const std::string& name) {
  // Search and creation both work on CurrentBlock, so the caller must have set it to the block it
  // means.
  std::int32_t n = FindVariable(name);
  if (n >= 1) return n;
  CheckVariableName(name);
  if (ErrorState == 0) CreateVariable(name);
  // A new variable gets the last number, so NVars is its number.
  return ErrorState == 0 ? CurrentBlock->NVars : 0;
}

// Ties each element name of the range, with each suffix given.
void LinkRangeElements(const std::string& item, const std::vector<std::string>& suffixes) {
  const std::vector<std::string> elements = ArrayRangeElements(item);
  for (const std::string& element : elements) {
    for (const std::string& suffix : suffixes) {
      // Expanding the range or linking the name before may have set an error; stopping here keeps
      // that first error.
      if (ErrorState != 0) return;
      LinkCommonVariable(element + suffix);
    }
  }
}

std::string BlockTitle(const BlockRec& block) {
  return (block.isSubProgram ? "Subprogram " : "Module ") + block.Name;
}

}  // namespace

bool CompileCommonDirective(const std::string& statement) {
  const std::string line = TrimBlanks(statement).substr(0, MaxShortString);
  if (line.empty() || line[0] != '$' || !StartsWithNoCase(line.substr(1), "COMMON")) return false;
  if (LoadingLibrary) {
    ErrorState = ErrCommonInLibrary;
    return true;
  }
  std::string list = line.substr(1 + CommonKeywordLength);
  // Blanks go before a routine compares the list with its stored one, so "A, B" and "A,B" count as
  // the same list.
  std::erase(list, ' ');
  if (CurrentRoutine > 0) {
    CompileRoutineCommon(list);
  } else {
    CompileModuleCommon(list);
  }
  return true;
}

void CompileModuleCommon(const std::string& list) {
  BlockRec& block = *CurrentBlock;
  if (block.ProcessedFirstEqn) {
    SetError(ErrCommonNotFirst, BlockTitle(block));
    return;
  }
  const bool complex = MainBlock->doComplex;
  for (const std::string& item : CommonItems(list)) {
    if (ErrorState != 0) return;
    const std::string upper = UpperCase(item);
    const bool part =
        upper.find("_R") != std::string::npos || upper.find("_I") != std::string::npos;
    // A range is tested first: in a complex main program its elements get both suffixes, so
    // X[1..2] ties X[1]_r, X[1]_i, X[2]_r and X[2]_i.
    if (IsRange(item)) {
      complex ? LinkCommonComplexRange(item) : LinkCommonRange(item);
    } else if (complex && !part) {
      LinkCommonVariable(item + "_r");
      if (ErrorState == 0) LinkCommonVariable(item + "_i");
    } else {
      LinkCommonVariable(item);
    }
  }
}

void LinkCommonRange(const std::string& item) { LinkRangeElements(item, {""}); }

void LinkCommonComplexRange(const std::string& item) { LinkRangeElements(item, {"_r", "_i"}); }

void LinkCommonVariable(const std::string& name) {
  BlockRec* block = CurrentBlock;
  CurrentBlock = MainBlock;
  const std::int32_t main = FindOrCreateUnreferenced(name);
  // Restored before the error test, so that a failure in the main block does not leave
  // CurrentBlock pointing there.
  CurrentBlock = block;
  if (main < 1) return;
  const std::int32_t own = FindOrCreateUnreferenced(name);
  if (own < 1) return;
  block->CommonVarList.push_back(own);
  VariableRec& var = *block->Variable[own];
  var.CommonVarNo = static_cast<SmallInt>(main);
  // Without its reference and with InUse at -1, the variable does not count as an unknown that the
  // block needs an equation for.
  RemoveVarRef(own);
  var.InUse = -1;  // known to the block: its value comes from the main program
  NeedSecondPass = true;
}

void CompileRoutineCommon(const std::string& list) {
  UserFunctionRec& routine = *UserFunctions[CurrentRoutine];
  if (list != routine.CommonList) {
    routine.HeaderLine.clear();
    routine.CommonList = list;
  }
  for (const std::string& item : CommonItems(list)) {
    if (ErrorState != 0) return;
    IsRange(item) ? AddRoutineCommonRange(item) : AddRoutineCommonVariable(item);
  }
}

void AddRoutineCommonRange(const std::string& item) {
  for (const std::string& element : ArrayRangeElements(item)) {
    if (ErrorState != 0) return;
    AddRoutineCommonVariable(element);
  }
}

void AddRoutineCommonVariable(const std::string& name) {
  UserFunctionRec& routine = *UserFunctions[CurrentRoutine];
  const std::int32_t m = FindOrCreateUnreferenced(name);
  if (m < 1) return;
  ParRec* last = routine.FirstParHndl;
  // Looks for a record of the same variable and leaves last at the tail for the append. The first
  // record is not compared. A variable numbered 12 is stored as -12, which tells it from the
  // routine's own positive numbers.
  for (ParRec* par = last ? last->next : nullptr; par; par = par->next) {
    if (par->ParVarNo == -m) return;
    last = par;
  }
  routine.HasCommon = true;
  NeedSecondPass = true;
  auto* par = new ParRec;
  NewParRec(*par, CurrentRoutine, -m, name);
  const VariableRec& var = *CurrentBlock->Variable[m];
  // Units and display settings are copied as they stand now; a later change to the variable does
  // not reach this record by itself.
  par->Units = var.Units;
  par->DisplayF = var.DisplayF;
  par->Show = var.Show;
  par->AutoSetUnits = false;
  if (last) {
    last->next = par;
  } else {
    routine.FirstParHndl = par;
  }
}

}  // namespace zol
