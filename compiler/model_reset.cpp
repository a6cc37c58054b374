#include "compiler/model_reset.h"

#include "compiler/comments.h"
#include "core/defaults_file.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/routine_disposal.h"
#include "core/settings.h"
#include "core/variable_services.h"
#include "core/windows/window_slots.h"
#include "solver/sparse_structure.h"
#include "tables/lookup_files.h"

namespace zol {

bool ResettingModel = false;

static void ResetResettingModel() { ResettingModel = false; }
ZOL_RESET_HOOK(ResetResettingModel)

// Every open window drops what it shows of the old model.
static void ClearWindows() {
  for (WindowModel* window : WindowTable)
    if (window) window->ClearForNewModel();
}

// The stored settings become current; the equation font the user picked stays.
static void RestoreStoredSettings() {
  UnitSettings = StoredUnitSettings;
  const SmallInt fontNo = FormatInfo.SFontNo;
  const SmallInt fontSizeNo = FormatInfo.SFontSizeNo;
  FormatInfo = StoredFormatInfo;
  FormatInfo.SFontNo = fontNo;
  FormatInfo.SFontSizeNo = fontSizeNo;
  if (FormatInfo.ConditionNumberMaxExp < 4 || FormatInfo.ConditionNumberMaxExp > 14)
    FormatInfo.ConditionNumberMaxExp = 7;
  StopCriteria = StoredStopCriteria;
}

void ResetModel() {
  ResettingModel = true;
  KeepCommentOffsets();
  ClearWindows();
  // The structure is freed by rows up to the variable count: before the
  // variables go.  The main block becomes current.
  FreeSparseStructure(nullptr);
  DisposeBlockVariables(*MainBlock);
  DisposeLookupFiles();
  for (BlockRec* block : BlockList) {
    if (!block || (block->isExternal && !UnloadLibraries)) continue;
    DisposeEquationChain(block->FirstEqnHndl);
  }
  DisposeUserFunctions();
  DisposeBlocks();

  ErrorState = 0;
  RunModelResetHooks();
  MainBlock->NEqnIntegralVars = 0;
  MainBlock->LastEqnHndl = nullptr;
  ClearCallStack();

  RestoreStoredSettings();
  CurrentBlock = MainBlock;
  ReadDefaultVarFile();
  ResettingModel = false;
}

}  // namespace zol
