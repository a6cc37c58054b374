/*
 * Runs the passes that turn the Equations text into a compiled model. SetUpEquations clears the
 * state of the previous compile, runs pass 1, and repeats the pass with the values found so far
 * when NeedSecondPass was raised on the way. A "$DOLAST" section then runs as a further pass in
 * which the main variables count as known. CompileIfChanged wraps the same set-up for commands
 * that need a checked model without a full solution, and reports its outcome through ErrorState
 * and ModelCompiled.
 */
#include "compiler/compile_driver.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "compiler/compile_state.h"
#include "compiler/conditional_text.h"
#include "compiler/directive_parser.h"
#include "compiler/setup_pass.h"
#include "compiler/solve_model.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/huge_pages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/string_pool.h"
#include "compiler/variables.h"
#include "solver/random_values.h"
#include "solver/single_unknown.h"
#include "tables/parametric_run.h"
#include "core/variable_services.h"

namespace zol {

bool ArraysTableRequested = false;
std::int32_t ArraysTableRows = 0;
std::int32_t ArraysTableColumns = 0;
bool SetUpStopped = false;

static void ResetCompileDriver() {
  ArraysTableRequested = SetUpStopped = false;
  ArraysTableRows = ArraysTableColumns = 0;
}
ZOL_RESET_HOOK(ResetCompileDriver)

namespace {

constexpr SmallInt KnownVariable = -1;

// The values found in the first pass carry over to the second.
void KeepFirstPassValues() {
  BlockRec& block = *CurrentBlock;
  for (int n = 1; n <= block.NVars; ++n) {
    VariableRec& v = *block.Variable[n];
    // Extra takes the first pass's state of each variable, HoldValue the value of those already
    // known. Both must be saved before ClearCompiledModel runs for pass 2.
    v.Extra = v.InUse;
    if (v.InUse <= KnownVariable) v.HoldValue = v.Value;
  }
}

}  // namespace

void SetUpEquations(bool showSummary, bool setUpIntegrals) {
  SolveSucceeded = false;
  SetUpStopped = false;
  ArraysTableRequested = false;
  ClearCallStack();
  TraceLength = 1000;
  // The "$TRACE" lines of this set-up give the traced variables: none may
  // stay from the set-up before, whose variables may have other numbers.
  TraceCount = 0;
  ClearRandomValues();

  DoLastPassRunning = DoLastPresent = InDoLastSection = false;
  RecompileEachRun = false;
  NeedSecondPass = false;
  ResetConditionalText();

  // A large model's records take about 64 bytes of heap for each byte of its
  // text.
  GrowHeapInHugePages(64 * EquationsText.size());
  SetUpPassNo = 1;
  SetUpPass(showSummary, setUpIntegrals);
  // Must come before the test of NeedSecondPass, which SizeArraysTable raises: the table's size is
  // known only after pass 1, so the calls that use it are compiled again.
  if (ArraysTableRequested) SizeArraysTable();
  if (NeedSecondPass) {
    // An error of pass 1 may come from a value not known yet. It is dropped here, and pass 2
    // reports it again if it persists.
    ErrorState = 0;
    KeepFirstPassValues();
    SetUpPassNo = 2;
    ClearCompiledModel(2);
    // Pass 2 reads the text from the top, so no "$IF" may stay open from pass 1. RecompileEachRun
    // is left as pass 1 set it.
    ResetConditionalText();
    SetUpPass(showSummary, setUpIntegrals);
  }
  if (DoLastPresent && ModelReady && ErrorState == 0 && !CheckOnlyMode && TableRunNumber == 0)
    RunDoLastSection();
}

// RunDoLastSection also sets SetUpPassNo to 1, so the pass number alone would not tell its pass
// from a first pass.
bool SecondPassMayFollow() { return SetUpPassNo == 1 && !DoLastPassRunning; }

void RunDoLastSection() {
  DoLastPassRunning = true;
  CurrentBlock = MainBlock;
  // Every main variable is known now, so each "$DOLAST" equation is solved
  // directly with the solved values.
  const std::vector<SmallInt> names(MainBlock->AlphaVar.begin() + 1,
                                    MainBlock->AlphaVar.begin() + 1 + MainBlock->NAlphaVar);
  // AlphaVar is filled from index 1, so entry 0 is left out of the copied list.
  for (SmallInt n : names) {
    MainBlock->Variable[n]->InUse = TableRunNumber > 0 ? InUseSetByTable : KnownVariable;
    RemoveVarRef(n);
  }
  // The main equations are already solved; counting from 0 leaves just the section's own
  // equations.
  MainBlock->NEqns = 0;
  SetUpPassNo = 1;
  NeedSecondPass = false;
  SetUpPass(false, true);
  DoLastLines.reset();
}

void CompileIfChanged(bool evaluate) {
  ErrorState = 0;
  SolveSucceeded = false;
  CheckOnlyMode = true;
  if (!evaluate) CompileOnlyMode = true;
  if (!ModelCompiled || DoLastPresent) {
    const bool keptDoLast = DoLastPresent;
    DoLastPresent = false;
    SetUpEquations(false, false);
    DoLastPresent = keptDoLast;
  } else {
    // The model is up to date, so the solving steps below are skipped.
    evaluate = false;
  }
  ModelReady = false;
  CurrentBlock = MainBlock;
  // The variables that the Parametric table's columns set count as used.
  if (evaluate)
    for (std::int32_t n : ParametricColumnVariables()) MarkVariableReferenced(n, "");
  if (evaluate && ErrorState == 0) {
    if (!ModelCompiled) SolveSingleUnknownEquations(true);
    ModelCompiled = ErrorState == 0;
    // A failure while solving shows only as ModelCompiled being false. An error of the set-up
    // itself does not get here and stays in ErrorState.
    ErrorState = 0;
  }
}

void SizeArraysTable() {
  BlockRec& block = *MainBlock;
  std::set<std::string> arrays;
  std::int32_t smallest = 0, largest = 0;
  bool any = false;
  for (int k = 1; k <= block.NAlphaVar; ++k) {
    VariableRec& v = *block.Variable[block.AlphaVar[k]];
    const size_t open = v.Name.find('[');
    if (v.Name.empty() || v.Name[0] == '@' || open == std::string::npos || v.Show <= 0) continue;
    const size_t close =
        std::min(v.Name.find_first_of(std::string("]") + ArgSeparator, open + 1), v.Name.size());
    const std::string subscript = v.Name.substr(open + 1, close - open - 1);
    // An ArrayNo that is already set is kept; otherwise the first subscript gives it, such as 3
    // for X[3].
    if (v.ArrayNo == NoArrayNo) v.ArrayNo = static_cast<SmallInt>(std::atoi(subscript.c_str()));
    smallest = any ? std::min<std::int32_t>(smallest, v.ArrayNo) : v.ArrayNo;
    largest = any ? std::max<std::int32_t>(largest, v.ArrayNo) : v.ArrayNo;
    any = true;
    // The first subscript is replaced by "i", so X[1] and X[2] share the column "X[i]", while
    // Y[1,5] and Y[1,6] give two columns, "Y[i,5]" and "Y[i,6]".
    arrays.insert(v.Name.substr(0, open + 1) + "i" + v.Name.substr(close));
  }
  // Gaps count as rows: subscripts 2 and 5 alone give 5 - 2 + 1 = 4 rows.
  ArraysTableRows = any ? largest - smallest + 1 : 0;
  ArraysTableColumns = static_cast<std::int32_t>(arrays.size());
  NeedSecondPass = true;
}

}  // namespace zol
