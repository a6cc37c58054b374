/*
 * Defines the global state of the model being worked on and creates, recycles and clears its
 * blocks. A block's index in BlockList is its Tag, and Tag 0 alone gets sparse arrays here, so the
 * main block must be the first one appended. NewBlock does the common set-up, which
 * FindOrCreateBlock and CreateMainBlock complete for their kind of block. The full reset frees all
 * records and ends by making a fresh main block, while the model reset clears only set-up state.
 */
#include "core/model.h"

#include <algorithm>

#include "core/folders.h"
#include "core/global_reset.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_disposal.h"

namespace zol {

OwnedVector<BlockRec> BlockList;
BlockRec* MainBlock = nullptr;
BlockRec* CurrentBlock = nullptr;
EquationRec* CurrentEquation = nullptr;
EquationRec* EvalEquationHndl = nullptr;
std::int32_t CurrentRoutine = 0;
bool LoadingLibrary = false;
bool UnloadLibraries = false;
std::vector<std::string> KeyVariableTexts;
OwnedVector<ParRec> SavedLocalSettings;
EquationRec* ReusableEquations = nullptr;
bool RecompileAll = false;
bool CompilingDetached = false;
std::int32_t SetUpPassNo = 1;
std::int32_t SetUpLineNo = 0;
bool IncludedTextMode = false;
bool NeedSecondPass = false;
bool CheckOnlyMode = false;
std::int32_t TableRunNumber = 0;
std::string TableRunName;
std::vector<std::string> StringLiterals;
std::vector<CallStackEntry> CallStack;
OwnedVector<UserFunctionRec> UserFunctions(MaxUserFunctions + 1);
bool RebuildRoutines = false;
bool ConstantValueChanged = false;
std::int32_t NUserFunctions = 0;
std::vector<std::string> RoutineOrder;
EquationRec* SavedReusableEquations = nullptr;
std::string LoadingLibraryFile;

// Members are destroyed after this body, so FirstEqnHndl still names its chain here. Clearing the
// globals now keeps ResetModelRecords from disposing of the same chain again.
BlockRec::~BlockRec() {
  // Between passes the chain may also be the one offered for reuse.
  if (FirstEqnHndl == ReusableEquations) ReusableEquations = nullptr;
  if (FirstEqnHndl == SavedReusableEquations) SavedReusableEquations = nullptr;
}

namespace {
// Chunk sizes double from 64 through 128, 256 and so on to 4096, then stay at 4096.
constexpr std::size_t FirstChunkElements = 64;
constexpr std::size_t LargestChunkElements = 4096;
}  // namespace

SparseMatrixRecordType* SparseElementPool::TakeOtherwise() {
  SparseMatrixRecordType* element = given_;
  if (element) {
    // The link must be read before the record is cleared below.
    given_ = element->RowNext;
  } else {
    // After GiveAll this walks through the kept chunks again, so new memory is needed only once
    // all of them are used up.
    while (chunk_ < chunks_.size() && used_ == chunkSizes_[chunk_]) {
      ++chunk_;
      used_ = 0;
    }
    if (chunk_ == chunks_.size()) {
      const std::size_t size = chunks_.empty()
                                   ? FirstChunkElements
                                   : std::min(2 * chunkSizes_.back(), LargestChunkElements);
      // Growing chunks_ moves only the owning pointers, so elements already handed out keep their
      // addresses.
      chunks_.push_back(std::make_unique<SparseMatrixRecordType[]>(size));
      chunkSizes_.push_back(size);
      used_ = 0;
    }
    element = &chunks_[chunk_][used_++];
  }
  *element = SparseMatrixRecordType{};
  return element;
}

// Overwrites RowNext, so the caller must have unlinked the element from its row and column lists
// first.
void SparseElementPool::Give(SparseMatrixRecordType* element) {
  element->RowNext = given_;
  given_ = element;
}

void SparseElementPool::GiveAll() {
  chunk_ = used_ = 0;
  // Without this, an element on the list could be handed out twice: from the list and by carving.
  given_ = nullptr;
}

void AllocateBlockArrays(BlockRec* block) {
  block->VarNameHash.assign(NameHashSlots + 1, 0);
  block->VarNameSlotCache.Clear();
  block->VarNameFreeHint.clear();  // made on the first probe that needs it
  block->VarRefNo.assign(MaxVariables + 1, 0);
  block->AlphaVar.assign(MaxVariables + 1, 0);
  // Reads Tag, which must therefore be set before the call.
  if (block->Tag == 0) AllocateSparseArrays(block);
}

void AllocateSparseArrays(BlockRec* block) {
  // Rows and columns count from 1, so entry 0 is spare.
  block->SparseElements.GiveAll();
  block->RowHead.assign(1, nullptr);
  block->ColHead.assign(1, nullptr);
  block->LSWR.assign(1, false);
  block->StartElem.assign(1, 0);
}

// For count 5 each array gets 6 entries. A smaller count drops the tail, and later growth refills
// it with empty values; surviving entries are not cleared.
void SizeSparseArrays(BlockRec& block, int count) {
  const auto size = static_cast<std::size_t>(count) + 1;
  block.RowHead.resize(size, nullptr);
  block.ColHead.resize(size, nullptr);
  block.LSWR.resize(size, false);
  block.StartElem.resize(size, 0);
}

BlockRec* NewBlock() {
  BlockRec* block = BlockList.push_back(std::make_unique<BlockRec>());
  block->Tag = static_cast<SmallInt>(BlockList.size() - 1);
  block->Variable.resize(1);
  AllocateBlockArrays(block);
  block->CopyBInsOuts.fill(UnsetValue);
  block->inFileName = MessageTableText(MsgMain);
  return block;
}

// Matches names without regard to case. A created block leaves here with no Name or UCName, so
// until UCName is set, another call with the same non-empty name creates a second block.
BlockRec* FindOrCreateBlock(const std::string& name) {
  const std::string upper = UpperCase(name);
  BlockRec* found = nullptr;
  for (size_t i = 1; i < BlockList.size(); ++i) {
    if (BlockList[i]->UCName == upper) {
      found = BlockList[i];
      break;
    }
  }
  if (found) {
    if (!found->isExternal || LoadingLibrary) {
      // Restarts the reference marks for a new compile; the second bound guards against NVars
      // exceeding the stored records.
      for (int v = 1; v <= found->NVars && v < static_cast<int>(found->Variable.size()); ++v)
        found->Variable[v]->InUse = 0;
    }
    if (found->ModuleFuncStack) found->ModuleFuncStack->NArgs = 0;
  } else {
    found = NewBlock();
    found->StartPos = 0;
    found->EndPos = ModuleEndPos;
    found->inEqnWindow = false;
    found->NEqnIntegralVars = 0;
    found->isExternal = LoadingLibrary;
    found->NVarRefNo = 0;
    found->ModuleFuncStack = new FunctionRefRec;
    FunctionRefRec* stack = found->ModuleFuncStack;
    stack->FuncName = CutName(name);
    stack->theFuncNo = -20;
    stack->ArgArraySize = 200;
    // ArgArraySize counts bytes: 200 bytes make 50 four-byte entries.
    stack->ArgArray.assign(stack->ArgArraySize / sizeof(std::int32_t), 0);
  }
  RememberFolder(DataFolder);
  for (const auto& folder : PreferenceFolders) RememberFolder(folder);
  return found;
}

BlockRec* CreateMainBlock() {
  BlockRec* main = NewBlock();
  main->Name = MessageTableText(MsgMain);
  main->UCName = UpperCase(main->Name);
  main->inUse = true;
  main->inEqnWindow = true;
  main->StartPos = 0;
  main->EndPos = MainEndPos;
  MainBlock = main;
  CurrentBlock = main;
  return main;
}

namespace {
// Frees every block and routine and starts again with an empty main block.
void ResetModelRecords() {
  // Goes before DisposeEquationChain: a block that still owns the reusable chain frees it and
  // nulls the pointer, leaving only a detached chain to dispose of there.
  BlockList.clear();
  UserFunctions.FreeAll();
  NUserFunctions = 0;
  RoutineOrder.clear();
  DisposeEquationChain(ReusableEquations);
  // Outside a routine's compile it is the main block's chain, freed with it.
  SavedReusableEquations = nullptr;
  LoadingLibraryFile.clear();
  CurrentEquation = nullptr;
  CurrentRoutine = 0;
  LoadingLibrary = UnloadLibraries = RecompileAll = CompilingDetached = false;
  KeyVariableTexts.clear();
  SavedLocalSettings.clear();
  SetUpPassNo = 1;
  SetUpLineNo = 0;
  IncludedTextMode = false;
  NeedSecondPass = CheckOnlyMode = false;
  RebuildRoutines = ConstantValueChanged = false;
  TableRunNumber = 0;
  TableRunName.clear();
  StringLiterals.clear();
  CallStack.clear();
  // Comes last because it needs the empty list to get Tag 0, and it replaces the MainBlock and
  // CurrentBlock pointers left by the freed blocks.
  CreateMainBlock();
}
}  // namespace

ZOL_RESET_HOOK_ORDERED(ResetModelRecords, -10)

// The set-up pass's flags of the model being closed.
static void ResetSetUpFlags() {
  NeedSecondPass = RecompileAll = false;
  RebuildRoutines = ConstantValueChanged = false;
  KeyVariableTexts.clear();
  // Units the user set on the old model's routine locals are not the new
  // model's, even where a routine has the same name.
  SavedLocalSettings.clear();
}
ZOL_MODEL_RESET_HOOK(ResetSetUpFlags)

}  // namespace zol
