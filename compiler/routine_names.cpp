#include "compiler/routine_names.h"

#include "compiler/compile_state.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/function_table.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/routine_disposal.h"
#include "core/user_interface.h"
#include "solver/external_routines.h"

namespace zol {

namespace {

std::string RoutineKind(const UserFunctionRec& routine) {
  return routine.NOuts == 0 ? "Function" : "Procedure";
}

// The compiler takes a built-in name before any other, so a routine of that
// name could never be called.  The names compare in upper case (the table
// also holds mixed-case names such as "Probability").
bool IsBuiltinName(const std::string& upper) {
  for (size_t k = 1; k < FunctionTable.size(); ++k) {
    if (FunctionTable[k].Code != CodeRoutineCall && FunctionTable[k].UCName == upper) return true;
  }
  return false;
}

bool IsExternalProcedureName(const std::string& upper) {
  for (const ExternalProcedureRec& procedure : ExternalProcedures)
    if (UpperCase(procedure.Name) == upper) return true;
  return false;
}

// A routine kept from an earlier text gives way to a block of its name.
void RenameLeftoverRoutine(UserFunctionRec& routine, std::int32_t n) {
  routine.Name = CutName("X" + std::to_string(n) + routine.Name);
  routine.UCName = UpperCase(routine.Name);
}

// Message 42, while a library loads: may a routine of another library file
// be replaced?  Any answer but Yes asks no more until the model is reset.
void WarnOfLibraryReplacement(const UserFunctionRec& old) {
  SetErrorArg(1, RoutineKind(old) + " " + old.Name);
  if (old.LibraryFile.empty() || !WarnLibraryReplace) return;
  SetErrorArg(2, old.LibraryFile);
  SetErrorArg(3, LoadingLibraryFile);
  ErrorHelpContext = 0;
  if (ShowAlert(GetMessageText(MsgRoutineOverwritten), AlertInformationYesNo, true) != mrYes)
    WarnLibraryReplace = false;
}

}  // namespace

void CheckRoutineName(const std::string& name, bool checkUserRoutines) {
  const std::string upper = UpperCase(name);
  if (IsBuiltinName(upper)) {
    SetError(ErrNameInUse, name, "built-in mathematical function");
    return;
  }
  if (checkUserRoutines) {
    for (std::int32_t n = 1; n <= NUserFunctions; ++n) {
      UserFunctionRec* routine = UserFunctions[n];
      if (!routine || routine->UCName != upper) continue;
      if (!routine->FromLibrary && routine->TextStart < 0) {
        RenameLeftoverRoutine(*routine, n);
        continue;
      }
      SetError(ErrNameInUse, name, RoutineKind(*routine));
      return;
    }
  }
  if (FindExternalFunctionByName(upper)) {
    SetError(ErrNameInUse, name, "external function");
    return;
  }
  if (IsExternalProcedureName(upper)) {
    SetError(ErrNameInUse, name, "external procedure");
    return;
  }
  for (size_t k = 1; k < BlockList.size(); ++k) {
    BlockRec& block = *BlockList[k];
    if (block.UCName != upper) continue;
    ++block.Occurence;
    if (block.isExternal && !LoadingLibrary) {
      SetError(ErrNameInUse, name, block.isSubProgram ? "external Subprogram" : "external Module");
      return;
    }
    if (block.Occurence > 1) {
      SetError(ErrModuleExists, block.Name);
      return;
    }
  }
}

std::int32_t FindOrReserveRoutine(const std::string& name, const std::string& header, bool& isNew,
                                  std::string& commonList) {
  const std::string upper = UpperCase(name);
  commonList.clear();
  isNew = true;
  for (std::int32_t n = 1; n <= NUserFunctions; ++n) {
    UserFunctionRec* routine = UserFunctions[n];
    if (!routine || routine->UCName != upper) continue;
    // The header was met before in this pass: the text defines it twice.
    if (!LoadingLibrary && !routine->FromLibrary && routine->TextStart >= 0) {
      SetError(ErrNameInUse, name, RoutineKind(*routine));
      return 0;
    }
    commonList = routine->CommonList;
    isNew = false;
    if (routine->HeaderLine != header || routine->FromLibrary) {
      if (LoadingLibrary) WarnOfLibraryReplacement(*routine);
      DisposeUserFunction(n);
      isNew = true;
    }
    return n;
  }
  if (NUserFunctions >= MaxUserFunctions) {
    SetError(ErrTooManyRoutines, std::to_string(MaxUserFunctions));
    return 0;
  }
  return ++NUserFunctions;
}

}  // namespace zol
