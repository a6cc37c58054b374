/*
 * Merges a Module into the calling block in a fixed order: argument counts, variable copies, one
 * link equation per argument, the call's code on the last link, then the Module's equations. The
 * variables come first because the links name the copies and narrow the limits set on them. Steps
 * report failure through ErrorState, which is tested before going on. Once copying has begun, a
 * failure leads to UndoCall, which returns to the counts kept beforehand.
 */
#include "compiler/module_calls.h"

#include <algorithm>
#include <vector>

#include "compiler/call_arguments.h"
#include "compiler/call_equations.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/module_equations.h"
#include "compiler/statement_compiler.h"
#include "compiler/text_positions.h"
#include "compiler/variables.h"
#include "core/code_elements.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model_disposal.h"

namespace zol {

namespace {

constexpr int HelpBlockCalls = 361;
constexpr std::int32_t EqualsOperator = 7;
constexpr std::int32_t CallCodeStart = -21;  // ends the evaluated part of the last link equation
constexpr std::int32_t CallCodeEnd = -22;

// Tag 3 and CallNo 2 give "@3\2.". The prefix is rebuilt from CallNo at each use, so CallNo must
// not change between copying the variables and the end of the call.
std::string CopyPrefix(const BlockRec& block) {
  return "@" + std::to_string(block.Tag) + "\\" + std::to_string(block.CallNo) + ".";
}

std::string CopyName(const std::string& prefix, const VariableRec& var) {
  return CutName(prefix + var.Name);
}

// True when the equation is a = b: -2 a -2 b =.  An argument such as x + 1
// also begins -2 a -2 x, but x's guess and limits are not the copy's.
bool LinksTwoVariables(const EquationRec& eqn) {
  // The length is tested first, so elements 0, 2 and 4 are read only when they exist. Copy 12
  // linked to variable 5 is -2 12 -2 5 7.
  return eqn.NPols == 5 && eqn.PolArray[0] == code::Variable && eqn.PolArray[2] == code::Variable &&
         eqn.PolArray[4] == EqualsOperator;
}

// Compiles a generated equation of the call at the CALL statement's place.
EquationRec* CompileLinkEquation(const std::string& text) {
  CompileEquation(text, StatementSelBeg, StatementSelEnd, SetUpLineNo, false);
  if (ErrorState != 0 || !CurrentEquation) return nullptr;
  EquationRec* eqn = CurrentEquation;
  // Only this CALL makes it again: its code is finished below.
  MarkEquationText(eqn);
  // Hidden at first; MergeModuleCall shows the last argument's link again.
  eqn->EHide = true;
  eqn->EType = realOnly;
  return eqn;
}

// What the caller held before the call, so that a call that fails takes
// back every equation and reference it added.
struct CallerState {
  // Null when the block had no equation before the call.
  EquationRec* lastEquation;
  SmallInt equations;
  SmallInt references;
  SmallInt alphaVars;
};

CallerState KeepCallerState() {
  const BlockRec& block = *CurrentBlock;
  return {block.LastEqnHndl, block.NEqns, block.NVarRefNo, block.NAlphaVar};
}

void UndoCall(const CallerState& state, const BlockRec& module) {
  BlockRec& block = *CurrentBlock;
  // Refers to the pointer that leads to the first added equation: the one in the last kept
  // equation, or the head of the chain when there was none.
  EquationRec*& added =
      state.lastEquation ? state.lastEquation->NextEqn : block.FirstEqnHndl.Head();
  DisposeEquationChain(added);
  block.LastEqnHndl = state.lastEquation;
  CurrentEquation = nullptr;
  block.NEqns = state.equations;
  // Runs before NVarRefNo is lowered, since that count bounds the walk. With 5 references kept and
  // 8 now, entries 8, 7 and 6 lose their mark.
  for (int k = block.NVarRefNo; k > state.references; --k)
    block.Variable[block.VarRefNo[k]]->InUse = 0;
  block.NVarRefNo = std::min(block.NVarRefNo, state.references);
  block.NAlphaVar = std::min(block.NAlphaVar, state.alphaVars);
  // A copy that a constant argument made known is no longer known either.
  const std::string prefix = CopyPrefix(module);
  for (int n = 1; n <= module.NVars; ++n) {
    const SmallInt copy = module.Variable[n]->Extra;
    if (copy < 1 || copy > block.NVars) continue;
    VariableRec& var = *block.Variable[copy];
    // If copying stopped early, later variables of the Module still hold in Extra the number from
    // a previous call. The prefix contains CallNo, so the copies of that earlier call keep their
    // state.
    if (var.Name.starts_with(prefix) && var.InUse < 0) var.InUse = 0;
  }
}

// The code of a link equation's argument (between "-2 copy" and "="), with
// its constants and string ids, to be appended after -21.
struct ArgumentCode {
  std::vector<std::int32_t> elements;
  std::vector<Extended> constants;
  std::vector<std::int32_t> strings;

