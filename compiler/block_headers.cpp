#include "compiler/block_headers.h"

#include <algorithm>

#include "compiler/alpha_order.h"
#include "compiler/call_arguments.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/duplicate_loops.h"
#include "compiler/name_scanning.h"
#include "compiler/routine_names.h"
#include "compiler/statement_compiler.h"
#include "compiler/text_positions.h"
#include "compiler/variables.h"
#include "core/charsets.h"
#include "core/check_summary.h"
#include "core/error_state.h"
#include "core/integral_records.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/model_disposal.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/variable_services.h"
#include "solver/sparse_structure.h"

namespace zol {

BlockRec* UnbalancedBlock = nullptr;

static void ResetBlockHeaders() { UnbalancedBlock = nullptr; }
ZOL_RESET_HOOK(ResetBlockHeaders)

namespace {

constexpr size_t ModuleKeywordLength = 6;       // "MODULE"
constexpr size_t SubprogramKeywordLength = 10;  // "SUBPROGRAM"

bool IsEndStatement(const std::string& upper) {
  return upper.starts_with("END") && (upper.size() == 3 || upper[3] == ' ' || upper[3] == '{');
}

// After a failed header the main program is current again, and the
// statements that follow compile into it.
void AbandonBlockHeader(BlockRec& block) {
  block.FirstEqnHndl = ReusableEquations;
  ReusableEquations = SavedReusableEquations;
  SavedReusableEquations = nullptr;
  CurrentBlock = MainBlock;
  CurrentModuleTag = 0;
}

// A header may stand only outside routines and blocks, above the main
// program's equations: error 31 or 250 elsewhere.
bool BlockHeaderAllowedHere() {
  if (CurrentRoutine > 0 || CurrentModuleTag > 0) {
    ErrorState = ErrNestedRoutines;
  } else if (MainEquationsSeen) {
    ErrorState = ErrModulesAfterEquations;
  }
  return ErrorState == 0;
}

void StartBlock(BlockRec& block, const std::string& name, const std::string& header,
                bool isSubProgram, std::int32_t selBeg) {
  block.StartPos = selBeg;
  if (LoadingLibrary) block.inFileName.clear();
  block.NAlphaVar = block.NVarRefNo = block.NIns = block.NOuts = block.FirstBlock = 0;
  block.inEqnWindow = true;
  block.HeaderLine = header;
  block.theLineNo = SetUpLineNo;
  block.isSubProgram = isSubProgram;
  block.ProcessedFirstEqn = block.CanShowResiduals = block.HasError = block.doComplex = false;
  block.isExternal = LoadingLibrary;
  block.Name = CutName(name);
  block.UCName = UpperCase(block.Name);
  block.LastEqnHndl = nullptr;
  for (int n = 1; n <= block.NVars; ++n) block.Variable[n]->CommonVarNo = 0;
  CurrentEquation = nullptr;
  // Its sparse structure refers to the equations of the previous compile.
  FreeSparseStructure(&block);
  // Its equations of the previous compile may be taken over by its statements.
  ReusableEquations = block.FirstEqnHndl;
  block.FirstEqnHndl.Head() = nullptr;
}

// Position of the first of the ends outside brackets; npos when none.
size_t ArgumentEnd(const std::string& text, const std::string& ends) {
  int brackets = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') ++brackets;
    if (text[i] == ']') --brackets;
    if (brackets == 0 && ends.find(text[i]) != npos) return i;
  }
  return npos;
}

void CompileBlockHeader(const std::string& statement, size_t keywordLength, bool isSubProgram,
                        std::int32_t selBeg) {
  if (!BlockHeaderAllowedHere()) return;
  RepeatCount = 0;
  // A Subprogram's header is kept in the MODULE form; isSubProgram tells them apart.
  const std::string header = CutShortString("MODULE" + statement.substr(keywordLength));
  MatchNameCaseInEditor(statement.substr(0, keywordLength), statement.substr(0, keywordLength),
                        selBeg, KeywordKind, StatementSelEnd);
  std::string text = statement.substr(keywordLength);
  std::erase(text, ' ');
  const size_t open = text.find('(');
  if (open == npos || open == 0) {
    ErrorState = ErrRoutineHeaderSyntax;
    return;
  }
  const std::string name = text.substr(0, open);
  if (!LoadingLibrary) CheckRoutineName(name, true);
  if (ErrorState != 0) return;
  SavedReusableEquations = ReusableEquations;

  BlockRec& block = *FindOrCreateBlock(name);
  // The header that creates the block is its first in this pass, so that the
  // name check finds a second one at once.
  if (block.Occurence == 0) block.Occurence = 1;
  StartBlock(block, name, header, isSubProgram, selBeg);
  CurrentBlock = &block;
  CurrentModuleTag = block.Tag;
  RoutineOrder.push_back("MODSUB " + std::to_string(block.Tag));

  const std::string arguments = text.substr(open + 1);
  ParseModuleInputs(arguments);
  if (ErrorState == 0 && block.HasColon)
    ParseModuleOutputs(arguments.substr(ArgumentEnd(arguments, ":") + 1));
  if (ErrorState != 0) AbandonBlockHeader(block);
}

// The block's own argument description takes the value of one more argument
// while it can count it; the limit of the block's arguments is checked by
// the caller (622).
void Describe(std::int32_t value) {
  FunctionRefRec& description = *CurrentBlock->ModuleFuncStack;
  if (ErrorState == 0 && (value < 0 || description.NActualArgs < MaxCountedArgs))
    AppendCode(description, value);
}

// Adds each element name of an argument, expanding an array range; the
// value goes to the block's own argument description.
void AddArgument(std::string argument, void (*add)(const std::string&), bool describe) {
  const bool isRange = argument.find('[') != npos && argument.find("..") != npos;
  if (!isRange) {
    add(argument);
    if (describe) Describe(0);
    return;
  }
  for (size_t p; (p = argument.find("..")) != npos;) argument.replace(p, 2, 1, RangeMarker);
  TextList pending;
  std::int32_t id = 0;
  std::string element = NextCallArgument(pending, MaxShortString, id, argument);
  while (ErrorState == 0 && !element.empty()) {
    add(element);
    if (describe) Describe(id);
    element = PopExpandedArgument(pending);
    id = -1;
  }
}

// One more argument of the block: its variable, found or created.
SmallInt ArgumentVariable(const std::string& name) {
  CheckVariableName(name);
  if (ErrorState != 0) return 0;
  const std::int32_t n = FindOrAddVariable(name, StatementSelBeg, StatementSelEnd);
  return ErrorState == 0 ? static_cast<SmallInt>(n) : 0;
}

// An empty argument ("M(a, : b)", "M(a : )") names no variable: error 32.
bool ArgumentNamed(size_t length) {
  if (length == 0) ErrorState = ErrRoutineHeaderSyntax;
  return length > 0;
}

void ReportTooManyArguments() { SetError(ErrTooManyModuleArguments, std::to_string(MaxBlockArgs)); }

// Decides which arguments are outputs (without a colon), and with balanced
// counts marks the inputs known.  Error 251 (while calculating) otherwise.
void SettleArguments(BlockRec& block) {
  if (!block.HasColon) {
    // The unknowns beyond the equations are the inputs: the first arguments.
    const int c =
        std::clamp<int>(block.NAlphaVar - block.NEqns - block.NEqnIntegralVars, 0, block.NIns);
    block.NOuts = static_cast<SmallInt>(block.NIns - c);
    block.NIns = static_cast<SmallInt>(c);
    for (int k = 1; k <= block.NOuts; ++k) block.VarNoOuts[k] = block.VarNoIns[c + k];
  }
  int imported = 0;
  for (int k = 1; k <= block.NAlphaVar; ++k)
    if (block.Variable[block.AlphaVar[k]]->InUse == InUseSetByImport) ++imported;
  const bool balanced =
      block.NIns > 0 && block.NOuts > 0 &&
      block.NEqns + block.NIns + imported + block.NEqnIntegralVars == block.NAlphaVar;
  if (balanced) {
    for (int k = 1; k <= block.NIns; ++k) {
      RemoveVarRef(block.VarNoIns[k]);
      block.Variable[block.VarNoIns[k]]->InUse = -1;
    }
    SortAlphaVar(1, block.NAlphaVar);
  } else if (CalcInProgress) {
    ErrorState = ErrUnbalancedBlock;
    UnbalancedBlock = &block;
    block.HasError = true;
  }
}

}  // namespace

