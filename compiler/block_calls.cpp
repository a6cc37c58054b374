// CALL statements of Modules and Subprograms.  A Subprogram call (and the
// call of a Module that holds integral terms) becomes one equation per
// output, output = name(inputs, k), the last one carrying the call's
// description; the evaluator solves the block on its own for those inputs.

#include <memory>

#include "compiler/block_headers.h"
#include "compiler/call_arguments.h"
#include "compiler/call_equations.h"
#include "compiler/code_arrays.h"
#include "compiler/compile_state.h"
#include "compiler/equation_records.h"
#include "compiler/module_calls.h"
#include "compiler/statement_compiler.h"
#include "compiler/text_positions.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "solver/sparse_structure.h"

namespace zol {

namespace {

constexpr std::int32_t BlockCallRecord = -20;  // theFuncNo of a block call's description
constexpr std::int32_t DescriptionBytes = 200;
constexpr int HelpBlockCalls = 361;

using CallDescription = std::unique_ptr<FunctionRefRec>;

// The block a CALL names: the first of that name defined in this compile (or
// by a library).  Error 38 when it is the block being compiled.
BlockRec* FindCalledBlock(const std::string& upperName) {
  for (size_t k = 1; k < BlockList.size(); ++k) {
    BlockRec* block = BlockList[k];
    if (!block || block->UCName != upperName) continue;
    if (block->Tag == CurrentBlock->Tag) {
      ErrorState = ErrRecursion;
      return nullptr;
    }
    if (block->isExternal || block->inEqnWindow) return block;
  }
  return nullptr;
}

CallDescription NewBlockCallDescription(const BlockRec& block) {
  auto description = std::make_unique<FunctionRefRec>();
  description->FuncName = block.Name;
  description->theFuncNo = BlockCallRecord;
  description->ArgArraySize = DescriptionBytes;
  description->ArgArray.assign(DescriptionBytes / sizeof(std::int32_t), 0);
  return description;
}

// The block gets a sparse structure of its own (the previous one freed),
// since it is solved apart from its caller.
void PrepareSolvedBlock(BlockRec& block) {
  if (block.RowHead.empty()) {
    AllocateSparseArrays(&block);
  } else {
    FreeSparseStructure(&block);
  }
  block.inUse = true;
  block.AppendtoMain = false;
  block.CalledBy = CurrentBlock->Tag;
}

}  // namespace

// The description goes; while calculating, and with no error pending, the
// counts that do not match are error 184.
void ReportSubprogramCallMismatch(CallDescription& description, const BlockRec& block) {
  description.reset();
  ErrorHelpContext = HelpBlockCalls;
  if (CalcInProgress && ErrorState <= 0) SetError(ErrCallArgumentCountFor, BlockKindWord(block));
}

namespace {

// Position in callText where the outputs begin; npos (with the error
// reported) when the counts do not match the header.
size_t FindBlockOutputs(const std::string& callText, BlockRec& block, CallDescription& description,
                        int& inputs, int& outputs) {
  const size_t open = callText.find('(');
  const CallArgumentCounts counts =
      CountCallArguments(callText, open + 1, block.NIns, description.get());
  if (ErrorState != 0) return npos;
  const size_t colon = FindCallColon(callText);
  inputs = counts.Inputs;
  outputs = counts.Outputs;
  if (!block.HasColon && colon == npos && inputs > block.NIns) {
    outputs = inputs - block.NIns;
    inputs = block.NIns;
  }
  if (inputs != block.NIns) {
    if (colon == npos && block.HasColon) {
      description.reset();
      ErrorHelpContext = HelpBlockCalls;
      SetError(ErrCallColonMissing, BlockKindWord(block));
    } else {
      ReportSubprogramCallMismatch(description, block);
    }
    return npos;
  }
  if (outputs != block.NOuts) {
    ReportSubprogramCallMismatch(description, block);
    SetError(ErrCallArgumentCountFor, BlockKindWord(block));
    return npos;
  }
  if (colon != npos) return colon;
  if (!block.HasColon && counts.WantedEnd != npos) return counts.WantedEnd;
  ReportSubprogramCallMismatch(description, block);
  if (ErrorState <= 0) {
    SetErrorArg(1, BlockKindWord(block));
    ErrorState = CalcInProgress ? ErrCallColonMissing : ErrUserCancelled;
  }
  return npos;
}

void CompileBlockSolveCall(const std::string& callText, BlockRec& block) {
  PrepareSolvedBlock(block);
  CallDescription description = NewBlockCallDescription(block);
  int inputs = 0;
  int outputs = 0;
  const size_t cut = FindBlockOutputs(callText, block, description, inputs, outputs);
  if (cut == npos) return;
  const std::string call = callText.substr(0, cut) + ArgSeparator;
  std::string outputsText = OutputsText(callText.substr(cut + 1));
  TextList pending;
  for (int k = 1; k <= outputs; ++k) {
    std::int32_t id = 0;
    const std::string name = NextOutputName(outputsText, pending, id);
    if (ErrorState == 0) AppendCode(*description, id);
    if (ErrorState == 0)
      CompileOutputEquation(name, CallAssignment() + call + std::to_string(k) + ")",
                            block.Variable[block.VarNoOuts[k]]->isStringVar);
    if (ErrorState != 0) {
      description.reset();
      return;
    }
    EquationRec& eqn = *CurrentEquation;
    // Its description is added below: a taken-over record would carry two.
    MarkEquationText(&eqn);
    eqn.OneUnknown = false;
    eqn.CallsFunction = true;
    eqn.EType = realOnly;
    if (k == outputs) {
      description->NArgs = inputs + outputs;
      AppendFunctionRef(description.release());
    }
  }
}

}  // namespace

bool CompileSubprogramCall(const std::string& callText, const std::string& name) {
  BlockRec* block = FindCalledBlock(name);
  if (!block) return ErrorState != 0;
  if (!block->isSubProgram && block->NEqnIntegralVars < 1) return false;
  CompileBlockSolveCall(callText, *block);
  return true;
}

bool CompileModuleCall(const std::string& callText, const std::string& name) {
  BlockRec* block = FindCalledBlock(name);
  if (!block) return ErrorState != 0;
  if (block->isSubProgram) return CompileSubprogramCall(callText, name);
  // CompileStatement keeps the caller's complex mode aside during a CALL.
  if (CurrentBlock->doComplex || CurrentBlock->holdDoComplex) {
    ErrorHelpContext = HelpBlockCalls;
    ErrorState = ErrComplexModeRoutines;
    return true;
  }
  if (block->NEqnIntegralVars >= 1) return CompileSubprogramCall(callText, name);
  MergeModuleCall(callText, *block, NewBlockCallDescription(*block));
  return true;
}

}  // namespace zol