  // Drops the leading variable and the closing "=": of -2 12 -2 5 7 only -2 5 is kept. Repeated
  // calls add up the arguments in call order.
  void Collect(const EquationRec& link) {
    for (std::int32_t i = 2; i + 1 < link.NPols; ++i) elements.push_back(link.PolArray[i]);
    constants.insert(constants.end(), link.ConArray.begin(), link.ConArray.begin() + link.NCons);
    strings.insert(strings.end(), link.StrArray.begin(), link.StrArray.begin() + link.NStrs);
  }

  // A single argument makes the last link read -2 12 -2 5 7 -21 -2 5 -22. The emitting calls take
  // no equation, so the target is chosen through CurrentEquation, which stays on eqn afterwards.
  void AppendTo(EquationRec& eqn) const {
    CurrentEquation = &eqn;
    EmitCode(CallCodeStart);
    for (const std::int32_t e : elements) EmitCode(e);
    EmitCode(CallCodeEnd);
    for (const Extended value : constants) AddEquationConstant("", value);
    for (const std::int32_t id : strings) AddEquationString(id);
  }
};

// Inputs and outputs of the call; false with error 183 or 184 when they do
// not match the header.
bool CountArguments(const std::string& callText, const BlockRec& block, int& inputs, int& outputs) {
  const CallArgumentCounts counts =
      CountCallArguments(callText, callText.find('(') + 1, block.NIns);
  if (ErrorState != 0) return false;
  inputs = counts.Inputs;
  outputs = counts.Outputs;
  // Without a colon in the header the arguments are split by position: with NIns 2, three
  // arguments count as 2 inputs and 1 output, while a single one counts as 1 input and fails the
  // test below.
  if (!block.HasColon) {
    const int total = inputs + outputs;
    inputs = std::min<int>(total, block.NIns);
    outputs = total - inputs;
  }
  const std::string kind = block.isSubProgram ? "Subprogram" : "Module";
  ErrorHelpContext = HelpBlockCalls;
  if (inputs != block.NIns) {
    // The missing colon is reported only when the header has one and the call has none; other
    // mismatches are reported as a wrong count.
    const bool colonMissing = FindCallColon(callText) == npos && block.HasColon;
    SetError(colonMissing ? ErrCallColonMissing : ErrCallArgumentCountFor, kind);
    return false;
  }
  if (outputs != block.NOuts) {
    SetError(ErrCallArgumentCountFor, kind);
    return false;
  }
  return true;
}

// Each argument k gives the link equation of the copy of argument k of the
// header; the last one carries the call.
void CompileArgumentLinks(const std::string& callText, BlockRec& block, FunctionRefRec& description,
                          int arguments, ArgumentCode& code, EquationRec*& last) {
  const std::string prefix = CopyPrefix(block);
  std::string rest = OutputsText(callText.substr(callText.find('(') + 1));
  TextList pending;
  for (int k = 1; k <= arguments; ++k) {
    std::int32_t id = 0;
    const std::string argument = NextCallArgument(pending, MaxShortString, id, rest);
    if (ErrorState == 0) AppendCode(description, id);
    if (ErrorState != 0) return;
    // VarNoIns is read past NIns for the outputs: with 2 inputs and 1 output, k = 3 is the output.
    // CountArguments has already matched the total to the header.
    const VariableRec& var = *block.Variable[block.VarNoIns[k]];
    EquationRec* link = CompileLinkEquation(CopyName(prefix, var) + "=" + argument);
    if (!link) return;
    NarrowLinkedLimits(*link);
    code.Collect(*link);
    // Ends as the link of the final argument, and stays null for a call without arguments.
    last = link;
  }
}

}  // namespace

void NarrowLinkedLimits(const EquationRec& link) {
  if (!LinksTwoVariables(link)) return;
  const std::int32_t a = link.PolArray[1];
  const std::int32_t b = link.PolArray[3];
  if (a < 1 || b < 1 || a > MainBlock->NVars || b > MainBlock->NVars) return;
  VariableRec& copy = *MainBlock->Variable[a];
  const VariableRec& given = *MainBlock->Variable[b];
  copy.Guess = given.Guess;
  // Limits can only tighten here: 0 to 100 on the copy and 10 to 500 on the given variable leave
  // 10 to 100. The guess, in contrast, is replaced outright.
  copy.Lower = std::max(copy.Lower, given.Lower);
  copy.Upper = std::min(copy.Upper, given.Upper);
}

void CompileCommonLink(const std::string& copyName, std::int32_t mainVarNo,
                       VariableRec& moduleVar) {
  std::string mainName = MainBlock->Variable[mainVarNo]->Name;
  std::erase(mainName, ' ');
  EquationRec* link = CompileLinkEquation(copyName + "=" + mainName);
  if (!link) return;
  link->OneUnknown = false;
  if (!LinksTwoVariables(*link)) return;
  const VariableRec& main = *MainBlock->Variable[link->PolArray[3]];
  // These go to the Module's own variable, not to the copy: CopyModuleVariables calls this first
  // and then fills the copy from moduleVar.
  moduleVar.Guess = main.Guess;
  moduleVar.Lower = main.Lower;
  moduleVar.Upper = main.Upper;
  moduleVar.Units = main.Units;
}

void CopyModuleVariables(BlockRec& block, const std::string& callText) {
  // Raised before the prefix is built, so that a second call of the same Module gets names of its
  // own.
  block.CallNo += 1;
  block.CallStatementList.push_back("CALL " + callText);
  const std::string prefix = CopyPrefix(block);
  BlockRec& caller = *CurrentBlock;
  for (int i = 1; i <= block.NVars; ++i) {
    VariableRec& var = *block.Variable[i];
    // Cleared even for a variable that is then skipped, so that no number from an earlier call
    // remains; 0 means that it has no copy in this call.
    var.Extra = 0;
    if (var.InUse == 0 && var.CommonVarNo <= 0) continue;
    const std::string name = CopyName(prefix, var);
    const bool common = var.CommonVarNo >= 1 && var.CommonVarNo <= MainBlock->NVars;
    if (common) CompileCommonLink(name, var.CommonVarNo, var);
    if (ErrorState != 0) return;
    const std::int32_t n = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
    if (n < 1 || ErrorState != 0) return;
    VariableRec& copy = *caller.Variable[n];
    copy.Value = var.Value;
    copy.Guess = var.Guess;
    copy.Lower = var.Lower;
    copy.Upper = var.Upper;
    copy.Units = var.Units;
    copy.CommonVarNo = var.CommonVarNo;
    copy.DisplayF = var.DisplayF;
    copy.AutoSetUnits = false;
    copy.KeyVarNo = 0;
    copy.Extra = static_cast<SmallInt>(i);
    var.Extra = static_cast<SmallInt>(n);
    if (common) {
      // Limits given by other variables are those of the main program's.
      const VariableRec& main = *MainBlock->Variable[var.CommonVarNo];
      copy.LowerVarNo = main.LowerVarNo;
      copy.UpperVarNo = main.UpperVarNo;
    }
  }
  // Guesses and limits given by other variables of the Module: their copies.
  auto copyOf = [&](SmallInt v) {
    // Yields 0, no variable, for a number outside the Module or a variable that was not copied.
    return v >= 1 && v <= block.NVars ? block.Variable[v]->Extra : SmallInt{0};
  };
  // A second pass is needed because a variable may take its guess from a later one, whose copy has
  // no number until the first pass is over.
  for (int i = 1; i <= block.NVars; ++i) {
    const VariableRec& var = *block.Variable[i];
    if (var.Extra < 1) continue;
    VariableRec& copy = *caller.Variable[var.Extra];
    copy.GuessVarNo = copyOf(var.GuessVarNo);
    // The first pass already gave these copies the main variable's limit references, which must
    // not be overwritten with Module numbers.
    if (var.CommonVarNo >= 1) continue;
    copy.LowerVarNo = copyOf(var.LowerVarNo);
    copy.UpperVarNo = copyOf(var.UpperVarNo);
  }
}

void MergeModuleCall(const std::string& callText, BlockRec& block,
                     std::unique_ptr<FunctionRefRec> description) {
  block.inUse = true;
  block.AppendtoMain = true;
  // Keeps the first caller when the Module is called again.
  if (block.CalledBy < 1) block.CalledBy = CurrentBlock->Tag;
  int inputs = 0;
  int outputs = 0;
  // Nothing has been added to the caller yet, so this exit needs no undo.
  if (!CountArguments(callText, block, inputs, outputs)) return;

  const CallerState before = KeepCallerState();
  CopyModuleVariables(block, callText);
  description->NIns = inputs;
  description->NOuts = outputs;
  description->NArgs = 0;
  ArgumentCode code;
  EquationRec* last = nullptr;
  if (ErrorState == 0)
    CompileArgumentLinks(callText, block, *description, inputs + outputs, code, last);
  if (ErrorState == 0 && last) {
    last->EHide = false;
    CurrentEquation = last;
    // Ownership leaves the unique_ptr here, so description is null from now on. If this point is
    // not reached, the record is freed with the pointer.
    AppendFunctionRef(description.release());
    if (last->CallBlockNo >= 0) {
      last->CallBlockNo = -block.Tag;
      code.AppendTo(*last);
    }
  }
  if (ErrorState == 0) CopyModuleEquations(block);
  // Failures of the copying, linking and equation steps all arrive here, so those steps can simply
  // return with ErrorState set.
  if (ErrorState != 0) UndoCall(before, block);
}

}  // namespace zol