bool CompileSubprogramHeader(const std::string& input, std::int32_t selBeg, std::int32_t selEnd) {
  std::string statement = input;
  TrimLeft(statement);
  // The keywords and the character after them decide: only those are
  // upper-cased.
  std::string upper = UpperCase(statement.substr(0, SubprogramKeywordLength + 1));
  if (upper.starts_with("SUBPROGRAM")) {
    upper.replace(0, SubprogramKeywordLength, "MODULE");
    if (upper.size() > ModuleKeywordLength && upper[ModuleKeywordLength] == ' ')
      CompileBlockHeader(statement, SubprogramKeywordLength, true, selBeg);
    return upper.size() > ModuleKeywordLength && upper[ModuleKeywordLength] == ' ';
  }
  if (upper.starts_with("MODULE ")) {
    CompileBlockHeader(statement, ModuleKeywordLength, false, selBeg);
    return true;
  }
  if (!IsEndStatement(upper)) return false;
  if (DuplicateLoopOpen()) return false;  // the END of the loop
  CompileBlockEnd(selBeg, selEnd);
  return true;
}

void ParseModuleInputs(std::string text) {
  const std::string ends = std::string(1, ArgSeparator) + ":)";
  for (size_t end; ErrorState == 0 && (end = ArgumentEnd(text, ends)) != npos;) {
    const char c = text[end];
    if (c != ArgSeparator) CurrentBlock->HasColon = c == ':';
    if (!ArgumentNamed(end)) return;
    AddArgument(text.substr(0, end), AddModuleInput, true);
    if (c != ArgSeparator) return;
    text.erase(0, end + 1);
  }
  if (ErrorState == 0) ErrorState = ErrProcedureColonMissing;
}

