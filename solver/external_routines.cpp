#include "solver/external_routines.h"

#include "core/global_reset.h"
#include "core/types.h"

namespace zol {

std::vector<ExternalFunctionRec> ExternalFunctions;
std::vector<ExternalProcedureRec> ExternalProcedures;

static void ResetExternalRoutines() {
  ExternalFunctions.clear();
  ExternalProcedures.clear();
}
ZOL_RESET_HOOK(ResetExternalRoutines)

ExternalFunctionRec* FindExternalFunctionByName(const std::string& upperName) {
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

}  // namespace zol
