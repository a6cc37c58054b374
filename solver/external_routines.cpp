/*
 * Holds the lists of external functions and procedures and looks records up in them by linear
 * scan. Both lists share one sequence of routine numbers, which NextRoutineNumber derives from the
 * records themselves. Opening a library and asking it for its names both run foreign code, so each
 * happens inside a RoutineFaultScope.
 */
#include "solver/external_routines.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/types.h"
#include "platform/routine_faults.h"

namespace zol {

std::vector<ExternalFunctionRec> ExternalFunctions;
std::vector<ExternalProcedureRec> ExternalProcedures;

static void ResetExternalRoutines() {
  ExternalFunctions.clear();
  ExternalProcedures.clear();
}
ZOL_RESET_HOOK(ResetExternalRoutines)

ExternalFunctionRec* FindExternalFunctionByName(const std::string& upperName) {
  // Only the record's name is upper-cased here, so a caller that passes lower-case letters finds
  // nothing. The pointer aims into the vector, and adding a record later can invalidate it.
  for (ExternalFunctionRec& function : ExternalFunctions) {
    if (UpperCase(function.Name) == upperName) return &function;
  }
  return nullptr;
}

ExternalFunctionRec* FindExternalFunction(std::int32_t routineNo) {
  for (ExternalFunctionRec& function : ExternalFunctions) {
    if (function.RoutineNo == routineNo) return &function;
  }
  return nullptr;
}

ExternalProcedureRec* FindExternalProcedure(std::int32_t routineNo) {
  for (ExternalProcedureRec& procedure : ExternalProcedures) {
    if (procedure.RoutineNo == routineNo) return &procedure;
  }
  return nullptr;
}

std::int32_t NextRoutineNumber() {
  // With functions numbered up to 3 and procedures up to 5 the next number is 6; with both lists
  // empty it is 1.
  std::int32_t highest = 0;
  for (const ExternalFunctionRec& function : ExternalFunctions)
    highest = std::max(highest, function.RoutineNo);
  for (const ExternalProcedureRec& procedure : ExternalProcedures)
    highest = std::max(highest, procedure.RoutineNo);
  return highest + 1;
}

void RegisterJanafProcedure(const std::string& folder) {
  ExternalProcedureRec janaf;
  janaf.Name = "JANAF";
  janaf.Folder = folder;
  janaf.FileName = "JANAF.DLP";
  janaf.LibraryPath = folder.empty() ? janaf.FileName : folder + "/" + janaf.FileName;
  janaf.Interface = ProcedureInterface::List;
  janaf.RoutineNo = NextRoutineNumber();
  ExternalProcedures.push_back(std::move(janaf));
}

std::shared_ptr<SharedLibrary> OpenRoutineLibrary(const std::string& path) {
  InstallRoutineFaultHandlers(MessageTableText(MsgLibraryFault));
  // The scope lives until the return value is built, so it covers the code that runs while the
  // library loads.
  RoutineFaultScope running(path.c_str(), "its start-up code");
  return std::make_shared<SharedLibrary>(path);
}

std::string CallNameList(const SharedLibrary& library, ZolNameList* list, const char* listName) {
  std::vector<char> names(NameListBuffer, '\0');
  {
    RoutineFaultScope running(library.Path().c_str(), listName);
    list(names.data());
  }
  return std::string(names.data(), strnlen(names.data(), NameListLongest));
}

}  // namespace zol