void ParseModuleOutputs(std::string text) {
  const std::string ends = std::string(1, ArgSeparator) + ")";
  for (size_t end; ErrorState == 0 && (end = ArgumentEnd(text, ends)) != npos;) {
    if (!ArgumentNamed(end)) return;
    AddArgument(text.substr(0, end), AddModuleOutput, false);
    if (text[end] == ')') return;
    text.erase(0, end + 1);
  }
  if (ErrorState == 0) ErrorState = ErrRoutineHeaderSyntax;
}

void AddModuleInput(const std::string& name) {
  const SmallInt n = ArgumentVariable(name);
  if (ErrorState != 0) return;
  BlockRec& block = *CurrentBlock;
  block.NIns += 1;
  if (block.NIns > MaxBlockArgs) {
    ReportTooManyArguments();
    return;
  }
  block.VarNoIns[block.NIns] = n;
  block.CopyBInsOuts[block.NIns] = UnsetValue;
}

void AddModuleOutput(const std::string& name) {
  const SmallInt n = ArgumentVariable(name);
  if (ErrorState != 0) return;
  BlockRec& block = *CurrentBlock;
  Describe(0);
  if (ErrorState != 0) return;
  block.NOuts += 1;
  const int position = block.NIns + block.NOuts;
  if (position > MaxBlockArgs) {
    ReportTooManyArguments();
    return;
  }
  block.VarNoOuts[block.NOuts] = n;
  block.VarNoIns[position] = n;
  block.CopyBInsOuts[position] = UnsetValue;
}

void CompileBlockEnd(std::int32_t selBeg, std::int32_t selEnd) {
  if (CurrentModuleTag <= 0) {
    ErrorState = ErrMisplacedEnd;
    return;
  }
  BlockRec& block = *CurrentBlock;
  CurrentModuleTag = 0;
  DisposeEquationChain(ReusableEquations);
  ReusableEquations = SavedReusableEquations;
  SavedReusableEquations = nullptr;

  std::int32_t integrationVariables = 0;
  CountIntegrals(integrationVariables);
  for (int k = 1; k <= block.NEqnIntegralVars && k <= MaxIntegrals; ++k)
    RemoveVarRef(block.IntegralInfo[k].IntVarNo);
  block.EndPos = selBeg;
  block.NEqns = static_cast<SmallInt>(CountBlockEquations(&block));
  SettleArguments(block);

  block.CanShowResiduals = true;
  CurrentBlock = MainBlock;
  MainBlock->StartPos = selEnd + 1;
  MainBlock->EndPos = ModuleEndPos;
  CurrentEquation = nullptr;
}

bool CloseBlockLeftOpen(bool report) {
  if (CurrentModuleTag <= 0) return false;
  BlockRec& block = *CurrentBlock;
  DisposeEquationChain(ReusableEquations);
  ReusableEquations = SavedReusableEquations;
  SavedReusableEquations = nullptr;
  CurrentModuleTag = 0;
  CurrentBlock = MainBlock;
  CurrentEquation = nullptr;
  if (!report || ErrorState != 0) return false;
  SetError(ErrRoutineNotClosed, BlockKindWord(block) + " " + block.Name);
  StatementSelBeg = block.StartPos;
  StatementSelEnd = block.StartPos + static_cast<std::int32_t>(block.HeaderLine.size());
  SetUpLineNo = block.theLineNo;
  return true;
}

}  // namespace zol
